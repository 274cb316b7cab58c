#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Common/Items/Nations.h"

#include <algorithm>

using namespace Testing;
using DevServer::ArenaVehicle;

namespace
{
/// The training battle under way, its enemy driving up, as the duel's lesson begins it.
class TrainingDuel : public ArenaTest, public testing::WithParamInterface<std::uint32_t>
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        Hub().GetAccountGameLogic()->EnqueueInTutorial(Nations::USSR);
        ASSERT_TRUE(RunUntil([this] { return ClientAvatar() && ServerAvatar(); }, 30.f));
        ASSERT_TRUE(Battle().IsTraining());
        ASSERT_TRUE(StartFighting());
        for (ArenaVehicle* vehicle : Battle().Vehicles())
        {
            enemy = vehicle->playerName == "Bramble" ? vehicle : enemy;
        }
        ASSERT_NE(enemy, nullptr);
        // What the shells and their criticals roll comes from here on from the seed of the case.
        Battle().Chance().seed(GetParam());
        Battle().OnTutorialFeature(Battle().Player().id, "start_move", std::int32_t(enemy->id));
    }

    /// The enemy is woken as a shot of the player wakes it; answers whether a shell of its reached him before
    /// `seconds`. As the lesson does, the first hit puts two devices and the driver out, and each hit puts the enemy
    /// to rest.
    bool Provoke(float seconds = 20.f)
    {
        ArenaVehicle& own = Battle().Player();
        const int before = own.directHitsReceived;
        Battle().OnTutorialFeature(enemy->id, "start_shooting", 0);
        if (!RunUntil([&] { return own.directHitsReceived > before || !own.IsAlive(); }, seconds))
        {
            return false;
        }
        if (before == 0)
        {
            Battle().OnTutorialFeature(own.id, "deactivate_module", EXTRA_ENGINE);
            Battle().OnTutorialFeature(own.id, "deactivate_module", EXTRA_RADIO);
            const auto driver = std::ranges::find(own.spec->crew, EXTRA_DRIVER);
            if (driver == own.spec->crew.end())
            {
                ADD_FAILURE() << "the player's vehicle has no driver to put out";
                return false;
            }
            Battle().OnTutorialFeature(own.id, "deactivate_tankman", std::int32_t(driver - own.spec->crew.begin()));
        }
        Battle().OnTutorialFeature(enemy->id, "stop_shooting", 0);
        return true;
    }

    ArenaVehicle* enemy = nullptr;
};
} // namespace

TEST_P(TrainingDuel, ThePlayerWhoTakesEveryShotThatTheLessonBidsLivesOnToTheRepairs)
{
    ArenaVehicle& own = Battle().Player();
    // Three hits that the player's own shots provoke, and one more from a response already on its way.
    for (int hit = 0; hit < 4 && own.IsAlive(); ++hit)
    {
        ASSERT_TRUE(Provoke()) << "the enemy's shell " << hit + 1 << " reached the player";
    }
    // Whatever the hits set burning burns out meanwhile.
    Advance(30.f);
    EXPECT_TRUE(own.IsAlive()) << "health " << own.health << ", reason " << int(own.deathReason) << ", hits "
                               << own.directHitsReceived;
    EXPECT_EQ(enemy->shots, own.directHitsReceived) << "the enemy fired only until its shell reached the player";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrainingDuel, testing::Range(std::uint32_t(1), std::uint32_t(25)));
