/*
 * Turns a fraction into the widths of two children and has them aligned again.
 */
#include "Classes/UICommon/Indicators/UIProgressBar.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIProgressBar);

void UIProgressBar::SetProgress(float progress)
{
    // Written so that the NaN of 0 out of 0 reads as empty.
    const float filled = progress > 0 ? std::min(progress, 1.0f) : 0;
    // At a width of 200, a progress of 0.25 gives 50 and 150.
    for (const auto& [name, share] : {std::pair{"LeftValue", filled}, {"RightValue", 1 - filled}})
    {
        if (UIControl* part = FindByName(name))
        {
            part->SetSize({share * GetSize().x, part->GetSize().y});
        }
    }
    // Must follow the resizing, since it places the children by their new sizes.
    ApplyAlignSettingsForChildren();
}
