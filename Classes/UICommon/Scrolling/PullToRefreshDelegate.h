/*
 * One callback, through which a pulled list requests fresh content.
 */
#pragma once

class PullToRefreshDelegate
{
public:
    virtual ~PullToRefreshDelegate() = default;

    virtual void OnRefresh() = 0;
};
