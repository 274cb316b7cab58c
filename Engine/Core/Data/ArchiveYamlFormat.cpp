/*
 * Turns an archive into a YAML map and back. Each key holds a map with a single entry, from type
 * name to value, such as `lives: {int32: 3}`. One table of leaf types serves both directions:
 * reading looks up a row by name, writing by type. Nested archives are not in the table but go
 * through recursion under a type name of their own. One bad entry fails the whole conversion.
 */
#include "Engine/Core/Data/ArchiveYamlFormat.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/ArchiveBinaryFormat.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <charconv>

namespace Pelma::ArchiveYamlFormat
{
namespace
{
constexpr std::string_view kArchiveTypeName = "archive";

// A reader gives a value of no type for a node that does not fit.

template <class T>
VariantType ReadNumber(const YamlNode& node)
{
    const String& text = node.AsString();
    T number{};
    // `from_chars` stops quietly at the first character that does not fit, so the end is tested as
    // well: `12abc` gives 12 without an error, but is refused because `abc` is left over. A number
    // out of range, such as 5000000000 for an `int32`, comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? VariantType(number) : VariantType();
}

VariantType ReadBool(const YamlNode& node)
{
    // Asks twice with opposite defaults. If the answers differ, it was the default that came back,
    // so the text is no boolean.
    return node.AsBool(true) == node.AsBool(false) ? VariantType(node.AsBool()) : VariantType();
}

VariantType ReadBytes(const YamlNode& node)
{
    const std::optional<String> bytes = FromHex(node.AsString());
    return bytes ? VariantType(Vector<uint8>(bytes->begin(), bytes->end())) : VariantType();
}

YamlNode WriteBytes(const VariantType& value)
{
    return ToHex(String(value.AsByteArray().begin(), value.AsByteArray().end()));
}

YamlNode WriteFloats(std::initializer_list<float> numbers)
{
    YamlNode sequence;
    for (const float number : numbers)
    {
        sequence.Add(number);
    }
    return sequence;
}

YamlNode WriteVector3(const VariantType& value)
{
    const Vector3 vector = value.AsVector3();
    return WriteFloats({vector.x, vector.y, vector.z});
}

YamlNode WriteColor(const VariantType& value)
{
    const Color color = value.AsColor();
    return WriteFloats({color.r, color.g, color.b, color.a});
}

// Wraps a getter of the node in a plain function, which is what the function pointers of the table
// can hold.
template <auto Getter>
VariantType ReadWith(const YamlNode& node)
{
    return VariantType((node.*Getter)());
}

template <auto Getter>
YamlNode WriteWith(const VariantType& value)
{
    return (value.*Getter)();
}

struct LeafFormat
{
    std::string_view name;
    VariantType::eVariantType type;
    uint32 components; // 0 for a scalar
    VariantType (*read)(const YamlNode&);
    YamlNode (*write)(const VariantType&);
};

// The names stand in saved files, so renaming one makes older files unreadable. A leaf type
// without a row cannot be saved: `Write` then gives up the whole archive.
constexpr LeafFormat kLeafFormats[] = {
    {"bool", VariantType::TYPE_BOOLEAN, 0, ReadBool, WriteWith<&VariantType::AsBool>},
    {"int32", VariantType::TYPE_INT32, 0, ReadNumber<int32>, WriteWith<&VariantType::AsInt32>},
    {"uint32", VariantType::TYPE_UINT32, 0, ReadNumber<uint32>, WriteWith<&VariantType::AsUInt32>},
    {"int64", VariantType::TYPE_INT64, 0, ReadNumber<int64>, WriteWith<&VariantType::AsInt64>},
    {"uint64", VariantType::TYPE_UINT64, 0, ReadNumber<uint64>, WriteWith<&VariantType::AsUInt64>},
    {"float", VariantType::TYPE_FLOAT, 0, ReadNumber<float>, WriteWith<&VariantType::AsFloat>},
    {"string", VariantType::TYPE_STRING, 0, [](const YamlNode& node) { return VariantType(node.AsString()); },
     WriteWith<&VariantType::AsString>},
    {"wstring", VariantType::TYPE_WIDE_STRING, 0, ReadWith<&YamlNode::AsWString>,
     WriteWith<&VariantType::AsWideString>},
    {"name", VariantType::TYPE_FASTNAME, 0, ReadWith<&YamlNode::AsFastName>,
     [](const VariantType& value) { return YamlNode(value.AsFastName().GetString()); }},
    {"bytes", VariantType::TYPE_BYTE_ARRAY, 0, ReadBytes, WriteBytes},
    {"vector3", VariantType::TYPE_VECTOR3, 3, [](const YamlNode& node) { return VariantType(node.AsVector3()); },
     WriteVector3},
    {"color", VariantType::TYPE_COLOR, 4, [](const YamlNode& node) { return VariantType(node.AsColor()); }, WriteColor},
};

VariantType ReadLeaf(const YamlNode& typed)
{
    const auto format = std::ranges::find(kLeafFormats, typed.GetKey(), &LeafFormat::name);
    // The count catches lists of the wrong length: `{vector3: [1, 2]}` has 2 components where 3
    // are needed. The map test is needed besides, since a map of 3 entries would pass the count,
    // and so would an empty map for a scalar.
    if (format == std::end(kLeafFormats) || typed.IsMap() || typed.GetCount() != format->components)
    {
        return {};
    }
    return format->read(typed);
}
} // namespace

bool Read(const YamlNode& root, KeyedArchive& archive)
{
    if (!root.IsMap())
    {
        Logger::Error("YAML archive: a map is expected at '%s'", root.GetKey());
        return false;
    }

    for (const YamlNode& entry : root)
    {
        const YamlNode& typed = entry[0];
        if (entry.GetCount() == 1 && typed.GetKey() == kArchiveTypeName)
        {
            if (!Read(typed, *archive.GetOrCreateArchive(entry.GetKey())))
            {
                // The nested call has already logged the error. Entries read before it stay in the
                // archive, and `KeyedArchive::LoadFromYamlNode` clears them.
                return false;
            }
            continue;
        }

        VariantType value = entry.GetCount() == 1 ? ReadLeaf(typed) : VariantType();
        if (value.GetType() == VariantType::TYPE_NONE)
        {
            Logger::Error("YAML archive: '%s' is not of the form {type: value}", entry.GetKey());
            return false;
        }
        archive.SetVariant(entry.GetKey(), std::move(value));
    }
    return true;
}

YamlNode Write(const KeyedArchive& archive, int depth)
{
    // Made a map from the start, so that an empty archive gives an empty map, which `Read`
    // accepts, and not an absent node, which means failure.
    YamlNode root = YamlNode::CreateMap();
    for (const auto& [key, value] : archive.GetEntries())
    {
        YamlNode& entry = root.Add(key, {});
        const auto format = std::ranges::find(kLeafFormats, value.GetType(), &LeafFormat::type);
        if (format != std::end(kLeafFormats))
        {
            entry.Add(format->name, format->write(value));
        }
        else if (value.AsKeyedArchive() != nullptr && depth + 1 < ArchiveBinaryFormat::kMaxDepth)
        {
            // The depth limit is that of the binary form, 64 levels with the root at 0, and it
            // also ends the recursion for an archive that holds itself.
            entry.Add(kArchiveTypeName, Write(*value.AsKeyedArchive(), depth + 1));
        }

        // The child is absent when neither branch added one, or when the nested `Write` failed and
        // returned an absent node. Returning one here as well carries the failure up to the first
        // caller, without a partial tree.
        if (!entry[0])
        {
            return {};
        }
    }
    return root;
}
} // namespace Pelma::ArchiveYamlFormat
