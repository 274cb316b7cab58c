#pragma once

#include "Classes/UICommon/Scrolling/PullToRefreshDelegate.h"
#include "Engine/UI/Controls/UIList.h"

/// A list that asks for fresh content when it is pulled well past its top and let go.
class UIListPullRefresh : public Pelma::UIList
{
public:
    using UIList::UIList;

    void Update(float timeElapsed) override;

    PullToRefreshDelegate* refreshDelegate = nullptr;

private:
    enum class PullState
    {
        Idle,
        Armed,
        Refreshing,
    };

    PullState pullState = PullState::Idle;
};
