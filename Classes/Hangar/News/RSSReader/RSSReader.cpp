/*
 * Fetches an RSS feed, turns it into items sorted newest first and reports to the delegates.
 * GetURL queues a request, GetURLInternal checks the answer, and ParseFeed resets the state and
 * runs the XML parser. The parser's callbacks track the open elements, gather text and fill
 * `currentItem`, which CompleteItem files under its guid. Read flags come from the store, which
 * must exist before parsing, as items are ignored without it. Logging off drops the items and the
 * store and cancels pending requests.
 */
#include "Classes/Hangar/News/RSSReader/RSSReader.h"

#include "Classes/Hangar/News/RSSReader/FeedStore.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Utils/Dates/DateParser.h"
#include "Classes/Utils/Dates/TimeUtils.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Url/UrlMemoryStream.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlRequestQueue.h"
#include "Engine/Core/Base/Logger.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <functional>

using namespace Pelma;

namespace
{
constexpr int kHttpSuccessFirst = 200;
constexpr int kHttpSuccessLast = 299;

/// As the feed writes it, in the game's one form of a date.
std::wstring FormatDate(const std::tm& time, TimeUtils::MonthNames& months)
{
    // A std::tm counts months from 0, so March arrives as 2 and is passed on as 3.
    return TimeUtils::FormatDateTime(DateTime::Fields{.year = time.tm_year + TimeUtils::kFirstYearOfTm,
                                                      .month = time.tm_mon + 1,
                                                      .day = time.tm_mday,
                                                      .hour = time.tm_hour,
                                                      .minute = time.tm_min,
                                                      .second = time.tm_sec},
                                     months);
}

/// "scheme://host" of "scheme://host/path?query".
std::string SiteRootOf(const std::string& address)
{
    const std::size_t slashes = address.find("//");
    const std::size_t from = slashes == std::string::npos ? 1 : slashes + 2;
    const std::size_t path = address.find('/', std::min(from, address.size()));
    return path == std::string::npos ? address : address.substr(0, path);
}
} // namespace

RSSReader::RSSReader()
    : requests(MakeRef<UrlRequestQueue>())
{
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        connection->AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &RSSReader::OnDisconnected});
    }
}

RSSReader::~RSSReader()
{
    Clear();
    // Pending requests call back into this object, so they have to be cancelled before it goes.
    requests->CancelAllRequests();
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        connection->RemoveEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &RSSReader::OnDisconnected});
    }
}

void RSSReader::GetURL(std::string address)
{
    if (!address.empty())
    {
        feedAddress = std::move(address);
        // Kept for the icon paths, which OnElementEnded appends to it.
        siteRoot = SiteRootOf(feedAddress);
    }
    auto request = MakeRef<UrlRequest>();
    request->SetUrl(feedAddress).SetHttpMethod(HttpMethod::Get).SetFollowLocation(true);
    request->SetOutStream(MakeRef<UrlMemoryStream>(0));
    request->StartAsync({this, &RSSReader::GetURLInternal}, requests.Get());
}

void RSSReader::GetURLInternal(BaseObject* caller)
{
    const auto* request = static_cast<const UrlRequest*>(caller);
    if (!store)
    {
        store = MakeRef<FeedStore>();
    }
    const auto* body = static_cast<const UrlMemoryStream*>(request->GetOutStream());
    const int status = request->GetHttpStatus();
    // An error page is no feed, however well formed: the items so far stay.
    if (status < kHttpSuccessFirst || status > kHttpSuccessLast)
    {
        Logger::Warning("RSSReader: the feed %s answered %d", request->GetUrl(), status);
        TellLoadFailed();
        return;
    }
    if (!body || body->GetSize() == 0)
    {
        TellLoadFailed();
        return;
    }
    ParseFeed(body->GetData(), body->GetSize());
}

void RSSReader::ParseFeed(const void* bytes, std::size_t size)
{
    // Needed here as well, because ParseFeed is public and can run without a download having made
    // the store.
    if (!store)
    {
        store = MakeRef<FeedStore>();
    }
    // A feed that broke off can leave open elements on the stack and a half-read item; either
    // would misplace what the next feed brings.
    elements.clear();
    items.clear();
    guids.clear();
    currentItem.reset();
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    // Seconds to add to UTC to get local time: 10800 at UTC+3.
    localOffset = local.tm_gmtoff;
    // Each month's name is looked up once a feed rather than once an item; the language may change between feeds.
    months = {};
    parentName.clear();
    const bool parsed = XMLParser::ParseBytes(bytes, size, this);
    // Drops an item whose end tag never came.
    currentItem.reset();
    if (!parsed)
    {
        // The previous items are already gone here; those completed before the error stay in
        // `items`.
        TellLoadFailed();
        return;
    }
    // A delegate may leave while it is told, and may read a story when the feed is complete (the news tab opens the
    // first): each is told the count as it stands after its own call, never one taken before.
    for (RSSReaderDelegate* delegate : std::set(delegates))
    {
        if (delegates.contains(delegate))
        {
            delegate->OnRSSComplete();
            delegate->OnUnreadChanged(GetUnreadCount());
        }
    }
}

int RSSReader::GetUnreadCount() const
{
    return static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return !item->isReaded; }));
}

void RSSReader::AddDelegate(RSSReaderDelegate* delegate)
{
    // Adding a delegate twice has no effect, and it is not told the count again.
    if (delegates.insert(delegate).second)
    {
        delegate->OnUnreadChanged(GetUnreadCount());
    }
}

void RSSReader::RemoveDelegate(RSSReaderDelegate* delegate)
{
    delegates.erase(delegate);
}

void RSSReader::OnItemReaded(int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()) || items[index]->isReaded)
    {
        return;
    }
    RSSItem& item = *items[index];
    item.isReaded = true;
    if (store)
    {
        store->SetIsReaded(item.guid);
    }
    // The flag is set before this, so the count already leaves the item out. `item` is not used
    // afterwards, since a delegate may replace the items while it is told.
    TellUnreadChanged();
    SaveStore();
}

bool RSSReader::IsExist(const std::string& guid) const
{
    return guids.contains(guid);
}

void RSSReader::SaveStore()
{
    if (store)
    {
        store->SaveStore();
    }
}

void RSSReader::Clear()
{
    items.clear();
    guids.clear();
    currentItem.reset();
    store.Reset();
}

void RSSReader::OnDisconnected()
{
    Clear();
    // Otherwise a late answer would bring back the items and a store after the log-off.
    requests->CancelAllRequests();
}

void RSSReader::TellLoadFailed()
{
    // The loop runs over a copy because a delegate may add or remove delegates while it is told;
    // the `contains` check skips those removed since the copy was made.
    for (RSSReaderDelegate* delegate : std::set(delegates))
    {
        if (delegates.contains(delegate))
        {
            delegate->OnLoadFailed();
        }
    }
}

void RSSReader::TellUnreadChanged()
{
    const int unread = GetUnreadCount();
    for (RSSReaderDelegate* delegate : std::set(delegates))
    {
        if (delegates.contains(delegate))
        {
            delegate->OnUnreadChanged(unread);
        }
    }
}

const std::string& RSSReader::Innermost() const
{
    // Static, so that a reference can be returned even when no element is open.
    static const std::string kNone;
    return elements.empty() ? kNone : elements.back();
}

void RSSReader::OnElementStarted(const String& elementName, const String&, const String&, const Map<String, String>&)
{
    parentName = Innermost();
    elements.push_back(elementName);
    // Each start tag begins the text anew, so an element without children ends with exactly its
    // own text.
    text.clear();
    if (elementName == "item")
    {
        currentItem = std::make_unique<RSSItem>();
    }
}

void RSSReader::OnFoundCharacters(const String& chars)
{
    // Appended, because a parser may deliver one run of text in several pieces.
    text += chars;
}

void RSSReader::OnElementEnded(const String& elementName, const String&, const String&)
{
    if (!elements.empty())
    {
        // With channel, item and title open, the end of title leaves item on top, so `parentName`
        // below names the element that encloses the one just ended.
        elements.pop_back();
    }
    parentName = Innermost();
    // Passes over everything outside an item, such as the channel's own title. The store is
    // checked because CompleteItem uses it unconditionally.
    if (!store || !currentItem)
    {
        return;
    }
    RSSItem& item = *currentItem;
    if (parentName == "channel" && elementName == "item")
    {
        CompleteItem();
    }
    else if (parentName == "item" && elementName == "title")
    {
        item.title = Helpers::Utf8ToWString(text);
    }
    else if (parentName == "item" && elementName == "description")
    {
        item.description = Helpers::Utf8ToWString(text);
    }
    else if (parentName == "item" && elementName == "link")
    {
        item.link = text;
    }
    else if (parentName == "item" && elementName == "guid")
    {
        item.guid = text;
    }
    else if (parentName == "item" && elementName == "pubDate")
    {
        std::tm time = {};
        if (DateParser::parseRFC822Date(text.c_str(), &time))
        {
            // Formatted before timegm, which may normalise the fields of `time`. As for the
            // timestamp, 12:00 in the feed on a device at UTC+3 is taken as 12:00 UTC less 10800
            // seconds, that is 09:00 UTC.
            item.date = FormatDate(time, months);
            // The wall-clock time written in the feed, read in the device's present offset from UTC: the order of
            // the items is that of the feed's own clock, and a long feed is not read zone file and all per item.
            item.timestamp = static_cast<std::int64_t>(timegm(&time)) - localOffset;
        }
        else
        {
            // Undated: shown without a date, after everything dated.
            Logger::Warning("RSSReader: the date \"%s\" cannot be read", text);
            item.date.clear();
            item.timestamp = 0;
        }
    }
    else if (parentName == "source" && elementName == "icon")
    {
        std::string path = text;
        std::erase(path, ' ');
        item.imageUrl = siteRoot + path;
    }
}

void RSSReader::CompleteItem()
{
    // Moved out first, so `currentItem` is empty afterwards even when the item turns out to be a
    // duplicate.
    std::unique_ptr<RSSItem> item = std::move(currentItem);
    // Of several items with the same guid, the first in the feed is kept.
    if (IsExist(item->guid))
    {
        return;
    }
    item->isReaded = store->GetIsReaded(item->guid);
    guids.insert(item->guid);
    // Newest first, and after the items of the same time: before the first that is strictly older.
    const auto before = std::ranges::upper_bound(items, item->timestamp, std::greater<>(),
                                                 [](const auto& other) { return other->timestamp; });
    // Into timestamps 30, 20, 20, 10 a new 20 goes just before the 10, so items of equal time keep
    // the feed's order.
    items.insert(before, std::move(item));
}
