#pragma once

namespace Pelma
{
class UIControl;
class UIStaticText;
} // namespace Pelma

// These mirror a layout while the locale is Arabic, and leave it alone in any other.

/// Drops the children's horizontal anchors and mirrors their places.
void ReverseControlChildrenForArabic(Pelma::UIControl* parent);
/// Swaps the children's left and right anchors.
void ReverseControlChildrenAlignsForArabic(Pelma::UIControl* parent);
/// Swaps left and right alignment.
void ReverseTextAlignsForArabic(Pelma::UIStaticText* text);
