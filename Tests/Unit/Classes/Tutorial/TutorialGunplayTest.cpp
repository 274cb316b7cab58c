/*
 * Checks how a tutorial step answers the player's shots, using one scheduler, one controller and
 * one step that the fixture starts and finishes around each test. A shot goes to the controller,
 * and the step takes it from there on its next update. The wait that follows is moved on by
 * frames, each of which gives the scheduler and the step the same seconds.
 */
#include "Classes/Tutorial/Steps/TutorialPlayerEnemyGunplayStep.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Support/UI/UITest.h"

#include <gtest/gtest.h>

namespace
{
/// The bot's answer to the player's shots, timed by the game's scheduler.
class Gunplay : public Testing::UITest
{
protected:
    Gunplay()
        : step(Pelma::MakeRef<TutorialPlayerEnemyGunplayStep>(&controller, archive.Get()))
    {
        step->Start();
    }

    ~Gunplay() override { step->Finish(); }

    /// The player fires, and the step sees it in the next frame.
    void Shoot()
    {
        controller.OnPlayerShoot();
        step->Update(0.0f);
    }

    void Frame(float seconds)
    {
        Pelma::SystemTimer::realFrameDelta = seconds;
        scheduler.Update(seconds);
        step->Update(seconds);
    }

    // The step is built from the controller and the archive, so both must be declared before it;
    // it is then also destroyed before them.
    TimeScheduler scheduler;
    TutorialController controller{nullptr, nullptr, nullptr};
    Pelma::RefPtr<Pelma::KeyedArchive> archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    Pelma::RefPtr<TutorialPlayerEnemyGunplayStep> step;
};

TEST_F(Gunplay, TheBotAnswersOnceHalfASecondAfterTheLatestOfTwoShots)
{
    Shoot();
    Frame(0.3f);
    Shoot();
    EXPECT_FALSE(controller.WasPlayerShoot()) << "the step takes the shot";
    // This is 0.75 seconds after the first shot but 0.45 after the second; the next frame brings
    // the second to 0.55, past the half second.
    Frame(0.45f);
    EXPECT_TRUE(step->IsResponsePending()) << "the second shot started the wait over";
    Frame(0.1f);
    EXPECT_FALSE(step->IsResponsePending());
}

TEST_F(Gunplay, AfterThreeHitsThePlayersShotsNoLongerWakeTheBot)
{
    for (int hit = 0; hit < 3; ++hit)
    {
        step->OnShowDamageFromShot({}, {}, true, 0);
    }
    EXPECT_EQ(step->GetDamageCount(), 3);
    Shoot();
    EXPECT_FALSE(step->IsResponsePending());
    EXPECT_TRUE(controller.WasPlayerShoot()) << "the shot is left as it was";
}
} // namespace
