#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Common/Items/Nations.h"
#include "DevServer/Arena/DamageCodes.h"

using namespace Testing;
using DevServer::ArenaVehicle;
using DevServer::Period;

namespace
{
class TrainingTime : public ArenaTest
{
};
} // namespace

TEST_F(TrainingTime, AFirstTimerWhoTakesHisTimeOverEveryLessonStillFinishesTheTraining)
{
    Hub().GetAccountGameLogic()->EnqueueInTutorial(Nations::USSR);
    ASSERT_TRUE(RunUntil([this] { return ClientAvatar() && ServerAvatar(); }, 30.f));
    ASSERT_TRUE(Battle().IsTraining());
    Battle().OnClientReady();
    ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == Period::Battle; }, 60.f));

    // Far slower than the first lesson took a new player, lesson after lesson.
    constexpr float kSlowTraining = 40.f * 60.f;
    Advance(kSlowTraining);
    ASSERT_TRUE(ServerAvatar()) << "still in the training";
    EXPECT_EQ(Battle().GetPeriod(), Period::Battle);
    EXPECT_FALSE(Battle().Outcome().has_value()) << "the time has not run out on him";

    // The last target goes up, and the player leaves for the garage as the closing dialog bids him.
    for (ArenaVehicle* vehicle : Battle().Vehicles())
    {
        if (vehicle->isBot)
        {
            Battle().Kill(*vehicle, Battle().Player().id, DevServer::kByShot);
        }
    }
    Advance(1.f);
    EXPECT_FALSE(Battle().Outcome().has_value()) << "the last kill is the client's to close";
    AccountSingleton::Instance()->GetBattleContext()->GetBattle()->GetPlayerAvatar()->LeaveArena();
    ASSERT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }));
}
