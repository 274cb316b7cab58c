#pragma once

#include "Engine/UI/Screens/UIScreenTransition.h"

namespace Pelma
{
class Thread;

/// A screen shown while the next one runs its LoadResources on the loading thread. That thread and the main thread
/// take turns, so game code never runs on both at once. It leaves when the load and the jobs it queued are done.
class UILoadingTransition : public UIScreenTransition
{
public:
    void Update(float /*timeElapsed*/) override {}
    void Draw(const UIGeometricData& geometry) override;

protected:
    ~UILoadingTransition() override = default;

private:
    void OnLeavingScreen(UIScreen* /*previous*/) override {}
    void Start(UIScreen* next) override;
    bool IsFinished() const override;
    void End() override;
    bool CountsAsScreen() const override { return true; }

    RefPtr<Thread> loader;
    bool jobsDone = false;
};
} // namespace Pelma
