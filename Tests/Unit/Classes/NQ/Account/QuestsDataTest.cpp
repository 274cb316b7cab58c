/*
 * Hands made-up server differences to the events and quests data, with no server running, and
 * checks what the quest listener is told and what is stored. Each difference goes to the events
 * first, because the quests look up their descriptions there. The listener calls are written into
 * one string in the order they come, which Apply returns and clears.
 */
#include "Classes/NQ/Account/Quests/QuestsData.h"

#include "Classes/NQ/Account/Events/EventsData.h"
#include "DevServer/Support/Compression.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/EngineTest.h"

using namespace OC;
using namespace Pelma;
using namespace QuestsStructs;
using namespace testing;

namespace
{
constexpr int kDescriptions = 5;
constexpr int kNotifications = 11;

// Descriptions and notifications travel as compressed pickles inside the difference: the value is
// pickled first and deflated second.
std::string Packed(const Val& value)
{
    return DevServer::Deflate(Dumps(value));
}

Tab Describing(std::initializer_list<const char*> ids)
{
    Arr descriptions;
    for (const char* id : ids)
    {
        descriptions.append(Tab{{"id", id}});
    }
    return {{kDescriptions, Packed(descriptions)}};
}

// The counters lie one level down, under the key None.
Tab Progress(const Tab& counters)
{
    return {{"progress", Tab{{None, counters}}}};
}

class QuestsDataTest : public Testing::EngineTest, public QuestsDiffListener
{
protected:
    QuestsDataTest() { quests->AddListener(this); }

    std::string Apply(const Tab& data, bool isFull = false)
    {
        events->SynchronizeData(data, isFull);
        quests->SynchronizeData(data, isFull);
        return std::exchange(heard, {});
    }

    // The exclamation mark stands for a full update, so a full description of quest a reads
    // described{ "a" }! in the expected strings.
    void Note(const char* what, const QuestIds& ids, bool isFull)
    {
        heard += what + PrintToString(ids) + (isFull ? "! " : " ");
    }

    void OnQuestsDescrUpdated(const QuestIds& ids, bool isFull) override { Note("described", ids, isFull); }
    void OnQuestsListUpdated(const QuestIds& ids, bool isFull) override { Note("dealt", ids, isFull); }
    void OnQuestsProgressUpdated(const QuestIds& ids, bool isFull) override { Note("advanced", ids, isFull); }

    RefPtr<EventsData> events = MakeRef<EventsData>();
    // Built from events, so it has to be declared after it.
    RefPtr<QuestsData> quests = MakeRef<QuestsData>(events.Get());
    std::string heard;
};
} // namespace

TEST_F(QuestsDataTest, AChangeWaitsUntilEveryQuestInASlotIsDescribed)
{
    EXPECT_EQ(Apply({{"eventsData", Describing({"a"})},
                     {"questSlots", Tab{{"slot", Arr{Tup{"a", true}, Tup{None, false}, Tup{"b", 0}, Tup{"c", 0}}}}},
                     {"quests", Tab{{"b", Progress({{"kills", 2}})}, {"c", Progress({{"kills", 9}})}}}},
                    true),
              R"(described{ "a" }! )");
    EXPECT_EQ(quests->GetQuestSlotIndex("a"), QuestsData::NO_SLOT);

    // Describing b releases the slots held back so far, and they still count as full though this
    // difference is not. Quest c, fourth in the list, holds up nothing: the slots end at index 2,
    // and its progress is dropped.
    EXPECT_EQ(Apply({{"eventsData", Describing({"b"})}}), R"(described{ "b" } dealt{ "a", "b" }! advanced{ "b" }! )");
    EXPECT_EQ(quests->GetQuestSlotIndex("b"), 2);
    EXPECT_TRUE(quests->GetQuestSlotData(0)->flag);
    // A slot without a quest still has data, with an empty id, while an index outside 0 to 2 gives
    // null.
    EXPECT_EQ(quests->GetQuestSlotData(1)->id, "");
    EXPECT_EQ(quests->GetQuestSlotData(3), nullptr);
    EXPECT_EQ(quests->GetQuestSlotData(-1), nullptr);
}

TEST_F(QuestsDataTest, CountersAddUpUntilTheSlotGetsAnotherQuest)
{
    // A table in place of a list changes only the slots it names, here slot 1.
    const auto dealing = [](const char* id) { return Tab{{"questSlots", Tab{{"slot", Tab{{1, Tup{id, false}}}}}}}; };
    const auto counters = [this] { return quests->GetQuestSlotData(1)->progress.counters; };
    Apply({{"eventsData", Describing({"a", "b"})}});
    Apply(dealing("a"));
    // Only numbers under text keys are kept as counters; the flag, the text and the entry with key
    // 3 are left out.
    Apply({{"quests", Tab{{"a", Progress({{"kills", 2}, {"xp", 1}, {"won", true}, {"name", "x"}, {3, 4}})}}}});
    // A new value replaces the old one, cut to a whole number: xp goes from 1 to 7, not to 8.
    // Kills is not mentioned and stays at 2. Dealing the same quest again keeps both and tells the
    // listener nothing.
    Apply({{"quests", Tab{{"a", Progress({{"xp", 7.5}})}}}});
    EXPECT_EQ(Apply(dealing("a")), "");
    EXPECT_THAT(counters(), ElementsAre(Pair("kills", 2), Pair("xp", 7)));

    EXPECT_EQ(Apply(dealing("b")), R"(dealt{ "b" } )");
    EXPECT_THAT(counters(), IsEmpty());
}

TEST_F(QuestsDataTest, DescriptionsAccumulateUnlessTheServerReplacesThem)
{
    Apply({{"eventsData", Describing({"a"})}});
    // Data that cannot be unpacked is logged and leaves the known descriptions as they were.
    EXPECT_EQ(Apply({{"eventsData", Tab{{kDescriptions, "not compressed"}}}}), "");
    EXPECT_EQ(Apply({{"eventsData", 5}}), "");
    EXPECT_NE(events->GetQuestDescr("a"), nullptr);
    EXPECT_TRUE(log.Contains("[EventsData::SynchronizeData] Wrong pickled data was recieved"));

    // The replacement wins over the plain entry in the same difference: its empty list removes a,
    // and b does not get in.
    EXPECT_EQ(Apply({{"eventsData", Describing({"b"})}, {Tup{"eventsData", "_r"}, Describing({})}}), "");
    EXPECT_EQ(events->GetQuestDescr("a"), nullptr);
    EXPECT_EQ(events->GetQuestDescr("b"), nullptr);
}

TEST_F(QuestsDataTest, EachListOfNotificationsTakesThePlaceOfTheLast)
{
    int updates = 0;
    events->AddEvent(EVENTS_EVENT_NOTIFICATIONS_UPDATED, [&] { ++updates; });
    const Tab text{{"en", "Caf\xC3\xA9"}, {"fr", "no"}};
    // The 7 is skipped as no table, and of two entries with the same type the first is found. The
    // text is the English one, its two UTF-8 bytes turned into one wide character.
    Apply({{"eventsData", Tab{{kNotifications, Packed(Arr{7, Tab{{"type", "t"}, {"data", "first"}, {"text", text}},
                                                          Tab{{"type", "t"}, {"data", "second"}}})}}}});
    EXPECT_THAT(events->GetNotificationItem("t"), Pointee(FieldsAre("t", "first", L"Caf\u00E9")));

    // None empties the list and counts as an update of its own.
    Apply({{"eventsData", Tab{{kNotifications, None}}}});
    EXPECT_EQ(events->GetNotificationItem("t"), nullptr);
    EXPECT_EQ(updates, 2);
}

TEST_F(QuestsDataTest, AQuestShowsTheFirstPartOfItsReward)
{
    // The order is credits, gold, xp, freeXP, tankmenXP, premium. Credits win even with the amount
    // 0, because being present is enough, whereas premium 0 shows nothing.
    const std::pair<Tab, eRewardType> cases[] = {
        {{{"gold", 5}, {"credits", 0}}, REWARD_CREDITS},
        {{{"gold", 5}, {"xp", 5}}, REWARD_GOLD},
        {{{"freeXP", 5}, {"xp", 5}}, REWARD_XP},
        {{{"freeXP", 5}, {"tankmenXP", 5}}, REWARD_FREE_XP},
        {{{"premium", 1}, {"tankmenXP", 5}}, REWARD_CREW_XP},
        {{{"premium", 1}}, REWARD_PREMIUM},
        {{{"premium", 0}, {"slots", 1}}, REWARD_NONE},
    };
    for (const auto& [bonus, shown] : cases)
    {
        QuestDescr descr;
        QuestDescr::ParseData(Tab{{"id", "a"}, {"bonus", bonus}}, descr);
        EXPECT_EQ(MakeRef<Quest>(descr, QuestProgress())->GetRewardType(), shown) << Val(bonus);
    }
}
