/*
 * Exercises what controls have in common: layout by anchors, hit tests, appearance hooks, updates,
 * inherited colours, cloning, animations and the looks of button states. Tests build small trees
 * on the fixture's screen, act on them and compare the result with values worked out by hand.
 * Witness writes its appearance hooks into a list, which shows the order in which a tree is
 * visited, and runs a replaceable function on update so that a test can change the tree at that
 * moment.
 */
#include "Engine/UI/Controls/UIButton.h"
#include "Tests/Support/UI/UITest.h"

#include <numbers>

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
using UIControlTest = Testing::UITest;
using Anchor = UIControl::Anchor;

class Witness : public UIControl
{
public:
    Witness(std::string name, std::vector<std::string>& calls)
        : calls(calls)
    {
        SetName(std::move(name));
    }

    void WillAppear() override { Record("will appear"); }
    void DidAppear() override { Record("did appear"); }
    void WillDisappear() override { Record("will disappear"); }
    void DidDisappear() override { Record("did disappear"); }
    void Update(float) override { onUpdate(); }

    Function<void()> onUpdate;

private:
    void Record(const std::string& call) { calls.push_back(GetName() + " " + call); }

    std::vector<std::string>& calls;
};

TEST_F(UIControlTest, AnchorsPlaceAndStretchAsTheParentIsResized)
{
    // The parent grows to 400 by 200 and the child starts as 40 by 20. In the first case x is 400
    // - 10 - 40 = 350 and y is 200 - 5 - 20 = 175; in the second x is (400 - 40) / 2 + 10 = 190.
    // Two anchors on one axis stretch: left 10 and right 30 leave 360. With a centre anchor as the
    // second, the far edge lies at the middle, so the width is 200.
    const struct
    {
        std::vector<std::pair<Anchor, float>> anchors;
        Rect expected;
    } cases[] = {
        {{{Anchor::Right, 10}, {Anchor::Bottom, 5}}, {350, 175, 40, 20}},
        {{{Anchor::HCenter, 10}, {Anchor::VCenter, 0}}, {190, 90, 40, 20}},
        {{{Anchor::Left, 10}, {Anchor::Right, 30}, {Anchor::Top, 4}}, {10, 4, 360, 20}},
        {{{Anchor::Left, 0}, {Anchor::HCenter, 0}, {Anchor::VCenter, 0}, {Anchor::Bottom, 0}}, {0, 100, 200, 100}},
    };
    for (const auto& [anchors, expected] : cases)
    {
        UIControl* parent = Add<UIControl>(Rect(0, 0, 100, 100));
        UIControl* child = parent->AddControl(MakeRef<UIControl>(Rect(0, 0, 40, 20)));
        // A pivot away from the corner must not shift the rectangles expected below.
        child->SetPivotPoint({7, 3});
        for (const auto& [anchor, distance] : anchors)
        {
            child->SetAnchor(anchor, distance);
        }
        // Resizing alone has to move the child, as no layout call is made here.
        parent->SetSize({400, 200});
        EXPECT_EQ(child->GetRect(), expected);

        child->SetRect({1, 2, 30, 40});
        // Would put the child back in its old place if SetRect had left the anchor distances as
        // they were.
        child->UpdateLayout();
        EXPECT_EQ(child->GetRect(), Rect(1, 2, 30, 40)) << "the anchors follow SetRect";
    }
}

TEST_F(UIControlTest, HitTestsFollowTheScaleAndAngleOfAncestors)
{
    UIControl* parent = Add<UIControl>(Rect(500, 300, 0, 0));
    parent->SetScale({2, 2});
    parent->SetAngle(std::numbers::pi_v<float> / 2);
    // A point (x, y) in the parent lands at (500 - 2y, 300 + 2x), so x 10 to 60 gives the height
    // and y 0 to 10 the width.
    const UIControl* child = parent->AddControl(MakeRef<UIControl>(Rect(10, 0, 50, 10)));

    // A quarter turn clockwise: it covers x 480..500 and y 320..420.
    EXPECT_TRUE(child->IsPointInside({490, 410}));
    // Lies where the child would be if the scale were applied but not the angle.
    EXPECT_FALSE(child->IsPointInside({550, 310}));
    // Ten to the right of the child: outside by its exact shape, inside once the second argument
    // allows a margin.
    EXPECT_FALSE(child->IsPointInside({510, 410}));
    EXPECT_TRUE(child->IsPointInside({510, 410}, true));
}

TEST_F(UIControlTest, HooksReachEveryDescendantOnceAndInOrder)
{
    std::vector<std::string> calls;
    const auto parent = MakeRef<Witness>("parent", calls);
    // Hidden, yet it gets the same hooks as its parent. None run before the tree is added to the
    // screen.
    parent->AddControl(MakeRef<Witness>("child", calls))->SetVisible(false);
    EXPECT_THAT(calls, IsEmpty());

    screen->AddControl(parent);
    // The parent is on the screen already, so this second call must not repeat the hooks.
    screen->AddControl(parent);
    parent->RemoveFromParent();
    EXPECT_THAT(calls, ElementsAre("parent will appear", "child will appear", "parent did appear", "child did appear",
                                   "parent will disappear", "child will disappear", "parent did disappear",
                                   "child did disappear"));
}

TEST_F(UIControlTest, TheTreeMayBeEmptiedInTheMiddleOfAnUpdate)
{
    std::vector<std::string> calls;
    // Removes both controls while the screen is still going through them; the second must be
    // skipped although its turn was yet to come.
    Add<Witness>("first", calls)->onUpdate = [&] { screen->RemoveAllControls(); };
    Add<Witness>("second", calls)->onUpdate = [] { ADD_FAILURE() << "updated after its removal"; };
    RunFrames();
    EXPECT_THAT(screen->GetChildren(), IsEmpty());
}

TEST_F(UIControlTest, ColourIsInheritedThroughAnyDepthByMode)
{
    using Background = UIControlBackground;
    // The leaf is green with alpha 0.5 and inherits red with alpha 0.25. Multiplying the alpha
    // gives 0.5 * 0.25 = 0.125, replacing it gives 0.25 and keeps the green.
    const std::pair<Background::eColorInheritType, Color> cases[] = {
        {Background::COLOR_IGNORE_PARENT, {0, 1, 0, 0.5f}},
        {Background::COLOR_MULTIPLY_ALPHA_ONLY, {0, 1, 0, 0.125f}},
        {Background::COLOR_REPLACE_ALPHA_ONLY, {0, 1, 0, 0.25f}},
        {Background::COLOR_REPLACE_TO_PARENT, {1, 0, 0, 0.25f}},
    };
    screen->GetBackground()->SetColor({1, 0, 0, 0.25f});
    UIControl* middle = Add<UIControl>();
    // Passes the screen's colour on unchanged, so the leaf gets it from two levels up.
    middle->GetBackground()->SetColorInheritType(Background::COLOR_REPLACE_TO_PARENT);
    Background* leaf = middle->AddControl(MakeRef<UIControl>())->GetBackground();
    leaf->SetColor({0, 1, 0, 0.5f});
    for (const auto& [mode, expected] : cases)
    {
        leaf->SetColorInheritType(mode);
        RunFrames();
        EXPECT_EQ(leaf->GetDrawColor(), expected) << mode;
    }
}

TEST_F(UIControlTest, ACloneIsIndependentAndDoesNotDriveItsPrototype)
{
    LoadLayout("card (Panel): {size: [300, 100], ok (Button): {rawText: Yes, fill: 8}}");
    UIControl* card = Find("card");
    int outside = 0;
    int inside = 0;
    Find("ok")->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, [&] { ++outside; });
    // Bound to the card, unlike the handler above. The copy's button runs the unbound one, but not
    // this one, which would act on the prototype.
    Find("ok")->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {card, [&] { ++inside; }});

    UIButton* copy = screen->AddControl(card->Clone())->FindByName<UIButton>("ok");
    ASSERT_NE(copy, nullptr);
    // Changes the prototype after the copy was made; the copy has to keep "Yes".
    Find<UIButton>("ok")->SetText(L"No");
    Tap(copy);
    EXPECT_EQ(copy->GetText(), L"Yes");
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(inside, 0);
}

TEST_F(UIControlTest, AnimationsOfOneTrackQueueAndInstantStepsWaitTheirTurn)
{
    // Weak, because the queue ends by removing the control and the last check is that it is gone.
    const WeakPtr<UIControl> control = Add<UIControl>();
    control->PositionAnimation({100, 0}, 10 * kFrameSeconds);
    control->PositionAnimation({100, 50}, 10 * kFrameSeconds);
    control->VisibleAnimation(false);
    control->WaitAnimation(1.0f);
    control->RemoveControlAnimation();
    // Put on track 1, so it runs beside the queue instead of after it.
    control->ColorAnimation(Color::Black, 10 * kFrameSeconds, Interpolation::Linear, 1);

    RunFrames(5);
    // Half of the first move, from x 0 to 100 in ten frames. Red has gone from 1 to 0.5 in the
    // same time, and the hiding still waits behind the second move.
    EXPECT_NEAR(control->GetPosition().x, 50, 0.1f);
    EXPECT_NEAR(control->GetBackground()->GetColor().r, 0.5f, 0.01f);
    EXPECT_TRUE(control->GetVisible());
    // Long enough for both moves and the hiding, but not for the wait of a second, so the control
    // still exists.
    Advance(0.5f);
    EXPECT_EQ(control->GetPosition(), Vector2(100, 50));
    EXPECT_FALSE(control->GetVisible());
    Advance(1.0f);
    EXPECT_FALSE(control);
}

TEST_F(UIControlTest, AButtonStateFallsBackOnTheNormalLookPropertyByProperty)
{
    UIButton* button = Add<UIButton>(Rect(0, 0, 100, 50));
    button->SetStateText(UIControl::STATE_SELECTED, L"On");
    button->SetStateColor(UIControl::STATE_DISABLED, Color::Black);
    // Set after the selected text, which it must not overwrite.
    button->SetStateText(UIControl::STATE_NORMAL, L"Off");
    button->SetStateFrame(UIControl::STATE_NORMAL, 3);

    button->SetSelected(true);
    EXPECT_EQ(button->GetText(), L"On");
    // Disabled now outranks selected. It has a colour of its own but no text or frame, and these
    // come from the normal state, not from the selected one.
    button->SetDisabled(true);
    EXPECT_EQ(button->GetText(), L"Off");
    EXPECT_EQ(button->GetCurrentBackground()->GetColor(), Color::Black);
    EXPECT_EQ(button->GetCurrentBackground()->GetFrame(), 3);
}
} // namespace
