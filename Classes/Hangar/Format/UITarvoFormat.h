#pragma once

#include "Classes/UICommon/UIFormatter/UIFormat.h"

namespace TarvoFormat
{
inline constexpr char GOLD[] = "Gold";
inline constexpr char CREDITS[] = "Credits";
inline constexpr char XP[] = "XP";
inline constexpr char FREE_XP[] = "FreeXP";
} // namespace TarvoFormat

/// Adds to the common types of part: the four above (amount), "XPIcon" (no value), "UnixTime" (seconds) and "TankType"
/// (a pointer to a `VehicleType`).
Pelma::RefPtr<Pelma::UIControl> UIDefaultHangarTarvoFormat(std::wstring_view type, Pelma::FormatArguments& arguments);

/// A rich text with the garage's parts.
///
///     UITarvoFormat(L"Sell %(tank) for %(price)?", "tank:TankType", type, "price:Credits", 1500)
template <class... Args>
Pelma::RefPtr<Pelma::UIControl> UITarvoFormat(const TextStyle& style, std::wstring_view text,
                                              const Args&... entriesAndValues)
{
    return UIFormatParts(text, &UIDefaultHangarTarvoFormat, style, entriesAndValues...);
}

template <class... Args>
Pelma::RefPtr<Pelma::UIControl> UITarvoFormat(std::wstring_view text, const Args&... entriesAndValues)
{
    return UITarvoFormat(TextStyle::Default, text, entriesAndValues...);
}
