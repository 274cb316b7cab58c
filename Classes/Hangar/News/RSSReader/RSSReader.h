#pragma once

#include "Classes/Utils/Dates/TimeUtils.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Data/XMLParser.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class FeedStore;
class UrlRequestQueue;

/// One item of the news feed.
struct RSSItem
{
    std::wstring title;
    std::wstring description;
    std::string link;
    /// The item's identity: keys its read flag, and carries the slug that other screens ask for.
    std::string guid;
    /// Publication as the feed's clock wrote it, in the game's one form of a date and time.
    std::wstring date;
    /// Publication, read as local time; orders the items.
    std::int64_t timestamp = 0;
    bool isReaded = false;
    /// The picture, or empty.
    std::string imageUrl;
};

/// Hears the news feed. Every operation has an empty default.
class RSSReaderDelegate
{
public:
    virtual ~RSSReaderDelegate() = default;

    virtual void OnRSSComplete() {}
    virtual void OnLoadFailed() {}
    virtual void OnUnreadChanged(int /*unreadCount*/) {}
};

/// Downloads the news feed, keeps its items newest first and remembers which have been read. The garage owns the one
/// instance and starts the first download; the news screen and the side menu listen. Main thread only.
class RSSReader final : public Pelma::BaseObject, public Pelma::Singleton<RSSReader>, public Pelma::XMLParserDelegate
{
public:
    RSSReader();

    /// Downloads the feed at `address`; an empty one repeats the last. Each answer is handled on its own.
    void GetURL(std::string address);
    int GetUnreadCount() const;

    /// A new delegate is told the unread count at once.
    void AddDelegate(RSSReaderDelegate* delegate);
    void RemoveDelegate(RSSReaderDelegate* delegate);

    /// Marks the item read, tells the delegates and saves. Nothing for a read item or a bad index.
    void OnItemReaded(int index);
    bool IsExist(const std::string& guid) const;
    void SaveStore();
    /// Forgets the items, and saves and releases the store.
    void Clear();
    /// Takes a feed in place of the last one, as an answer that came whole: the items are replaced, and the
    /// delegates are told how it went.
    void ParseFeed(const void* bytes, std::size_t size);

    const std::vector<std::unique_ptr<RSSItem>>& GetItems() const { return items; }
    /// The store, between the first answer after a log-on and the next log-off.
    const FeedStore* GetStore() const { return store.Get(); }

    void OnElementStarted(const Pelma::String& elementName, const Pelma::String& namespaceURI,
                          const Pelma::String& qualifiedName,
                          const Pelma::Map<Pelma::String, Pelma::String>& attributes) override;
    void OnElementEnded(const Pelma::String& elementName, const Pelma::String& namespaceURI,
                        const Pelma::String& qualifiedName) override;
    void OnFoundCharacters(const Pelma::String& chars) override;

protected:
    ~RSSReader() override;

private:
    void GetURLInternal(Pelma::BaseObject* caller);
    void OnDisconnected();
    void CompleteItem();
    void TellLoadFailed();
    void TellUnreadChanged();
    const std::string& Innermost() const;

    std::vector<std::string> elements;
    std::string text;
    std::unique_ptr<RSSItem> currentItem;
    std::vector<std::unique_ptr<RSSItem>> items;
    /// Those of `items`, so that a long feed is not searched for each of its items.
    std::unordered_set<std::string> guids;
    std::string feedAddress;
    std::string siteRoot;
    std::string parentName;
    /// Seconds east of UTC while a feed is read.
    long localOffset = 0;
    /// The months' names in the game's language while a feed is read.
    TimeUtils::MonthNames months;
    Pelma::RefPtr<FeedStore> store;
    std::set<RSSReaderDelegate*> delegates;
    Pelma::RefPtr<UrlRequestQueue> requests;
};
