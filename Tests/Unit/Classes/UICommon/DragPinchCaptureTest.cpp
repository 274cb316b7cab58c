/*
 * Feeds made-up touches to a gesture capture and compares the drags, pinches and clicks it reports
 * with an expected journal. The fixture listens for all three kinds at once, so an unwanted event
 * shows up as surely as a missing one. Touches move along x alone, and time passes in two ways: by
 * updating the capture, which settles pending taps, and by moving the system timer's stamp.
 */
#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <gtest/gtest.h>

using namespace Pelma;

namespace
{
class Gestures : public testing::Test,
                 public DragPinchCapture::DragListener,
                 public DragPinchCapture::PinchListener,
                 public DragPinchCapture::TouchTapListener
{
protected:
    Gestures()
    {
        capture->AddDragListener(this);
        capture->AddPinchListener(this);
        capture->AddTouchTapListener(this);
    }

    void OnDragStart(const Vector2& at) override { journal += Format("start %g, ", at.x); }
    void OnDrag(const Vector2& at, const Vector2& from, double) override
    {
        journal += Format("drag %g, ", at.x - from.x);
    }
    void OnDragEnd(const Vector2&) override { journal += "end, "; }
    void OnPinchStart(const Vector2&, const Vector2&, const Vector2& centre) override
    {
        journal += Format("grip %g, ", centre.x);
    }
    void OnPinch(const Vector2&, const Vector2&, const Vector2& centre) override
    {
        journal += Format("pinch %g, ", centre.x);
    }
    void OnPinchEnd(const Vector2&) override { journal += "release, "; }
    void OnTouchDown(const UIEvent*) override {}
    void OnClick(const UIEvent*) override { journal += "click, "; }
    void OnDoubleClick(const UIEvent*) override { journal += "double, "; }

    void Send(UIEvent::ePhase phase, int finger, float x)
    {
        UIEvent event{phase, finger, {x, 0}};
        // A cancelled touch has an entry point of its own; the other phases go through the
        // ordinary input.
        phase == UIEvent::PHASE_CANCELLED ? capture->InputCancelled(&event) : capture->Input(&event);
    }

    void Down(int finger, float x) { Send(UIEvent::PHASE_BEGAN, finger, x); }
    void Move(int finger, float x) { Send(UIEvent::PHASE_DRAG, finger, x); }
    void Up(int finger, float x) { Send(UIEvent::PHASE_ENDED, finger, x); }
    std::string TakeJournal() { return std::exchange(journal, {}); }

    static constexpr float kTapWindow = 0.3f;
    RefPtr<DragPinchCapture> capture = MakeRef<DragPinchCapture>(kTapWindow);
    std::string journal;
};
} // namespace

TEST_F(Gestures, SlowDragStartsOnceItsStepsAddUpAndEndsWhenCancelled)
{
    Down(1, 0);
    // No single step of 1 starts the drag, but their sum does at 17, so just the last move, from
    // 17 to 18, is reported as a drag.
    for (float x = 1; x <= 18; ++x)
    {
        Move(1, x);
    }
    Send(UIEvent::PHASE_CANCELLED, 1, 0);
    // Lets the tap window run out, so that a click wrongly left pending would appear in the
    // journal.
    capture->Update(kTapWindow);
    EXPECT_EQ(TakeJournal(), "start 17, drag 1, end, ");
}

TEST_F(Gestures, ACancelWithTwoFingersDownEndsNoDragAndLeavesTheCaptureIdle)
{
    Down(1, 0);
    Down(2, 100);
    Move(1, 10);
    Send(UIEvent::PHASE_CANCELLED, 2, 100);
    capture->Update(kTapWindow);
    EXPECT_EQ(TakeJournal(), "start 10, ");

    // An ordinary tap afterwards shows that nothing of the cancelled gesture is left to disturb
    // the next one.
    Down(1, 0);
    Up(1, 0);
    capture->Update(kTapWindow);
    EXPECT_EQ(TakeJournal(), "click, ");
    EXPECT_FALSE(capture->IsDragging() || capture->IsPinching());
}

TEST_F(Gestures, TapWaitsForASecondOne)
{
    Down(1, 0);
    Up(1, 11);
    // After 0.2 seconds the 0.3 second window is still open; the second update makes 0.4 and lets
    // the click out.
    capture->Update(0.2f);
    EXPECT_EQ(TakeJournal(), "");
    capture->Update(0.2f);
    EXPECT_EQ(TakeJournal(), "click, ");

    // The first two taps make the double click. The third lifts 12 away and counts as no tap,
    // while the 11 above still did.
    for (const float liftedAt : {0.0f, 0.0f, 12.0f})
    {
        Down(1, 0);
        Up(1, liftedAt);
    }
    capture->Update(kTapWindow);
    EXPECT_EQ(TakeJournal(), "double, ");
}

TEST_F(Gestures, FingerLeftAfterAPinchDragsOnlyIfItMovesAtOnce)
{
    // The rest before the move decides: after 199 the remaining finger still drags, after 200 its
    // move is ignored, though an end is reported either way.
    for (const auto& [restMs, afterwards] : {std::pair{199, "drag 5, end, "}, {200, "end, "}})
    {
        Down(1, 0);
        Down(2, 100);
        Down(3, 900);
        capture->Update(kTapWindow);
        // The pinch is reported at 120, with its centre at (0 + 120) / 2 = 60. The third finger at
        // 900 plays no part in the centres.
        for (const float x : {102.0f, 106.0f, 120.0f})
        {
            Move(2, x);
        }
        Up(2, 120);
        EXPECT_EQ(TakeJournal(), "grip 50, start 102, pinch 60, release, ");

        SystemTimer::stampTime += restMs;
        Move(1, 5);
        Up(1, 5);
        EXPECT_EQ(TakeJournal(), afterwards);
    }
}

TEST_F(Gestures, NoPinchStartsWhenEitherFingerLiftsEarly)
{
    for (const int lifted : {1, 2})
    {
        Down(1, 0);
        Down(2, 100);
        Up(lifted, 500);
        capture->Update(kTapWindow);
        // 3 - lifted is the other finger: 2 for 1, and 1 for 2. Both lift far from where they went
        // down, so no click is due either.
        Up(3 - lifted, 500);
        EXPECT_EQ(TakeJournal(), "") << lifted;
    }
}
