/*
 * Checks how Scene::GetRootNode reads binary glTF files: the nodes' order, places and properties,
 * the cache of loaded roots, and the refusal of broken files. The cases start from one small
 * description, and Glb can swap a single piece of its text before packing it. A refused file must
 * give null and exactly one problem that names it.
 */
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
// Only nodes 0 and 2 are roots, and the plate hangs below the turned one. The buffer has 44 bytes:
// 36 of positions, 6 of indices and 2 of padding.
constexpr std::string_view kTriangle = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "turned", "rotation": [0, 0, 0.70710678, 0.70710678], "translation": [5, 0, 0], "children": [1]},
              {"name": "plate", "translation": [1, 0, 0], "mesh": 0},
              {"name": "spawn", "extras": {"properties": {"team": {"int32": 2}}}}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "materials": [{"name": "steel"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
    "buffers": [{"byteLength": 44}]})";

template <class T>
std::string Bytes(std::initializer_list<T> values)
{
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// The file above with one text replaced.
std::string Glb(std::string_view from = "", std::string_view to = "")
{
    std::string json(kTriangle);
    // Only the first match is replaced, and it has to exist, since replace throws when find gives
    // npos. The empty defaults match at 0 and change nothing.
    json.replace(json.find(from), from.size(), to);
    // Padded after the replacement, so that the lengths written below fit the changed text. The
    // binary part stays the same, and a changed JSON can therefore contradict it.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = Bytes({uint32(json.size())}) + "JSON" + json + Bytes({44u}) + std::string("BIN", 4) +
                               Bytes<float>({0, 0, 0, 2, 0, 0, 0, 3, 0}) + Bytes<uint16>({0, 1, 2, 0});
    return "glTF" + Bytes({2u, uint32(12 + chunks.size())}) + chunks;
}

class SceneFileTest : public Testing::EngineTest
{
protected:
    RefPtr<Scene> scene = MakeRef<Scene>();
};
} // namespace

TEST_F(SceneFileTest, NodesKeepTheirOrderPlacesAndProperties)
{
    Entity* root = scene->GetRootNode(WriteResource("a.sc2", Glb()));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildren().size(), 2u);
    EXPECT_EQ(root->GetChildren()[0]->GetCustomProperties(), nullptr);
    EXPECT_EQ(root->GetChildren()[1]->GetCustomProperties()->GetInt32("team"), 2);

    const Entity* plate = root->FindByName("plate");
    // The parent's quaternion is a quarter turn about z. It takes the plate's (1, 0, 0) to (0, 1,
    // 0), and the parent's shift then gives (5, 1, 0).
    EXPECT_LT(Distance(plate->GetWorldTransform().GetTranslationVector(), {5, 1, 0}), 1e-5f);
    // The box is in the plate's own space, so neither transform shows in it.
    EXPECT_EQ(plate->GetRenderObject()->GetBoundingBox(), AABBox3({0, 0, 0}, {2, 3, 0}));
}

TEST_F(SceneFileTest, TheCacheHoldsARootUntilItIsReleased)
{
    const FilePath path = WriteResource("a.sc2", Glb());
    const RefPtr<Entity> first = scene->GetRootNode(path);
    // Marks the cached root by emptying it. Getting the same path again returns this very object,
    // not a new reading of the file.
    first->RemoveAllChildren();
    EXPECT_EQ(scene->GetRootNode(path), first.Get());

    scene->ReleaseRootNode(first.Get());
    // The root has already left the cache, so this second release, by path, has nothing more to
    // do. The next call reads the file again and finds the children that were removed from the old
    // root.
    scene->ReleaseRootNode(path);
    EXPECT_NE(scene->GetRootNode(path)->FindByName("spawn"), nullptr);
}

TEST_F(SceneFileTest, ABrokenFileGivesNullAndOneProblem)
{
    // Its binary chunk, and the buffer in it, claim four bytes more than the file has.
    std::string overlong = Glb(R"("byteLength": 44)", R"("byteLength": 48)");
    // A chunk's length stands in the four bytes before its type, lowest first, so this byte alone
    // turns 44 into 48.
    overlong[overlong.rfind("BIN") - 4] = 48;

    // Among these are a node that is its own child, a mesh that does not exist, four positions in
    // 36 bytes, and two positions where an index names a third. The count 9223372036854775809 is
    // 2^63 + 1, which times two bytes wraps round to 2 in 64 bits and would seem to fit. Others
    // point past the buffer, use a wrong type, name an outside file, leave out a property's type
    // or nest 200,000 brackets.
    const std::string files[] = {
        "",
        Glb().substr(0, 200),
        Glb(R"("children": [1])", R"("children": [0])"),
        Glb(R"("mesh": 0)", R"("mesh": 7)"),
        Glb(R"("count": 3, "type": "VEC3")", R"("count": 4, "type": "VEC3")"),
        Glb(R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")"),
        Glb(R"("count": 3, "type": "SCALAR")", R"("count": 9223372036854775809, "type": "SCALAR")"),
        Glb(R"("byteOffset": 36)", R"("byteOffset": 4000)"),
        Glb(R"("type": "VEC3")", R"("type": "VEC2")"),
        Glb(R"("POSITION": 0)", R"("POSITION": 99999999)"),
        Glb(R"({"byteLength": 44})", R"({"byteLength": 44, "uri": "other.bin"})"),
        Glb(R"({"int32": 2})", "2"),
        Glb(R"({"int32": 2})", std::string(200'000, '[') + std::string(200'000, ']')),
        overlong,
    };
    for (int number = 0; const std::string& bytes : files)
    {
        // Each case gets a file name of its own, so no earlier result can stand in for it and the
        // problem can be matched to its file.
        const FilePath path = WriteResource(Format("%d.sc2", number++), bytes);
        EXPECT_EQ(scene->GetRootNode(path), nullptr) << path.c_str();
        EXPECT_THAT(ContentProblems::GetAll(), ElementsAre(HasSubstr(path.c_str())));
        // The matcher above wants exactly one entry, so the list must be empty before the next
        // file.
        ContentProblems::Clear();
    }

    // An empty path is refused silently, as the list afterwards holds only the absent file.
    EXPECT_EQ(scene->GetRootNode(""), nullptr);
    EXPECT_EQ(scene->GetRootNode("~res:/absent.sc2"), nullptr);
    EXPECT_THAT(ContentProblems::GetAll(), ElementsAre(HasSubstr("absent.sc2")));
}
