/*
 * Builds JSON directly as text: each value holds its finished serialisation, and arrays and
 * objects join those of their parts.
 */
#include "Engine/Application/Driver/Json.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/UTF8Utils.h"

#include <cmath>

namespace Pelma
{
Json::Json(bool value)
    : text(value ? "true" : "false")
{
}

// Without this overload a string literal would convert to bool and come out as true.
Json::Json(const char* value)
    : Json(std::string(value))
{
}

// The way through a wide string replaces the bytes that are no UTF-8.
Json::Json(const std::string& value)
    : Json(UTF8Utils::EncodeToWideString(value))
{
}

Json::Json(const std::wstring& value)
    : text("\"")
{
    for (const char character : UTF8Utils::EncodeToUTF8(value))
    {
        const bool special = character == '"' || character == '\\' || static_cast<unsigned char>(character) < ' ';
        text += special ? Format("\\u%04x", int(character)) : std::string(1, character);
    }
    text += '"';
}

Json Json::Array(const std::vector<Json>& elements)
{
    Json array;
    array.text = "[";
    for (const Json& element : elements)
    {
        // The first element is known by its address and gets no comma.
        array.text += (&element == elements.data() ? "" : ",") + element.text;
    }
    array.text += ']';
    return array;
}

Json Json::Object(const Members& members)
{
    Json object;
    object.text = "{";
    for (const auto& member : members)
    {
        object.text += (&member == members.data() ? "" : ",") + Json(member.first).text + ":" + member.second.text;
    }
    object.text += '}';
    return object;
}

std::string Json::FormatReal(double value)
{
    // JSON has no infinity or NaN.
    return std::isfinite(value) ? Format("%.10g", value) : "null";
}
} // namespace Pelma
