/*
 * Fills named placeholders in wide text. The variadic form in the header wraps its arguments in a
 * cursor; the middle overload reads an entry, lets the formatter consume that entry's values, and
 * collects the texts by name. The map overload then puts them into the format. Entries and values
 * share the one cursor, so a formatter that takes too few or too many values shifts whatever
 * follows.
 */
#include "Classes/Utils/Text/StringFormat.h"

#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <charconv>

using namespace Pelma;

namespace
{
constexpr std::wstring_view kPlaceholderStart = L"%(";
constexpr std::wstring_view kDecimalsSpec = L"F.";

int32 ReadDecimals(std::wstring_view spec)
{
    const String digits = WStringToString(spec.substr(kDecimalsSpec.size()));
    int32 decimals = 0;
    // "F.2" leaves "2" to parse; without a number the result stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
    return decimals;
}
} // namespace

WideString DefaultTarvoFormat(std::wstring_view spec, FormatArguments& arguments)
{
    if (spec == L"C" || spec == L"Currency")
    {
        return ConversionUtils::CurrencyFormat(arguments.TakeInteger());
    }
    if (spec == L"Roman")
    {
        return ConversionUtils::ArabicToRomanNumbers(arguments.TakeInteger());
    }
    if (spec.starts_with(kDecimalsSpec))
    {
        return ConversionUtils::FormatNumber(static_cast<float>(arguments.TakeReal()), ReadDecimals(spec));
    }
    if (spec.starts_with(L"Localized"))
    {
        // Callers pass nicknames this way too, so a text that is no key is not a content problem.
        return LocalizationSystem::GetLocalizedStringQuiet(FormatVL(L"%s", arguments));
    }
    return FormatVL(spec, arguments);
}

WideString StringFormat(std::wstring_view format, const Map<WideString, WideString>& values)
{
    WideString result;
    result.reserve(format.size() * 3 / 2);

    std::wstring_view rest = format;
    // Positions count from the start of the unread rest. With only a = 5 known, "%(a) of %(b)"
    // becomes "5 of %(b)". Inserted values go straight to the result and are not searched for
    // placeholders.
    for (std::size_t start = 0; (start = rest.find(kPlaceholderStart)) != rest.npos;)
    {
        const std::size_t close = rest.find(L')', start);
        if (close == rest.npos)
        {
            // This also discards the placeholders filled so far.
            return WideString(format);
        }
        const std::size_t nameStart = start + kPlaceholderStart.size();
        const auto value = values.find(WideString(rest.substr(nameStart, close - nameStart)));
        if (value == values.end())
        {
            result += rest.substr(0, close + 1);
        }
        else
        {
            result.append(rest.substr(0, start)).append(value->second);
        }
        rest.remove_prefix(close + 1);
    }
    result += rest;
    return result;
}

WideString StringFormat(std::wstring_view format, ValueFormatter formatter, FormatArguments& arguments)
{
    Map<WideString, WideString> values;
    // The list ends when the cursor is empty or when something other than text stands where an
    // entry should.
    for (const FormatArgument* next = arguments.Take(); next && next->kind == FormatArgument::Kind::Text;
         next = arguments.Take())
    {
        const WideString entry = StringToWString({next->text, next->size});
        const std::size_t colon = entry.find(L':');
        if (colon == entry.npos)
        {
            return WideString(format);
        }
        // The first colon splits the entry, so a spec may contain more of them. "new:Currency"
        // followed by 1500 stores "1 500" under "new"; a repeated name replaces the earlier text.
        // Values are consumed even if the format never uses the name.
        values[entry.substr(0, colon)] = formatter(entry.substr(colon + 1), arguments);
    }
    return StringFormat(format, values);
}
