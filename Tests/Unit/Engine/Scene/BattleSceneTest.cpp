/*
 * Checks what the scene classes promise to a battle: loading a map file, finding nodes by path,
 * the order of updates, releasing collision objects, the frustum's bounds and material instances.
 * The map is built in memory as a binary glTF, written as a resource and read back through
 * Scene::GetRootNode, so the whole way from bytes to components is covered. The other tests build
 * their entities, camera or materials directly. Each test gets a new scene from the fixture.
 */
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/BulletComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
// Copies the values' memory as it lies, so the element type decides the width: 52u gives four
// bytes, a uint16 two. The byte order is the machine's, and glTF wants the lowest byte first.
template <class T>
std::string Bytes(std::initializer_list<T> values)
{
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// A map in small: a landscape of 2 x 2 samples, and a column with two states and two actions.
std::string MapGlb()
{
    // The buffer views must match the binary data appended below: 36 bytes of positions, 6 bytes
    // of indices from 36 and 8 bytes of heights from 44, which makes 52. The landscape's "heights"
    // and "material" are indices into the accessors and materials, while its "size" is the number
    // of samples along a side.
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Landscape", "extras": {"landscape": {"box": [-10, -10, 0, 10, 10, 100], "size": 2,
                                                              "heights": 2, "material": 0}}},
              {"name": "column.sc2", "mesh": 0, "extras": {"switch": 0, "actions": ["start", "touch"],
                                                              "speedTree": {}, "user": {}}}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0, "extras": {"switch": 0}},
                               {"attributes": {"POSITION": 0}, "indices": 1, "material": 0,
                                "extras": {"switch": 1, "lod": 1}}]}],
    "materials": [{"name": "ground"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
                  {"bufferView": 2, "componentType": 5123, "count": 4, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6},
                    {"buffer": 0, "byteOffset": 44, "byteLength": 8}],
    "buffers": [{"byteLength": 52}]})";
    // Chunks of a binary glTF must be a multiple of four bytes long, and the JSON one is filled up
    // with spaces. 1001 characters become 1004, and 1000 stay 1000.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Each chunk is its length, its type and its data. The type has four bytes, so "BIN" is taken
    // with its closing zero, which a plain literal would lose. The fourth index is padding that
    // brings the heights to offset 44.
    const std::string chunks = Bytes({uint32(json.size())}) + "JSON" + json + Bytes({52u}) + std::string("BIN", 4) +
                               Bytes<float>({0, 0, 0, 2, 0, 0, 0, 3, 0}) + Bytes<uint16>({0, 1, 2, 0}) +
                               Bytes<uint16>({0, 65535, 32768, 0});
    // The total length counts the 12 bytes of this header too: the magic, the version and the
    // length itself.
    return "glTF" + Bytes({2u, uint32(12 + chunks.size())}) + chunks;
}

class BattleSceneTest : public Testing::EngineTest
{
protected:
    RefPtr<Scene> scene = MakeRef<Scene>();
};

TEST_F(BattleSceneTest, AMapFileGivesItsLandscapeStatesAndMarkers)
{
    Entity* root = scene->GetRootNode(WriteResource("map.sc2", MapGlb()));
    ASSERT_NE(root, nullptr);

    const auto* landscape = dynamic_cast<const Landscape*>(root->FindByName("Landscape")->GetRenderObject());
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(landscape->GetType(), RenderObject::TYPE_LANDSCAPE);
    EXPECT_EQ(landscape->GetLandscapeBox(), AABBox3({-10, -10, 0}, {10, 10, 100}));
    // Heights from 0 to 65535 are spread over the box's 0 to 100. The samples go row by row, so
    // (1, 0) is the second, 65535, and gives 100. (0, 1) is the third, 32768, and gives about
    // 50.0008, hence the tolerance.
    EXPECT_FLOAT_EQ(landscape->GetSampleHeight(1, 0), 100.0f);
    EXPECT_NEAR(landscape->GetSampleHeight(0, 1), 50.0f, 0.001f);
    ASSERT_EQ(landscape->GetRenderBatches().size(), 1u);
    // Two by two samples enclose one square, which is two triangles or six indices.
    EXPECT_EQ(landscape->GetRenderBatches()[0].polygons->GetIndices().size(), 6u);

    Entity* column = root->FindByName("column.sc2");
    const RenderObject& states = *column->GetRenderObject();
    EXPECT_TRUE(states.IsShown(states.GetRenderBatches()[0]));
    // The primitive of state 0 names no level of detail, which gives -1. The one of state 1 names
    // level 1.
    EXPECT_EQ(states.GetMaxLodIndexForSwitchIndex(0), -1);
    EXPECT_EQ(states.GetMaxLodIndexForSwitchIndex(1), 1);
    column->GetComponent<SwitchComponent>()->SetSwitchIndex(1);
    EXPECT_FALSE(states.IsShown(states.GetRenderBatches()[0]));

    auto* actions = column->GetComponent<ActionComponent>();
    actions->StartUser(FastName("start"));
    // The file lists only "start" and "touch", so starting "fly" has no effect and its count stays
    // 0.
    actions->StartUser(FastName("fly"));
    EXPECT_EQ(actions->GetStartCount(FastName("start")), 1);
    EXPECT_EQ(actions->GetStartCount(FastName("fly")), 0);
    // An empty object in the file is enough to create these components, while a key that is
    // absent, as for the animation, creates none.
    EXPECT_NE(column->GetComponent<SpeedTreeComponent>(), nullptr);
    EXPECT_NE(column->GetComponent<UserComponent>(), nullptr);
    EXPECT_EQ(column->GetComponent<AnimationComponent>(), nullptr);
}

TEST_F(BattleSceneTest, APathIdLeadsThroughTheChildIndices)
{
    auto root = MakeRef<Entity>("root");
    Entity* a = root->AddNode(MakeRef<Entity>("a"));
    root->AddNode(MakeRef<Entity>("b"))->AddNode(MakeRef<Entity>("b0"));
    // The comma runs both calls from left to right and keeps the second result, so a0 becomes
    // child 0 and a1 child 1.
    Entity* a1 = (a->AddNode(MakeRef<Entity>("a0")), a->AddNode(MakeRef<Entity>("a1")));

    // An empty path is the node itself. In "0/1" each number picks a child of the node reached so
    // far: a first, then a1.
    EXPECT_EQ(root->GetNodeByPathID(""), root.Get());
    EXPECT_EQ(root->GetNodeByPathID("0/1"), a1);
    EXPECT_EQ(root->GetNodeByPathID("1/0")->GetName(), FastName("b0"));
    // These cover an index past the last child, empty steps in the middle and at both ends,
    // letters, a sign, a step below a leaf, and digits followed by a letter.
    for (const char* wrong : {"2", "0/2", "0//1", "0/", "/0", "x", "-1", "0/1/0", "01x"})
    {
        EXPECT_EQ(root->GetNodeByPathID(wrong), nullptr) << wrong;
    }
}

/// Notes its turns, and can delete another updatable object in the middle of the frame.
struct Updater : IUpdatableBeforeTransform, IUpdatableAfterTransform
{
    Updater(Vector<std::string>& log, std::string name)
        : log(log)
        , name(std::move(name))
    {
    }
    void UpdateBeforeTransform(float) override
    {
        log.push_back(name + " before");
        if (victim)
        {
            // The component holds a plain pointer, so it must let go of the object before the next
            // line deletes it.
            victim->GetComponent<UpdatableComponent>()->SetUpdatableObject(nullptr);
            victimObject.reset();
        }
    }
    void UpdateAfterTransform(float) override { log.push_back(name + " after"); }

    Vector<std::string>& log;
    std::string name;
    Entity* victim = nullptr;
    // Owns the second updater so that it can be deleted in the middle of a frame. The component of
    // the other entity only points to it.
    std::unique_ptr<Updater> victimObject;
};

TEST_F(BattleSceneTest, EveryUpdateBeforeTheTransformsComesBeforeEveryUpdateAfterThem)
{
    Vector<std::string> log;
    Updater first(log, "first");
    first.victimObject = std::make_unique<Updater>(log, "second");
    Entity* one = scene->AddNode(MakeRef<Entity>());
    one->AddComponent(std::make_unique<UpdatableComponent>(&first));
    Entity* two = scene->AddNode(MakeRef<Entity>());
    two->AddComponent(std::make_unique<UpdatableComponent>(first.victimObject.get()));
    // This entity is never added to the scene, so its updater must leave no trace in the log.
    auto outside = MakeRef<Entity>();
    Updater unseen(log, "outside");
    outside->AddComponent(std::make_unique<UpdatableComponent>(&unseen));

    scene->Update(0.1f);
    // One pass goes over all objects before the transforms and a second one after them, each in
    // the order in which the entities were added.
    EXPECT_THAT(log, ElementsAre("first before", "second before", "first after", "second after"));

    log.clear();
    first.victim = two;
    scene->Update(0.1f);
    // The second object is deleted during the first one's turn, so it gets neither of its own
    // turns, not even the one due in the same pass.
    EXPECT_THAT(log, ElementsAre("first before", "first after"));
}

TEST_F(BattleSceneTest, DeletingTheCollisionComponentReleasesItsObjectAtOnce)
{
    auto object = MakeRef<BaseObject>();
    auto entity = MakeRef<Entity>();
    entity->AddComponent(std::make_unique<BulletComponent>(object));
    // One reference is the test's own and the other the component's. Removing the component must
    // bring the count back to 1 while the entity lives on.
    EXPECT_EQ(object->GetRetainCount(), 2);
    // A clone gets the component but not the collision object, which stays with the original.
    EXPECT_EQ(entity->Clone()->GetComponent<BulletComponent>()->GetBulletObject(), nullptr);
    entity->RemoveComponent(BulletComponent::kType);
    EXPECT_EQ(object->GetRetainCount(), 1);
}

TEST_F(BattleSceneTest, TheFrustumTellsPointsInsideWithATolerance)
{
    auto camera = MakeRef<Camera>();
    // With 90 degrees and an aspect of 1 the view reaches as far to each side as it is deep: 10
    // units at a distance of 10. Depth goes from 1 to 100 along +y.
    camera->SetupPerspective(90.0f, 1.0f, 1.0f, 100.0f);
    camera->SetPosition({0, 0, 0});
    camera->SetDirection({0, 1, 0});
    const Frustum frustum = camera->GetFrustum();

    EXPECT_TRUE(frustum.IsPointInside({0, 50, 0}));
    EXPECT_FALSE(frustum.IsPointInside({0, -1, 0}));
    EXPECT_FALSE(frustum.IsPointInside({0, 101, 0}));
    // The point lies 0.005 beyond the side limit at depth 10, which is about 0.0035 from the
    // slanted plane. It is outside when tested exactly and inside with a tolerance of 0.01.
    EXPECT_FALSE(frustum.IsPointInside({10.005f, 10, 0}));
    EXPECT_TRUE(frustum.IsPointInside({10.005f, 10, 0}, 0.01f));
    // The centre is half a unit in front of the near plane, but a radius of 1 reaches past it to
    // 1.5.
    EXPECT_TRUE(frustum.IsSphereInside({0, 0.5f, 0}, 1.0f));
}

TEST_F(BattleSceneTest, AnInstanceChangesItsOwnFlagsStatesAndLayerOnly)
{
    auto file = MakeRef<NMaterial>(FastName("leaf"), NMaterial::Surface());
    file->SetFlag(FastName("CUT_LEAF"), true);
    // Both instances have the same parent, so anything that leaked from one into it would show in
    // the other.
    auto one = MakeRef<NMaterial>(file);
    auto other = MakeRef<NMaterial>(file);

    one->SetFlag(FastName("CUT_LEAF"), false);
    one->SetPropertyValue(FastName(NMaterial::PARAM_FLAT_COLOR), Vector4(1, 1, 1, 0.5f));
    one->SetStateFlag(FastName(NMaterial::kForwardPass), NMaterial::kStateBlend, true);
    one->SetStateFlag(FastName(NMaterial::kForwardPass), NMaterial::kStateCull, false);
    one->SetRenderLayer(FastName(NMaterial::kTranslucentLayer));

    EXPECT_FALSE(one->IsFlagEffective(FastName("CUT_LEAF")));
    // This instance has set nothing itself, so the value comes from the parent and must be
    // untouched by the change above.
    EXPECT_TRUE(other->IsFlagEffective(FastName("CUT_LEAF")));
    EXPECT_EQ(one->GetEffectiveBlending(), NMaterial::Blending::Alpha);
    EXPECT_EQ(other->GetEffectiveBlending(), NMaterial::Blending::Opaque);
    EXPECT_FALSE(one->IsStateFlagOn(NMaterial::kStateCull));
    EXPECT_TRUE(other->IsStateFlagOn(NMaterial::kStateCull));
    EXPECT_FLOAT_EQ(one->GetPropertyValue(FastName(NMaterial::PARAM_FLAT_COLOR))->w, 0.5f);
    // A property that was set on neither the instance nor its parent gives null, not a default.
    EXPECT_EQ(other->GetPropertyValue(FastName(NMaterial::PARAM_FLAT_COLOR)), nullptr);
    EXPECT_EQ(other->GetRenderLayer(), FastName());
}
} // namespace
