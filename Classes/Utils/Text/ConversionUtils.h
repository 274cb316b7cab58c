#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Engine/Core/Base/BaseTypes.h"

/// Numbers as the player sees them. Every language groups digits with a space and has a full stop for decimals.
namespace ConversionUtils
{
/// "1 234 567".
Pelma::WideString CurrencyFormat(Pelma::int32 amount);
/// From 10 000 on, about three digits and a suffix: "12.3K", "1.23M".
Pelma::WideString CurrencyShortFormat(Pelma::int32 amount);
/// "1 234.5"; halves round away from zero.
Pelma::WideString FormatNumber(float value, Pelma::int32 decimals);
/// In the unit that the nation's gunners use.
Pelma::WideString GetCorrectCaliberString(Pelma::int32 millimetres, Nations::eNationId nation);
/// "I" to "X"; empty for any other number.
Pelma::WideString ArabicToRomanNumbers(Pelma::int32 number);
} // namespace ConversionUtils
