#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <string_view>

namespace Pelma
{
class UIControl;
}

/// The tables of figures on the details page and in the player result dialog: each row is a direct child of its
/// table and shows its figure in its direct child "Value". A layout may leave rows out.
namespace StatisticsTable
{
/// Does nothing when the table lacks the row or the row its value.
void SetRowText(Pelma::UIControl* table, std::string_view row, const Pelma::WideString& text);
/// Digits in groups.
void SetRowValue(Pelma::UIControl* table, std::string_view row, int value);
/// "first/second", each in digit groups.
void SetRowValue(Pelma::UIControl* table, std::string_view row, int first, int second);
} // namespace StatisticsTable
