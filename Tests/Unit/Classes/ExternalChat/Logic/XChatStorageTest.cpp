/*
 * Checks the chat's bookkeeping without any UI: the message store, the session that counts unread
 * messages on top of such a store, the holder that keeps totals over all senders, and the buffer
 * of messages waiting for a panel. Small listener structs record what the session and the holder
 * report, so the tests compare both the stored state and the notifications. Each test builds its
 * own objects and shares nothing with the others.
 */
#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"
#include "Classes/ExternalChat/Logic/XChatMsgBuffer.h"
#include "Classes/ExternalChat/Logic/XChatNotificationsHolder.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using Item = XChatMessagesStorage::CellDataItem;

namespace
{
// A negative height, the default, makes an unmeasured item; zero or more counts as measured. The
// text is set directly on the field.
Item At(std::int64_t stamp, const std::string& text, float height = -1.0f)
{
    Item item;
    item.msg = text;
    item.timeStamp = stamp;
    item.height = height;
    item.needsMeasure = height < 0.0f;
    return item;
}

std::vector<std::string> Texts(const XChatMessagesStorage& store)
{
    std::vector<std::string> texts;
    for (const Item& item : store.items)
    {
        texts.push_back(item.msg);
    }
    return texts;
}

TEST(XChatMessagesStorage, KeepsTimeOrderAndDropsTheOldestBeyondItsCapacity)
{
    const RefPtr<XChatMessagesStorage> store = MakeRef<XChatMessagesStorage>();
    store->AddItem(At(10, "b"));
    // Stamp 5 arrives after 10 and must go before it. The second item with stamp 10 goes behind
    // the first, so equal stamps keep their order of arrival.
    store->AddItem(At(5, "a"));
    store->AddItem(At(10, "c"));
    store->AddItem(At(20, "d"));
    EXPECT_EQ(Texts(*store), (std::vector<std::string>{"a", "b", "c", "d"}));

    // Four items are in already, so 196 more fill the store to its 200. Their stamps run from 100
    // to 295, later than the first four.
    for (int i = 0; i < 196; ++i)
    {
        store->AddItem(At(100 + i, "m" + std::to_string(i)));
    }
    ASSERT_EQ(store->items.size(), 200u);
    store->AddItem(At(1000, "newest"));
    EXPECT_EQ(store->items.size(), 200u);
    // The 201st item pushed out "a", whose stamp 5 was the lowest, so "b" is now the oldest.
    EXPECT_EQ(store->items.front().msg, "b");
    EXPECT_EQ(store->items.back().msg, "newest");
    // Older than all in a full store: in at the front, and out at once.
    store->AddItem(At(1, "ancient"));
    EXPECT_EQ(store->items.front().msg, "b");
    EXPECT_EQ(store->items.size(), 200u);
}

TEST(XChatMessagesStorage, SumsHeightsOnlyWhileEveryItemIsMeasured)
{
    const RefPtr<XChatMessagesStorage> store = MakeRef<XChatMessagesStorage>();
    store->AddItem(At(1, "a", 10.0f));
    store->AddItem(At(2, "b", 15.0f));
    EXPECT_FLOAT_EQ(store->totalHeight, 25.0f);
    // One item without a height marks the whole store for measuring, and from then on the total
    // stands still.
    store->AddItem(At(3, "unmeasured"));
    EXPECT_TRUE(store->needsMeasure);
    store->AddItem(At(4, "c", 5.0f));
    // The 5 of "c" is not added, although that item has a height: the sum stays at 10 + 15 = 25
    // until the store is measured.
    EXPECT_FLOAT_EQ(store->totalHeight, 25.0f);
}

// Keeps every call in order, so that a test sees repeated notifications as well as their values.
struct Counts final : XChatSessionStorage::Listener
{
    void OnUnreadCountClear(const std::string& id, int count) override { cleared.emplace_back(id, count); }
    void OnNewUnreadMessage(const std::string& id) override { unread.push_back(id); }
    std::vector<std::pair<std::string, int>> cleared;
    std::vector<std::string> unread;
};

TEST(XChatSessionStorage, CountsUnreadMessagesAndSharesItsStoreWithCopies)
{
    Counts counts;
    // The session gets a pointer to counts, which is declared first and so outlives both the
    // session and its copy.
    XChatSessionStorage session(XChatSessionStorage::VARIANT_CONTACT, "1@x", &counts);
    // The last argument says whether the message counts as unread. This one is stored but neither
    // counted nor reported.
    session.AddItem(At(1, "read"), false);
    session.AddItem(At(2, "unread"), true);
    session.AddItem(At(3, "unread too"), true);
    EXPECT_EQ(session.GetUnreadCount(), 2);
    const XChatSessionStorage copy = session;
    // The copy points to the same store object, so the messages themselves are not duplicated.
    EXPECT_EQ(copy.GetStorage(), session.GetStorage());
    session.ClearUnreadCount();
    EXPECT_EQ(counts.unread, (std::vector<std::string>{"1@x", "1@x"}));
    // Clearing reports once, with the number of messages that were unread, 2, and not the 0 that
    // remains.
    EXPECT_EQ(counts.cleared, (std::vector<std::pair<std::string, int>>{{"1@x", 2}}));
    EXPECT_EQ(session.GetUnreadCount(), 0);
}

// Keeps only the last total it was given, unlike the recorder for the session. The start value of
// -100 cannot be mistaken for a real total, not even for zero.
struct Totals final : XChatNotificationsHolder::Listener
{
    void OnUnreadCountClear(const std::string&, int total) override { unread = total; }
    void OnNewUnreadMessage(const std::string&, int total) override { unread = total; }
    // The comma stores the total and counts the call, so asked grows even when the total does not
    // change.
    void OnNewFriendRequest(const std::string&, int total) override { requests = total, ++asked; }
    void OnFriendRequestHandled(const std::string&, int total) override { requests = total; }
    int unread = -100;
    int requests = -100;
    int asked = 0;
};

TEST(XChatNotificationsHolder, CountsEachWaitingRequestOnceAndNeverBelowZero)
{
    XChatNotificationsHolder holder;
    Totals totals;
    holder.AddListener(&totals);

    holder.OnNewFriendRequest("a");
    holder.OnNewFriendRequest("a");
    holder.OnNewFriendRequest("b");
    EXPECT_EQ(holder.GetFriendRequestCount(), 2);
    // The repeated request from "a" leaves the count at 2 but is still announced, which makes
    // three calls.
    EXPECT_EQ(totals.asked, 3);
    holder.OnFriendRequestHandled("a");
    // The second call finds no waiting request from "a" and must not take away the one from "b".
    holder.OnFriendRequestHandled("a");
    EXPECT_EQ(holder.GetFriendRequestCount(), 1);
    // Once handled, a sender may ask again and is counted anew.
    holder.OnNewFriendRequest("a");
    EXPECT_EQ(holder.GetFriendRequestCount(), 2);

    // Cleared by a disconnect, a request that is handled afterwards does not count below nothing.
    holder.ClearFriendRequests();
    holder.OnFriendRequestHandled("b");
    EXPECT_EQ(holder.GetFriendRequestCount(), 0);
    EXPECT_EQ(totals.requests, 0);

    holder.OnNewUnreadMessage("a");
    holder.OnNewUnreadMessage("a");
    holder.OnNewUnreadMessage("b");
    holder.OnUnreadCountClear("a", 2);
    // Unread messages are counted singly, not by sender: two from "a" and one from "b" make 3, and
    // clearing the two leaves 1.
    EXPECT_EQ(totals.unread, 1);
    holder.Clear();
    EXPECT_EQ(std::make_pair(holder.GetUnreadCount(), holder.GetFriendRequestCount()), std::make_pair(0, 0));
    // The holder keeps a bare pointer to the listener, so it is taken off before the last message
    // arrives.
    holder.RemoveListener(&totals);
    holder.OnNewUnreadMessage("c");
    EXPECT_EQ(totals.unread, 1);
}

TEST(XChatMsgBuffer, GivesAnyPanelOnlyItsOwnKindOldestFirst)
{
    XChatMsgBuffer buffer;
    buffer.PushMessage({XChatMsgBuffer::MSG_CONTACT_PANEL, "contact", ""});
    buffer.PushMessage({XChatMsgBuffer::MSG_ANY_PANEL, "any 1", ""});
    buffer.PushMessage({XChatMsgBuffer::MSG_ANY_PANEL, "any 2", ""});
    XChatMsgBuffer::Msg out;
    // The contact message is older, but it is of another kind, so it is passed over and stays in
    // the buffer for the next pop.
    ASSERT_TRUE(buffer.PopMessage(XChatMsgBuffer::MSG_ANY_PANEL, out));
    EXPECT_EQ(out.text, "any 1");
    ASSERT_TRUE(buffer.PopMessage(XChatMsgBuffer::MSG_CONTACT_PANEL, out));
    EXPECT_EQ(out.text, "contact");
    ASSERT_TRUE(buffer.PopMessage(XChatMsgBuffer::MSG_ANY_PANEL, out));
    EXPECT_EQ(out.text, "any 2");
    // All three messages have been taken, and a pop that finds nothing of its kind returns false.
    EXPECT_FALSE(buffer.PopMessage(XChatMsgBuffer::MSG_CONTACT_PANEL, out));
}
} // namespace
