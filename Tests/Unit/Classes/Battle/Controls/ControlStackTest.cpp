#include "Classes/Battle/Controls/ControlStack.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class Stack : public Testing::UITest
{
protected:
    Stack() { stack.basePoint = {10, 500}; }

    /// Kept alive here too, so that a removed one can be looked at.
    UIControl* Panel(float height) { return kept.emplace_back(Add<UIControl>(Rect(0, 0, 100, height))).Get(); }

    MapsList maps;
    GameOptions options;
    ControlStack stack;
    std::vector<RefPtr<UIControl>> kept;
};

TEST_F(Stack, ControlsAddedBelowPushTheOthersUpByTheirHeights)
{
    UIControl* first = Panel(30);
    UIControl* second = Panel(20);
    UIControl* third = Panel(10);
    for (UIControl* each : {first, second, third})
    {
        stack.AddControlToBottom(each, false);
    }
    EXPECT_EQ(third->GetPosition(), Vector2(10, 500));
    EXPECT_EQ(second->GetPosition(), Vector2(10, 490));
    EXPECT_EQ(first->GetPosition(), Vector2(10, 470));

    // Inserted after the bottom one, it takes the base and lifts the column.
    UIControl* fourth = Panel(5);
    stack.InsertControlAfter(fourth, third, false);
    EXPECT_EQ(fourth->GetPosition(), Vector2(10, 500));
    EXPECT_EQ(third->GetPosition(), Vector2(10, 495));
    EXPECT_EQ(first->GetPosition(), Vector2(10, 465));

    stack.RemoveControl(fourth, false);
    EXPECT_EQ(third->GetPosition(), Vector2(10, 500));
    EXPECT_EQ(first->GetPosition(), Vector2(10, 470));
    EXPECT_EQ(fourth->GetParent(), nullptr);

    stack.RemoveControl(first, false); // the top one: nothing else moves
    EXPECT_EQ(second->GetPosition(), Vector2(10, 490));
    stack.RemoveControl(first, false);
    EXPECT_EQ(stack.GetCount(), 2u);
}

TEST_F(Stack, AnAnimatedRemovalDetachesTheControlOnlyWhenItsFadeEnds)
{
    UIControl* top = Panel(30);
    UIControl* bottom = Panel(20);
    stack.AddControlToBottom(top, true);
    stack.AddControlToBottom(bottom, true);
    Advance(0.35f);
    EXPECT_EQ(top->GetPosition(), Vector2(10, 480));
    EXPECT_FLOAT_EQ(bottom->GetBackground()->GetColor().a, 1);

    stack.RemoveControl(bottom, true);
    Advance(0.2f);
    EXPECT_EQ(bottom->GetParent(), screen.Get()) << "still fading";
    Advance(0.15f);
    EXPECT_EQ(bottom->GetParent(), nullptr);
    EXPECT_EQ(top->GetPosition(), Vector2(10, 500));
    EXPECT_EQ(stack.GetCount(), 1u);
}

TEST_F(Stack, AControlBackBeforeItsFadeEndedStaysAndARemovalMidFadeMovesOnlyTheRest)
{
    UIControl* top = Panel(30);
    UIControl* middle = Panel(20);
    UIControl* bottom = Panel(10);
    for (UIControl* each : {top, middle, bottom})
    {
        stack.AddControlToBottom(each, false);
    }
    stack.RemoveControl(bottom, true);
    Advance(0.1f);
    stack.RemoveControl(middle, true); // the fading one is no longer in the column
    Advance(0.35f);
    EXPECT_EQ(top->GetPosition(), Vector2(10, 500));
    EXPECT_EQ(bottom->GetParent(), nullptr);
    EXPECT_EQ(middle->GetParent(), nullptr);

    // Shown again while it still fades out, as a panel that comes back at once: the old fade must not take it away.
    screen->AddControl(middle);
    stack.AddControlToBottom(middle, true);
    stack.RemoveControl(middle, true);
    Advance(0.1f);
    stack.AddControlToBottom(middle, true);
    Advance(0.5f);
    EXPECT_EQ(middle->GetParent(), screen.Get());
    EXPECT_EQ(middle->GetPosition(), Vector2(10, 500));
    EXPECT_FLOAT_EQ(middle->GetBackground()->GetColor().a, 1);
    EXPECT_EQ(top->GetPosition(), Vector2(10, 480));
}
} // namespace
