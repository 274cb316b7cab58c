/*
 * Checks how the page control keeps its current page through adding and removing, and how drags,
 * flicks and cancelled touches turn or settle it. The fixture starts with pages a, b and c, each
 * 400 wide, and Page makes a named page once and returns the same one afterwards. Shown sums up
 * the state in one string: the pages attached, with "(moved)" for those not at rest, followed by
 * the bullets.
 */
#include "Classes/Hangar/Params/UIPageControl.h"

#include "Engine/UI/Controls/UIScrollView.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class UIPageControlTest : public Testing::UITest
{
protected:
    UIPageControlTest()
    {
        for (const char* name : {"a", "b", "c"})
        {
            pages->AddPage(Page(name));
        }
    }

    UIControl* Page(const std::string& name)
    {
        // The map holds its own reference, so a page taken out of the control stays alive and can
        // still be named.
        RefPtr<UIControl>& page = made[name];
        if (!page)
        {
            page = MakeRef<UIScrollView>();
            page->SetName(name);
        }
        return page.Get();
    }

    /// The pages that are attached, and the bullets with the current one as "*".
    std::string Shown() const
    {
        std::string shown;
        for (const RefPtr<UIControl>& page : Find("pageContainer")->GetChildren())
        {
            shown += page->GetName() + (page->GetPosition() == Vector2() ? " " : " (moved) ");
        }
        for (const RefPtr<UIControl>& bullet : Find("bullets")->GetChildren())
        {
            shown += bullet->GetBackground()->GetFrame() == 0 ? '*' : '.';
        }
        return shown;
    }

    UIPageControl* pages = Add<UIPageControl>(Rect(300, 0, 400, 300));
    std::map<std::string, RefPtr<UIControl>> made;
};
} // namespace

TEST_F(UIPageControlTest, ThePageInViewStaysWhileOthersComeAndGo)
{
    EXPECT_EQ(Find("bullets")->GetSize().x, 45);
    // Putting a page in front moves the current index from 0 to 1, so that a stays in view. Adding
    // b a second time makes no further bullet.
    pages->AddPage(0, Page("first"));
    pages->AddPage(Page("b"));
    EXPECT_EQ(Shown(), "a .*..");

    pages->RemovePage(Page("first"));
    EXPECT_EQ(Shown(), "a *..");
    pages->RemovePage(Page("a"));
    EXPECT_EQ(Shown(), "b *.");
    // An index past the end means the last page, here c. Removing c then has to fall back to b.
    pages->SetCurrentPage(99);
    pages->RemovePage(Page("c"));
    EXPECT_EQ(Shown(), "b *");

    pages->RemovePage(Page("b"));
    // A drag with no pages left must do nothing.
    Drag({600, 100}, {320, 100});
    EXPECT_EQ(pages->GetCurrentPage(), nullptr);
    EXPECT_EQ(Shown(), "");
}

TEST_F(UIPageControlTest, APageTurnsPastHalfItsWidthOrOnAFlick)
{
    const struct
    {
        // Half a page is 200, so a slow drag of 210 turns and one of 190 does not. A flick turns
        // at 80 but not at 9, and at the first and last page there is nowhere further to go.
        int start;
        float by;
        bool flick;
        const char* shown;
    } cases[] = {{1, -210, false, "c ..*"}, {1, -190, false, "b .*."}, {1, 210, false, "a *.."},
                 {1, -80, true, "c ..*"},   {1, 80, true, "a *.."},    {1, 9, true, "b .*."},
                 {0, 300, true, "a *.."},   {2, -300, true, "c ..*"}};
    for (const auto& [start, by, flick, shown] : cases)
    {
        pages->SetCurrentPage(start);
        Drag({500, 100}, {500 + by, 100}, 0.1f, flick ? 0 : 0.3f);
        // Gives the pages time to come to rest; until then Shown would report them as moved.
        Advance(1);
        EXPECT_EQ(Shown(), shown) << start << " by " << by;
    }
}

TEST_F(UIPageControlTest, TheEndsResistAndACancelledDragSnapsBack)
{
    Press({400, 100});
    Move({420, 100});
    Move({620, 100});
    // The first 20 count in full, and the 200 that follow are cut to a twentieth because no page
    // lies before a: 20 + 10 = 30.
    EXPECT_EQ(Page("a")->GetPosition().x, 20 + 200 / 20);

    UIControlSystem::Instance()->CancelAllInputs();
    RunFrames();
    EXPECT_EQ(Shown(), "a *..");
}

TEST_F(UIPageControlTest, ATallPageScrollsWithoutTurning)
{
    auto* page = static_cast<UIScrollView*>(Page("a"));
    page->AddControl(MakeRef<UIControl>(Rect(0, 0, 400, 900)));
    page->RecalculateContentSize();

    // Moves 200 up and only 40 sideways, so the drag belongs to the scrolling page and the page
    // control must stay where it is.
    Drag({500, 250}, {460, 50}, 0.2f, 0.3f);
    EXPECT_LT(page->GetVerticalScrollPosition(), -150);
    EXPECT_EQ(Shown(), "a *..");
}

TEST_F(UIPageControlTest, AnyTouchThatEndsWhileThePagesSettlePutsThemAtRest)
{
    for (const int finger : {1, 2})
    {
        pages->SetCurrentPage(0);
        // 250 is more than half of 400, so the control turns to b, but no time is given to settle.
        Drag({600, 100}, {350, 100}, 0.1f, 0.3f);
        ASSERT_NE(Shown(), "b .*.") << "still settling";
        // Finger 2 is not the one that dragged, and its touch must end the settling just the same.
        Press({500, 100}, finger);
        Release({500, 100}, finger);
        EXPECT_EQ(Shown(), "b .*.") << "finger " << finger;
    }
}

TEST_F(UIPageControlTest, AFlickBackAgainstThePullLeavesOnlyTheNewNeighboursInView)
{
    // With a pull of 80 the finger goes from 500 to 580 and back to 520. Page b is still 20 to the
    // right, where a is in view, yet the quick move left must turn to c.
    const struct
    {
        float pull;
        const char* gone;
        const char* turnedTo;
    } cases[] = {{80, "a", "c"}, {-80, "c", "a"}};
    for (const auto& [pull, gone, turnedTo] : cases)
    {
        pages->SetCurrentPage(1);
        const float direction = pull > 0 ? 1.0f : -1.0f;
        Press({500, 100});
        for (int step = 1; step <= 4; ++step)
        {
            Move({500 + pull * static_cast<float>(step) / 4, 100});
        }
        // Long enough for the pull to drop out of the speed measurement.
        Advance(0.2f);
        for (int step = 1; step <= 3; ++step)
        {
            Move({500 + pull - direction * 20 * static_cast<float>(step), 100});
        }
        ASSERT_GT(Page("b")->GetPosition().x * direction, 0) << "still on the side it was pulled to";
        Release({500 + pull - direction * 60, 100});
        // A few frames are enough to start the turn but not to finish it, which is when a
        // neighbour from the wrong side could still be attached.
        RunFrames(3);

        ASSERT_EQ(pages->GetCurrentPage(), Page(turnedTo)) << "pull " << pull;
        ASSERT_NE(Page(turnedTo)->GetPosition().x, 0) << "still settling";
        EXPECT_EQ(Shown().find(gone), std::string::npos) << Shown();
        Advance(1);
        EXPECT_EQ(Page(turnedTo)->GetPosition().x, 0);
    }
}
