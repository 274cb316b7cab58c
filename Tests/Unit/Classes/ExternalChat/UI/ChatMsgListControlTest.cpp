#include "Classes/ExternalChat/UI/ChatMsgListControl.h"
#include "Classes/ExternalChat/UI/ChatMsgListControlDelegate.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Tests/Support/UI/UITest.h"

#include <map>

using namespace Pelma;
using testing::ElementsAre;
using testing::Pair;

namespace
{
/// Messages 40 high, in a list of 300 x 200 at the top left of the screen. Each message is a button whose tag is
/// its index.
class ChatMsgListControlTest : public Testing::UITest, public ChatMsgListControlDelegate
{
protected:
    ChatMsgListControlTest()
    {
        list->SetRect(Rect(0, 0, 300, 200));
        screen->AddControl(list.Get());
    }

    int GetItemsCount() override { return count; }
    float GetItemHeightForIndex(int index) override { return index < 0 ? 0 : kHeight; }
    float GetMinimumItemControlHeight() override { return kHeight; }
    float GetTotalItemsHeight() override { return kHeight * static_cast<float>(count); }

    RefPtr<UIControl> GetItemControlForIndex(int index, UIControl* reused) override
    {
        RefPtr<UIControl> control(reused);
        if (!control)
        {
            ++made;
            auto button = MakeRef<UIButton>(Rect(0, 0, 300, kHeight));
            button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &ChatMsgListControlTest::OnTapped});
            control = button;
        }
        control->SetTag(index);
        return control;
    }

    void OnTapped(BaseObject* caller, void*, void*) { taps.push_back(static_cast<UIControl*>(caller)->GetTag()); }

    /// Item index to its top edge in the list, for the controls placed now.
    std::map<int, float> Placed()
    {
        std::map<int, float> placed;
        for (const auto& [index, control] : list->GetPage().GetShown())
        {
            EXPECT_EQ(control->GetParent(), list->GetContainer());
            placed[index] = control->GetPosition().y;
        }
        return placed;
    }

    static constexpr float kHeight = 40;
    int count = 0;
    int made = 0;
    std::vector<int> taps;
    RefPtr<ChatMsgListControl> list = MakeRef<ChatMsgListControl>(this);
};

TEST_F(ChatMsgListControlTest, WithNoItemsNothingIsAskedFor)
{
    RunFrames(3);
    EXPECT_TRUE(list->GetContainer()->GetChildren().empty());
    EXPECT_EQ(made, 0);
}

TEST_F(ChatMsgListControlTest, AShortListStartsWithTheNewestAtTheTopEdge)
{
    count = 3;
    RunFrames();
    EXPECT_THAT(Placed(), ElementsAre(Pair(0, 80), Pair(1, 40), Pair(2, 0)));
}

TEST_F(ChatMsgListControlTest, OnlyTheItemsInViewAndTheMarginsExistAndTheirControlsAreReused)
{
    count = 1000;
    RunFrames();
    // Five fill the view exactly; the sixth reaches past its bottom edge, and two more follow it.
    EXPECT_EQ(Placed().size(), 8u);
    EXPECT_EQ(Placed().rbegin()->first, 999);
    EXPECT_EQ(Placed().begin()->first, 992);

    Drag({150, 150}, {150, 30}, 0.3f, 0.3f);
    RunFrames(10);
    const float offset = list->GetScrollOffset();
    ASSERT_GT(offset, 100);
    // Three newer items are placed above the top edge; at most the view and both margins exist.
    const auto placed = Placed();
    EXPECT_LE(placed.size(), 5u + 1u + 3u + 2u);
    EXPECT_LT(placed.rbegin()->second, 0);
    EXPECT_EQ(list->GetContainer()->GetChildren().size(), placed.size());
    EXPECT_LE(made, 12);

    list->ShowLastItem();
    RunFrames();
    EXPECT_EQ(list->GetScrollOffset(), 0);
    EXPECT_EQ(Placed().rbegin()->second, 0);
}

TEST_F(ChatMsgListControlTest, ANewMessageEntersAtTheTopOnlyWhileTheNewestIsShown)
{
    count = 20;
    RunFrames();
    ++count;
    list->AddNew();
    RunFrames();
    EXPECT_EQ(Placed().at(20), 0);
    EXPECT_EQ(Placed().at(19), 40);

    Drag({150, 150}, {150, 50}, 0.3f, 0.3f);
    RunFrames(30);
    const auto before = Placed();
    const int oldest = before.begin()->first;
    ASSERT_GT(list->GetScrollOffset(), 0);
    ++count;
    list->AddNew();
    RunFrames();
    EXPECT_EQ(Placed().at(oldest), before.at(oldest));
}

TEST_F(ChatMsgListControlTest, ASmallMovementIsATapOnTheMessageAndALargerOneScrolls)
{
    count = 30;
    RunFrames();
    Press({150, 20});
    Move({150, 30});
    Release({150, 30});
    RunFrames();
    EXPECT_THAT(taps, ElementsAre(29));
    EXPECT_EQ(list->GetScrollOffset(), 0);

    Press({150, 100});
    Move({150, 90});
    Move({150, 70});
    Move({150, 40});
    Release({150, 40});
    RunFrames(3);
    EXPECT_THAT(taps, ElementsAre(29));
    EXPECT_GT(list->GetScrollOffset(), 0);
}

TEST_F(ChatMsgListControlTest, TheScrollBarMovesTheContentByTheDistanceItGives)
{
    count = 30;
    RunFrames();
    list->OnViewPositionChanged(nullptr, 120);
    RunFrames();
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 120);
    EXPECT_FLOAT_EQ(list->ViewPosition(nullptr), -120);
    // Item 26 has three newer ones, 120 high, above it: it now sits at the top edge.
    EXPECT_FLOAT_EQ(Placed().at(26), 0);
}
} // namespace
