#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"

#include <cstdint>

class AccountRepository;

namespace Pelma
{
class UIControl;
class UIStaticText;
} // namespace Pelma

/// What the shop's tabs and the slot purchase do alike.
namespace ShopTabHelpers
{
/// The colour of an amount that the balance falls short of.
inline const Pelma::Color kShortColor(1, 0, 0, 1);

/// Null while no account is logged on.
AccountRepository* Account();
/// The account's gold; 0 while no account is logged on.
int GoldBalance();
/// Held within the range of an int.
int Saturate(std::int64_t number);
/// Sets the footer's label just left of its discount, or in its place while that is hidden.
void AlignBesideDiscount(Pelma::UIControl* footer, const char* labelName);
/// Shows an exchange's bonus on the discount labels of its main panel and its footer.
void ShowExchangeBonus(Pelma::UIControl* main, Pelma::UIControl* footer, float bonus);
/// Shows the gold an exchange leaves: never below 0, and in the short colour when the balance does not reach.
void ShowGoldAfter(Pelma::UIStaticText* text, int goldAfter, const Pelma::Color& normalColor);
/// Slides the screen up until the field stands above the keyboard, if it would be covered.
void SlideAboveKeyboard(Pelma::UIControl* screen, const Pelma::UIControl* field, const Pelma::Rect& keyboard);
void SlideBack(Pelma::UIControl* screen);

/// How far a spinner's gesture on an exchange may take the gold. A gesture that starts below the balance stops at
/// it; one that starts at it or above, or from the keyboard below it, may pass it, until it comes back below it.
/// Typed amounts are never held.
class BalanceGuard
{
public:
    void Start(int gold, int balance, bool byKeyboard) { open = gold < balance ? byKeyboard : true; }
    /// Whether an amount that costs so much may stand beyond the balance.
    bool MayPass(int cost, int balance);
    /// The candidate, no less than 0 and held at the balance while the guard is shut; both in one unit.
    int Hold(int candidate, int balance, bool typed);

private:
    bool open = false;
};
} // namespace ShopTabHelpers
