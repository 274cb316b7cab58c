#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector4.h"
#include "Engine/Core/Strings/FastName.h"

#include <type_traits>

namespace Pelma
{
/// A scalar, a map or a sequence of a YAML or JSON document, as a plain value. Children keep their order.
///
///     const int32 port = root["server"]["port"].AsInt32(20016);  // whatever is absent gives the default
///     for (const YamlNode& child : root) { child.GetKey(); ... }
class YamlNode
{
public:
    enum class Type : uint8
    {
        /// What `operator[]` gives for a child that is not there.
        Absent,
        String,
        Map,
        Array,
    };

    YamlNode() = default;
    YamlNode(const char* text);
    YamlNode(String text);
    YamlNode(const WideString& text);

    template <class T>
        requires std::is_arithmetic_v<T>
    YamlNode(T value)
        : YamlNode(ToText(value))
    {
    }

    static YamlNode CreateMap();
    static YamlNode CreateArray();

    Type GetType() const { return type; }
    bool IsString() const { return type == Type::String; }
    bool IsMap() const { return type == Type::Map; }
    bool IsArray() const { return type == Type::Array; }
    /// False for an absent node.
    explicit operator bool() const { return type != Type::Absent; }

    /// The key under which this node stands in its map.
    const String& GetKey() const { return key; }
    /// Where the node begins in the text it was parsed from, counted from 1; 0 for a node made in code.
    uint32 GetLine() const { return line; }
    void SetLine(uint32 value) { line = value; }
    /// The number of children.
    uint32 GetCount() const { return static_cast<uint32>(children.size()); }
    const YamlNode* begin() const { return children.data(); }
    const YamlNode* end() const { return children.data() + children.size(); }

    /// Null when absent. Of a key that occurs twice, the last.
    const YamlNode* Get(std::string_view childKey) const;
    const YamlNode* Get(std::size_t index) const;
    /// An absent node when absent.
    const YamlNode& operator[](std::string_view childKey) const;
    const YamlNode& operator[](std::size_t index) const;

    /// A scalar's exact bytes, whatever they look like; empty for other nodes.
    const String& AsString() const { return text; }
    String AsString(std::string_view defaultValue) const;
    WideString AsWString() const;
    FastName AsFastName() const;
    /// "true", "yes", "on" and "1" against "false", "no", "off" and "0", in any letter case.
    bool AsBool(bool defaultValue = false) const;
    /// The number that the text begins with: decimal, or an integer in hexadecimal after "0x".
    int32 AsInt32(int32 defaultValue = 0) const;
    uint32 AsUInt32(uint32 defaultValue = 0) const;
    int64 AsInt64(int64 defaultValue = 0) const;
    uint64 AsUInt64(uint64 defaultValue = 0) const;
    float AsFloat(float defaultValue = 0.0f) const;
    double AsDouble(double defaultValue = 0.0) const;
    /// From a sequence of enough numbers. A colour may leave out its alpha.
    Vector2 AsVector2(const Vector2& defaultValue = {}) const;
    Vector3 AsVector3(const Vector3& defaultValue = {}) const;
    Vector4 AsVector4(const Vector4& defaultValue = {}) const;
    Rect AsRect(const Rect& defaultValue = {}) const;
    Color AsColor(const Color& defaultValue = {}) const;

    /// These make the node a map or a sequence. The child they return is valid until the next one is added.
    /// `Set` replaces an entry of the same key; `Add` does not look for one.
    YamlNode& Set(std::string_view childKey, YamlNode child);
    YamlNode& Add(std::string_view childKey, YamlNode child);
    YamlNode& Add(YamlNode child);

private:
    template <class T>
    static String ToText(T value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            return value ? "true" : "false";
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            return RealToText(value);
        }
        else
        {
            return std::to_string(value);
        }
    }

    static String RealToText(float value);
    static String RealToText(double value);

    Type type = Type::Absent;
    uint32 line = 0;
    String key;
    String text;
    Vector<YamlNode> children;
};
} // namespace Pelma
