#include "Engine/UI/Controls/UIWebView.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
using WebViewTest = Testing::UITest;

struct Links final : IUIWebViewDelegate
{
    eAction URLChanged(UIWebView*, const std::string& address, bool tappedByUser) override
    {
        followed.push_back(address + (tappedByUser ? " tapped" : ""));
        return PROCESS_IN_SYSTEM_BROWSER;
    }
    void PageLoaded(UIWebView*) override { ++loaded; }
    void SwipeGesture(bool left) override { swipes.push_back(left); }

    std::vector<std::string> followed;
    int loaded = 0;
    std::vector<bool> swipes;
};
} // namespace

TEST_F(WebViewTest, ALocalPageIsLaidOutToTheViewsWidthAndScrolledByDragging)
{
    std::string html = "<html><body><h1>Notices</h1><ul><li>one</li><li>two</li></ul>";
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
    Drag({200, 50}, {200, 280}, 0.2f, 0.1f);
    Drag({200, 50}, {200, 280}, 0.2f, 0.1f);
    EXPECT_EQ(view->GetScrollPosition(), 0) << "no further than the start";
}

TEST_F(WebViewTest, OnlyWebAddressesAreOpenedAndTheDelegateMaySendThemToTheBrowser)
{
    std::vector<std::string> browsed;
    UIWebView::SetSystemBrowser([&browsed](const std::string& address) {
        browsed.push_back(address);
        return true;
    });
    auto* view = Add<UIWebView>(Rect(0, 0, 400, 300));
    Links links;
    view->SetDelegate(&links);

    for (const char* address : {"file:///etc/passwd", "~res:/license.htm", "ftp://tarvo.test/", ""})
    {
        EXPECT_FALSE(view->OpenURL(address)) << address;
    }
    EXPECT_TRUE(links.followed.empty());
    log.Clear();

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
    Drag({300, 150}, {100, 150});
    Drag({100, 150}, {300, 150});
    EXPECT_EQ(links.swipes, (std::vector<bool>{true, false}));
}
