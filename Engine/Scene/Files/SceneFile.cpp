/*
 * Reads a binary glTF file into a tree of entities, and turns an exception on the way into a
 * content problem and a null result. The bytes pass `CheckContainer`, which rejects what would
 * bring the parser down, then tinygltf, and the parsed model goes to a `SceneBuilder`. That reads
 * the materials with their textures first, then descends from the scene's top nodes, giving each
 * entity its mesh or landscape, its other components and its children. Helpers report trouble by
 * throwing, mostly through `Require`, and `SceneFile::Read` catches it.
 */
#include "Engine/Scene/Files/SceneFile.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Files/NodeExtras.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Landscape/Landscape.h"

#include <algorithm>
#include <cstring>
#include <tiny_gltf.h>

namespace Pelma
{
namespace
{
using Vertex = PolygonGroup::Vertex;

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// `ReadNode` tests with `<`, so nodes sit at depths 0 to 63; `CheckNesting` tests with `<=`, so
// brackets may nest 64 deep.
constexpr int kMaxDepth = 64; // of the nodes, and of the JSON that describes them
constexpr int kLargestLowQualitySide = 1024;

void Require(bool holds, const char* otherwise)
{
    if (!holds)
    {
        throw std::runtime_error(otherwise);
    }
}

// An absent reference is -1 in tinygltf and fails here like one past the end, so callers with an
// optional reference test its sign first. The result points into the table.
template <class T>
const T& Entry(const Vector<T>& table, int index)
{
    Require(index >= 0 && static_cast<std::size_t>(index) < table.size(), "a reference leads nowhere");
    return table[index];
}

// The string is filled because `Parse` asks tinygltf to keep the original JSON; without that
// setting the extras would look empty. Their depth is already bounded, as they are part of the
// JSON that `CheckNesting` scans.
template <class T>
YamlNode Extras(const T& item)
{
    return item.extras_json_string.empty() ? YamlNode() : YamlParser::Parse(item.extras_json_string);
}

Vector3 ToVector(const Vector<double>& numbers, const Vector3& absent)
{
    return numbers.size() >= 3 ? Vector3(numbers[0], numbers[1], numbers[2]) : absent;
}

Matrix4 ReadTransform(const tinygltf::Node& node)
{
    Matrix4 transform;
    if (node.matrix.size() == 16)
    {
        // Columns of a matrix for column vectors are the rows of ours.
        for (int i = 0; i < 16; ++i)
        {
            // Element 12, the x of the translation, lands in `m[3][0]`.
            transform.m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        }
        return transform;
    }
    if (const Vector<double>& q = node.rotation; q.size() == 4)
    {
        transform = Quaternion(q[0], q[1], q[2], q[3]).GetMatrix();
    }
    // Vectors are rows here, so the leftmost factor acts first. With scale 2 and translation (5,
    // 0, 0) the point (1, 0, 0) ends at (7, 0, 0); translating first would give (12, 0, 0).
    return Matrix4::MakeScale(ToVector(node.scale, {1.0f, 1.0f, 1.0f})) * transform *
           Matrix4::MakeTranslation(ToVector(node.translation, {}));
}

/// Every second pixel of every second row.
RefPtr<Image> Halved(const Image& image)
{
    // Rounding up keeps a side of 1 at 1, and the reads stay inside the image: a width of 5
    // becomes 3, from columns 0, 2 and 4.
    RefPtr<Image> half = Image::Create((image.GetWidth() + 1) / 2, (image.GetHeight() + 1) / 2, image.GetPixelFormat());
    const int pixelSize = GetBitsPerPixel(image.GetPixelFormat()) / 8;
    for (int y = 0; y < half->GetHeight(); ++y)
    {
        for (int x = 0; x < half->GetWidth(); ++x)
        {
            std::memcpy(half->GetPixel(x, y), image.GetPixel(2 * x, 2 * y), pixelSize);
        }
    }
    return half;
}

/// Turns a parsed file into entities. The parser checks little, so every index and size is checked here. Throws.
class SceneBuilder
{
public:
    // Primitives and landscapes name materials by index, so the table must be complete and in file
    // order before `Build`. The model is held by reference and must outlive the builder.
    explicit SceneBuilder(const tinygltf::Model& model)
        : model(model)
    {
        for (const tinygltf::Material& material : model.materials)
        {
            materials.push_back(ReadMaterial(material));
        }
    }

    RefPtr<Entity> Build()
    {
        auto root = MakeRef<Entity>();
        // `defaultScene` is -1 when the file names none, and then the first scene is taken. A file
        // without scenes is refused.
        for (const int node : Entry(model.scenes, std::max(model.defaultScene, 0)).nodes)
        {
            root->AddNode(ReadNode(node, 0));
        }
        return root;
    }

private:
    RefPtr<Entity> ReadNode(int index, int depth)
    {
        // The set catches a node met a second time, whether two parents share it or it is its own
        // ancestor. The depth limit bounds the recursion.
        Require(depth < kMaxDepth && nodesRead.insert(index).second, "the nodes are no tree");
        const tinygltf::Node& node = Entry(model.nodes, index);
        auto entity = MakeRef<Entity>(node.name);
        entity->SetLocalTransform(ReadTransform(node));
        const YamlNode extras = Extras(node);
        // A landscape wins over a mesh: an entity holds one component of a type, so a second
        // render component would replace the first.
        if (const YamlNode* landscape = extras.Get("landscape"))
        {
            entity->AddComponent(std::make_unique<RenderComponent>(ReadLandscape(*landscape)));
        }
        else if (node.mesh >= 0)
        {
            const auto type =
                extras["vegetation"].AsBool(false) ? RenderObject::TYPE_VEGETATION : RenderObject::TYPE_MESH;
            entity->AddComponent(std::make_unique<RenderComponent>(ReadMesh(Entry(model.meshes, node.mesh), type)));
        }
        // This comes after the render component, because the switch index that is set in there has
        // to reach the render object.
        AddComponentsFromExtras(*entity, extras);
        for (const int child : node.children)
        {
            entity->AddNode(ReadNode(child, depth + 1));
        }
        return entity;
    }

    RefPtr<RenderObject> ReadMesh(const tinygltf::Mesh& mesh, RenderObject::eType type) const
    {
        auto object = MakeRef<RenderObject>(type);
        for (const tinygltf::Primitive& primitive : mesh.primitives)
        {
            const YamlNode extras = Extras(primitive);
            // The batch gets a new material made from the one in the table. A primitive without a
            // material is refused by `Entry`.
            object->AddRenderBatch({ReadPolygons(primitive), MakeRef<NMaterial>(Entry(materials, primitive.material)),
                                    extras["lod"].AsInt32(RenderBatch::kEveryLod),
                                    extras["switch"].AsInt32(RenderBatch::kEveryLod)});
        }
        return object;
    }

    /// {"box": [min x, y, z, max x, y, z], "size": samples per side, "heights": accessor of uint16, "material": index}
    RefPtr<RenderObject> ReadLandscape(const YamlNode& description) const
    {
        const YamlNode& corners = description["box"];
        Require(corners.GetCount() == 6, "a landscape has no box");
        const AABBox3 box({corners[0].AsFloat(), corners[1].AsFloat(), corners[2].AsFloat()},
                          {corners[3].AsFloat(), corners[4].AsFloat(), corners[5].AsFloat()});
        Require(!box.IsEmpty() && box.max.x > box.min.x, "a landscape's box is empty");
        const int size = description["size"].AsInt32(0);
        // The size counts samples, not cells: 2 samples span one cell, and 4097 span 4096. A size
        // of 3 needs 9 heights.
        Require(size >= 2 && size <= 4097, "a landscape's size is out of range");
        Vector<uint16> heights =
            ReadArray<uint16>(description["heights"].AsInt32(-1), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        Require(heights.size() == static_cast<std::size_t>(size) * size, "a landscape's heights do not fill it");
        // Unlike the heights, the material may be missing, and the landscape is then built with
        // null.
        const int material = description["material"].AsInt32(-1);
        auto landscape = MakeRef<Landscape>();
        landscape->BuildLandscape(box, size, std::move(heights), material >= 0 ? Entry(materials, material) : nullptr);
        return landscape;
    }

    RefPtr<PolygonGroup> ReadPolygons(const tinygltf::Primitive& primitive) const
    {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
                "a primitive is not made of triangles");
        // The positions fix the number of vertices. The limit is tested before the vector is
        // allocated, so a wild count in the file claims no memory.
        const std::size_t count = Entry(model.accessors, primitive.attributes.at("POSITION")).count;
        Require(count <= PolygonGroup::kMaxVertices, "a primitive has too many vertices");

        Vector<Vertex> vertices(count);
        // An attribute that the file leaves out keeps the default of `Vertex`. Nothing is
        // converted: colours stored as floats, for instance, are refused.
        const auto readAttribute = [&]<class T>(const char* name, T Vertex::* field, int componentType) {
            if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end())
            {
                const Vector<T> values = ReadArray<T>(found->second, componentType);
                Require(values.size() == count, "the attributes of a primitive differ in length");
                for (std::size_t i = 0; i < count; ++i)
                {
                    vertices[i].*field = values[i];
                }
            }
        };
        readAttribute("POSITION", &Vertex::position, TINYGLTF_COMPONENT_TYPE_FLOAT);
        readAttribute("NORMAL", &Vertex::normal, TINYGLTF_COMPONENT_TYPE_FLOAT);
        readAttribute("COLOR_0", &Vertex::color, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        readAttribute("TEXCOORD_0", &Vertex::texCoord, TINYGLTF_COMPONENT_TYPE_FLOAT);

        // A primitive without indices has -1 here and is refused, and so is one with 32-bit
        // indices.
        Vector<uint16> indices = ReadArray<uint16>(primitive.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        Require(indices.size() % 3 == 0 && std::ranges::all_of(indices, [&](uint16 index) { return index < count; }),
                "a triangle lacks a vertex");
        auto polygons = MakeRef<PolygonGroup>();
        polygons->SetData(std::move(vertices), std::move(indices));
        return polygons;
    }

    template <class T>
    Vector<T> ReadArray(int index, int componentType) const
    {
        const tinygltf::Accessor& accessor = Entry(model.accessors, index);
        const int elementSize =
            tinygltf::GetComponentSizeInBytes(componentType) * tinygltf::GetNumComponentsInType(accessor.type);
        Require(accessor.componentType == componentType && elementSize == sizeof(T), "an array is of the wrong type");

        const std::span<const uint8> bytes = ReadBytes(accessor.bufferView);
        // A stride of 0 means that the elements are packed, so the size of `T` takes its place.
        // The view's index needs no test here, as `ReadBytes` has just made it.
        const std::size_t stride = std::max(sizeof(T), model.bufferViews[accessor.bufferView].byteStride);
        // The last element needs its own bytes, not a full stride: 10 elements of 12 bytes at a
        // stride of 32 take 9 * 32 + 12 = 300 bytes. A count of zero is refused first, since
        // `count - 1` would wrap round.
        Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                    accessor.byteOffset + (accessor.count - 1) * stride + sizeof(T) <= bytes.size(),
                "an array is longer than its bytes");
        Vector<T> values(accessor.count);
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            // Copying bytes works even where the element is not aligned for `T`.
            std::memcpy(&values[i], &bytes[accessor.byteOffset + i * stride], sizeof(T));
        }
        return values;
    }

    // The span borrows the model's memory.
    std::span<const uint8> ReadBytes(int index) const
    {
        const tinygltf::BufferView& view = Entry(model.bufferViews, index);
        const std::span<const uint8> buffer = Entry(model.buffers, view.buffer).data;
        // Subtracting, where a sum could wrap round, copes with huge values, and the first test
        // keeps the difference from wrapping. In a buffer of 100 bytes an offset of 90 leaves at
        // most 10.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "a view is longer than its buffer");
        return buffer.subspan(view.byteOffset, view.byteLength);
    }

    RefPtr<NMaterial> ReadMaterial(const tinygltf::Material& material) const
    {
        const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
        const YamlNode extras = Extras(material);
        // This is an index of a texture, not of an image, like that of the base colour.
        const int detail = extras["detail"].AsInt32(-1);
        // Alpha modes other than "BLEND", "MASK" among them, count as opaque.
        NMaterial::Surface surface{
            .albedo = texture >= 0 ? ReadTexture(Entry(model.textures, texture)) : nullptr,
            .detail = detail >= 0 ? ReadTexture(Entry(model.textures, detail)) : nullptr,
            .detailScale = extras["detailScale"].AsFloat(1.0f),
            .lit = !material.extensions.contains("KHR_materials_unlit"),
            .blending = material.alphaMode == "BLEND" ? NMaterial::Blending::Alpha : NMaterial::Blending::Opaque,
            .qualityGroup = extras["qualityGroup"].AsFastName(),
        };
        return MakeRef<NMaterial>(FastName(material.name), std::move(surface));
    }

    RefPtr<Texture> ReadTexture(const tinygltf::Texture& source) const
    {
        // The picture must lie in a buffer of the file: an image without a buffer view is refused
        // by `Entry`.
        RefPtr<Image> image = Image::Decode(ReadBytes(Entry(model.images, source.source).bufferView));
        Require(image != nullptr, "a texture is no picture");
        const FastName quality = QualitySettingsSystem::Instance()->GetCurTextureQuality();
        // The image is halved once, not until it fits: 2048 becomes 1024, but 4096 becomes 2048.
        if (quality == QualitySettingsSystem::GetQualityNames().front() &&
            std::max(image->GetWidth(), image->GetHeight()) > kLargestLowQualitySide)
        {
            image = Halved(*image);
        }
        RefPtr<Texture> texture = Texture::CreateFromImage(image.Get());
        // `wrapS` decides for both directions. Mirrored repeating counts as repeating, and so does
        // a texture without a sampler.
        texture->SetRepeating(source.sampler < 0 ||
                              Entry(model.samplers, source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE);
        texture->SetMipmapped(true);
        return texture;
    }

    const tinygltf::Model& model;
    Vector<RefPtr<NMaterial>> materials;
    // The set lasts as long as the builder, so `Build` works once; a second call would find its
    // nodes already read.
    Set<int> nodesRead;
};

/// Takes a chunk (its length, its kind, its bytes) off the front, and gives the bytes.
std::string_view TakeChunk(std::string_view& rest)
{
    Require(rest.size() >= kChunkHeaderSize, "it is cut short");
    uint32 length = 0;
    std::memcpy(&length, rest.data(), sizeof(length));
    // The test above keeps this subtraction from wrapping. With 20 bytes left, a length of up to
    // 12 is accepted. The chunk's kind is skipped unread.
    Require(length <= rest.size() - kChunkHeaderSize, "it is cut short");

    const std::string_view chunk = rest.substr(kChunkHeaderSize, length);
    rest.remove_prefix(kChunkHeaderSize + length);
    return chunk;
}

void CheckNesting(std::string_view json)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i)
    {
        const char character = json[i];
        // The character after a backslash is skipped, so an escaped quote does not end the text.
        // Brackets inside text do not count.
        if (character == '\\')
        {
            ++i;
        }
        else if (character == '"')
        {
            inText = !inText;
        }
        else if (!inText)
        {
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
            Require(depth <= kMaxDepth, "it is nested too deeply");
        }
    }
}

/// What the parser does not survive: it reads past a last chunk that is a few bytes short, and recurses without limit.
void CheckContainer(std::string_view file)
{
    // `remove_prefix` past the end is undefined, hence the minimum. A file shorter than its header
    // becomes empty here, and `TakeChunk` then throws. The first chunk is the JSON.
    file.remove_prefix(std::min(kFileHeaderSize, file.size()));
    CheckNesting(TakeChunk(file));
    while (!file.empty())
    {
        TakeChunk(file);
    }
}

tinygltf::Model Parse(const String& bytes)
{
    const GameLock::LoaderPause pause;
    CheckContainer(bytes);

    tinygltf::TinyGLTF parser;
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    parser.SetFsCallbacks({}); // a scene file may not name other files
    // Claims success without decoding; `ReadTexture` decodes the pictures later from their buffer
    // views.
    parser.SetImageLoader(
        [](tinygltf::Image*, int, String*, String*, int, int, const uint8*, int, void*) { return true; }, nullptr);

    tinygltf::Model model;
    String error;
    String warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const uint8*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
    {
        // The first line of the error is passed on; without a line break `find` gives `npos` and
        // the whole text is kept.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return model;
}
} // namespace

RefPtr<Entity> SceneFile::Load(const FilePath& path)
{
    const std::optional<String> bytes = FileSystem::ReadFile(path);
    if (!bytes)
    {
        ContentProblems::Report("scene", path.GetStringValue() + ": it cannot be read");
        return nullptr;
    }
    return Read(*bytes, path.GetStringValue());
}

RefPtr<Entity> SceneFile::Read(const String& bytes, const String& name)
{
    try
    {
        // The model is a temporary that lives to the end of this statement, just long enough for
        // the builder's reference and the spans into it.
        return SceneBuilder(Parse(bytes)).Build();
    }
    catch (const std::exception& error)
    {
        // By now unwinding has released the entities built so far, so the caller gets a whole tree
        // or null.
        ContentProblems::Report("scene", name + ": " + error.what());
        return nullptr;
    }
}
} // namespace Pelma
