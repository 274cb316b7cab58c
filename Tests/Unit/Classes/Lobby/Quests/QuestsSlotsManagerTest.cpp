/*
 * Checks the queue of changes that each quest slot holds until the player has seen them, and the
 * file that carries it from one session to the next. Server data enters through EventsData for the
 * descriptions and QuestsData for slots and progress; the manager compares it with what was last
 * shown and queues the difference. A test then applies, drops or reads queued items. BeginSession
 * stands for a restart: it makes all three objects anew, so only the file links it to what came
 * before. The last test follows the same path through a full logon.
 */
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"

#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/SessionContext.h"
#include "Classes/Utils/ValUtils.h"
#include "DevServer/Support/Compression.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using OC::Arr;
using OC::Tab;
using OC::Tup;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Region "local" and account 42 are BeginSession's own arguments; if either changes there, this
// path no longer names the file that the manager uses.
constexpr char kFile[] = "~doc:/quests/local/42/history.dat";

Tab Description(const char* id, int image = 0)
{
    return {{"id", id},
            {"name", Tab{{"en", id}}},
            {"description", Tab{{"en", ""}}},
            {"imageType", image},
            {"bonus", Tab{}}};
}

class QuestsSlotsManagerTest : public Testing::EngineTest
{
protected:
    QuestsSlotsManagerTest() { BeginSession(); }

    void BeginSession(const std::string& region = "local")
    {
        events = MakeRef<EventsData>();
        quests = MakeRef<QuestsData>(events.Get());
        manager = MakeRef<QuestsSlotsManager>(events.Get(), quests.Get());
        // Reads the file, if there is one, before any server data arrives, so the slots already
        // know what was shown earlier.
        manager->InitializeHistory(region, 42);
    }

    void Describe(const Arr& descriptions, bool isFull)
    {
        // Descriptions travel as a pickled list that is then deflated, so they have to be packed
        // the same way here.
        events->SynchronizeData(Tab{{"eventsData", Tab{{5, DevServer::Deflate(OC::Dumps(descriptions))}}}}, isFull);
    }

    static Tab Progress(int kills, int rewards = 0)
    {
        // Progress exists for "a" only; "b" gets none, so its slot holds nothing but the arrival
        // of a new quest.
        return {{"a", Tab{{"progress", Tab{{OC::None, Tab{{"kills", kills}, {"bonusCount", rewards}}}}}}}};
    }

    /// The quests "a" and "b" in the first two slots.
    void ReceiveAccount(int kills)
    {
        Describe({Description("a"), Description("b")}, true);
        const Arr slots{Tup{"a", false}, Tup{"b", false}};
        quests->SynchronizeData(Tab{{"questSlots", Tab{{"slot", slots}}}, {"quests", Progress(kills)}}, true);
    }

    void ReceiveProgress(int kills, int rewards = 0)
    {
        quests->SynchronizeData(Tab{{"quests", Progress(kills, rewards)}}, false);
    }

    /// Shows all of the first slot's history.
    std::vector<int> ShowAll()
    {
        std::vector<int> actions;
        // The action is noted before the item is applied, because applying takes it off the queue
        // and brings up the next.
        while (const SlotHistoryItem* item = manager->GetFirstHystoryItem(0))
        {
            actions.push_back(item->action);
            manager->ApplyFirstHistoryItem(0);
        }
        return actions;
    }

    RefPtr<EventsData> events;
    RefPtr<QuestsData> quests;
    RefPtr<QuestsSlotsManager> manager;
};

using QuestSlotsOnlineTest = Testing::AccountTest;
} // namespace

TEST_F(QuestsSlotsManagerTest, ChangesQueueUpUntilTheQuestIsCompleted)
{
    int announced = 0;
    manager->AddEvent(QuestsSlotsManager::EVENT_HISTORY_CHANGED, [&] { ++announced; });
    ReceiveAccount(0);
    ReceiveProgress(1);
    ReceiveProgress(3, 1);
    ReceiveProgress(4, 1);
    // Four updates give three announcements: the new quests, the progress and the completion. The
    // update after the completion queues nothing, which is why the kills stay at 3 below and not
    // 4.
    EXPECT_EQ(announced, 3);
    // Counts slots, not items: slot 0 holds three changes and slot 1 holds one.
    EXPECT_EQ(manager->GetSlotsCountWithChanges(), 2);
    EXPECT_TRUE(manager->GetQuest(0)->IsNone());

    EXPECT_THAT(ShowAll(), ElementsAre(1, 2, 3));
    EXPECT_EQ(manager->GetQuest("a")->progress.GetProgressValue("kills"), 3);
    // The arrival of "b" is still waiting in slot 1, and a quest cannot be found by its id until
    // it has been applied.
    EXPECT_EQ(manager->GetQuest("b"), nullptr);
}

TEST_F(QuestsSlotsManagerTest, AChangeAddedToASlotQueuesACopyBehindTheOthers)
{
    ReceiveAccount(0);
    SlotHistoryItem item = *manager->GetFirstHystoryItem(0);
    item.action = QUEST_ACTION_COMPLETED;
    manager->AddToHistory(0, item);
    // Changing the local item after it was added must not reach the queue, which still gives 3 for
    // the completion.
    item.action = QUEST_ACTION_NEW_PROGRESS;
    EXPECT_EQ(manager->GetSlotsCountWithChanges(), 2);
    EXPECT_THAT(ShowAll(), ElementsAre(1, 3));
    EXPECT_FALSE(manager->HistoryEmpty(1));
}

TEST_F(QuestsSlotsManagerTest, BattleResultsShowProgressAndLeaveNewQuestsAlone)
{
    ReceiveAccount(0);
    manager->ApplyFirstHistoryItem(0);
    ReceiveProgress(1);
    ReceiveProgress(2);
    // Slot 0 has two progress changes waiting and slot 1 its new quest, but the count is 1: a slot
    // with only progress waiting is left out.
    EXPECT_EQ(manager->GetSlotsCountWithChanges(), 1);

    // Takes one progress change from "a", to 1 kill, and leaves the one with 2 kills queued. The
    // waiting item of "b" announces a new quest, so it stays although "b" is named.
    manager->ProcessShownQuests({"a", "b"});
    EXPECT_EQ(manager->GetQuest(0)->progress.GetProgressValue("kills"), 1);
    EXPECT_FALSE(manager->HistoryEmpty(0));
    EXPECT_FALSE(manager->HistoryEmpty(1));

    // A change may also be dropped unseen.
    manager->RemoveLastFromHistory(1);
    // The queue had a single item, so this call meets an empty one and has to leave it as it is.
    manager->RemoveLastFromHistory(1);
    EXPECT_TRUE(manager->HistoryEmpty(1));
    EXPECT_TRUE(manager->GetQuest(1)->IsNone());
    EXPECT_EQ(manager->GetFirstHystoryItem(0)->rawQuest.progress.GetProgressValue("kills"), 2);
}

TEST_F(QuestsSlotsManagerTest, TheNextSessionQueuesOnlyWhatHappenedInBetween)
{
    ReceiveAccount(1);
    ShowAll();
    OC::Val file;
    ASSERT_TRUE(ValUtils::ReadDataFromFile(kFile, file));
    // The file keeps only a quest's id and progress in its items; the descriptions stand once each
    // in a separate list, behind a leading None.
    EXPECT_EQ(file["history"][1][0],
              OC::Val(Tab{{"historyAction", 1}, {"rawQuest.id", "b"}, {"rawQuest.progress", OC::None}}));
    EXPECT_EQ(file["active"][2], OC::Val(Tab{{"quest.id", "None"}, {"quest.progress", OC::None}}));
    EXPECT_EQ(file["quests"], OC::Val(Arr{OC::None, Description("a"), Description("b")}));

    BeginSession();
    // Known from the file alone, as this session has received nothing from the server yet.
    EXPECT_EQ(manager->GetQuest(0)->id, "a");
    ReceiveAccount(1);
    EXPECT_THAT(ShowAll(), IsEmpty());

    BeginSession();
    ReceiveAccount(2);
    // One more kill since the last session gives a single progress change; "a" is not announced as
    // new again.
    EXPECT_THAT(ShowAll(), ElementsAre(2));
    // This is "b" in slot 1, never applied and so still waiting after two restarts.
    EXPECT_EQ(manager->GetSlotsCountWithChanges(), 1);
}

TEST_F(QuestsSlotsManagerTest, AFolderThatHasGoneInTheSessionIsMadeAgainForTheHistory)
{
    // The fixture has already begun its session, so the folder goes while the manager is in use
    // and the next write has to create it.
    QuestsSlotsManager::CleanCache();
    ReceiveAccount(0);
    QuestsSlotsManager::CleanCache();
    // Applying one item writes the whole state again, so the untouched item of "b" in slot 1 is
    // also back in the file.
    manager->ApplyFirstHistoryItem(0);

    BeginSession();
    EXPECT_EQ(manager->GetQuest(0)->id, "a");
    ASSERT_FALSE(manager->HistoryEmpty(1));
    EXPECT_EQ(manager->GetFirstHystoryItem(1)->rawQuest.id, "b");
}

TEST_F(QuestsSlotsManagerTest, ANewDescriptionReachesTheShownQuestAndLeavesItsProgress)
{
    ReceiveAccount(1);
    ShowAll();
    // Held across the update, so the checks below prove that this very object was changed and not
    // replaced by another.
    const RefPtr<QuestsStructs::Quest> shown(manager->GetQuest(0));
    int announced = 0;
    manager->AddEvent(QuestsSlotsManager::EVENT_DESCRIPTION_CHANGED, [&] { ++announced; });

    Describe({Description("a", 9), Description("b")}, false);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(shown->imageType, 9);
    EXPECT_EQ(shown->progress.GetProgressValue("kills"), 1);
}

TEST_F(QuestsSlotsManagerTest, ADamagedFileStopsNothing)
{
    // In turn: a value that is no table, a table whose entries have the wrong types, and a history
    // that is broken inside its slots and items. Each must be read as if nothing had been shown,
    // so "a" arrives as new.
    const OC::Val files[] = {
        7,
        Tab{{"history", 1}, {"active", Arr{1, Tab{{"quest.id", "gone"}}}}, {"quests", "x"}},
        Tab{{"history", Arr{Arr{1, Tab{{"historyAction", Arr{}}}}, 2}}},
    };
    for (const OC::Val& file : files)
    {
        ValUtils::WriteDataToFile(kFile, file);
        BeginSession();
        ReceiveAccount(0);
        EXPECT_THAT(ShowAll(), ElementsAre(1)) << file;
    }
}

TEST_F(QuestsSlotsManagerTest, ProgressShownWithTheResultsStaysShownInTheNextSession)
{
    // A quest of the file that has no description is never shown, but once seen it is gone for good.
    const Tab item{{"historyAction", 2}, {"rawQuest.id", "gone"}, {"rawQuest.progress", OC::None}};
    ValUtils::WriteDataToFile(kFile, Tab{{"history", Arr{Arr{item}, Arr{}, Arr{}}}});
    BeginSession();
    ASSERT_FALSE(manager->HistoryEmpty(0));
    manager->ProcessShownQuests({"gone"});

    // Another session reads the file again, which shows that the removal was written and not just
    // made in memory.
    BeginSession();
    EXPECT_TRUE(manager->HistoryEmpty(0));
}

TEST_F(QuestsSlotsManagerTest, ARegionsNameCannotLeaveTheFolderThatIsCleaned)
{
    BeginSession("../outside");
    ReceiveAccount(0);
    // Taken literally, "../outside" would lead from the quests folder to this one beside it, where
    // CleanCache would not reach.
    EXPECT_FALSE(FileSystem::IsDirectory("~doc:/outside/"));
    QuestsSlotsManager::CleanCache();
    EXPECT_FALSE(FileSystem::IsDirectory("~doc:/quests/"));
}

TEST_F(QuestSlotsOnlineTest, TheServersQuestsAreNewOnlyUntilTheyHaveBeenShown)
{
    // Fetched again for each use, since the manager belongs to a session and the restart below
    // ends that session.
    const auto manager = [] { return Hub().GetSessionContext()->GetQuestsSlotsManager(); };
    // A place in the queue holds the logon back, so the client goes through the login stage;
    // position 0 then lets it proceed.
    Script(R"({"command": "login_queue", "position": 1})");
    ASSERT_TRUE(LogOn() && RunUntil([] { return Hub().GetLoginGameLogic() != nullptr; }));
    Script(R"({"command": "login_queue", "position": 0})");
    ASSERT_TRUE(RunUntil([] { return Repository().GetAccountSyncData()->HasData(); }));
    EXPECT_EQ(manager()->GetSlotsCountWithChanges(), 3);
    manager()->ApplyFirstHistoryItem(0);

    // A session that skips the queue has no Login entity to name the account, and finds the same file.
    RestartClient();
    ASSERT_TRUE(EnterHangar());
    // One of the three new quests was applied before the restart, so two are left.
    EXPECT_EQ(manager()->GetSlotsCountWithChanges(), 2);
    EXPECT_EQ(manager()->GetQuest(0)->name, L"First Blood");
}
