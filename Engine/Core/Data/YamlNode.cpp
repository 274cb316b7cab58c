/*
 * Implements a document tree in which a scalar is kept as its text and converted anew at each
 * read. Lookups by operator[] give an absent node instead of null, and since that node has neither
 * text nor children, chained lookups and conversions on it end in the caller's default. Set and
 * Add change the node's type to suit the child, whose key is stored in the child itself.
 */
#include "Engine/Core/Data/YamlNode.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Strings/UTF8Utils.h"

#include <charconv>

namespace Pelma
{
namespace
{
template <class T>
T ParseNumber(std::string_view text, T defaultValue)
{
    // `std::from_chars` accepts a minus but no plus, so "+5" would otherwise give the default.
    if (text.starts_with('+'))
    {
        text.remove_prefix(1);
    }

    // That covers overflow too: "3000000000" gives the default as int32 but the number as uint32.
    // Trailing characters are ignored, so "12px" is 12, while a leading space makes the conversion
    // fail.
    T number = defaultValue; // a failed conversion leaves it alone
    if constexpr (std::is_integral_v<T>)
    {
        if (text.starts_with("0x") || text.starts_with("0X"))
        {
            // The prefix is skipped by hand because `from_chars` does not know it: "0x1F" is read
            // from "1F" and gives 31.
            std::from_chars(text.data() + 2, text.data() + text.size(), number, 16);
            return number;
        }
    }
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class T>
String ShortestExactText(T value)
{
    // The shortest form that reads back to the same number fits well within 32 characters even for
    // a double, so the result is not checked for an error.
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

const YamlNode& OrAbsent(const YamlNode* node)
{
    return node ? *node : Immortal<const YamlNode>();
}
} // namespace

YamlNode::YamlNode(const char* text)
    : YamlNode(String(text))
{
}

YamlNode::YamlNode(String text)
    : type(Type::String)
    , text(std::move(text))
{
}

YamlNode::YamlNode(const WideString& text)
    : YamlNode(UTF8Utils::EncodeToUTF8(text))
{
}

// Needed for a map that may stay empty, since otherwise a node becomes a map with its first entry.
YamlNode YamlNode::CreateMap()
{
    YamlNode node;
    node.type = Type::Map;
    return node;
}

YamlNode YamlNode::CreateArray()
{
    YamlNode node;
    node.type = Type::Array;
    return node;
}

const YamlNode* YamlNode::Get(std::string_view childKey) const
{
    // Searched from the back so that the last of several equal keys wins. The result points into
    // `children` and does not survive the adding of another child.
    for (auto child = children.rbegin(); IsMap() && child != children.rend(); ++child)
    {
        if (child->key == childKey)
        {
            return &*child;
        }
    }
    return nullptr;
}

const YamlNode* YamlNode::Get(std::size_t index) const
{
    return index < children.size() ? &children[index] : nullptr;
}

const YamlNode& YamlNode::operator[](std::string_view childKey) const
{
    return OrAbsent(Get(childKey));
}

const YamlNode& YamlNode::operator[](std::size_t index) const
{
    return OrAbsent(Get(index));
}

String YamlNode::AsString(std::string_view defaultValue) const
{
    // The default is for nodes that are not scalars; an empty scalar gives its empty text.
    return IsString() ? text : String(defaultValue);
}

WideString YamlNode::AsWString() const
{
    return UTF8Utils::EncodeToWideString(text);
}

FastName YamlNode::AsFastName() const
{
    return FastName(text);
}

bool YamlNode::AsBool(bool defaultValue) const
{
    const String word = ToLower(text);
    if (word == "true" || word == "yes" || word == "on" || word == "1")
    {
        return true;
    }
    // Unknown words and empty text give the default: "maybe" stays true if the default is true,
    // whereas "off" gives false either way.
    return defaultValue && word != "false" && word != "no" && word != "off" && word != "0";
}

int32 YamlNode::AsInt32(int32 defaultValue) const
{
    return ParseNumber(text, defaultValue);
}

uint32 YamlNode::AsUInt32(uint32 defaultValue) const
{
    return ParseNumber(text, defaultValue);
}

int64 YamlNode::AsInt64(int64 defaultValue) const
{
    return ParseNumber(text, defaultValue);
}

uint64 YamlNode::AsUInt64(uint64 defaultValue) const
{
    return ParseNumber(text, defaultValue);
}

float YamlNode::AsFloat(float defaultValue) const
{
    return ParseNumber(text, defaultValue);
}

double YamlNode::AsDouble(double defaultValue) const
{
    return ParseNumber(text, defaultValue);
}

Vector2 YamlNode::AsVector2(const Vector2& defaultValue) const
{
    // A sequence that is too short gives the whole default, not a mixture. An item that is not a
    // number counts as 0, and surplus items are ignored.
    return IsArray() && GetCount() >= 2 ? Vector2(children[0].AsFloat(), children[1].AsFloat()) : defaultValue;
}

Vector3 YamlNode::AsVector3(const Vector3& defaultValue) const
{
    return IsArray() && GetCount() >= 3 ? Vector3(AsVector2(), children[2].AsFloat()) : defaultValue;
}

Vector4 YamlNode::AsVector4(const Vector4& defaultValue) const
{
    return IsArray() && GetCount() >= 4 ? Vector4(AsVector3(), children[3].AsFloat()) : defaultValue;
}

Rect YamlNode::AsRect(const Rect& defaultValue) const
{
    const Vector4 numbers = AsVector4({defaultValue.x, defaultValue.y, defaultValue.dx, defaultValue.dy});
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Color YamlNode::AsColor(const Color& defaultValue) const
{
    const Vector3 rgb = AsVector3();
    // Without a fourth item the lookup gives an absent node and so an alpha of 1: `[1, 0.5, 0]` is
    // opaque.
    return IsArray() && GetCount() >= 3 ? Color(rgb.x, rgb.y, rgb.z, (*this)[3].AsFloat(1.0f)) : defaultValue;
}

YamlNode& YamlNode::Set(std::string_view childKey, YamlNode child)
{
    const YamlNode* existing = Get(childKey);
    if (existing == nullptr)
    {
        return Add(childKey, std::move(child));
    }
    // The assignment below replaces the old entry together with its key, so the new child must
    // carry the key first. The entry keeps its place in the order.
    child.key = childKey;
    return children[existing - begin()] = std::move(child);
}

YamlNode& YamlNode::Add(std::string_view childKey, YamlNode child)
{
    type = Type::Map;
    child.key = childKey;
    return children.emplace_back(std::move(child));
}

YamlNode& YamlNode::Add(YamlNode child)
{
    type = Type::Array;
    // A child copied out of a map still has its old key, which would mean nothing in a sequence.
    child.key.clear();
    return children.emplace_back(std::move(child));
}

String YamlNode::RealToText(float value)
{
    // Kept as a float, because 0.1f gives "0.1" here but a longer text once widened to double.
    return ShortestExactText(value);
}

String YamlNode::RealToText(double value)
{
    return ShortestExactText(value);
}
} // namespace Pelma
