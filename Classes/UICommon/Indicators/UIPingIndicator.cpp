#include "Classes/UICommon/Indicators/UIPingIndicator.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UIPingIndicator);

namespace
{
constexpr float kSlowestGoodPing = 0.15f;
constexpr float kSlowestNormalPing = 0.3f;

// TODO(UIHangarHelpers): these three are its shared constants; use them from there.
constexpr Pelma::Color PING_TIMER_COLOR_GOOD{0.58f, 0.769f, 0.004f, 1};
constexpr Pelma::Color PING_TIMER_COLOR_NORMAL{1, 0.824f, 0, 1};
constexpr Pelma::Color PING_TIMER_COLOR_BAD{0.769f, 0.024f, 0.043f, 1};
} // namespace

void UIPingIndicator::SetPing(float seconds)
{
    if (seconds >= 0 && seconds < kSlowestNormalPing)
    {
        SetColor(seconds < kSlowestGoodPing ? PING_TIMER_COLOR_GOOD : PING_TIMER_COLOR_NORMAL);
    }
    else
    {
        SetColor(PING_TIMER_COLOR_BAD);
    }
}
