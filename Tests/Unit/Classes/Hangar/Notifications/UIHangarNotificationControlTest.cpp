/*
 * Feeds made-up touches to a notification panel and checks where it comes to rest and how often it
 * reports a close, then checks how an inactive panel treats input. Panel shortens this by passing
 * events straight to Input and counting the close callback in closed. The last test needs no
 * panel: it checks how the time left of a premium account is rounded to hours.
 */
#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"
#include "Classes/Hangar/Notifications/UIPremiumAccountExpiryNotification.h"

#include "Engine/UI/UIEvent.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;

namespace
{
using UIHangarNotificationControlTest = Testing::EngineTest;

class Panel final : public UIHangarNotificationControl
{
public:
    Panel()
        : UIHangarNotificationControl(Rect(0, 0, 600, 100))
    {
        SetCallbackOnClose({this, &Panel::OnClose});
    }
    int Setup(HangarNotification*) override { return SETUP_SHOW; }
    void OnClose() { ++closed; }

    /// A touch that begins at the middle and moves by these steps before it ends.
    void Drag(std::initializer_list<float> steps)
    {
        Vector2 point(300, 50);
        Touch(UIEvent::PHASE_BEGAN, point);
        for (const float step : steps)
        {
            // The steps add up, because the event carries an absolute point. {-40, -500} sends y =
            // 10 and then y = -490, a push of 540, yet the panel may only reach -100.
            point.y += step;
            Touch(UIEvent::PHASE_DRAG, point);
        }
        Touch(UIEvent::PHASE_ENDED, point);
    }

    int closed = 0;

private:
    void Touch(UIEvent::ePhase phase, const Vector2& point)
    {
        UIEvent event;
        event.phase = phase;
        event.point = point;
        Input(&event);
    }
};
} // namespace

TEST_F(UIHangarNotificationControlTest, APanelPushedUpAtAllClosesAndStaysBetweenItsRestAndItsHeightAbove)
{
    const struct
    {
        std::initializer_list<float> steps;
        float y;
        // {-50, 20} ends 30 above the rest and still closes once, so coming partly back does not
        // cancel the close, while a full return in {-30, 30} does.
        int closed;
    } cases[] = {
        {{-30, 30}, 0, 0},      // up and back to where it rests
        {{80}, 0, 0},           // never below its rest
        {{-1}, -1, 1},          // the least push up
        {{-40, -500}, -100, 1}, // never beyond its own height
        {{-50, 20}, -30, 1},
    };
    for (const auto& [steps, y, closed] : cases)
    {
        // A new panel for each case, so that neither the position nor the close count carries
        // over.
        const auto panel = MakeRef<Panel>();
        panel->Drag(steps);
        EXPECT_FLOAT_EQ(panel->GetPosition().y, y);
        EXPECT_EQ(panel->closed, closed);
    }
}

TEST_F(UIHangarNotificationControlTest, AnInactivePanelIgnoresTouches)
{
    const auto panel = MakeRef<Panel>();
    panel->SetActive(false);
    UIEvent event;
    event.phase = UIEvent::PHASE_BEGAN;
    event.point = {300, 50};
    // Goes in through SystemInput, whereas Drag calls Input directly.
    EXPECT_FALSE(panel->SystemInput(&event));
    panel->SetActive(true);
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(UIHangarNotificationControlTest, ThePremiumThatEndsSoonIsCountedInWholeHoursRoundedUp)
{
    // 90 minutes are 1.5 hours and give 2, exactly 2 hours stay 2, 61 minutes give 2, and 30
    // seconds still count as 1.
    const std::pair<double, int> cases[] = {{90 * 60, 2}, {2 * 3600, 2}, {61 * 60, 2}, {60 * 60, 1}, {30, 1}};
    for (const auto& [secondsLeft, hours] : cases)
    {
        EXPECT_EQ(UIPremiumAccountExpiryNotification::HoursLeft(1'000'000 + secondsLeft, 1'000'000), hours)
            << secondsLeft;
    }
}
