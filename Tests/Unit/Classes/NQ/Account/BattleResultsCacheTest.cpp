/*
 * Checks how battle results are fetched from the server, kept in files and read back in later
 * sessions. A test arranges battles on the simulated server, asks the cache for an arena and
 * advances time until the answer reaches the delegate, usually the fixture itself. Answers become
 * short strings: status 1 comes with a record fetched from the server, 2 with one read from its
 * file, and negative numbers with failures. The commands taken from the client show whether the
 * server was asked.
 */
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"

#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/Text/FileNames.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace AccountResults;
using namespace Pelma;
using namespace testing;

namespace
{
class BattleResultsCacheTest : public Testing::AccountTest, public BattleResultsCacheCallbackDelegate
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangarWithoutNotices());
        // This battle becomes arena 1; battles that a test arranges later take 2 and 3 in turn.
        Arrange(R"({"command": "battle_result", "vehicle": "Siskin", "credits": 1200})");
        TakeCommands();
    }

    // The garage's notices fetch each new result as it is announced; here they stay out of the cache's way, so that
    // every fetch is the test's own.
    bool EnterHangarWithoutNotices()
    {
        if (!EnterHangar())
        {
            return false;
        }
        // The arenas are marked before their battles exist, and 1 to 3 cover those the tests
        // arrange. Tests repeat this after RestartClient, before asking for a result.
        for (const std::uint64_t arena : {1, 2, 3})
        {
            Hub().GetHangarContext()->GetNotificationSystem()->MarkBattleResultsAsShowed(arena);
        }
        return true;
    }

    static BattleResultsCache& Cache() { return *Repository().GetBattleResultsCache(); }

    void OnBattleResultsReceived(AccountResults::Enum status, BattleResultsStructs::FullResultData* record) override
    {
        answers.push_back(record ? Format("%d: %d credits", status, record->personal.credits) : Format("%d", status));
    }

    // Hands over the answers gathered since the last call, including one still due from an earlier
    // Cache().Get, and leaves the list empty for the next.
    std::vector<std::string> Get(std::uint64_t arena)
    {
        Cache().Get(arena, this);
        Advance(2);
        return std::exchange(answers, {});
    }

    std::vector<std::string> answers;
};
} // namespace

TEST_F(BattleResultsCacheTest, AResultIsFetchedOnceAndThenReadFromItsFile)
{
    Cache().Get(1, this);
    // The second request comes while the first is still running, so it is refused with -5 at once
    // and its answer precedes the fetched record.
    EXPECT_THAT(Get(1), ElementsAre("-5", "1: 1200 credits"));
    EXPECT_THAT(TakeCommands(), ElementsAre(FieldsAre(1500, _, RES_STREAM, ElementsAre(1, 0, 0)),
                                            FieldsAre(1501, 202, _, ElementsAre(1, 0, 0))));

    RestartClient();
    ASSERT_TRUE(EnterHangarWithoutNotices());
    TakeCommands();
    EXPECT_THAT(Get(1), ElementsAre("2: 1200 credits"));
    EXPECT_THAT(TakeCommands(), IsEmpty());

    // A file that cannot be unpickled is no failure for the caller: the record is fetched again,
    // hence status 1 and not 2.
    FileSystem::WriteFile(BattleResultsCache::GetFolderName() + "1_full.dat", "no pickle");
    EXPECT_THAT(Get(1), ElementsAre("1: 1200 credits"));
}

TEST_F(BattleResultsCacheTest, ARecordCarriesTheFactorsAndHowTheBattleEnded)
{
    Arrange(R"({"command": "battle_result", "vehicle": "Siskin", "won": true, "premium": true, "duration": 425,
                "finish_reason": 2})");
    Arrange(R"({"command": "battle_result", "vehicle": "Siskin", "won": true})");
    // The references keep the records alive after the callback has returned, so they can be
    // compared together at the end.
    std::vector<RefPtr<BattleResultsStructs::FullResultData>> records;
    struct Collector final : BattleResultsCacheCallbackDelegate
    {
        std::vector<RefPtr<BattleResultsStructs::FullResultData>>& into;
        explicit Collector(std::vector<RefPtr<BattleResultsStructs::FullResultData>>& into)
            : into(into)
        {
        }
        void OnBattleResultsReceived(AccountResults::Enum, BattleResultsStructs::FullResultData* record) override
        {
            if (record)
            {
                into.emplace_back(record);
            }
        }
    } collector(records);
    for (const std::uint64_t arena : {1, 2, 3})
    {
        Cache().Get(arena, &collector);
        Advance(2);
    }
    ASSERT_EQ(records.size(), 3u);
    // Factors are held in tenths, so 20 means double. This victory uses up the day's bonus, which
    // is why the same vehicle's next one below has 10.
    EXPECT_EQ(records[0]->personal.dailyXPFactor10, 20) << "the vehicle's first victory of the day";

    const auto& first = *records[1];
    EXPECT_TRUE(first.personal.isPremium);
    EXPECT_EQ(first.personal.aogasFactor10, 10);
    EXPECT_EQ(first.personal.premiumCreditsFactor10, 15);
    EXPECT_EQ(first.personal.premiumXPFactor10, 15);
    EXPECT_EQ(first.personal.dailyXPFactor10, 10);
    EXPECT_EQ(first.common.duration, 425);
    EXPECT_EQ(first.common.finishReason, 2u);
    EXPECT_EQ(first.common.bonusType, 1u);
    EXPECT_FALSE(records[2]->personal.isPremium);
    EXPECT_EQ(records[2]->common.duration, 0);
}

TEST_F(BattleResultsCacheTest, EveryFailureIsAnsweredAndFreesTheCache)
{
    EXPECT_THAT(Get(2), ElementsAre("-1"));
    Script(R"({"command": "empty_streams", "id": 1500, "times": 7})");
    EXPECT_THAT(Get(1), ElementsAre("-1"));
    // One command was for arena 2, which has no battle, and four for arena 1: a first attempt and
    // three retries, after which the cache gives up with -1. That uses four of the seven scripted
    // empty streams.
    EXPECT_THAT(TakeCommands(), AllOf(SizeIs(1 + 4), Each(Field(&SentCommand::id, 1500))));

    // The last three are forgiven, and a delegate that has left does not stop the fetch.
    Cache().Get(1, this);
    // The delegate leaves while the fetch is under way. The single answer below, with status 2,
    // shows that it heard nothing and that the record was still written to its file.
    Cache().RemoveCalbackDelegate(this);
    Advance(2);
    EXPECT_THAT(Get(1), ElementsAre("2: 1200 credits"));

    // The reference keeps the cache alive past LogOff, so it can still be asked; the refusal then
    // comes without any time passing.
    const RefPtr<BattleResultsCache> cache = &Cache();
    LogOff();
    cache->Get(1, this);
    EXPECT_THAT(answers, ElementsAre("-3"));
}

TEST_F(BattleResultsCacheTest, AnAcceptedOfferIsInEveryRecordOfItsBattleFromThenOn)
{
    // The server offers half the credits again for premium time.
    Arrange(R"({"command": "battle_result", "vehicle": "Siskin", "credits": 1000, "offer": true})");
    EXPECT_THAT(Get(2), ElementsAre("1: 1000 credits"));
    ASSERT_NE(Cache().GetShortResult(2), nullptr);
    EXPECT_EQ(Cache().GetShortResult(2)->credits, 1000);

    Cache().MarkAcceptedSpecialOffer(2);
    // Accepting needs no new fetch: the record comes from its file, and half of 1000 is added to
    // give 1500.
    EXPECT_THAT(Get(2), ElementsAre("2: 1500 credits"));
    EXPECT_EQ(Cache().GetShortResult(2)->credits, 1500);
    EXPECT_THAT(Get(1), ElementsAre("1: 1200 credits"));

    // A record that came in battle is kept as it came, and read with the offer, in the next session too.
    OC::Val record;
    const FilePath file = BattleResultsCache::GetFolderName() + "2_full.dat";
    ASSERT_TRUE(ValUtils::ReadDataFromFile(file, record));
    // Deleting the file first makes sure that the next read finds what StoreFullResult wrote and
    // not the earlier copy.
    FileSystem::DeleteFile(file);
    Cache().StoreFullResult(record);
    RestartClient();
    ASSERT_TRUE(EnterHangarWithoutNotices());
    TakeCommands();
    EXPECT_THAT(Get(2), ElementsAre("2: 1500 credits"));
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(BattleResultsCacheTest, ASessionStartsWithTheLastTenAndTheirFiles)
{
    const auto store = [](std::uint64_t arena, std::uint64_t endTime) {
        Cache().StoreShortResult(endTime, OC::Tab{{"arenaUniqueID", arena}});
        Cache().MarkResultAsShared(arena);
    };
    // Arena 101 is among the oldest two and, by its second entry, also among the last ten.
    constexpr std::uint64_t kFuture = 1ull << 40;
    store(101, kFuture + 50);
    for (std::uint64_t arena = 111; arena >= 101; --arena)
    {
        // End times run from kFuture + 1 for arena 101 to kFuture + 11 for arena 111, and are
        // stored latest first, so the order of storing differs from the order of time.
        store(arena, kFuture + arena - 100);
    }

    RestartClient();
    ASSERT_TRUE(EnterHangarWithoutNotices());
    ASSERT_THAT(Cache().GetAvailableResults(), SizeIs(10));
    // Of the twelve entries the two oldest, 101 at +1 and 102 at +2, are dropped. That leaves 103
    // to 111 and the entry of 101 at +50, with 103 in front.
    EXPECT_EQ(Cache().GetAvailableResults().front().arenaUniqueId, 103u);
    for (const std::uint64_t arena : {101, 102, 103})
    {
        EXPECT_EQ(Cache().GetShortResult(arena) != nullptr, arena != 102) << arena;
        EXPECT_EQ(Cache().IsResultShared(arena), arena != 102) << arena;
    }
}

TEST_F(BattleResultsCacheTest, AFolderThatHasGoneInTheSessionIsMadeAgainForTheNextResult)
{
    BattleResultsCache::CleanCache();
    Arrange(R"({"command": "battle_result", "vehicle": "Siskin", "credits": 1000})");
    EXPECT_NE(Cache().GetShortResult(2), nullptr);

    BattleResultsCache::CleanCache();
    EXPECT_THAT(Get(2), ElementsAre("1: 1000 credits"));
    // Status 2 shows that the fetch just before made the folder again and could write its file
    // there.
    EXPECT_THAT(Get(2), ElementsAre("2: 1000 credits"));
    EXPECT_THAT(TakeCommands(), ElementsAre(Field(&SentCommand::id, 1500), Field(&SentCommand::id, 1501)));

    BattleResultsCache::CleanCache();
    Cache().MarkResultAsShared(2);
    RestartClient();
    ASSERT_TRUE(EnterHangarWithoutNotices());
    EXPECT_TRUE(Cache().IsResultShared(2));
}

TEST(EscapeFileName, LeavesOrdinaryNamesAndDisarmsTheRest)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(EscapeFileName("Mr. Tank_Europe 1"), "Mr. Tank_Europe 1");
    // The sv suffix keeps the embedded null in the name. The percent sign is escaped as well, so a
    // name that already holds such a sequence stays distinct from an escaped one.
    EXPECT_EQ(EscapeFileName("../a\\b\0%"sv), "%2E%2E%2Fa%5Cb%00%25");
}
