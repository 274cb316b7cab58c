#pragma once

#include "Engine/Core/Math/Rect.h"

#include <string>

namespace Pelma
{
class UIControl;
class UIScreen;
} // namespace Pelma

/// What the blocks of the account screen share.
namespace AccountScreenHelpers
{
/// Null before the screens are registered.
Pelma::UIScreen* GetAccountScreen();
/// The control's own rectangle in its parent, as a dialog over it needs.
Pelma::Rect OwnRect(const Pelma::UIControl* control);
/// A message with an OK button over `parent`, from a prototype of the common dialogs. An empty title keeps the
/// prototype's.
void ShowErrorDialog(Pelma::UIControl* parent, const std::wstring& title, const std::wstring& text,
                     const std::string& prototype = "ErrorDialog");
/// The portal takes eight-bit text, a character each.
std::string ToPortalText(const std::wstring& text);
/// The busy overlay, without a description.
void StartFading();
void StopFading();
} // namespace AccountScreenHelpers
