/*
 * Opens pages in a web view from files, from strings and from a small web server run by the test,
 * and checks the layout, the pictures, the scrolling and the calls to the delegate. Site answers
 * on its own thread with given contents and records the requested paths, so tests that use it pump
 * until the page is reported as loaded. The two delegates differ in one point that decides the
 * path of an address: Links sends it to the system browser, while Loads leaves the default, with
 * which the view loads the page itself.
 */
#include "Engine/UI/Controls/UIWebView.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Render/Image.h"
#include "Tests/Support/PumpUntil.h"
#include "Tests/Support/UI/UITest.h"

#include <httplib.h>

#include <mutex>
#include <thread>

using namespace Pelma;

namespace
{
class WebViewTest : public Testing::UITest
{
protected:
    /// A PNG file of that size.
    std::string Picture(int width, int height) const
    {
        const RefPtr<Image> image = Image::Create(width, height);
        const FilePath file = GetScratchFolder() + "picture.png";
        EXPECT_TRUE(image->Save(file));
        // Reads the file back before returning, so the next call may overwrite the same name. An
        // unreadable file gives an empty string.
        return FileSystem::ReadFile(file).value_or("");
    }
};

/// Serves the given files, and remembers what was asked for.
class Site
{
public:
    explicit Site(std::map<std::string, std::string> files)
    {
        // The handler owns the files, so they last as long as the server. It runs outside the
        // test's thread and never changes them, which is why the lookup takes no lock.
        server.Get(".*",
                   [this, files = std::move(files)](const httplib::Request& request, httplib::Response& response) {
                       {
                           // Guards just the list, which Asked reads from the test's thread; the
                           // inner block frees the lock before the answer is put together.
                           const std::lock_guard lock(mutex);
                           asked.push_back(request.path);
                       }
                       const auto found = files.find(request.path);
                       if (found == files.end())
                       {
                           response.status = 404;
                           return;
                       }
                       response.set_content(found->second, found->first.ends_with(".html") ? "text/html" : "image/png");
                   });
        // Binds before the thread starts, so the free port that was picked is known and can go
        // into the address.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without the wait a test could ask for a page, or the destructor stop the server, before
        // it listens.
        EXPECT_TRUE(Testing::PumpUntil([this] { return server.is_running(); }));
    }

    ~Site()
    {
        // Ends the blocking listen call; joining first would wait forever.
        server.stop();
        thread.join();
    }

    std::vector<std::string> Asked()
    {
        const std::lock_guard lock(mutex);
        return asked;
    }

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> asked;
};

struct Links final : IUIWebViewDelegate
{
    eAction URLChanged(UIWebView*, const std::string& address, bool tappedByUser) override
    {
        // Adds " tapped" for a link the user touched, so a test can tell it from an address opened
        // by code.
        followed.push_back(address + (tappedByUser ? " tapped" : ""));
        return PROCESS_IN_SYSTEM_BROWSER;
    }
    void PageLoaded(UIWebView*) override { ++loaded; }
    void SwipeGesture(bool left) override { swipes.push_back(left); }

    std::vector<std::string> followed;
    int loaded = 0;
    std::vector<bool> swipes;
};

struct Loads final : IUIWebViewDelegate
{
    void PageLoaded(UIWebView*) override { ++loaded; }
    int loaded = 0;
};
} // namespace

TEST_F(WebViewTest, ALocalPageIsLaidOutToTheViewsWidthAndScrolledByDragging)
{
    std::string html = "<html><body><h1>Notices</h1><ul><li>one</li><li>two</li></ul>";
    // Sixty paragraphs make the page higher than the view's 300, so that there is something to
    // scroll.
    for (int line = 0; line < 60; ++line)
    {
        html += "<p>A line of the notices that goes on.</p>";
    }
    html += "<p><a href=\"https://tarvo.test/terms\">Terms</a></p></body></html>";
    const FilePath page = WriteResource("notices.htm", html);

    auto* view = Add<UIWebView>(Rect(0, 0, 400, 300));
    Links links;
    view->SetDelegate(&links);
    view->SetVisible(false);
    ASSERT_TRUE(view->OpenFile(page));
    EXPECT_EQ(links.loaded, 1) << "told while the view is hidden";
    EXPECT_THAT(view->GetPlainText(), testing::HasSubstr("Notices"));
    EXPECT_THAT(view->GetPlainText(), testing::HasSubstr("two"));
    EXPECT_GT(view->GetContentHeight(), 300);
    EXPECT_FALSE(view->OpenFile("~res:/no_such_page.htm"));
    log.Clear();

    view->SetVisible(true);
    RunFrames();
    Drag({200, 250}, {200, 50});
    EXPECT_GT(view->GetScrollPosition(), 100);
    // Two drags of 230 each bring back more than the first drag scrolled, so the position must
    // stop at the start.
    Drag({200, 50}, {200, 280}, 0.2f, 0.1f);
    Drag({200, 50}, {200, 280}, 0.2f, 0.1f);
    EXPECT_EQ(view->GetScrollPosition(), 0) << "no further than the start";
}

TEST_F(WebViewTest, AWebPageComesWithItsPicturesAndIsLaidOutAroundThem)
{
    const std::string text = "<p>Before</p><p>After</p>";
    // The page mixes ways to write a picture: tags in capitals, single, double or no quotes, an
    // escaped "&amp;", a path from the root and a repeated address. One picture has unreadable
    // contents, one isn't served, and two point at local files.
    Site site({{"/news/en/story.html",
                "<p>Before</p><IMG alt='a tank' SRC='tank.png?v=2&amp;w=1'><img src=\"/images/map.png\"/>"
                "<img src=broken.png><img src=missing.png><img src='file:///etc/hosts'><img src='~doc:/x.png'>"
                "<img src='tank.png?v=2&amp;w=1'><p>After</p>"},
               {"/news/en/tank.png", Picture(40, 30)},
               {"/images/map.png", Picture(20, 120)},
               {"/news/en/broken.png", "not a picture"}});
    auto* view = Add<UIWebView>(Rect(0, 0, 400, 300));
    Loads links;
    view->SetDelegate(&links);
    // Gives the height of the same text without pictures to compare with, and accounts for the
    // first of the two loads awaited below.
    view->LoadHtml(text);
    const float textHeight = view->GetContentHeight();

    ASSERT_TRUE(view->OpenURL(site.address + "/news/en/story.html?width=400"));
    ASSERT_TRUE(Testing::PumpUntil([&] { return links.loaded == 2; }));
    // Relative addresses start from the page's folder without the page's own query, and "&amp;"
    // has become "&". The unreadable picture was requested but is left out here.
    EXPECT_EQ(view->GetPictures(),
              (std::map<std::string, Vector2>{{site.address + "/images/map.png", {20, 120}},
                                              {site.address + "/news/en/tank.png?v=2&w=1", {40, 30}}}));
    // Already there when the page is laid out: the tall picture pushes the text below it down.
    EXPECT_GE(view->GetContentHeight(), textHeight + 120);
    EXPECT_THAT(view->GetPlainText(), testing::HasSubstr("After"));
    // Each web picture once; nothing of the machine's own.
    EXPECT_THAT(site.Asked(),
                testing::UnorderedElementsAre("/news/en/story.html", "/news/en/tank.png", "/images/map.png",
                                              "/news/en/broken.png", "/news/en/missing.png"));
}

TEST_F(WebViewTest, ALocalPageShowsThePicturesInItsOwnFolderOnly)
{
    // Lies outside the page's folder. The page asks for it by climbing up and by a path from the
    // root, and gets it neither way; the picture in the subfolder does count as its own.
    WriteResource("secret.png", Picture(10, 10));
    WriteResource("notices/seal.png", Picture(64, 48));
    WriteResource("notices/parts/gear.png", Picture(16, 16));
    const FilePath page =
        WriteResource("notices/notices.htm", "<p>Notices</p><img src='seal.png'><img src='parts/gear.png'>"
                                             "<img src='../secret.png'><img src='/secret.png'>"
                                             "<img src='https://tarvo.test/x.png'><img src='none.png'>");
    auto* view = Add<UIWebView>(Rect(0, 0, 400, 300));
    // Measures the text alone, which the page with its pictures must exceed by at least the 48 of
    // the taller one.
    view->LoadHtml("<p>Notices</p>", page.GetStringValue());
    const float textHeight = view->GetContentHeight();
    ASSERT_TRUE(view->OpenFile(page));
    EXPECT_EQ(view->GetPictures(), (std::map<std::string, Vector2>{{"~res:/notices/parts/gear.png", {16, 16}},
                                                                   {"~res:/notices/seal.png", {64, 48}}}));
    EXPECT_GE(view->GetContentHeight(), textHeight + 48);
    RunFrames(); // and drawn
}

TEST_F(WebViewTest, OnlyWebAddressesAreOpenedAndTheDelegateMaySendThemToTheBrowser)
{
    std::vector<std::string> browsed;
    // Set for the whole class and not for one view. It refers to a local list, so it has to be
    // taken out again before the test ends.
    UIWebView::SetSystemBrowser([&browsed](const std::string& address) {
        browsed.push_back(address);
        return true;
    });
    auto* view = Add<UIWebView>(Rect(0, 0, 400, 300));
    Links links;
    view->SetDelegate(&links);

    // Refused before the delegate is asked, which is why nothing is recorded as followed.
    for (const char* address : {"file:///etc/passwd", "~res:/license.htm", "ftp://tarvo.test/", ""})
    {
        EXPECT_FALSE(view->OpenURL(address)) << address;
    }
    EXPECT_TRUE(links.followed.empty());
    log.Clear();

    // Succeeds although the view loads nothing: the delegate's answer passes the address on, and
    // the view's own address stays empty.
    EXPECT_TRUE(view->OpenURL("https://tarvo.test/news?width=400"));
    EXPECT_EQ(links.followed, std::vector<std::string>{"https://tarvo.test/news?width=400"});
    EXPECT_EQ(browsed, std::vector<std::string>{"https://tarvo.test/news?width=400"});
    EXPECT_EQ(links.loaded, 0);
    EXPECT_TRUE(view->GetAddress().empty());
    UIWebView::SetSystemBrowser({});
}

TEST_F(WebViewTest, ASidewaysDragIsASwipeOnlyWhereSwipesAreOn)
{
    auto* view = Add<UIWebView>(Rect(0, 0, 400, 300));
    Links links;
    view->SetDelegate(&links);
    view->LoadHtml("<p>A page</p>");
    RunFrames();
    Drag({300, 150}, {100, 150});
    EXPECT_TRUE(links.swipes.empty());

    view->SetSwipeGesturesEnabled(true);
    // A drag to the left is reported as true, the one back to the right as false.
    Drag({300, 150}, {100, 150});
    Drag({100, 150}, {300, 150});
    EXPECT_EQ(links.swipes, (std::vector<bool>{true, false}));
}
