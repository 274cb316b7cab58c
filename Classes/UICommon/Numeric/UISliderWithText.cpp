/*
 * Keeps a label centred over the thumb of a slider. Update rewrites the text when the value
 * differs from the one last shown, and moves the label every time.
 */
#include "Classes/UICommon/Numeric/UISliderWithText.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UISliderWithText);

namespace
{
constexpr char kLabelName[] = "valueText";
constexpr Vector2 kLabelSize{100, 40};
} // namespace

UISliderWithText::UISliderWithText(const Rect& rect)
    : UISlider(rect)
    , label(MakeRef<UIStaticText>(Rect({0, -kLabelSize.y}, kLabelSize)))
{
    label->SetName(kLabelName);
    label->SetFont(ControlsFactory::GetFontLight());
    label->SetTextAlign(ALIGN_HCENTER | ALIGN_BOTTOM);
    AddControl(label);
}

void UISliderWithText::Update(float)
{
    // An empty shownValue differs from any number, so the first update writes the text.
    if (shownValue != GetValue())
    {
        shownValue = GetValue();
        label->SetText(Format(L"%g", GetValue()));
    }
    label->SetPosition({GetThumb()->GetRect().GetCenter().x - label->GetSize().x / 2, label->GetPosition().y});
}

void UISliderWithText::CopyDataFrom(UIControl* source)
{
    UISlider::CopyDataFrom(source);
    // The copy may have brought a label of this name; that one is adopted, otherwise the present
    // label is added again.
    UIStaticText* copiedLabel = FindByName<UIStaticText>(kLabelName, false);
    label = copiedLabel ? copiedLabel : AddControl(label);
    shownValue.reset();
}
