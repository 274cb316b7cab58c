/*
 * Checks the order in which the hangar's queue gives out notifications, how some are removed from
 * it and how one is found by its system message. Probe carries a priority and a squad flag of the
 * test's choosing, and Listener counts the additions that are announced. Ownership is followed
 * through retain counts: 1 means that just the test's own reference is left. Drain empties the
 * queue, so checks that need its contents come before it.
 */
#include "Classes/Hangar/Notifications/HangarNotificationQueue.h"
#include "Classes/Hangar/Notifications/BattleResultsNotification.h"
#include "Classes/Hangar/Notifications/FullScreenNotification.h"

#include "Tests/Support/EngineTest.h"

#include <cstring>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
using HangarNotificationQueueTest = Testing::EngineTest;

/// A notification of a chosen priority that counts how often it was shown.
class Probe final : public HangarNotification
{
public:
    Probe(int priority, bool squad = false)
        : priority(priority)
        , squad(squad)
    {
    }
    const char* GetType() const override { return "Probe"; }
    int GetPriority() const override { return priority; }
    bool IsSquadNotification() const override { return squad; }
    void OnShown() override { ++shown; }

    int priority;
    bool squad;
    int shown = 0;
};

struct Listener final : HangarNotificationQueueListener
{
    void OnNotificationAdded() override { ++added; }
    int added = 0;
};

RefPtr<BattleResultsNotification> BattleOf(uint64_t arena)
{
    auto result = MakeRef<BattleResultsStructs::ShortResultData>();
    result->arenaUniqueID = arena;
    // Nobody else keeps the message made here; tests reach it later through the notification.
    return MakeRef<BattleResultsNotification>(MakeRef<SystemMessages::BattleResultSysMessage>(100, result).Get(),
                                              nullptr);
}

std::vector<HangarNotification*> Drain(HangarNotificationQueue& queue)
{
    // Raw pointers, for comparing identity: each reference is dropped after its turn, so a
    // notification that the queue alone owned no longer exists when this returns.
    std::vector<HangarNotification*> order;
    while (RefPtr<HangarNotification> next = queue.PopNotification())
    {
        order.push_back(next.Get());
    }
    return order;
}
} // namespace

TEST_F(HangarNotificationQueueTest, PopsBySmallestPriorityAndInOrderOfArrivalWithinOne)
{
    const auto first = MakeRef<Probe>(5);
    const auto full = MakeRef<Probe>(0);
    const auto second = MakeRef<Probe>(5);
    const auto crew = MakeRef<Probe>(2);
    HangarNotificationQueue queue;
    Listener listener;
    queue.AddListener(&listener);
    // They arrive with priorities 5, 0, 5 and 2.
    for (Probe* probe : {first.Get(), full.Get(), second.Get(), crew.Get()})
    {
        queue.AddNotification(probe);
    }
    EXPECT_EQ(listener.added, 4);
    EXPECT_EQ(first->GetRetainCount(), 2) << "the queue holds one reference";

    // Put back in silence, they rejoin by priority behind those of their own.
    const auto late = MakeRef<Probe>(2);
    // The probe of priority 9 is owned by the queue alone. The listener is not told of this list,
    // so its count stays at 4.
    queue.AddAllNotificationsStilly({late, MakeRef<Probe>(9)});
    queue.AddAllNotificationsStilly({});
    EXPECT_EQ(listener.added, 4);

    const std::vector<HangarNotification*> order = Drain(queue);
    // Six come out, but five are compared: the last is the unnamed probe of priority 9. The
    // priorities run 0, 2, 2, 5, 5, with crew before late and first before second.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_THAT(std::vector(order.begin(), order.begin() + 5),
                ElementsAre(full.Get(), crew.Get(), late.Get(), first.Get(), second.Get()));
    EXPECT_EQ(first->GetRetainCount(), 1);
    EXPECT_FALSE(queue.PopNotification());
    EXPECT_TRUE(queue.IsEmpty());

    queue.RemoveListener(&listener);
    // The addition itself works as before, but a removed listener no longer counts it.
    queue.AddNotification(first.Get());
    EXPECT_EQ(listener.added, 4);
}

TEST_F(HangarNotificationQueueTest, DropsSquadNoticesAndBattlesShownElsewhere)
{
    const auto invite = MakeRef<Probe>(4, true);
    const auto other = MakeRef<Probe>(5);
    const auto created = MakeRef<Probe>(4, true);
    const auto battle = BattleOf(7);
    const auto laterBattle = BattleOf(8);
    HangarNotificationQueue queue;
    const std::vector<HangarNotification*> added = {invite.Get(), battle.Get(), created.Get(), other.Get(),
                                                    laterBattle.Get()};
    for (HangarNotification* notification : added)
    {
        queue.AddNotification(notification);
    }
    queue.RemoveAllSquadNotifications();
    // The test's own reference is the last one, so the queue has let go of the invitation.
    EXPECT_EQ(invite->GetRetainCount(), 1);

    // No battle has this id, so nothing in the queue may change.
    queue.MarkBattleResultsAsShowed(99);
    // Removes the battle of arena 7 and marks its message as handled; the battle of arena 8 stays
    // on both counts.
    queue.MarkBattleResultsAsShowed(7);
    EXPECT_TRUE(battle->GetRelatedSysMessage()->handled);
    EXPECT_FALSE(laterBattle->GetRelatedSysMessage()->handled);
    EXPECT_EQ(other->shown, 0);
    EXPECT_THAT(Drain(queue), ElementsAre(other.Get(), laterBattle.Get()));
}

TEST_F(HangarNotificationQueueTest, FindsANotificationByTheMessageItCameFrom)
{
    const auto gold = MakeRef<SystemMessages::SysMessage>(SystemMessages::GoldReceived, 50, OC::Tab{{"gold", 5}});
    // A separate object with equal contents: the lookup has to compare the messages and not their
    // addresses.
    const auto again = MakeRef<SystemMessages::SysMessage>(SystemMessages::GoldReceived, 50, OC::Tab{{"gold", 5}});
    // Differs from the others in one number, 51 for 50, which is enough for no match.
    const auto later = MakeRef<SystemMessages::SysMessage>(SystemMessages::GoldReceived, 51, OC::Tab{{"gold", 5}});
    HangarNotificationQueue queue;
    queue.AddNotification(MakeRef<Probe>(5).Get());
    // Has no system message at all, so the search must pass over it.
    queue.AddNotification(MakeRef<PremiumBoughtNotification>(nullptr, 3).Get());
    EXPECT_FALSE(queue.HasRelatedToSysMessageNotifications(gold.Get()));

    queue.AddNotification(
        MakeRef<FinanceOperationNotification>(FinanceOperationNotification::OP_GOLD, 5, gold.Get()).Get());
    EXPECT_TRUE(queue.HasRelatedToSysMessageNotifications(again.Get()));
    EXPECT_FALSE(queue.HasRelatedToSysMessageNotifications(later.Get()));
    queue.RemoveAllNotifications();
    EXPECT_TRUE(queue.IsEmpty());
    // Removing the notification has also released the reference it held to its message.
    EXPECT_EQ(gold->GetRetainCount(), 1);
}
