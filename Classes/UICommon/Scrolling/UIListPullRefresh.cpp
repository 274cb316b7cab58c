#include "Classes/UICommon/Scrolling/UIListPullRefresh.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

PELMA_REGISTER_CLASS(UIListPullRefresh);

namespace
{
constexpr float kRefreshPull = 100;
} // namespace

void UIListPullRefresh::Update(float timeElapsed)
{
    // Once let go, the list starts back in its own update: the pull that counts is the one before.
    const float pullAtRelease = GetScrollPosition();
    UIList::Update(timeElapsed);
    const float pull = GetScrollPosition();

    if (pullState == PullState::Idle && IsTouched() && pull > kRefreshPull)
    {
        pullState = PullState::Armed;
    }
    else if (pullState == PullState::Armed && !IsTouched())
    {
        pullState = pullAtRelease > kRefreshPull ? PullState::Refreshing : PullState::Idle;
        if (pullState == PullState::Refreshing && refreshDelegate)
        {
            refreshDelegate->OnRefresh();
        }
    }
    else if (pullState == PullState::Refreshing && !IsTouched() && pull <= 0)
    {
        pullState = PullState::Idle;
    }
}
