#include "Classes/UICommon/Scrolling/UIParallaxSelector.h"
#include "Engine/Application/Input/InputSystem.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
/// Three pages of 100 in a selector at (200, 100), pulled at most 50 beyond either end.
class PageSwipe : public Testing::UITest, public UIParallaxSelector::Listener
{
protected:
    static constexpr float kPageSize = 100;
    static constexpr float kTop = 150;

    PageSwipe()
    {
        selector = Add<UIParallaxSelector>(Rect(200, 100, kPageSize, 100));
        RefPtr<UIControl> pages = MakeRef<UIControl>(Rect(0, 0, 0, 100));
        pages->SetName("pages");
        for (int index = 0; index < 3; ++index)
        {
            pages->AddControl(MakeRef<UIControl>());
        }
        selector->AddControl(pages);
        selector->InitParallax({1}, "pages", this);
        selector->SetLimits(50);
    }

    void OnParallaxPageChanged(int page) override { changes.push_back(page); }

    /// A finger event of its own, without the frame that the fixture runs after one.
    static void Send(UIEvent::ePhase phase, float x) { InputSystem::Instance()->SendTouch(phase, 1, {x, kTop}); }

    float Offset() const { return selector->GetPageModel().GetOffset(); }
    int Page() const { return selector->GetPageModel().GetPage(); }

    /// The offsets of the next frames, until the model holds still on a page or gives up after four seconds.
    std::vector<float> Settle()
    {
        std::vector<float> offsets;
        for (int frame = 0; frame < 250; ++frame)
        {
            RunFrames();
            offsets.push_back(Offset());
            if (offsets.size() > 1 && offsets.back() == offsets[offsets.size() - 2] &&
                Offset() == kPageSize * static_cast<float>(Page()))
            {
                break;
            }
        }
        return offsets;
    }

    UIParallaxSelector* selector = nullptr;
    std::vector<int> changes;
};
} // namespace

// Only the last tenth of a second of a drag counts for its velocity. When all of that fell into one frame the drag
// has no velocity to speak of, and the model must not read one into it.
TEST_F(PageSwipe, AReleaseAfterARestDecidesByHowTheLastMovesWereSpread)
{
    struct Case
    {
        const char* name;
        bool frameBetweenMoves;
        int page;
    };
    for (const auto& [name, frameBetweenMoves, expectedPage] :
         {Case{"both moves in one frame", false, 0}, Case{"a frame between the moves", true, 1}})
    {
        SCOPED_TRACE(name);
        selector->ScrollToPage(0);
        Settle();
        changes.clear();

        Send(UIEvent::PHASE_BEGAN, 280);
        Advance(0.2f);
        Send(UIEvent::PHASE_DRAG, 260);
        if (frameBetweenMoves)
        {
            RunFrames();
        }
        Send(UIEvent::PHASE_DRAG, 220);
        ASSERT_FLOAT_EQ(Offset(), 60);
        Send(UIEvent::PHASE_ENDED, 220);

        EXPECT_EQ(Page(), expectedPage);
        const std::vector<float> offsets = Settle();
        EXPECT_FLOAT_EQ(offsets.back(), kPageSize * static_cast<float>(expectedPage));
        EXPECT_EQ(Page(), expectedPage);
        EXPECT_EQ(changes, expectedPage == 0 ? std::vector<int>{} : std::vector<int>{1});
    }
}

TEST_F(PageSwipe, AReleaseBeyondAnEndSpringsBackToTheStartOfTheSamePage)
{
    struct Case
    {
        const char* name;
        int page;
        float shift; ///< How far the finger moves to the right.
        float offset;
    };
    for (const auto& [name, startPage, shift, releasedAt] : {Case{"past the first page from the second", 1, 130, -30},
                                                             Case{"past the last page from the second", 1, -130, 230},
                                                             Case{"past the first page from the first", 0, 30, -30}})
    {
        SCOPED_TRACE(name);
        selector->ScrollToPage(startPage);
        Settle();
        changes.clear();

        Send(UIEvent::PHASE_BEGAN, 250);
        Send(UIEvent::PHASE_DRAG, 250 + shift);
        ASSERT_FLOAT_EQ(Offset(), releasedAt);
        Send(UIEvent::PHASE_ENDED, 250 + shift);

        const float start = kPageSize * static_cast<float>(startPage);
        const std::vector<float> offsets = Settle();
        EXPECT_FLOAT_EQ(offsets.back(), start);
        EXPECT_EQ(Page(), startPage);
        EXPECT_THAT(changes, IsEmpty());
        // It moves towards the page start and never beyond it.
        float previous = releasedAt;
        for (const float offset : offsets)
        {
            EXPECT_LE(std::abs(start - offset), std::abs(start - previous));
            EXPECT_GE((offset - start) * (releasedAt - start), 0);
            previous = offset;
        }
    }
}
