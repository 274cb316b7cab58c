/*
 * Sends touches to two pads that lie side by side and checks which events each one gets and in
 * what order. A pad records its presses, releases and cancelled touches in a list shared through
 * the fixture, and Take returns that list and empties it. The tests cover controls that vanish
 * under a finger, several fingers at once, touches handed over to another control, and hooks,
 * clipping and popups that keep touches from a pad.
 */
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Screens/UIPopup.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
/// Records its touch events as "<name> <event>".
class Pad : public UIButton
{
public:
    Pad(const Rect& rect, std::string name, std::vector<std::string>& events)
        : UIButton(rect)
        , events(events)
    {
        SetName(std::move(name));
        AddEvent(EVENT_TOUCH_DOWN, [this] { Record("down"); });
        AddEvent(EVENT_TOUCH_UP_INSIDE, [this] { Record("inside"); });
        AddEvent(EVENT_TOUCH_UP_OUTSIDE, [this] { Record("outside"); });
    }

    void InputCancelled(UIEvent*) override { Record("cancelled"); }

private:
    void Record(const std::string& event) { events.push_back(GetName() + " " + event); }

    std::vector<std::string>& events;
};

class TouchTest : public Testing::UITest
{
protected:
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Declared before the pads, because they are constructed with a reference to it.
    std::vector<std::string> events;
    Pad* left = Add<Pad>(Rect(0, 0, 100, 100), "left", events);
    Pad* right = Add<Pad>(Rect(200, 0, 100, 100), "right", events);
    const Vector2 onLeft{50, 50};
    const Vector2 onRight{250, 50};
    UIControlSystem& system = *UIControlSystem::Instance();
};

TEST_F(TouchTest, AFingerLiftedWithinTheMarginCountsAsInside)
{
    // A release has to bring back the selected state, not the normal one.
    left->SetSelected(true);
    // The pad ends at x 100: lifting the finger 14 beyond it still counts as inside, 16 beyond
    // does not.
    Drag(onLeft, {114, 50});
    EXPECT_EQ(system.GetFocusedControl(), left);
    Drag(onLeft, {116, 50});
    Drag(onLeft, onRight);
    EXPECT_THAT(Take(),
                ElementsAre("left down", "left inside", "left down", "left outside", "left down", "left outside"));
    EXPECT_EQ(left->GetState(), UIControl::STATE_SELECTED);
}

TEST_F(TouchTest, AllHandlersRunWhenTheFirstDestroysTheControl)
{
    const WeakPtr<UIControl> watched = left;
    // Takes the pad off the screen in the middle of its own event. It has to live until the
    // handler after this one has run, and be gone by the end of the test.
    left->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, [&] { left->RemoveFromParent(); });
    left->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, [&] { events.push_back(watched->GetName() + " is alive"); });
    Tap(onLeft);
    Tap(onRight);
    EXPECT_THAT(Take(), ElementsAre("left down", "left inside", "left is alive", "right down", "right inside"));
    EXPECT_FALSE(watched);
}

TEST_F(TouchTest, AnExclusiveControlThatIsTakenAwayMidPressFreesTheOthers)
{
    const std::function<void(UIControl&)> ways[] = {
        [](UIControl& held) { held.SetVisible(false); },
        [](UIControl& held) { held.SetDisabled(true); },
        [](UIControl& held) { held.RemoveFromParent(); },
        [&](UIControl&) { system.CancelAllInputs(); },
    };
    for (const auto& takeAway : ways)
    {
        // Covers the left pad and takes its touches. The reference keeps the pad usable after one
        // of the ways has removed it from its parent.
        const RefPtr<Pad> held = Add<Pad>(Rect(0, 0, 100, 100), "held", events);
        Press(onLeft);
        takeAway(*held);
        Release(onLeft);
        // Reaches the right pad only if the held one no longer claims the input for itself.
        Tap(onRight);
        EXPECT_THAT(Take(), ElementsAre("held down", "held cancelled", "right down", "right inside"));
        // One of the ways has done this already, so the call also runs on a pad without a parent.
        held->RemoveFromParent();
    }
}

TEST_F(TouchTest, OnlyTheTouchesOfControlsThatLeftTheScreenAreCancelledAtOnce)
{
    // With exclusive input on, the first press would keep the second pad from being pressed.
    left->SetExclusiveInput(false);
    right->SetExclusiveInput(false);
    Press(onLeft, 1);
    Press(onRight, 2);
    left->SetVisible(false);
    system.CancelInputsOffScreen();
    // The touch was dropped by the first call, so "left cancelled" is recorded once.
    system.CancelInputsOffScreen();
    EXPECT_THAT(Take(), ElementsAre("left down", "right down", "left cancelled"));

    left->SetVisible(true);
    // The left pad is visible again, but its touch has ended, so this release is not reported to
    // it.
    Release(onLeft, 1);
    Release(onRight, 2);
    EXPECT_THAT(Take(), ElementsAre("right inside"));
    EXPECT_EQ(left->GetState(), UIControl::STATE_NORMAL);
}

TEST_F(TouchTest, AMultiTouchControlIsReleasedByItsLastFinger)
{
    left->SetMultiInput(true);
    Press(onLeft, 1);
    Press(onLeft, 2);
    Move(onRight, 2);
    // Finger 2 still holds the pad from outside, so lifting finger 1 reports nothing. The state
    // follows the remaining finger.
    Release(onLeft, 1);
    EXPECT_EQ(left->GetState(), UIControl::STATE_PRESSED_OUTSIDE);
    // Lifted over the pad again, though last moved outside it: the place of the release decides,
    // so it counts as inside.
    Release(onLeft, 2);
    EXPECT_THAT(Take(), ElementsAre("left down", "left down", "left inside"));
}

TEST_F(TouchTest, ASecondFingerDoesNotDisturbASingleTouchControl)
{
    Press(onLeft, 1);
    Press(onLeft, 2);
    // This finger was never taken on, so neither its press nor its release is recorded.
    Release(onLeft, 2);
    EXPECT_EQ(left->GetState(), UIControl::STATE_PRESSED_INSIDE);
    Release(onLeft, 1);
    EXPECT_THAT(Take(), ElementsAre("left down", "left inside"));
}

TEST_F(TouchTest, ATouchIsHandedOverWithoutBeingLifted)
{
    Press(onLeft);
    // Press and Move without a number use touch 1. The left pad is told of a cancel, while the
    // right one gets no "down" but does get the release.
    system.SwitchInputToControl(1, right);
    // Handing the touch to the control that has it already must not cancel it.
    system.SwitchInputToControl(1, right);
    Move(onRight);
    Release(onRight);
    EXPECT_THAT(Take(), ElementsAre("left down", "left cancelled", "right inside"));
    EXPECT_EQ(left->GetState(), UIControl::STATE_NORMAL);
}

TEST_F(TouchTest, AHookAboveSeesEveryPhaseAndMaySwallowOrRemoveItself)
{
    std::vector<UIEvent::ePhase> phases;
    bool swallow = false;
    UIControl* watcher = Add<UIControl>();
    // The hook is called all the same, as it doesn't depend on the control taking input itself.
    watcher->SetInputEnabled(false);
    watcher->SetCustomSystemInput([&](UIControl* self, UIEvent* event) {
        phases.push_back(event->phase);
        if (event->phase == UIEvent::PHASE_KEY)
        {
            // Replaces the hook while it is running. From then on touches reach the pads again,
            // although swallow is still true.
            self->SetCustomSystemInput({});
        }
        return swallow;
    });

    Drag(onLeft, {60, 50}, kFrameSeconds);
    EXPECT_THAT(phases, ElementsAre(UIEvent::PHASE_BEGAN, UIEvent::PHASE_DRAG, UIEvent::PHASE_ENDED));
    swallow = true;
    Tap(onRight);
    PressBackKey();
    Tap(onLeft);
    EXPECT_THAT(Take(), ElementsAre("left down", "left inside", "left down", "left inside"));
}

TEST_F(TouchTest, ClippingAndPopupsKeepTouchesAway)
{
    UIControl* window = Add<UIControl>(Rect(200, 0, 20, 20));
    window->SetClipContents(true);
    // Reaches from 200 to 300, but its window ends at 220. The tap at 250 is therefore outside the
    // visible part and goes to the right pad once the popup lets it through.
    window->AddControl(MakeRef<Pad>(Rect(0, 0, 100, 100), "clipped", events));
    const auto popup = MakeRef<UIPopup>();
    popup->Show();
    Tap(onRight);
    EXPECT_THAT(Take(), IsEmpty());

    popup->SetInputEnabled(false);
    Tap(onRight);
    EXPECT_THAT(Take(), ElementsAre("right down", "right inside"));
}
} // namespace
