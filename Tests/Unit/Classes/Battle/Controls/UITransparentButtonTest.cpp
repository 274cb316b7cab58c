/*
 * Checks a button that lets touches through to the layer below until it is clear whether they are
 * a tap or a drag. The fixture stacks the button over a drag-capturing layer and counts presses on
 * one and drag starts on the other, so a test can tell which of them got the gesture. A second
 * fixture moves both controls to another kind of screen, where a cancelled touch reaches the
 * button through the screen's delegates.
 */
#include "Classes/Battle/Controls/UITransparentButton.h"

#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
/// A full-screen layer below the button that turns its touches into drags, as the battle's input layer does.
class DragLayer : public UIControl, public DragPinchCapture::DragListener
{
public:
    DragLayer()
        : UIControl(Rect(0, 0, 1024, 768))
        , capture(Pelma::MakeRef<DragPinchCapture>(0.3f))
    {
        SetMultiInput(true);
        capture->AddDragListener(this);
    }

    // Touches and cancellations go straight to the capture, which calls back into the drag methods
    // below.
    void Input(UIEvent* event) override { capture->Input(event); }
    void InputCancelled(UIEvent* event) override { capture->InputCancelled(event); }
    void OnDragStart(const Vector2&) override { ++drags; }
    void OnDrag(const Vector2&, const Vector2&, double) override {}
    void OnDragEnd(const Vector2&) override {}

    RefPtr<DragPinchCapture> capture;
    int drags = 0;
};

class TransparentButton : public Testing::UITest
{
protected:
    TransparentButton()
    {
        // The layer is added first so that it lies below the button.
        layer = Add<DragLayer>();
        button = Add<UITransparentButton>(Rect(400, 300, 100, 100));
        // A touch may stray 16 points and still press: the tests use 3 for a tap and 17 for a
        // drag.
        button->SetDeltaForTap(16);
        button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {[this] { ++presses; }});
    }

    DragLayer* layer = nullptr;
    UITransparentButton* button = nullptr;
    int presses = 0;
    const Vector2 down{450, 350};
};

TEST_F(TransparentButton, ALiftWithinTheRadiusPressesAndTheCameraStays)
{
    Press(down);
    EXPECT_TRUE(button->IsTracking());
    EXPECT_NE(button->GetState() & UIControl::STATE_PRESSED_INSIDE, 0);
    Move(down + Vector2(3, 0));
    Release(down + Vector2(3, 0));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->drags, 0) << "a drag starts past 4 points";
    EXPECT_FALSE(button->IsTracking());
    EXPECT_NE(button->GetState() & UIControl::STATE_NORMAL, 0);
}

TEST_F(TransparentButton, AMoveBeyondTheRadiusTurnsTheCameraAndPressesNothing)
{
    // The 17 points are one past the radius, so the button lets go during the move itself, before
    // the finger lifts. The lift then finds nothing to press.
    Press(down);
    Move(down + Vector2(17, 0));
    EXPECT_EQ(layer->drags, 1);
    EXPECT_FALSE(button->IsTracking());
    Move(down + Vector2(40, 0));
    Release(down + Vector2(40, 0));
    EXPECT_EQ(presses, 0);
}

TEST_F(TransparentButton, DisablingAHeldButtonReleasesItWithoutAPress)
{
    Press(down);
    button->SetDisabled(true);
    EXPECT_FALSE(button->IsTracking());
    Release(down);
    EXPECT_EQ(presses, 0);
}

TEST_F(TransparentButton, WithoutTransparencyItTakesTheTouchLikeAnyButton)
{
    button->SetTransparent(false);
    Press(down);
    // The 30 points would end the tap of a transparent button. Here the button keeps the touch,
    // and the lift 5 points from the start still presses.
    Move(down + Vector2(30, 0));
    EXPECT_EQ(layer->drags, 0);
    Release(down + Vector2(5, 0));
    EXPECT_EQ(presses, 1);
}

/// The battle screen's base, as plain as it comes.
class PassingScreen final : public UIScreenEx
{
};

/// Tells in which order a screen passed its cancellations on.
class Listener final : public UIScreenDelegate
{
public:
    Listener(std::vector<char>& heard, char name)
        : heard(heard)
        , name(name)
    {
    }
    void OnCancelInput(const UIEvent*) override { heard.push_back(name); }

    std::vector<char>& heard;
    char name;
};

class TransparentButtonOnThePassingScreen : public TransparentButton
{
protected:
    TransparentButtonOnThePassingScreen()
    {
        passing = MakeRef<PassingScreen>();
        for (UIControl* control : {static_cast<UIControl*>(layer), static_cast<UIControl*>(button)})
        {
            // The fixture holds plain pointers only, so this reference keeps the control alive
            // between leaving one screen and joining the other.
            const RefPtr<UIControl> kept(control);
            screen->RemoveControl(control);
            passing->AddControl(kept);
        }
        UIControlSystem::Instance()->SetScreen(passing.Get());
        RunFrames();
    }

    RefPtr<PassingScreen> passing;
};

TEST_F(TransparentButtonOnThePassingScreen, ATouchTheSystemCancelsReleasesTheButtonThatHeldIt)
{
    Press(down);
    ASSERT_TRUE(button->IsTracking());
    UIControlSystem::Instance()->CancelAllInputs();
    EXPECT_FALSE(button->IsTracking()) << "the layer below held the touch, the screen told the button";
    Release(down);
    EXPECT_EQ(presses, 0);

    // Once it has left the screen, it is no longer told.
    const RefPtr<UIControl> kept(button);
    passing->RemoveControl(button);
    std::vector<char> heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    // One listener is added twice, so the list is a, b, a. Removing a once leaves b, a, which is
    // the order heard.
    for (UIScreenDelegate* listener :
         {static_cast<UIScreenDelegate*>(&a), static_cast<UIScreenDelegate*>(&b), static_cast<UIScreenDelegate*>(&a)})
    {
        passing->AddDelegate(listener);
    }
    passing->RemoveDelegate(&a);
    Press(down);
    UIControlSystem::Instance()->CancelAllInputs();
    EXPECT_EQ(heard, (std::vector<char>{'b', 'a'})) << "a removal takes the listener's first place only";

    // The first call takes out the last a. The second finds none and must leave b in place, so
    // only one more b is heard.
    passing->RemoveDelegate(&a);
    passing->RemoveDelegate(&a);
    Press(down);
    UIControlSystem::Instance()->CancelAllInputs();
    EXPECT_EQ(heard, (std::vector<char>{'b', 'a', 'b'}));
}
} // namespace
