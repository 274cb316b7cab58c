/*
 * Runs the news feed reader against an HTTP server inside the test and checks the list of items,
 * what delegates are told and what is kept in "~doc:/rss.ka". The fixture serves its feed and
 * status members at "/rss", so a test changes those two and calls Load, which waits until the
 * listener hears an answer. Loading an empty address repeats the last one. Read marks and serial
 * numbers outlive a reader through the saved archive, which some tests open themselves after
 * Clear. One test works on FeedStore directly, with an archive that it writes beforehand.
 */
#include "Classes/Hangar/News/RSSReader/RSSReader.h"

#include "Classes/Hangar/News/RSSReader/FeedStore.h"
#include "Classes/Utils/Url/Url.h"
#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ScopedTimeZone.h"

#include <string>
#include <vector>

using namespace Pelma;
using namespace testing;
using DevServer::HttpRequest;
using DevServer::HttpResponse;
using DevServer::HttpServer;
using Testing::PumpUntil;

namespace
{
/// Writes down what it hears, as "complete", "failed" and "unread N".
class RecordingDelegate final : public RSSReaderDelegate
{
public:
    void OnRSSComplete() override { heard.push_back("complete"); }
    void OnLoadFailed() override { heard.push_back("failed"); }
    void OnUnreadChanged(int unreadCount) override { heard.push_back("unread " + std::to_string(unreadCount)); }

    // In order of arrival, so that tests can check the sequence as well as the words.
    std::vector<std::string> heard;
};

/// Reads the first story as soon as the feed is complete, as the news tab does on a tablet, when told to.
class FirstStoryReader final : public RSSReaderDelegate
{
public:
    void OnRSSComplete() override
    {
        // Calls back into the reader while it is still telling its delegates, which is the case
        // under test. A delegate without a reader just listens.
        if (reader)
        {
            reader->OnItemReaded(0);
        }
    }
    void OnLoadFailed() override {}
    void OnUnreadChanged(int unreadCount) override { lastUnread = unreadCount; }

    RSSReader* reader = nullptr;
    // No count of stories can be -1, so this value means that nothing has been told yet.
    int lastUnread = -1;
};

// The extra text is placed in the item as it is, so markup meant as text must be escaped by the
// caller.
std::string Item(const std::string& guid, const std::string& title, const std::string& date,
                 const std::string& extra = {})
{
    return "<item><title>" + title + "</title><guid>" + guid + "</guid><pubDate>" + date + "</pubDate>" + extra +
           "</item>";
}

std::string Feed(const std::string& items)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Channel</title><link>/</link>" + items +
           "</channel></rss>";
}

class RSSReaderTest : public Testing::EngineTest
{
protected:
    RSSReaderTest()
    {
        Url::Initialize();
        // The handler reads both members at the time of each request, so a test can change the
        // answer between two loads.
        web.Get("/rss", [this](const HttpRequest&) { return HttpResponse{status, feed, "application/rss+xml"}; });
        reader->AddDelegate(&listener);
        // A delegate is told the unread count as soon as it is added; that word is dropped so that
        // tests start from an empty record.
        listener.heard.clear();
    }

    ~RSSReaderTest() override
    {
        // Members are destroyed in reverse order, the listener before the reader, so the reader
        // must forget it first.
        reader->RemoveDelegate(&listener);
        reader.Reset();
        Url::AbortBackgroundWork();
    }

    /// Downloads and waits for the answer.
    void Load(const std::string& address)
    {
        // Whatever is heard next ends the wait, "failed" as well as "complete", so a load that is
        // meant to fail returns too.
        const std::size_t before = listener.heard.size();
        reader->GetURL(address);
        ASSERT_TRUE(PumpUntil([&] { return listener.heard.size() > before; }));
    }

    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto& item : reader->GetItems())
        {
            // Narrows character by character, which is enough for the plain ASCII titles used
            // here.
            titles.push_back(std::string(item->title.begin(), item->title.end()));
        }
        return titles;
    }

    // Fixes the zone so that dates do not depend on the machine. As the first member it is in
    // force before the reader is made and until after it is gone.
    Testing::ScopedTimeZone zone{"UTC"};
    HttpServer web;
    std::string feed;
    int status = HttpResponse::kOk;
    RefPtr<RSSReader> reader = MakeRef<RSSReader>();
    RecordingDelegate listener;
};
} // namespace

TEST_F(RSSReaderTest, ItemsComeNewestFirstWithoutARepeatedGuidAndWithTheirFields)
{
    // The second "a" is newer, yet the first one with a guid wins, so three items remain. "First"
    // and "Same time" share a date and keep the order of the document. "Later" is 08:30 in UTC,
    // before the other two, but sorts ahead of them because 11:30 is taken as written.
    feed = Feed(Item("a", "First", "Mon, 02 Mar 2026 10:00:00 GMT",
                     "<description>&lt;div&gt;&#13;&#10;Text&lt;/div&gt;</description><link>http://x/a</link>"
                     "<source url=\"x\"><icon> /pics/my pic.png\t</icon></source>") +
                Item("b", "Same time", "Mon, 02 Mar 2026 10:00:00 GMT") +
                Item("a", "Repeated", "Tue, 03 Mar 2026 10:00:00 GMT") +
                Item("c", "Later", "Mon, 02 Mar 2026 11:30:00 +0300"));
    Load(web.Url("/rss"));

    EXPECT_THAT(listener.heard, ElementsAre("complete", "unread 3"));
    EXPECT_THAT(Titles(), ElementsAre("Later", "First", "Same time"));
    const RSSItem& first = *reader->GetItems()[1];
    // The escaped tags and the two character references come out as real characters, the line
    // break included.
    EXPECT_EQ(first.description, L"<div>\r\nText</div>");
    EXPECT_EQ(first.link, "http://x/a");
    EXPECT_EQ(first.date, L"02 Mar 2026 10:00");
    // Only the spaces go; the root is the scheme and host of the feed's address.
    EXPECT_EQ(first.imageUrl, web.Url("/pics/mypic.png\t"));
    // The zone is not applied: the item is ordered by the time as written.
    EXPECT_EQ(reader->GetItems()[0]->date, L"02 Mar 2026 11:30");
    EXPECT_EQ(reader->GetUnreadCount(), 3);
}

TEST_F(RSSReaderTest, EachFeedIsDatedInTheLanguageThatTheGameSpeaksWhenItArrives)
{
    // March and April in Arabic.
    WriteResource("Strings/ar.yaml",
                  "MONTH_SHORT_3: \"\u0645\u0627\u0631\u0633\"\nMONTH_SHORT_4: \"\u0623\u0628\u0631\u064a\u0644\"");
    // The document is out of order on purpose, so that sorting is checked along with the month
    // names.
    feed =
        Feed(Item("a", "March", "Mon, 02 Mar 2026 10:00:00 GMT") + Item("b", "April", "Mon, 06 Apr 2026 09:05:00 GMT") +
             Item("c", "March again", "Tue, 03 Mar 2026 23:59:00 GMT"));
    const auto dates = [this] {
        std::vector<std::wstring> written;
        for (const auto& item : reader->GetItems())
        {
            written.push_back(item->date);
        }
        return written;
    };
    Load(web.Url("/rss"));
    EXPECT_THAT(dates(), ElementsAre(L"06 Apr 2026 09:05", L"03 Mar 2026 23:59", L"02 Mar 2026 10:00"));

    // The same reader, after the player has chosen another language, and back.
    LocalizationSystem::SetCurrentLocale("ar");
    LocalizationSystem::Init();
    // Dates are stored as finished text, so the feed has to arrive again before the months of the
    // new language appear.
    Load("");
    EXPECT_THAT(dates(),
                ElementsAre(L"06 \u0623\u0628\u0631\u064a\u0644 2026 09:05", L"03 \u0645\u0627\u0631\u0633 2026 23:59",
                            L"02 \u0645\u0627\u0631\u0633 2026 10:00"));
    LocalizationSystem::SetCurrentLocale("en");
    LocalizationSystem::Init();
    // Going back shows that the reader does not hold on to the month names it used last.
    Load("");
    EXPECT_THAT(dates(), ElementsAre(L"06 Apr 2026 09:05", L"03 Mar 2026 23:59", L"02 Mar 2026 10:00"));
}

TEST_F(RSSReaderTest, AReadItemStaysReadAfterARestartAndEachGuidKeepsItsSerial)
{
    // The guids contain a slash, and the checks at the end expect each one to be a single key of
    // the archive.
    feed = Feed(Item("tarvo-client/one", "One", "Mon, 02 Mar 2026 10:00:00 GMT") +
                Item("tarvo-client/two", "Two", "Mon, 02 Mar 2026 09:00:00 GMT"));
    Load(web.Url("/rss"));
    listener.heard.clear();

    // The index is a place in the sorted list: 1 is "Two", the older story.
    reader->OnItemReaded(1);
    EXPECT_THAT(listener.heard, ElementsAre("unread 1"));
    // Already read, or out of range: nothing is told.
    for (const int index : {1, -1, 2})
    {
        reader->OnItemReaded(index);
    }
    EXPECT_THAT(listener.heard, ElementsAre("unread 1"));

    reader->RemoveDelegate(&listener);
    // Stands for a restart: a new reader has nothing but the saved file to know what was read.
    reader = MakeRef<RSSReader>();
    reader->AddDelegate(&listener);
    reader->AddDelegate(&listener);
    // Added twice, the listener is told once. The count is 0 because this reader has loaded no
    // feed yet.
    EXPECT_THAT(listener.heard, ElementsAre("unread 1", "unread 0"));
    Load(""); // before any address
    EXPECT_EQ(listener.heard.back(), "failed");
    Load(web.Url("/rss"));
    // Two stories less the one read before the restart.
    EXPECT_EQ(reader->GetUnreadCount(), 1);
    EXPECT_TRUE(reader->GetItems()[1]->isReaded);
    reader->Clear();

    const auto saved = MakeRef<KeyedArchive>();
    ASSERT_TRUE(saved->Load("~doc:/rss.ka"));
    // Serials 0 and 1 were given out once, although the same feed was loaded by two readers.
    EXPECT_EQ(saved->GetInt32("NextID"), 2);
    EXPECT_EQ(saved->GetArchive("tarvo-client/one")->GetInt32("id"), 0);
    EXPECT_EQ(saved->GetArchive("tarvo-client/two")->GetInt32("id"), 1);
    EXPECT_TRUE(saved->GetArchive("tarvo-client/two")->GetBool("IsReaded"));
}

TEST_F(RSSReaderTest, AnItemWhoseGuidIsTheCounterKeyIsListedAndTheCounterSurvives)
{
    // "NextID" is also the key under which the archive keeps its counter, so an entry for this
    // guid would overwrite the counter.
    feed = Feed(Item("NextID", "Odd", "Mon, 02 Mar 2026 10:00:00 GMT") +
                Item("plain", "Plain", "Mon, 02 Mar 2026 09:00:00 GMT"));
    Load(web.Url("/rss"));
    EXPECT_THAT(Titles(), ElementsAre("Odd", "Plain"));
    reader->OnItemReaded(0);
    EXPECT_EQ(reader->GetUnreadCount(), 1);
    reader->Clear();

    const auto saved = MakeRef<KeyedArchive>();
    ASSERT_TRUE(saved->Load("~doc:/rss.ka"));
    // The odd item got no serial: "plain" took 0, which leaves the counter at 1. The odd item can
    // still be listed and read.
    EXPECT_EQ(saved->GetInt32("NextID"), 1);
    EXPECT_EQ(saved->GetArchive("NextID"), nullptr);
    EXPECT_EQ(saved->GetArchive("plain")->GetInt32("id"), 0);
}

TEST_F(RSSReaderTest, AFailedAnswerKeepsTheItemsAndABrokenDocumentKeepsThoseBeforeTheError)
{
    feed = Feed(Item("a", "Kept", "Mon, 02 Mar 2026 10:00:00 GMT"));
    Load(web.Url("/rss"));

    // A well-formed page of an error is no feed.
    status = 500;
    feed = Feed(Item("b", "Error page", "Mon, 02 Mar 2026 10:00:00 GMT"));
    Load("");
    EXPECT_EQ(listener.heard.back(), "failed");
    EXPECT_THAT(Titles(), ElementsAre("Kept"));

    status = HttpResponse::kOk;
    // An empty body fails even with a good status, and the list stays as it was.
    feed = "";
    Load("");
    EXPECT_EQ(listener.heard.back(), "failed");
    EXPECT_THAT(Titles(), ElementsAre("Kept"));

    // Here the list does change although the load is reported as failed: the whole item before the
    // break replaces "Kept", and the cut one is left out.
    feed = "<rss><channel>" + Item("c", "Whole", "Mon, 02 Mar 2026 10:00:00 GMT") + "<item><title>Cut";
    Load("");
    EXPECT_EQ(listener.heard.back(), "failed");
    EXPECT_THAT(Titles(), ElementsAre("Whole"));
}

using FeedStoreTest = Testing::EngineTest;

TEST_F(FeedStoreTest, OldEntriesGiveUpTheirPicturesAndOnlyThose)
{
    const FilePath oldPicture = WriteDocument("pictures/old.png", "png");
    const FilePath keptPicture = WriteDocument("pictures/kept.png", "png");
    const auto archive = MakeRef<KeyedArchive>();
    // With the counter at 100, serial 50 is the oldest that stays and 49 is already old.
    archive->SetInt32("NextID", 100);
    const auto entry = [&](const char* guid, int32 id, const FilePath& picture) {
        KeyedArchive* item = archive->GetOrCreateArchive(guid);
        item->SetInt32("id", id);
        // Without a path the entry gets no "Image" key at all, which is what spares it from
        // pruning in spite of its age.
        if (!picture.IsEmpty())
        {
            item->SetString("Image", picture.GetStringValue());
        }
    };
    entry("kept", 50, keptPicture);
    entry("old", 49, oldPicture);
    entry("old without picture", 49, {});
    ASSERT_TRUE(archive->Save("~doc:/rss.ka"));

    const auto store = MakeRef<FeedStore>();
    EXPECT_EQ(store->GetNextSerial(), 100);
    // Read from disk into a second archive, to show that the pruning was saved and not just done
    // in memory.
    const auto pruned = MakeRef<KeyedArchive>();
    ASSERT_TRUE(pruned->Load("~doc:/rss.ka"));
    EXPECT_TRUE(pruned->IsKeyExists("kept"));
    EXPECT_TRUE(pruned->IsKeyExists("old without picture"));
    EXPECT_FALSE(pruned->IsKeyExists("old"));
    EXPECT_FALSE(FileSystem::IsFile(oldPicture));
    EXPECT_TRUE(FileSystem::IsFile(keptPicture));
}

TEST_F(RSSReaderTest, AStoryReadWhileTheFeedIsToldLeavesEveryoneWithTheCountThatFollows)
{
    // Delegates are told in the order of their addresses: the reading one goes first, then last.
    for (const int reading : {0, 1})
    {
        FirstStoryReader delegates[2];
        // One delegate reads and the other listens; the rounds swap their places, since array
        // elements have rising addresses.
        delegates[reading].reader = reader.Get();
        for (FirstStoryReader& delegate : delegates)
        {
            reader->AddDelegate(&delegate);
        }
        // New guids for each round: a story read in the first would still count as read in the
        // second.
        const std::string round = std::to_string(reading);
        feed = Feed(Item("one" + round, "One", "Mon, 02 Mar 2026 10:00:00 GMT") +
                    Item("two" + round, "Two", "Mon, 02 Mar 2026 09:00:00 GMT"));
        Load(web.Url("/rss"));

        EXPECT_EQ(reader->GetUnreadCount(), 1);
        for (FirstStoryReader& delegate : delegates)
        {
            // The count was 2 when the feed completed. The delegate that did not read must end
            // with 1 as well, whichever was told first.
            EXPECT_EQ(delegate.lastUnread, 1);
            // The reader outlives this array, so the delegates are taken off before the round
            // ends.
            reader->RemoveDelegate(&delegate);
        }
        EXPECT_EQ(listener.heard.back(), "unread 1");
    }
}
