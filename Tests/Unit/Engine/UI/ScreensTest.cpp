/*
 * Switches between three registered screens and checks in which order they are loaded, shown,
 * hidden and unloaded. The screens write these calls into a list owned by the fixture, which
 * starts each test with "a" on screen and the list empty. Show asks for a screen, runs frames and
 * hands over what was written meanwhile. The two tests at the end load through a loading
 * transition, where the load shares its time with the main thread and depends on jobs run there.
 */
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"
#include "Engine/UI/Screens/UILoadingTransition.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class NamedScreen : public UIScreen
{
public:
    NamedScreen(std::string name, std::vector<std::string>& calls)
        : calls(calls)
    {
        SetName(std::move(name));
    }

    void LoadResources() override
    {
        // Runs before the entry is written, so "load b" in the list means that the hook has
        // returned.
        onLoad();
        calls.push_back("load " + GetName());
    }
    void UnloadResources() override { calls.push_back("unload " + GetName()); }
    void DidAppear() override { calls.push_back("show " + GetName()); }
    void DidDisappear() override { calls.push_back("hide " + GetName()); }

    Function<void()> onLoad;

private:
    std::vector<std::string>& calls;
};

class ScreensTest : public Testing::UITest
{
protected:
    enum Id
    {
        kA,
        kB,
        kC
    };

    ScreensTest()
    {
        // The id counts along with the names, so the order of the names must match the enum: "a"
        // is kA, "c" is kC.
        for (int id = kA; const char* name : {"a", "b", "c"})
        {
            manager.RegisterScreen(id++, MakeRef<NamedScreen>(name, calls).Get());
        }
        manager.SetFirst(kA);
        RunFrames();
        calls.clear();
    }

    // The list still exists while this body runs, so screens unloaded by the shutdown can write to
    // it.
    ~ScreensTest() override { core.FinishApplication(); }

    std::vector<std::string> Show(Id id)
    {
        manager.SetScreen(id);
        RunFrames();
        return std::exchange(calls, {});
    }

    std::vector<std::string> calls;
    UIScreenManager& manager = *UIScreenManager::Instance();
    UIControlSystem& system = *UIControlSystem::Instance();
};

TEST_F(ScreensTest, TheLastRequestWinsAndUnknownOrShownScreensChangeNothing)
{
    manager.SetScreen(kB);
    // The manager names the requested screen before a frame has run. As kC replaces the request in
    // time, "b" is never loaded.
    EXPECT_EQ(manager.GetScreen()->GetName(), "b");
    EXPECT_THAT(Show(kC), ElementsAre("hide a", "unload a", "load c", "show c"));
    EXPECT_THAT(Show(kC), IsEmpty());
    // Three is the first id without a screen, one past kC.
    EXPECT_THAT(Show(Id(3)), IsEmpty());
    EXPECT_EQ(manager.GetScreenId(), kC);
    EXPECT_TRUE(log.Contains("not registered"));
}

TEST_F(ScreensTest, AGroupStaysLoadedUntilAScreenOutsideItIsShown)
{
    // In the group of "a", "b" replaces it without an unload, and the way back needs no load.
    // Going to "c" unloads both.
    manager.GetScreen(kB)->AddToGroup(manager.GetScreen(kA)->GetGroupId());
    EXPECT_THAT(Show(kB), ElementsAre("hide a", "load b", "show b"));
    EXPECT_THAT(Show(kA), ElementsAre("hide b", "show a"));
    EXPECT_THAT(Show(kC), ElementsAre("hide a", "unload b", "unload a", "load c", "show c"));
}

TEST_F(ScreensTest, AListenerMayLeaveAndAskForAnotherScreenAfterATransition)
{
    struct Redirect : ScreenSwitchListener
    {
        void OnScreenDidSwitch(UIScreen*) override
        {
            // Leaves first, or the switch to "c" requested next would call this listener again.
            UIControlSystem::Instance()->RemoveScreenSwitchListener(this);
            UIScreenManager::Instance()->SetScreen(kC);
        }
    } redirect;
    system.AddScreenSwitchListener(&redirect);

    const auto transition = MakeRef<UIScreenTransition>();
    manager.SetScreen(kB, transition.Get());
    Advance(0.2f);
    EXPECT_EQ(system.GetScreen(), transition.Get());
    EXPECT_FALSE(manager.GetScreen()->IsOnScreen());
    Advance(0.2f);
    EXPECT_THAT(calls, ElementsAre("hide a", "unload a", "load b", "show b", "hide b", "unload b", "load c", "show c"));
}

TEST_F(ScreensTest, TheLoadingThreadTakesTurnsWithFramesAndItsJobsRunBeforeTheSwitch)
{
    static_cast<NamedScreen*>(manager.GetScreen(kB))->onLoad = [&] {
        EXPECT_FALSE(Thread::IsMainThread());
        EXPECT_TRUE(GameLock::IsHeldByThisThread());
        // Ends only if the main thread gets three more frames done while this load is still
        // running.
        for (const uint64_t start = core.GetFrameCount(); core.GetFrameCount() < start + 3;)
        {
            Thread::Sleep(1);
        }
        JobManager::CreateMainJob([&] { calls.push_back("job"); });
    };
    manager.SetScreen(kB, MakeRef<UILoadingTransition>().Get());
    while (system.IsSwitchingScreens())
    {
        RunFrames();
    }
    EXPECT_THAT(calls, ElementsAre("hide a", "unload a", "load b", "job", "show b"));
}

TEST_F(ScreensTest, QuittingLetsALoadFinishThatWaitsForTheMainThread)
{
    static_cast<NamedScreen*>(manager.GetScreen(kB))->onLoad = [] {
        // The load blocks until the main thread runs the job, so FinishApplication, called on that
        // thread, has to run jobs while it waits. Then "b" is unloaded without having been shown.
        JobManager::WaitMainJobID(JobManager::CreateMainJob([] {}));
    };
    manager.SetScreen(kB, MakeRef<UILoadingTransition>().Get());
    RunFrames();
    core.FinishApplication();
    EXPECT_THAT(calls, ElementsAre("hide a", "unload a", "load b", "unload b"));
}
} // namespace
