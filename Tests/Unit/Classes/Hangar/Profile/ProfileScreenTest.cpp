/*
 * Runs the profile screen, for the player and for others, against the test server and checks what
 * its tabs show and ask for. The fixture takes the screen from Screens, hands it the hangar
 * context and loads its resources; tests then switch tabs, let time pass and read the commands
 * sent. To show another player, a test unloads the screen, sets the name and ids, and loads it
 * again, so that the tabs start out with that player.
 */
#include "Classes/Hangar/Profile/ProfileScreen.h"

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Profile/UIAchievementIcon.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/Hangar/Profile/UIMedalsTabController.h"
#include "Classes/Hangar/Profile/UIProfileController.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Engine/UI/Controls/UISwitch.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/Online/GarageScreenTest.h"
#include "Tests/Support/UI/UITest.h"

#include <optional>

using namespace Pelma;

namespace
{
using ProfileScreenTest = Testing::UITest;

class OwnProfileTest : public Testing::GarageScreenTest
{
public:
    void SetUp() override
    {
        GarageScreenTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so its failure has
        // to be asked for before going on.
        if (HasFatalFailure())
        {
            return;
        }
        // The one that the flow keeps, which its tabs find.
        profile = Screens::Get<ProfileScreen>(SCREEN_PROFILE);
        ASSERT_NE(profile, nullptr);
        profile->SetHangarContext(Hub().GetHangarContext());
        profile->LoadResources();
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even after SetUp failed, and a test may have let the profile
        // go itself; in both cases there is nothing to unload.
        if (profile)
        {
            profile->UnloadResources();
        }
        // Gives up the fixture's reference before the base class takes down the hangar whose
        // context the screen was given.
        profile.Reset();
        GarageScreenTest::TearDown();
    }

    // The switcher reads the wanted tab from the control's tag, so a bare control with that tag is
    // enough to change tabs.
    void Select(ProfileScreen::eTab tab)
    {
        auto tabControl = MakeRef<UIControl>();
        tabControl->SetTag(tab);
        profile->TabSwitcherSelectTab(tabControl.Get());
    }

    RefPtr<ProfileScreen> profile;
};
} // namespace

TEST_F(ProfileScreenTest, AnotherPlayerWithoutAChatAddressIsNotTheOwnProfile)
{
    const RefPtr<ProfileScreen> profile = MakeRef<ProfileScreen>();
    EXPECT_TRUE(profile->IsOwnProfile()) << "nobody named";

    // Without a chat service the chat names nobody, as when a battle's results open another player's profile.
    ASSERT_EQ(XChatService::Instance(), nullptr);
    profile->playerJid = XChatService::DbId2JId(2, false);
    profile->playerNickname = L"Raven";
    profile->playerAccountId = 2;
    // The address is empty, just as on a profile for which nobody was named, so it cannot tell the
    // two apart; the name or account id has to.
    EXPECT_EQ(profile->playerJid, "");
    EXPECT_FALSE(profile->IsOwnProfile());
}

TEST_F(OwnProfileTest, AnIdenticalCopyOfTheRecordThatCameWhileATabWasHiddenReachesItAndAsksTheServerNothing)
{
    StatsData* stats = Repository().GetStatsData();
    // Opening the vehicles tab and leaving it again makes it exist but hidden when the record
    // arrives. The half second and TakeCommands then clear away what these first visits asked for.
    Select(ProfileScreen::TAB_VEHICLES);
    Select(ProfileScreen::TAB_BRIEF);
    Advance(0.5f);
    TakeCommands();

    const DossierDescr* before = stats->GetDossierDescr();
    // Sends the player's own record back unchanged, so the contents are equal and only the object
    // differs.
    stats->SynchronizeData(OC::Tab{{"stats", OC::Tab{{"dossier", stats->GetDossier()}}}});
    ASSERT_NE(stats->GetDossierDescr(), before) << "every record that arrives is a new object";

    // The tab must take the new object when shown, even though nothing in it changed; otherwise it
    // would go on holding the replaced one.
    Select(ProfileScreen::TAB_VEHICLES);
    EXPECT_EQ(profile->GetTabController(ProfileScreen::TAB_VEHICLES)->GetPlayerDossierDescr(),
              stats->GetDossierDescr());
    Advance(1.5f);
    for (const SentCommand& command : TakeCommands())
    {
        EXPECT_NE(command.id, AccountCommands::CMD_REQ_VEHICLE_DOSSIER)
            << "the own vehicles' records are all here already";
    }
}

TEST_F(OwnProfileTest, AnOpenedGroupOfAllTheMedalsShowsThoseNotEarnedGrey)
{
    // Starts from an empty record with one battle and one medal, so exactly one icon of the group
    // can be in colour.
    Arrange(R"({"command": "record", "clear": true, "values": {"battlesCount": 1, "firstBlood": 1}})");
    Select(ProfileScreen::TAB_MEDALS);
    UIControl* content = profile->GetTabController(ProfileScreen::TAB_MEDALS)->GetContent();
    content->FindByName<UISwitch>("switch")->SetIsLeftSelected(false); // every medal, by group
    UIControl* groups = content->FindByName("medalsGroups");
    ASSERT_NE(groups, nullptr);
    groups->FindByName("PROFILE_COMMEMORATIVE_ACHIEVEMENTS")->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);

    const UIControl* grid = groups->FindByName("container");
    ASSERT_NE(grid, nullptr);
    std::vector<bool> grey;
    for (const RefPtr<UIControl>& child : grid->GetChildren())
    {
        // Skips children of the grid that are not medals, so the list holds one flag per medal, in
        // the order shown.
        if (const auto* item = dynamic_cast<UIAchievementItem*>(child.Get()))
        {
            grey.push_back(item->FindByName<UIAchievementIcon>("image")->disabled);
        }
    }
    // The one earned, first, in colour; the five others grey.
    EXPECT_EQ(grey, (std::vector<bool>{false, true, true, true, true, true}));
}

TEST_F(OwnProfileTest, AnotherPlayersVehicleRecordRefusedAsTooEarlyIsAskedForAgainASecondLater)
{
    // As the profile's opener does: the player's id and record from the server.
    profile->UnloadResources();
    std::int64_t id = 0;
    std::string record;
    // Runs later, when the answer comes, and writes into the locals above, which live until the
    // test ends. If its assertion fails it returns with the id still 0, and the RunUntil below
    // then fails the test.
    Hub().GetAccountGameLogic()->RequestPlayerInfo("Veteran", Message([&](BaseObject*, void*, void* data) {
                                                       const auto* response = static_cast<const CommandResponse*>(data);
                                                       ASSERT_TRUE(response && response->extraData);
                                                       id = response->extraData->at("databaseID").as<std::int64_t>();
                                                       record = response->extraData->at("dossier").as<std::string>();
                                                   }));
    ASSERT_TRUE(RunUntil([&] { return id != 0; }));
    profile->playerNickname = L"Veteran";
    profile->playerAccountId = id;
    profile->SetPlayerDossierDescr(Dossiers::Instance()->CreateAccountDossierDescr(record).Get());
    profile->SetHangarContext(Hub().GetHangarContext());
    profile->LoadResources();

    // The refusal is set up before the tab is opened, so it meets the tab's first request; the
    // second one is expected to succeed.
    Arrange(R"({"command": "refuse_command", "id": 505, "result": -5})");
    TakeCommands();
    Select(ProfileScreen::TAB_VEHICLES);
    std::vector<SentCommand> asked;
    // TakeCommands empties the list, so matching requests are gathered in asked, and the result is
    // the total so far rather than the number since the last call.
    const auto askedCount = [&] {
        for (const SentCommand& command : TakeCommands())
        {
            if (command.id == AccountCommands::CMD_REQ_VEHICLE_DOSSIER)
            {
                asked.push_back(command);
            }
        }
        return asked.size();
    };
    ASSERT_TRUE(RunUntil([&] { return askedCount() == 1; }));
    EXPECT_EQ(asked[0].result, AccountResults::RES_COOLDOWN);
    ASSERT_FALSE(asked[0].arguments.empty());
    EXPECT_EQ(asked[0].arguments[0], id) << "the other player's records";

    // At 0.9 seconds there must be no second request yet; at 1.1 there must be exactly one, with
    // the same arguments as the refused one.
    Advance(0.9f);
    EXPECT_EQ(askedCount(), 1u);
    Advance(0.2f);
    ASSERT_EQ(askedCount(), 2u);
    EXPECT_EQ(asked[1].result, AccountResults::RES_SUCCESS);
    EXPECT_EQ(asked[1].arguments, asked[0].arguments);
}

TEST_F(OwnProfileTest, TheComingSoonHeadingStaysAndSaysWhyWhenNoMedalIsNear)
{
    Arrange(R"({"command": "record", "clear": true, "values": {"battlesCount": 1}})");
    Select(ProfileScreen::TAB_BRIEF);
    const UIControl* row =
        profile->GetTabController(ProfileScreen::TAB_BRIEF)->GetContent()->FindByName("comingSoonMedals");
    ASSERT_NE(row, nullptr);
    // An empty list must not hide the row: the heading stays, and the label takes the place of the
    // medals.
    EXPECT_TRUE(row->FindByName("list")->GetChildren().empty());
    EXPECT_TRUE(row->FindByName("title")->GetVisible());
    EXPECT_TRUE(row->FindByName("noneNearLabel")->GetVisible());
}

TEST_F(OwnProfileTest, AnotherPlayersProfileFollowsTheChatAndUnloadsAfterItHasEnded)
{
    profile->UnloadResources();
    // The optional lets the test end the chat service at a chosen moment, while the profile is
    // still loaded.
    std::optional<XChatService> chat(std::in_place);
    profile->playerNickname = L"Raven";
    profile->playerAccountId = 2;
    profile->playerJid = XChatService::DbId2JId(2, false);
    profile->SetHangarContext(Hub().GetHangarContext());
    profile->LoadResources();
    ASSERT_FALSE(profile->IsOwnProfile());

    chat.reset();
    // Unloading must work without the service that was there when loading. No expectation follows;
    // getting through is the check. The Reset after it keeps TearDown from unloading a second
    // time.
    profile->UnloadResources();
    profile.Reset();
}
