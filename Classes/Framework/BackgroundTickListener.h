#pragma once

/// Gets a turn now and then while the game is in the background, where there are no frames and no timers.
class BackgroundTickListener
{
public:
    virtual void OnBackgroundTick() = 0;

protected:
    ~BackgroundTickListener() = default;
};
