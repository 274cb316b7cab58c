/*
 * Turns amounts, decimals, calibres and tiers into display text. CurrencyFormat and FormatNumber
 * share GroupDigits, which expects a whole number without a sign, so both write the minus
 * themselves. CurrencyShortFormat falls back on CurrencyFormat when no short form applies.
 */
#include "Classes/Utils/Text/ConversionUtils.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <cmath>

using namespace Pelma;

namespace
{
constexpr const wchar_t* kLeftToRightMark = L"\u200E";
constexpr float kMillimetresPerCentimetre = 10.0f;
constexpr float kInchesPerMillimetre = 0.0393701f;

struct ShortForm
{
    int32 from;
    float unit;
    int decimals;
    const char* suffixKey;
};

// The first row whose threshold is reached wins, so the rows must run from large to small. 12 345
// passes over the million rows and 100 000, and the 10 000 row gives 12.3 with the KILO suffix.
constexpr ShortForm kShortForms[] = {
    {100'000'000, 1e6f, 0, "MEGA"}, {10'000'000, 1e6f, 1, "MEGA"}, {1'000'000, 1e6f, 2, "MEGA"},
    {100'000, 1e3f, 0, "KILO"},     {10'000, 1e3f, 1, "KILO"},
};

WideString GroupDigits(double wholeMagnitude)
{
    constexpr int kGroupSize = 3;
    WideString digits = Format(L"%.0f", wholeMagnitude);
    // Works from the right, so that an insertion does not move the positions still to come:
    // "1234567" gets spaces at 4 and then 1. The signed size lets short numbers such as "12" start
    // below 0 and skip the loop.
    for (auto position = std::ssize(digits) - kGroupSize; position > 0; position -= kGroupSize)
    {
        digits.insert(position, 1, L' ');
    }
    return digits;
}
} // namespace

WideString ConversionUtils::CurrencyFormat(int32 amount)
{
    // Without the mark, right-to-left text would show the groups in reverse order.
    WideString text = LocalizationSystem::IsRightToLeft() ? kLeftToRightMark : L"";
    if (amount < 0)
    {
        text += L'-';
    }
    // Widened before the sign is dropped, since the magnitude of the lowest int32 does not fit in
    // an int32.
    return text + GroupDigits(std::abs(static_cast<double>(amount)));
}

WideString ConversionUtils::CurrencyShortFormat(int32 amount)
{
    for (const ShortForm& form : kShortForms)
    {
        if (amount >= form.from)
        {
            return Format(L"%.*f%s", form.decimals, static_cast<float>(amount) / form.unit,
                          LocalizedString(form.suffixKey));
        }
    }
    // Amounts below 10 000, and with them the negative ones, are written in full.
    return CurrencyFormat(amount);
}

WideString ConversionUtils::FormatNumber(float value, int32 decimals)
{
    // Half a unit of the last decimal is added first, so that the digits can simply be cut off
    // afterwards. With one decimal, 1234.56 becomes 1234.61 and prints as "1 234.6".
    float half = 0.5f;
    for (int32 i = 0; i < decimals; ++i)
    {
        half /= 10.0f;
    }
    // An average over no battles must not print as garbage.
    const float magnitude = std::isfinite(value) ? std::abs(value) + half : 0.0f;
    float whole = 0.0f;
    float fraction = std::modf(magnitude, &whole);

    WideString text = (value < 0.0f ? L"-" : L"") + GroupDigits(whole) + (decimals > 0 ? L"." : L"");
    for (int32 i = 0; i < decimals; ++i)
    {
        // Each step moves the next decimal in front of the point and keeps the remainder.
        fraction = std::modf(fraction * 10.0f, &whole);
        text += static_cast<wchar_t>(L'0' + static_cast<int>(whole));
    }
    return text;
}

WideString ConversionUtils::GetCorrectCaliberString(int32 millimetres, Nations::eNationId nation)
{
    const auto caliber = static_cast<float>(millimetres);
    switch (nation)
    {
    case Nations::Germany:
        // 88 mm gives 8.8 here; for the USA, 76 mm gives 2.99.
        return Format(L"%.1f%s", caliber / kMillimetresPerCentimetre, LocalizedString("CENTIMETERS"));
    case Nations::USA:
        return Format(L"%.2f%s", caliber * kInchesPerMillimetre, LocalizedString("INCHES"));
    default:
        return Format(L"%d%s", millimetres, LocalizedString("MILLIMETERS"));
    }
}

WideString ConversionUtils::ArabicToRomanNumbers(int32 number)
{
    constexpr const wchar_t* kNumerals[] = {L"I", L"II", L"III", L"IV", L"V", L"VI", L"VII", L"VIII", L"IX", L"X"};
    return number >= 1 && number <= std::ssize(kNumerals) ? kNumerals[number - 1] : L"";
}
