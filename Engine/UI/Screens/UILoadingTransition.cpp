#include "Engine/UI/Screens/UILoadingTransition.h"

#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Thread.h"

namespace Pelma
{
void UILoadingTransition::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
}

void UILoadingTransition::Start(UIScreen* next)
{
    jobsDone = false;
    // The control system holds `next` and this transition until End has joined the thread.
    loader = Thread::Create([this, next] {
        const GameLock::Hold lock;
        next->Load();
        // Jobs run oldest first, so this one follows all that the load has queued.
        JobManager::CreateMainJob({this, [this] { jobsDone = true; }});
    });
    loader->Start();
}

bool UILoadingTransition::IsFinished() const
{
    return jobsDone;
}

void UILoadingTransition::End()
{
    // When the application quits in mid-load there are no more frames, and the loader may be waiting for a main job.
    while (!jobsDone && !loader->IsEnded())
    {
        JobManager::Update();
        const GameLock::Pause pause;
        Thread::Sleep(1);
    }
    std::exchange(loader, nullptr)->Join();
}
} // namespace Pelma
