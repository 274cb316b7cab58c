/*
 * Keeps a conversation's messages in time order and counts a session's unread ones. A message's
 * text is censored in two steps: links when it is set, obscene words when it is read. A new
 * message passes through the session, which tells its listener if it is unread, into the store;
 * the store sums its heights again on arrival only while nothing in it waits to be measured.
 */
#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"

#include "Classes/ObsceneLangFilter/ObsceneLangFilterService.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Dates/TimeUtils.h"

namespace
{
bool ObsceneFilterOn()
{
    // Without a GameOptions instance the filter counts as on.
    return !GameOptions::Instance() || GameOptions::GetOptionValue<bool>("XChat", "Obscene lang. filter");
}
} // namespace

void XChatMessagesStorage::CellDataItem::SetMsg(const std::string& text)
{
    ObsceneLangFilterService* filter = ObsceneLangFilterService::Instance();
    msg = filter ? filter->FilterString(text, false, true) : text;
    // A changed text must be censored afresh even if the realm stays the same.
    filterFilled = false;
}

const std::string& XChatMessagesStorage::CellDataItem::Msg() const
{
    ObsceneLangFilterService* filter = ObsceneLangFilterService::Instance();
    if (!filter || !ObsceneFilterOn())
    {
        return msg;
    }
    if (!filterFilled || filterRealm != filter->GetCurrentRealm())
    {
        filterRealm = filter->GetCurrentRealm();
        filteredMsg = filter->FilterString(msg, true, false);
        filterFilled = true;
    }
    return filteredMsg;
}

void XChatMessagesStorage::CellDataItem::SetTimeStamp(std::int64_t unixSeconds)
{
    timeStamp = unixSeconds;
    timeText = TimeUtils::FormatUnixTimestampAsLocalTime(L"%H:%M", unixSeconds);
}

void XChatMessagesStorage::AddItem(const CellDataItem& item)
{
    // The search runs from the newest end: with stamps 10, 20, 30, a new 20 steps past the 30 only
    // and lands after the old 20.
    auto position = items.end();
    while (position != items.begin() && std::prev(position)->timeStamp > item.timeStamp)
    {
        --position;
    }
    items.insert(position, item);
    // In a full store, a message older than all the others is itself the one dropped.
    if (static_cast<int>(items.size()) > capacity)
    {
        items.pop_front();
    }
    if (item.needsMeasure)
    {
        needsMeasure = true;
        return;
    }
    if (!needsMeasure)
    {
        CalcTotalHeight();
    }
}

void XChatMessagesStorage::CalcTotalHeight()
{
    totalHeight = 0.0f;
    for (const CellDataItem& item : items)
    {
        totalHeight += item.height;
    }
}

XChatSessionStorage::XChatSessionStorage(eChatVariant variant, const std::string& id, Listener* listener)
    : variant(variant)
    , id(id)
    , storage(Pelma::MakeRef<XChatMessagesStorage>())
    , listener(listener)
{
}

void XChatSessionStorage::AddItem(const XChatMessagesStorage::CellDataItem& item, bool unread)
{
    if (unread)
    {
        if (listener)
        {
            listener->OnNewUnreadMessage(id);
        }
        ++unreadCount;
    }
    storage->AddItem(item);
}

void XChatSessionStorage::ClearUnreadCount()
{
    if (listener)
    {
        // The listener gets the count before it is reset, as the amount to take off its own total.
        listener->OnUnreadCountClear(id, unreadCount);
    }
    unreadCount = 0;
}
