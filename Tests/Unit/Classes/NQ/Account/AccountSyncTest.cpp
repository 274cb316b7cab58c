/*
 * Runs the synchronisation of account, shop and dossier data between a client and a local server,
 * with caches kept on disk between starts. A typical test enters the hangar, restarts the client
 * or the server or tampers with a file or an answer, then enters again and compares Summary with
 * its earlier value. The commands recorded on the way show what the client asked for and how it
 * was answered. Other tests replace the server's answers to see how many failures are tolerated
 * before the connection is ended.
 */
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/Dossier/DossierData.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Server.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/Online/AccountTest.h"

#include <filesystem>

using namespace AccountResults;
using namespace Pelma;
using namespace testing;

namespace
{
constexpr const char* kCacheFolders[] = {"account_data_cache/", "shop_data_cache/", "dossier_cache/"};

class AccountSyncTest : public Testing::AccountTest, public AccountSyncDataDelegate
{
protected:
    /// Enough of each of the three blocks of data to tell whether it has come up whole.
    static std::string Summary()
    {
        // A set puts the lines in a fixed order, so summaries compare equal whatever order the
        // vehicles were loaded in. Each line begins with the vehicle's type, which keeps different
        // vehicles apart.
        std::set<std::string> lines;
        for (const RefPtr<HangarTank>& tank : Repository().GetHangarVoduvList()->GetTanks())
        {
            const ItemCompactDescr type = tank->GetItemCompactDescr();
            lines.insert(Format("%d: price %d, xp %d, mastery %d, repair %d, %d kinds of shell\n", type.GetValue(),
                                GameplayUtils::GetServerPrice(type).credits,
                                Repository().GetStatsData()->GetVehicleXP(type), int(tank->GetMasteryLevel()),
                                tank->GetRepairCost(), tank->GetShells().size()));
        }
        return Format("%d vehicles, %d records\n", lines.size(), Repository().GetDossierData()->GetRecords().size()) +
               PrintToString(lines);
    }

    static FilePath CacheFile(const std::string& folder)
    {
        // Takes the first entry of the folder, so the folder must already hold a file:
        // dereferencing the iterator of an empty one is undefined. Call it after the hangar has
        // been entered.
        return std::filesystem::directory_iterator(FilePath::GetDocumentsFolder() + folder)->path().string();
    }

    std::vector<SentCommand> TakeCommandsWithId(int id)
    {
        std::vector<SentCommand> commands = TakeCommands();
        // Commands with other ids are lost as well, since TakeCommands has already emptied the
        // record.
        std::erase_if(commands, [id](const SentCommand& command) { return command.id != id; });
        return commands;
    }

    // The cast is unchecked and holds only while the session's player is an account entity.
    DevServer::AccountEntity& ServerSide() { return static_cast<DevServer::AccountEntity&>(*Session().Player()); }

    void OnAccountDataSync(AccountResults::Enum result, const SyncCallback&) override { told.push_back(result); }

    std::vector<int> told;
};
} // namespace

TEST_F(AccountSyncTest, AFreshDeviceAsksForEverythingAndTheNextStartUsesItsCaches)
{
    ASSERT_TRUE(EnterHangar(kVeteran));
    const auto zeros = ElementsAre(0, 0, 0);
    // The arguments of command 100 start with the revision and the checksum held, so zeros mean
    // that the client has nothing yet. The second command 100 shows the new revision and checksum,
    // and RES_SUCCESS confirms that they are current.
    EXPECT_THAT(TakeCommands(),
                ElementsAre(FieldsAre(1000, 221, RES_SUCCESS, _), FieldsAre(100, 222, RES_STREAM, zeros),
                            FieldsAre(300, 223, RES_STREAM, zeros), FieldsAre(600, 224, RES_STREAM, zeros),
                            FieldsAre(100, 225, RES_SUCCESS, ElementsAre(Gt(0), Ne(0), 0))));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(PLAYER_EVENT_SHOW_GUI, PLAYER_EVENT_ACCOUNT_DATA_FULL, PLAYER_EVENT_ACCOUNT_DATA_UPDATED));
    EXPECT_FALSE(log.Contains("cache is used"));
    const std::string fresh = Summary();
    EXPECT_THAT(fresh, StartsWith("11 vehicles, 11 records"));

    RestartClient();
    ASSERT_TRUE(EnterHangar(kVeteran));
    EXPECT_TRUE(log.Contains("Account data cache is used"));
    const std::vector<SentCommand> again = TakeCommands();
    // The cache's checksum is shown, and the stream that answers it says to use the cache.
    EXPECT_THAT(again, Contains(FieldsAre(100, _, RES_STREAM, ElementsAre(0, Ne(0), 0))));
    // The shop request likewise starts from revision 0 but shows what the cache holds, and
    // RES_CACHE spares the transfer.
    EXPECT_THAT(again, Contains(FieldsAre(300, _, RES_CACHE, ElementsAre(0, Gt(0), _))));
    EXPECT_EQ(Summary(), fresh);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AccountSyncTest, AnAccountThatComesBackInTheSameSessionAsksFromWhatItHolds)
{
    ASSERT_TRUE(EnterHangar(kVeteran));
    const std::string before = Summary();
    const int revision = Repository().GetAccountSyncData()->GetRevision();
    TakeCommands();
    TakeEvents();

    // As on the way back from a battle: another Account entity, and the session goes on.
    const WeakPtr<AccountRepository> repository = &Repository();
    Script(R"({"command": "switch"})");
    std::vector<int> events;
    ASSERT_TRUE(RunUntil([&] {
        // RunUntil evaluates this repeatedly and TakeEvents empties the record, so the events are
        // gathered here; otherwise the check of their order would see just the last batch.
        std::ranges::copy(TakeEvents(), std::back_inserter(events));
        return std::ranges::count(events, PLAYER_EVENT_ACCOUNT_DATA_UPDATED) > 0;
    }));
    EXPECT_EQ(repository.Get(), &Repository());
    EXPECT_THAT(events,
                ElementsAre(PLAYER_EVENT_SHOW_GUI, PLAYER_EVENT_ACCOUNT_DATA_FULL, PLAYER_EVENT_ACCOUNT_DATA_UPDATED));

    // The statistics records were in, so only the account and the prices are asked for.
    const auto commands = TakeCommands();
    EXPECT_THAT(commands, Contains(FieldsAre(1000, _, RES_SUCCESS, _)));
    // Unlike after a restart, the request carries the revision still held in memory instead of 0.
    EXPECT_THAT(commands, Contains(FieldsAre(100, _, _, ElementsAre(revision, Ne(0), 0))));
    EXPECT_THAT(commands,
                Contains(FieldsAre(300, _, RES_CACHE, ElementsAre(Repository().GetShopData()->rev, Gt(0), _))));
    EXPECT_THAT(commands, Not(Contains(Field(&SentCommand::id, 600))));
    EXPECT_EQ(Summary(), before);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AccountSyncTest, ARestartedServerTakesItsFormerPortIfThatIsFree)
{
    const std::string host = LoginHost();
    const std::uint16_t port = server->Login().Hosts().front()->Port();
    Ostrel::EventDispatcher dispatcher;
    // The check below accepts two outcomes: the host is unchanged, or the old port is taken, which
    // the probe socket shows by getting a different one. The probe is destroyed at the end of that
    // statement.
    RestartServer();
    // Another program may have been given the port in between, and then it cannot be had.
    ASSERT_TRUE(LoginHost() == host || DevServer::LoopbackSocket(dispatcher, port).Port() != port);

    // The server has to go first to free its port for the squatter. The squatter lives until the
    // end of the test, so the new server must choose another port and the client must find it
    // there.
    server.reset();
    const DevServer::LoopbackSocket squatter(dispatcher, port);
    RestartServer();
    EXPECT_NE(LoginHost(), squatter.Host());
    EXPECT_TRUE(EnterHangar());
}

TEST_F(AccountSyncTest, ShopDataOfTheWrongShapeAreAskedForAgainAndNotCached)
{
    int sent = 0;
    server->Base().AddAccountHandler([&](DevServer::AccountEntity& account) {
        account.Find<DevServer::Player>()->Serve(AccountCommands::CMD_SYNC_SHOP, [&](const DevServer::Command&) {
            ++sent;
            // The stream unpickles into a table with a revision, so it is the plain number under
            // freeXPConversion that makes it unacceptable.
            const OC::Tab data{{"rev", 1}, {"padding", std::string(500, ' ')}, {"freeXPConversion", 5}};
            return DevServer::Player::Answer{.result = RES_STREAM, .stream = OC::Dumps(data)};
        });
        return std::make_unique<DevServer::AccountHandler>();
    });

    ASSERT_TRUE(LogOn());
    ASSERT_TRUE(RunUntil([&] { return connection.IsOffline(); }));
    // The first request and three repeats; the fourth bad answer ends the connection.
    EXPECT_EQ(sent, 4);
    EXPECT_TRUE(std::filesystem::is_empty(FilePath::GetDocumentsFolder() + "shop_data_cache/"));
}

TEST_F(AccountSyncTest, AServerThatCallsAnEmptyShopCurrentIsNotAskedAgainAndTheHangarOpensAllTheSame)
{
    int sent = 0;
    server->Base().AddAccountHandler([&](DevServer::AccountEntity& account) {
        account.Find<DevServer::Player>()->Serve(AccountCommands::CMD_SYNC_SHOP, [&](const DevServer::Command&) {
            ++sent;
            // Success without a stream tells the client that what it holds is current, although it
            // holds nothing. Asking again would bring the same answer, so the client logs the
            // problem and goes on with revision 0.
            return DevServer::Player::Answer{.result = RES_SUCCESS};
        });
        return std::make_unique<DevServer::AccountHandler>();
    });

    // A fresh device: no cache to fall back on.
    ASSERT_TRUE(EnterHangar());
    // Leaves time for a repeated request to show up in the count, should the client make one.
    Advance(2.0f);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(connection.IsOffline());
    EXPECT_TRUE(log.Contains("Something went wrong with shop sync!"));
    EXPECT_TRUE(log.Contains("Wrong shop revision!"));
    EXPECT_EQ(Repository().GetShopRequester()->GetRevision(), 0);
}

TEST_F(AccountSyncTest, ADamagedCacheFileCostsNothing)
{
    ASSERT_TRUE(EnterHangar(kVeteran));
    const std::string whole = Summary();

    for (const char* folder : kCacheFolders)
    {
        for (const bool truncate : {true, false})
        {
            // The damage is done between the restart and the next log-on, so the new client finds
            // the file in that state. Three folders and two kinds of damage make six rounds.
            RestartClient();
            std::string bytes = *FileSystem::ReadFile(CacheFile(folder));
            const std::size_t middle = bytes.size() / 2;
            // For 1000 bytes, the first kind keeps bytes 0 to 499, and the second overwrites bytes
            // 500 to 749 with 0xFF. The second keeps the length, so a check of the size alone
            // would not notice it.
            truncate ? bytes.erase(middle) : bytes.replace(middle, bytes.size() / 4, bytes.size() / 4, '\xFF');
            FileSystem::WriteFile(CacheFile(folder), bytes);

            ASSERT_TRUE(EnterHangar(kVeteran)) << folder << truncate;
            EXPECT_EQ(Summary(), whole) << folder << truncate;
        }
    }
}

TEST_F(AccountSyncTest, ACacheThatHasFallenBehindIsReplacedAndThenServesAgain)
{
    ASSERT_TRUE(EnterHangar(kVeteran));
    const FilePath file = CacheFile("account_data_cache/");
    const std::string beforeTheSale = *FileSystem::ReadFile(file);
    Arrange(R"({"command": "vehicle", "name": "Anvil", "remove": true})");

    RestartClient();
    // Put back after the restart, when the first client can no longer overwrite it. The file is
    // intact but still contains the vehicle removed since, so its checksum no longer fits the
    // server's data.
    FileSystem::WriteFile(file, beforeTheSale);
    ASSERT_TRUE(EnterHangar(kVeteran));
    EXPECT_FALSE(log.Contains("Account data cache is used"));

    // The previous start has replaced the old copy, so this one can use the cache again, now with
    // 10 of the 11 vehicles.
    RestartClient();
    ASSERT_TRUE(EnterHangar(kVeteran));
    EXPECT_TRUE(log.Contains("Account data cache is used"));
    EXPECT_THAT(Summary(), StartsWith("10 vehicles"));
}

TEST_F(AccountSyncTest, ThreeEmptyStreamsAreForgivenAndTheFourthEndsTheConnection)
{
    Script(R"({"command": "empty_streams", "id": 100, "times": 3})");
    ASSERT_TRUE(EnterHangar());
    // The restarted client counts failures from zero: the three forgiven above do not shorten the
    // allowance in the next part.
    RestartClient();
    TakeCommands();

    int reason = -1;
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_OFF, [&] { reason = connection.GetDisconnectReason(); });
    Script(R"({"command": "empty_streams", "id": 100, "times": 4})");
    // LogOn and not EnterHangar, because the hangar is not reached this time.
    ASSERT_TRUE(LogOn());
    ASSERT_TRUE(RunUntil([&] { return connection.IsOffline(); }));
    EXPECT_EQ(reason, 2);
    // One request and three repeats; after the fourth empty stream there is no fifth request.
    EXPECT_THAT(TakeCommandsWithId(100), SizeIs(1 + 3));
}

TEST_F(AccountSyncTest, AStreamOfNonsenseCountsAsAFailedOneAndIsNotCached)
{
    // In turn: not a pickle at all, a list instead of a table, a number where a table belongs, and
    // an instruction to use a cache that a fresh device does not have. Had one of them been
    // accepted, the connection would not have ended after four.
    const std::string streams[] = {"no pickle", OC::Dumps(OC::Arr{1, 2}),
                                   OC::Dumps(OC::Tab{{"rev", 1}, {"economics", 5}}),
                                   OC::Dumps(OC::Tab{{"rev", 1}, {"__cache", true}})};
    std::size_t sent = 0;
    server->Base().AddAccountHandler([&](DevServer::AccountEntity& account) {
        account.Find<DevServer::Player>()->Serve(AccountCommands::CMD_SYNC_DATA, [&](const DevServer::Command&) {
            // The modulo keeps the index within the array if the client asks more often than
            // expected; the count below would then fail.
            return DevServer::Player::Answer{.result = RES_STREAM, .stream = streams[sent++ % std::size(streams)]};
        });
        return std::make_unique<DevServer::AccountHandler>();
    });

    ASSERT_TRUE(LogOn());
    ASSERT_TRUE(RunUntil([&] { return connection.IsOffline(); }));
    EXPECT_EQ(sent, 4u);
    EXPECT_TRUE(log.Contains("Too many errors in data stream"));
    EXPECT_TRUE(std::filesystem::is_empty(FilePath::GetDocumentsFolder() + "account_data_cache/"));
}

TEST_F(AccountSyncTest, ABadDifferenceIsDroppedAndARefusedRequestRepeated)
{
    // A refusal is not final: the hangar is reached because the request is repeated after both of
    // them.
    Script(R"({"command": "refuse_command", "id": 100, "times": 2})");
    ASSERT_TRUE(EnterHangar());
    const std::string cached = *FileSystem::ReadFile(CacheFile("account_data_cache/"));
    const int revision = Repository().GetAccountSyncData()->GetRevision();
    TakeEvents();

    // The revisions fit what the client holds, so the difference can be rejected for its economics
    // alone. It has to be dropped whole: had the revision advanced without the data, later
    // differences would build on a wrong state.
    const OC::Tab wrongShape{{"prevRev", revision}, {"rev", revision + 1}, {"economics", 5}};
    for (const std::string& difference : {std::string("no pickle"), OC::Dumps(7), OC::Dumps(wrongShape)})
    {
        ServerSide().Client().update(difference);
    }
    Advance(0.5f);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Repository().GetAccountSyncData()->GetRevision(), revision);
    EXPECT_EQ(FileSystem::ReadFile(CacheFile("account_data_cache/")), cached);
}

TEST_F(AccountSyncTest, WaitersAreToldOnceAndAtOnceWhenThereIsNothingToWaitFor)
{
    ASSERT_TRUE(LogOn());
    const RefPtr<AccountSyncData> sync = Repository().GetAccountSyncData();
    // Two waits make two entries and the removal takes away one, so a single RES_SUCCESS is
    // expected. If the removal cleared both, told would stay empty and the wait below would fail.
    sync->WaitForSync(this);
    sync->WaitForSync(this);
    sync->RemoveSyncListener(this);
    ASSERT_TRUE(RunUntil([&] { return !told.empty(); }));
    EXPECT_THAT(TakeEvents(), Contains(PLAYER_EVENT_ACCOUNT_DATA_UPDATED));

    // With the data already in, the answer is RES_CACHE. After logging off there is no player to
    // wait for, which gives RES_NON_PLAYER; the reference held in sync keeps the object usable
    // until then.
    sync->WaitForSync(this);
    LogOff();
    sync->WaitForSync(this);
    EXPECT_THAT(told, ElementsAre(RES_SUCCESS, RES_CACHE, RES_NON_PLAYER));
}

TEST_F(AccountSyncTest, TwentySessionsComeAndGoWithoutATrace)
{
    for (int session = 0; session < 20; ++session)
    {
        // Odd sessions use the rookie with 3 vehicles, even ones the veteran with 11, so data left
        // over from the previous session would show in the count.
        ASSERT_TRUE(EnterHangar(session % 2 ? kRookie : kVeteran));
        const WeakPtr<AccountRepository> repository = &Repository();
        // Some end while the loader is still at work.
        session % 3 ? LoadVehicles() : Repository().GetHangarVoduvList()->LoadDescriptors();
        EXPECT_EQ(Repository().GetHangarVoduvList()->GetCount(), session % 2 ? 3 : 11);

        LogOff();
        // A weak pointer that has become null proves that nothing still holds the repository, not
        // even a loader that was interrupted.
        EXPECT_EQ(repository.Get(), nullptr);
        EXPECT_EQ(Hub().GetDatabaseId(), AccountSingleton::NO_DATABASE_ID);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}
