/*
 * Runs a veteran's hangar against the simulated server and checks the vehicle list, the selection,
 * the choice of hangar scene and the reminder of the daily bonus. Arrange changes the account on
 * the server, and the resulting updates flow into the list and context that the tests then read.
 * Entering the hangar comes before LoadVehicles, and both are repeated after a restart, since that
 * starts a new session.
 */
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Hangar/VehiclesXPBonusObserver.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Services/LocalNotificationController.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class HangarModelTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar(kVeteran));
        LoadVehicles();
    }

    static HangarVoduvList& List() { return *Repository().GetHangarVoduvList(); }
    static HangarContext& Context() { return *Hub().GetHangarContext(); }
    // The name must be that of a vehicle now in the garage, as the result is dereferenced at once.
    HangarTank& Owned(const std::string& name) { return *List().GetTankByCompDescr(VehicleNamed(name)); }
    static std::string Selected() { return Context().GetHangarTank() ? Context().GetHangarTank()->GetName() : ""; }
};
} // namespace

TEST_F(HangarModelTest, TheVeteransGarageHasEveryState)
{
    // Builds a string of the vehicle's troubles, each followed by a space, and an empty one when
    // there are none. Destroyed hides broken and empty hides low, so each pair gives at most one
    // word.
    const auto stateOf = [this](const std::string& name) {
        const HangarTank& tank = Owned(name);
        Price missing;
        std::string state = tank.IsDestroyed() ? "destroyed " : tank.IsBroken() ? "broken " : "";
        state += tank.IsAmmoEmpty() ? "empty " : !tank.HasEnoughAmmoForBattle() ? "low " : "";
        state += tank.HasFullAmmoLayout(false, missing) ? "" : "short ";
        state += tank.HasFullEquipmentsLayout() ? "" : "unequipped ";
        return state + (List().IsTankLocked(List().IndexOf(tank.GetItemCompactDescr())) ? "locked " : "");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Bustard", ""},       {"Anvil", "broken "},         {"Homesteader", "destroyed "}, {"Auger", "low short "},
        {"Mallet", "locked "}, {"Outrider", "empty short "}, {"Marshal", "unequipped "}};
    for (const auto& [name, state] : cases)
    {
        EXPECT_EQ(stateOf(name), state) << name;
    }
    EXPECT_TRUE(Owned("Bustard").HasFullAmmo());

    int refreshes = 0;
    List().refreshedMessage = [&] { ++refreshes; };
    Arrange(R"({"command": "vehicle", "name": "Mallet", "lock": 0, "damage": 1})");
    EXPECT_EQ(stateOf("Mallet"), "broken ");
    // Lock and damage change in one command, yet the list is refreshed twice.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(HangarModelTest, FavouritesLeadAndTheyAndTheSelectionAreRemembered)
{
    // Orders by nation, then class, then level. A step of 11 per class leaves room for ten levels:
    // class 1 at level 10 gives 21, and class 2 at level 1 gives 23.
    const auto rank = [](const RefPtr<HangarTank>& tank) {
        const auto& nations = Nations::GetAvailableNations();
        return 100 * (std::ranges::find(nations, tank->GetNation()) - nations.begin()) + 11 * tank->GetClass() +
               tank->GetLevel();
    };
    EXPECT_TRUE(std::ranges::is_sorted(List().GetTanks(), {}, rank));
    EXPECT_EQ(List().GetSelectedIndex(), 0);

    // The last vehicle is chosen because its move to the front cannot be mistaken for the usual
    // order.
    const std::string last = List().GetTanks().back()->GetName();
    Owned(last).SetFavorite(true);
    List().SaveFavorites();
    List().SelectTankByCompDescr(VehicleNamed("Anvil"));
    // While the selection is locked, SelectTank(0) has no effect, so Anvil is what the next
    // session finds.
    List().selectionLocked = true;
    List().SelectTank(0);

    RestartClient();
    ASSERT_TRUE(EnterHangar(kVeteran));
    LoadVehicles();
    EXPECT_EQ(List().GetTank(0)->GetName(), last);
    EXPECT_EQ(Selected(), "Anvil");
}

TEST_F(HangarModelTest, TheSelectionFollowsVehiclesThatComeAndGo)
{
    List().SelectTankByCompDescr(VehicleNamed("Anvil"));
    Arrange(R"({"command": "vehicle", "name": "Anvil", "remove": true})");
    EXPECT_EQ(List().GetSelectedIndex(), 0);

    // Anvil is not in the garage at this point. The wish is remembered and fulfilled as soon as
    // the server gives the vehicle.
    List().SelectTankByCompDescr(VehicleNamed("Anvil"));
    Arrange(R"({"command": "vehicle", "name": "Anvil", "give": "stock"})");
    EXPECT_EQ(Selected(), "Anvil");

    // Copied by value before the modules change, so there is an old gun to compare with.
    const ItemCompactDescr stockGun = Owned("Anvil").GetDescriptor()->gun->compactDescr;
    Arrange(R"({"command": "vehicle", "name": "Anvil", "top_modules": true})");
    EXPECT_NE(Owned("Anvil").GetDescriptor()->gun->compactDescr, stockGun);

    List().EnsureSelectedTutorialTankOfLevel(1);
    EXPECT_EQ(Selected(), "Siskin");
}

TEST_F(HangarModelTest, ASecondFullSynchronisationDoublesNothingAndAnUnknownVehicleIsLeftOut)
{
    List().SelectTankByCompDescr(VehicleNamed("Anvil"));
    std::string unknown = Owned("Anvil").GetCompactDescr();
    // The second byte belongs to the vehicle's type, so the descriptor now names one that does not
    // exist. The count stays at eleven.
    unknown[1] = '\xFE';
    Repository().Update(false, OC::Tab{{"inventory", OC::Tab{{1, OC::Tab{{"compDescr", OC::Tab{{900, unknown}}}}}}}});
    EXPECT_EQ(List().GetCount(), 11);
    EXPECT_EQ(Selected(), "Anvil");
}

TEST_F(HangarModelTest, TheServerMayNameAnotherHangarOnlyAmongTheResources)
{
    const FilePath base = "~res:/3d/Maps/hangarlow/hv01.sc2";
    const FilePath party = WriteResource("3d/party.sc2", "");
    const FilePath secret = WriteDocument("secret", "");
    // A scene is taken when it exists under the resources. A missing file, a path with "..", even
    // one leading to an existing scene, and a document named in either form all fall back to the
    // base hangar.
    const std::pair<std::string, FilePath> cases[] = {{party.GetStringValue(), party},
                                                      {"~res:/3d/missing.sc2", base},
                                                      {"~res:/3d/../3d/party.sc2", base},
                                                      {secret.GetStringValue(), base},
                                                      {secret.GetAbsolutePathname(), base}};
    for (const auto& [named, shown] : cases)
    {
        Arrange(Format(R"({"command": "notify", "type": "cmd_change_hangar", "data": "%s"})", named));
        EXPECT_EQ(Context().GetHangarScenePath(), shown) << named;
    }
    Arrange(R"({"command": "player", "premium_seconds": 500000})");
    EXPECT_EQ(Context().GetHangarScenePath(), "~res:/3d/Maps/hangar/hv1.sc2");
}

TEST_F(HangarModelTest, TheReminderIsDueAtTheNextResetWhileABonusIsUsed)
{
    constexpr int kHour = 3600;
    VehiclesXPBonusObserver& observer = *Context().GetXPBonusObserver();
    const auto& reminders = LocalNotificationController::Instance()->GetDelayedNotifications();
    // Midnight of day 20000 in seconds, plus the hour of the shop's first daily reset.
    const double reset = 20000.0 * 24 * kHour + Repository().GetShopData()->GetDailyXPTimes().front() * kHour;

    // Thirty seconds before the reset the wait is 30. Exactly at the reset it is already a full
    // day, and 19 hours later 5 hours remain.
    for (const auto& [offset, wait] : {std::pair{-30, 30}, {0, 24 * kHour}, {19 * kHour, 5 * kHour}})
    {
        // Sets the server's clock against the client's present time, so no real waiting is needed.
        Hub().SetTimeCorrection(NQApp::Instance()->GetClientTime(), reset + offset);
        observer.ScheduleNotifications();
        EXPECT_THAT(reminders, ElementsAre(FieldsAre(L"Your bonus is back", _, wait)));
    }

    // Anvil and Homesteader have both used their bonus. The reminder therefore outlasts the
    // removal of the first and goes with the second, until a battle uses the bonus of Siskin.
    Arrange(R"({"command": "vehicle", "name": "Anvil", "remove": true})");
    EXPECT_THAT(reminders, SizeIs(1));
    Arrange(R"({"command": "vehicle", "name": "Homesteader", "remove": true})");
    EXPECT_THAT(reminders, IsEmpty());

    Arrange(R"({"command": "battle_result", "vehicle": "Siskin"})");
    EXPECT_THAT(reminders, SizeIs(1));
    GameOptions::Instance()->GetPlayerOptions()->pushNotificationsMode = PlayerOptions::PUSH_OFF;
    // The new mode is applied by scheduling again, which also withdraws the reminder already set.
    observer.ScheduleNotifications();
    EXPECT_THAT(reminders, IsEmpty());
}
