#include "Classes/Hangar/Prebattle/StartWithBotsDialog.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UISlider.h"

#include <algorithm>

PELMA_REGISTER_CLASS(StartWithBotsDialog);

unsigned StartWithBotsDialog::GetCount(std::string_view sliderName) const
{
    const auto* slider = FindByName<Pelma::UISlider>(sliderName);
    return slider ? static_cast<unsigned>(std::max(slider->GetValue(), 0.0f)) : 0;
}
