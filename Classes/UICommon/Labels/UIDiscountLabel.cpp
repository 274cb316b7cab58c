/*
 * Turns a fraction into a signed, rounded percentage in the first child and shows the badge only
 * for a positive value.
 */
#include "Classes/UICommon/Labels/UIDiscountLabel.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIDiscountLabel);

UIDiscountLabel::UIDiscountLabel(const Rect& rect)
    : UIControl(rect)
{
    UIControl::SetVisible(false);
}

void UIDiscountLabel::SetValue(float fraction)
{
    value = fraction;
    SetVisible(value > 0);
    auto* label = GetChildren().empty() ? nullptr : dynamic_cast<UIStaticText*>(GetChildren().front().Get());
    if (label && value > 0)
    {
        label->SetText(Format(L"%ls%d%%", displayStyle == STYLE_PLUS ? L"+" : L"-", std::lround(value * 100)));
    }
}

void UIDiscountLabel::SetDisplayStyle(eDiscountDisplayStyle style)
{
    displayStyle = style;
    // Running the same value through again rewrites the text with the new sign.
    SetValue(value);
}

void UIDiscountLabel::LoadFromYamlNodeCompleted()
{
    // Loading ends with the badge hidden, so a value set earlier must be set again to show.
    SetVisible(false);
}
