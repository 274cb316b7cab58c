/*
 * A warning dialog with its own layout that writes the chosen bot counts into two labels at each
 * `Update`, so they follow the sliders without any slider events.
 */
#include "Classes/Hangar/Prebattle/StartWithBotsDialog.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UISlider.h"

#include <algorithm>

using namespace Pelma;

StartWithBotsDialog::StartWithBotsDialog(const Rect& rect)
    : WarningDialog(rect, false, "StartWithBotsDialog", "~res:/UI/Screens/StartWithBotsDialog.yaml")
{
}

void StartWithBotsDialog::Update(float /*timeElapsed*/)
{
    const ControlBinder ui(this);
    ui.SetText("Allies/Count", std::to_wstring(GetBotsAllies()));
    ui.SetText("Enemies/Count", std::to_wstring(GetBotsEnemies()));
}

unsigned StartWithBotsDialog::GetCount(std::string_view sliderName) const
{
    const auto* slider = FindByName<UISlider>(sliderName);
    // The fraction is dropped, so 3.7 gives 3. Negative values are raised to 0 first, because
    // converting them to unsigned is undefined.
    return slider ? static_cast<unsigned>(std::max(slider->GetValue(), 0.0f)) : 0;
}
