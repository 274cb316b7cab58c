/*
 * Checks how HangarTutorial keeps its state in step with the server, which commands it sends, and
 * what it answers about unlocks, bonuses and conditions. Most tests feed account data straight
 * into the client with Report, build a tutorial with Begin, and read outgoing commands with
 * TakeSent. Others use the tutorial owned by the hangar context, or restart the client to see what
 * the server has kept. Marking or cancelling only sends a request, except in debug mode, so state
 * changes once the server's word arrives.
 */
#include "Classes/Hangar/Tutorial/HangarTutorial.h"

#include "Classes/Common/Items/Unset.h"
#include "Classes/Lobby/Hangar/HangarTutorialMenu.h"
#include "Classes/NQ/Account/Shop/ShopData.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarLesson.h"
#include "Classes/Hangar/Tutorial/TutorialOptions.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using namespace TutorialIds;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class HangarTutorialTest : public Testing::AccountTest, public HangarTutorialListener
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        LoadVehicles();
        // Throws away the commands sent while entering, so that TakeSent returns only what the
        // test itself caused.
        TakeCommands();
    }

    /// One that begins with this word from the server.
    static RefPtr<HangarTutorial> Begin(int64 mask, int status)
    {
        // Reported before the tutorial is made, so that it starts from this state and does not see
        // it as a change.
        Report(mask, status);
        return MakeRef<HangarTutorial>(Hub().GetHangarContext());
    }

    // Goes past the test server and straight into the client's data. Bit n of the mask stands for
    // the lesson or hint with id n; status 0 leaves the tutorial active and 1 means cancelled.
    static void Report(int64 mask, int status)
    {
        Repository().GetStatsData()->SynchronizeData(
            OC::Tab{{"garageTutorial", OC::Tab{{"tutorialsCompleted", mask}, {"completeStatus", status}}}});
    }

    /// Each as its id followed by its first three arguments.
    std::vector<std::vector<int64>> TakeSent()
    {
        // Commands go out only as time passes, so without this the list could miss those just
        // requested.
        Advance(1);
        std::vector<std::vector<int64>> sent;
        for (const SentCommand& command : TakeCommands())
        {
            // Uses at, so a command with fewer than three arguments fails the test instead of
            // reading past the end.
            sent.push_back({command.id, command.arguments.at(0), command.arguments.at(1), command.arguments.at(2)});
        }
        return sent;
    }

    void OnCompletedTutorialsChanged(HangarTutorial*) override { ++told; }

    int told = 0;
};
} // namespace

TEST_F(HangarTutorialTest, FollowsTheServerAndCountsEveryLessonButNoHintOnceItIsOver)
{
    const RefPtr<HangarTutorial> tutorial = Begin(0b11, 0);
    tutorial->AddListener(this);
    // A listener is told once as soon as it is added, before anything changes, so the report below
    // makes two.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(tutorial->IsTutorialActive());
    EXPECT_FALSE(tutorial->IsLessonCompleted(LESSON_BATTLE_1));

    // The smallest int64 has only bit 63 set, its sign bit, so a negative mask must be read
    // correctly too. Bit 1 is missing from it, yet the turret lesson learned from the first mask
    // stays done.
    Report(std::numeric_limits<int64>::min(), 0);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(tutorial->IsLessonCompleted(LESSON_TURRET_UNLOCK)) << "bits are never taken back";
    EXPECT_TRUE(tutorial->IsLessonCompleted(ACCOUNT_COMPLETED));

    // The mask is empty, so it is the status alone that makes the lessons count as completed. A
    // hint still needs its own bit.
    Report(0, 1);
    EXPECT_TRUE(tutorial->IsTutorialCancelled());
    EXPECT_TRUE(tutorial->IsLessonCompleted(LESSON_CONGRATULATIONS));
    EXPECT_FALSE(tutorial->IsLessonCompleted(HINT_UNDISTRIBUTED_XP));

    // Not simply the id less one: lesson 16 is preceded by 14, while lesson 5 is preceded by 4.
    EXPECT_EQ(tutorial->GetPreviousLesson(LESSON_NEW_NATION), 14);
    EXPECT_EQ(tutorial->GetPreviousLesson(LESSON_AMMO), 4);
}

TEST_F(HangarTutorialTest, AsksTheServerOnlyForWhatItLacksAndWaitsForItsWord)
{
    const RefPtr<HangarTutorial> tutorial = Begin(0b10, 0);
    const int64 selected = Hub().GetHangarTank()->GetVehicleInventoryID();
    // USA is 2 and the flag 1 in the command expected below. The turret lesson is already in the
    // mask, so nothing is sent for it. For the shop hint, SELECTED_VEHICLE is replaced by the
    // inventory id of the selected vehicle, and the flag goes out as 0 although true is passed.
    tutorial->MarkLessonCompleted(BATTLE_TUTORIAL, Nations::USA, true);
    tutorial->MarkLessonCompleted(LESSON_TURRET_UNLOCK, HangarTutorial::SELECTED_VEHICLE, true);
    tutorial->MarkLessonCompleted(HINT_SHOP, HangarTutorial::SELECTED_VEHICLE, true);
    tutorial->CancelTutorial();

    // Asked before TakeSent lets time pass, so no answer can have arrived and the state must still
    // be the old one.
    EXPECT_TRUE(tutorial->IsTutorialActive());
    EXPECT_FALSE(tutorial->IsLessonCompleted(BATTLE_TUTORIAL));
    EXPECT_THAT(TakeSent(), ElementsAre(ElementsAre(1150, 0, 2, 1), ElementsAre(1150, 29, selected, 0),
                                        ElementsAre(1152, 0, 0, 0)));
}

TEST_F(HangarTutorialTest, InDebugModeTheOptionsStandInForTheServer)
{
    HangarTutorial& tutorial = *Hub().GetHangarContext()->GetHangarTutorial();
    for (const char* option : {HANGAR_TUTORIAL_DEBUG, "05. Ammo"})
    {
        // The first option turns debug mode on, the second ticks lesson 5 as done. Lessons without
        // a tick, such as the mastery one, stay open.
        GameOptions::Instance()->SetValue({option, HANGAR_TUTORIAL_GROUP}, VariantType(true));
    }
    GameOptions::Instance()->Save();
    EXPECT_TRUE(tutorial.IsLessonCompleted(LESSON_AMMO));
    EXPECT_FALSE(tutorial.IsLessonCompleted(LESSON_MASTERY));

    // Here marking and cancelling take effect at once, with no Advance in between, and neither
    // sends a command.
    tutorial.MarkLessonCompleted(LESSON_MASTERY, 0, false);
    EXPECT_TRUE(tutorial.IsLessonCompleted(LESSON_MASTERY));
    tutorial.CancelTutorial();
    EXPECT_TRUE(tutorial.IsTutorialCancelled());
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(ContentProblems::GetAll(), IsEmpty());
}

TEST_F(HangarTutorialTest, EveryNationHasSomethingToResearch)
{
    const HangarTutorial& tutorial = *Hub().GetHangarContext()->GetHangarTutorial();
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        for (const ItemCompactDescr item :
             {tutorial.GetTurretUnlock(nation), tutorial.GetGunUnlock(nation), tutorial.GetVehicleUnlock(nation)})
        {
            EXPECT_NE(item, ItemCompactDescr::INVALID_VALUE) << nation;
        }
    }
    // France gives nothing, which also shows that it is not among the available nations, or the
    // loop above would have failed.
    EXPECT_EQ(tutorial.GetGunUnlock(Nations::France), ItemCompactDescr::INVALID_VALUE);

    // The second-level vehicle goes by the selected one, so the Rivet has to be selected first.
    Repository().GetHangarVoduvList()->SelectTankByCompDescr(VehicleNamed("Rivet"));
    EXPECT_EQ(tutorial.Get2ndLevelVehicle(), VehicleNamed("Chisel"));
}

TEST_F(HangarTutorialTest, ANationWithoutAnUnlockPathIsLoggedByEachGetterAndGivesNothing)
{
    const Testing::CapturedLog log;
    const HangarTutorial& tutorial = *Hub().GetHangarContext()->GetHangarTutorial();
    EXPECT_EQ(tutorial.GetTurretUnlock(Nations::China), ItemCompactDescr::INVALID_VALUE);
    EXPECT_EQ(tutorial.GetGunUnlock(Nations::China), ItemCompactDescr::INVALID_VALUE);
    EXPECT_EQ(tutorial.GetVehicleUnlock(Nations::China), ItemCompactDescr::INVALID_VALUE);
    // ElementsAre takes the whole list, so each getter must log exactly one error, in the order
    // called, and nothing else may be logged as one.
    EXPECT_THAT(log.Errors(), ElementsAre("HangarTutorial::GetTurretUnlock unlock doesn't exist for nation 3",
                                          "HangarTutorial::GetGunUnlock unlock doesn't exist for nation 3",
                                          "HangarTutorial::GetVehicleUnlock unlock doesn't exist for nation 3"));
}

TEST_F(HangarTutorialTest, ARefusedMarkIsLoggedAndTheLessonIsStillDueInTheNextSession)
{
    const Testing::CapturedLog log;
    // The client keeps every bit it has heard of, so the session begins with the server already in this state.
    Arrange(R"({"command": "tutorial", "lessons": 4})");
    RestartClient();
    ASSERT_TRUE(EnterHangar());
    // Set only after entering, so that it is the mark below that meets the refusal.
    Arrange(R"({"command": "refuse_command", "id": 1150})");
    // This reference is good only until the client restarts; the next session has to fetch its
    // own.
    HangarTutorial& tutorial = *Hub().GetHangarContext()->GetHangarTutorial();
    ASSERT_FALSE(tutorial.IsLessonCompleted(LESSON_GUN_UNLOCK));
    tutorial.MarkLessonCompleted(LESSON_GUN_UNLOCK, HangarTutorial::SELECTED_VEHICLE, true);
    // Brings the refusal back. It is logged, and the lesson must not have been taken as done in
    // the meantime.
    Advance(1);
    EXPECT_TRUE(log.Contains("CompleteTutorial cmd error: -1"));
    EXPECT_FALSE(tutorial.IsLessonCompleted(LESSON_GUN_UNLOCK));

    RestartClient();
    ASSERT_TRUE(EnterHangar());
    const HangarTutorial& next = *Hub().GetHangarContext()->GetHangarTutorial();
    EXPECT_TRUE(next.IsTutorialActive());
    EXPECT_TRUE(next.IsLessonCompleted(LESSON_EXCELLENT_BATTLE));
    EXPECT_FALSE(next.IsLessonCompleted(LESSON_GUN_UNLOCK)) << "the server never saw it done";
}

TEST_F(HangarTutorialTest, ProgressIsKeptUnderTheAccountsName)
{
    EXPECT_EQ(TutorialProgress::Load("Rookie").lastStartedLesson, NONE);
    // The last of the five values belongs to the AT-SPG class, so the 7 must come back under that
    // name below.
    TutorialProgress{.lastStartedLesson = LESSON_AMMO, .lastSkillsXp = {0, 0, 0, 0, 7}}.Save("Rookie");
    // The result is not kept, so the tutorial is destroyed at the end of this line and saves its
    // progress there. What is read below has therefore been through a tutorial and not just
    // through Save.
    Begin(0, 0); // reads it, and writes it back as it ends

    const KeyedArchive* record = ApplicationData().GetArchive("RookieHangarTutorialState");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetInt32("lastStartedLesson"), 5);
    EXPECT_EQ(record->GetInt32("lastSkillsXp_AT-SPG"), 7);
}

TEST_F(HangarTutorialTest, TheSkipWarningCountsTheGoldOfTheLessonsNotTaken)
{
    const RefPtr<HangarTutorial> tutorial = Begin(0b1111, 0);
    const auto& bonuses = Repository().GetShopData()->tutorialBonuses;
    ASSERT_EQ(bonuses[LESSON_AMMO].gold, 50);
    // A lesson without gold holds the unset marker rather than zero, so a sum has to leave it out.
    ASSERT_EQ(bonuses[LESSON_BATTLE_1].gold, Unset::INT) << "no gold";
    EXPECT_EQ(HangarTutorialMenu::GetLostGold(*tutorial, *Repository().GetShopData()), 100);
    // The shift binds tighter than the or: 15 | 32 = 47, which adds lesson 5 to the four ids
    // already taken. Its 50 gold drop out of the 100, and 50 are left in other lessons.
    Report(0b1111 | 1 << LESSON_AMMO, 0);
    EXPECT_EQ(HangarTutorialMenu::GetLostGold(*tutorial, *Repository().GetShopData()), 50);
    Report(0, 1);
    EXPECT_EQ(HangarTutorialMenu::GetLostGold(*tutorial, *Repository().GetShopData()), 0) << "all count as taken";
}

TEST_F(HangarTutorialTest, AfterTheTutorialAPressedButtonMarksItsHintUnseenAndOnlyThen)
{
    // Sets bits 0 to 29, then clears the two hints, so only these are still open.
    const int64 allButChatAndShop = ((int64{1} << 30) - 1) & ~(int64{1} << HINT_CHAT | int64{1} << HINT_SHOP);
    const RefPtr<HangarTutorial> tutorial = Begin(allButChatAndShop, 2);
    // Selecting a tank must send nothing. The chat button then sends its own hint with a last
    // argument of 0, and the shop hint, though open as well, stays unsent.
    tutorial->HandleAction(ACTION_TANK_SELECTED);
    tutorial->HandleAction(ACTION_CHAT_BUTTON);
    const int64 selected = Hub().GetHangarTank()->GetVehicleInventoryID();
    EXPECT_THAT(TakeSent(), ElementsAre(ElementsAre(1150, HINT_CHAT, selected, 0)));
    EXPECT_EQ(tutorial->GetCurrentLesson(), NONE) << "no screen is shown, so no hint begins";
    // Numbers that stand for no condition must answer false.
    EXPECT_FALSE(tutorial->GetPredicate(HangarPredicate(32)));
    EXPECT_FALSE(tutorial->GetPredicate(HangarPredicate(100)));
}

TEST_F(HangarTutorialTest, WithoutEquipmentOrResultsOnScreenTheConditionsSaySo)
{
    const RefPtr<HangarTutorial> tutorial = Begin(0b11, 0);
    // Makes sure the equipment answers below are about a selected vehicle and not the lack of one.
    ASSERT_NE(Repository().GetHangarVoduvList()->GetSelectedTank(), nullptr);
    EXPECT_TRUE(tutorial->GetPredicate(PRED_NO_TUTORIAL_EQUIPMENT)) << "none is installed";
    EXPECT_FALSE(tutorial->GetPredicate(PRED_EQUIPMENT_SLOTS_FULL));
    // With no battle results on screen the premium condition is false and its counterpart true, so
    // the latter does not prove that results are shown.
    EXPECT_FALSE(tutorial->GetPredicate(PRED_RESULTS_WITH_PREMIUM));
    EXPECT_TRUE(tutorial->GetPredicate(PRED_RESULTS_WITHOUT_PREMIUM));
    EXPECT_TRUE(tutorial->GetPredicate(PRED_MODULES_TREE_INACTIVE));
    EXPECT_FALSE(tutorial->GetPredicate(PRED_ONE_FIRST_LEVEL_VEHICLE)) << "the rookie has three of the first level";
}
