/*
 * Sorts a ping into three bands and tints the background to match.
 */
#include "Classes/UICommon/Indicators/UIPingIndicator.h"

#include "Classes/Hangar/UIHangarHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace UIHangarHelpers;

PELMA_REGISTER_CLASS(UIPingIndicator);

namespace
{
constexpr float kSlowestGoodPing = 0.15f;
constexpr float kSlowestNormalPing = 0.3f;
} // namespace

void UIPingIndicator::SetPing(float seconds)
{
    // A negative time or NaN falls through to the bad colour. The limits belong to the worse band:
    // 0.15 is normal and 0.3 is bad.
    if (seconds >= 0 && seconds < kSlowestNormalPing)
    {
        SetColor(seconds < kSlowestGoodPing ? PING_TIMER_COLOR_GOOD : PING_TIMER_COLOR_NORMAL);
    }
    else
    {
        SetColor(PING_TIMER_COLOR_BAD);
    }
}
