/*
 * Feeds presses, moves and releases to a pointer above a control and collects the tap count
 * carried by each touch-up-inside event, to show that a quick drag does not count as the first
 * half of a double tap.
 */
#include "Engine/Desktop/Input/PointerInput.h"

#include "Engine/UI/UIEvent.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
using PointerInputTest = Testing::UITest;

TEST_F(PointerInputTest, ATapRightAfterAQuickDragIsAFirstTap)
{
    UIControl* card = Add<UIControl>(Rect(0, 0, 400, 200));
    std::vector<int> tapCounts;
    card->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {card, [&](BaseObject*, void*, void* event) {
                                                          tapCounts.push_back(static_cast<UIEvent*>(event)->tapCount);
                                                      }});
    PointerInput pointer;
    const Vector2 start(100, 100);
    pointer.Press(PointerInput::kMouse, start);
    pointer.Move(PointerInput::kMouse, start + Vector2(160, 0));
    pointer.Release(PointerInput::kMouse, start + Vector2(160, 0));
    // The drag ends at x = 260, still within the card's 400, so its release may have recorded a
    // count that is not under test.
    tapCounts.clear();

    // Where the drag began, in the same instant: the first tap of two.
    for (int tap = 0; tap < 2; ++tap)
    {
        pointer.Press(PointerInput::kMouse, start);
        pointer.Move(PointerInput::kMouse, start + Vector2(4, 0));
        pointer.Release(PointerInput::kMouse, start + Vector2(4, 0));
    }
    EXPECT_EQ(tapCounts, (std::vector<int>{1, 2}));
}
} // namespace
