/*
 * Sends system messages 28 and 29 to the crew's achievements and checks what is kept and when
 * listeners are told. Timers run only when a test calls RunFrame.
 */
#include "Classes/NQ/Account/Crew/CrewProgressAchievements.h"

#include "Classes/NQ/Account/Crew/CrewProgressAchievementsListener.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/EngineTest.h"

using OC::Tab;
using testing::ElementsAre;

namespace
{
class CrewProgressAchievementsTest : public Testing::EngineTest, public CrewProgressAchievementsListener
{
protected:
    void OnTrainedSkillsChanged(CrewProgressAchievements*) override { ++timesTold; }

    void RunFrame()
    {
        Pelma::SystemTimer::realFrameDelta = 0.1f;
        scheduler.Update();
    }

    // Declared before the crew, so it exists when the crew is made and is destroyed after the
    // fixture lets go of it.
    TimeScheduler scheduler;
    Pelma::RefPtr<CrewProgressAchievements> crew = Pelma::MakeRef<CrewProgressAchievements>();
    int timesTold = 0;
};
} // namespace

TEST_F(CrewProgressAchievementsTest, NewsWaitsForTheInventory)
{
    crew->AddListener(this);
    crew->OnSysMessage(29, Tab{{"data", 257}});
    crew->OnSysMessage(29, Tab{{"data", "nonsense"}});
    RunFrame();
    EXPECT_EQ(timesTold, 1);

    // The first update announces the vehicle again now that the inventory is in; the second has no
    // news left to tell.
    for (int change = 0; change < 2; ++change)
    {
        crew->OnAvatarUpdated();
        RunFrame();
        EXPECT_EQ(timesTold, 2);
    }
    EXPECT_THAT(crew->GetTopMasteryVehicles(), ElementsAre(ItemCompactDescr(257)));
}

TEST_F(CrewProgressAchievementsTest, AClassThatTrainsAgainIsShownAgain)
{
    crew->OnSysMessage(28, Tab{{"data", Tab{{2, 1}, {0, 3}}}});
    crew->SetIndexOfLastTrainedSkillShownInNotification(1);
    crew->OnSysMessage(28, Tab{{"data", Tab{{0, 4}, {9, 9}}}});
    crew->OnSysMessage(28, Tab{{"data", Tab{{0, 2}}}});

    EXPECT_THAT(crew->GetTrainedSkills(), ElementsAre(SkillID{Tank::HeavyTank, 1}, SkillID{Tank::LightTank, 2}));
    // Class 0 trained again, so its old entry goes and a new one joins the end. The index falls
    // from 1 to 0, leaving the light tank after the last one shown.
    EXPECT_EQ(crew->GetIndexOfLastTrainedSkillShownInNotification(), 0);
}
