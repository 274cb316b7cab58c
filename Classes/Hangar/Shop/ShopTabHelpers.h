#pragma once

#include "Engine/Core/Math/Rect.h"

#include <cstdint>

class AccountRepository;

namespace Pelma
{
class UIControl;
}

/// What the shop's tabs and the slot purchase do alike.
namespace ShopTabHelpers
{
/// Null while no account is logged on.
AccountRepository* Account();
/// Held within the range of an int.
int Saturate(std::int64_t number);
/// Sets the footer's label just left of its discount, or in its place while that is hidden.
void AlignBesideDiscount(Pelma::UIControl* footer, const char* labelName);
/// Slides the screen up until the field stands above the keyboard, if it would be covered.
void SlideAboveKeyboard(Pelma::UIControl* screen, const Pelma::UIControl* field, const Pelma::Rect& keyboard);
void SlideBack(Pelma::UIControl* screen);
} // namespace ShopTabHelpers
