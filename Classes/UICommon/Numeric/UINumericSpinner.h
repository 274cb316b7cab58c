#pragma once

#include "Classes/UICommon/Numeric/UINumericSpinnerDelegate.h"
#include "Engine/UI/UIControl.h"

/// Up and down for an amount that its delegate keeps. A tap is one step; holding and dragging go on stepping, in steps
/// that grow tenfold with the time or the distance. It reads its timings from `GameOptions` when it is made.
class UINumericSpinner : public Pelma::UIControl
{
public:
    explicit UINumericSpinner(const Pelma::Rect& rect = {});

    void SetDelegate(UINumericSpinnerDelegate* newDelegate) { delegate = newDelegate; }

    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    enum class HighlightMode
    {
        AtTouchDown = 0,
        FollowsChange = 1,
        FollowsFinger = 2,
    };

    /// What is known of the finger that is down.
    struct Press
    {
        int direction = 0; ///< 1 for up, -1 for down, 0 when nothing is pressed.
        int multiplier = 1;
        Pelma::Vector2 startPoint;
        Pelma::Vector2 lastPoint;
        float travel = 0; ///< The length of the path before a drag; in one, the way up that is not yet a step.
        float holdTime = 0;
        float countdown = 0; ///< To the next repeat.
        bool repeated = false;
        bool dragging = false;
        bool idle = true;
        float idleTime = 0;
    };

    void OnTouchDown(const Pelma::Vector2& point);
    void OnTouchMoved(const Pelma::Vector2& point);
    void StepByDrag();
    void RepeatWhileHeld(float timeElapsed);
    void FinishPress();
    void ReportChange(int value, bool isDrag);
    int GetSideOf(const Pelma::Vector2& point) const;
    float GetDistanceUp(const Pelma::Vector2& from, const Pelma::Vector2& to) const;

    float firstPressTimeout;
    float repeatedPressTimeout;
    float multiplierThreshold;
    float multiplierTimeThreshold;
    float dragThreshold;
    HighlightMode highlightMode;

    Press press;
    Pelma::RefPtr<Pelma::UIControlBackground> plusBackground;
    Pelma::RefPtr<Pelma::UIControlBackground> minusBackground;
    UINumericSpinnerDelegate* delegate = nullptr;
};
