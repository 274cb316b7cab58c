/*
 * Runs a spinner with an optional description under it. `SetDescription` just stores the text and
 * raises a flag, and the next `Update` passes it to the controls. The spinner starts before the
 * popup is shown and stops before it is hidden.
 */
#include "Classes/UICommon/Dialogs/FadePopup.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Wait/SpinAnimation.h"

using namespace Pelma;

FadePopup::FadePopup()
{
    const ControlBinder ui = ControlBinder::Load(this, "LoadingControl.yaml");
    progressControl = ui.Get("ProgressControl");
    descriptionControl = ui.Get<UIStaticText>("DescriptionControl");
    card = ui.Get("Card");
    SetName("FadePopup");
    SwallowBackKey(this);
}

void FadePopup::SetDescription(const std::wstring& text)
{
    description = text;
    descriptionChanged = true;
}

void FadePopup::Show()
{
    StartSpinning(progressControl.Get());
    UIPopup::Show();
}

void FadePopup::Hide()
{
    progressControl->StopAnimations();
    UIPopup::Hide();
}

void FadePopup::Update(float)
{
    if (std::exchange(descriptionChanged, false))
    {
        descriptionControl->SetText(description);
        // An empty text hides the card as well.
        descriptionControl->SetVisible(!description.empty());
        card->SetVisible(!description.empty());
    }
}
