/*
 * Turns C++ values into JSON text as soon as they are converted, so a nested value is built from
 * the inside out and holds nothing but its finished string.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Pelma
{
/// A value on its way out, held as its JSON text: `Json::Object({{"name", name}, {"ids", ids}})`. Null by default.
class Json
{
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value);
    Json(const char* value);
    Json(const std::string& value);
    Json(const std::wstring& value);

    // An integral 3 goes through `std::to_string` and 3.0 through `FormatReal`. A char counts as
    // integral, so 'A' becomes 65, while a bool picks its own non-template constructor.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    Json(Number value)
        : text(std::is_integral_v<Number> ? std::to_string(value) : FormatReal(double(value)))
    {
    }

    template <class Element>
    Json(const std::vector<Element>& elements)
        : Json(Array({elements.begin(), elements.end()}))
    {
    }

    template <class Value>
    Json(const std::map<std::string, Value>& members)
        : Json(Object({members.begin(), members.end()}))
    {
    }

    static Json Array(const std::vector<Json>& elements);
    static Json Object(const Members& members);

    const std::string& GetText() const { return text; }

private:
    static std::string FormatReal(double value);

    std::string text = "null";
};
} // namespace Pelma
