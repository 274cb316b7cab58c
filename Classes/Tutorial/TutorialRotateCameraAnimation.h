#pragma once

#include "Classes/Tutorial/TutorialControlAnimation.h"

/// Three swipes across the screen, to the left when mirrored, then the finished message.
class TutorialRotateCameraAnimation final : public TutorialControlAnimation
{
public:
    static constexpr int PHASES = 3;
    static constexpr float PRESS = 0.2f;
    static constexpr float SLIDE = 1.5f;
    static constexpr float LIFT = 0.2f;
    static constexpr float FADE_IN = 0.4f;
    static constexpr float RIPPLE = 0.5f;
    static constexpr float RIPPLE_SCALE = 3.0f;

    TutorialRotateCameraAnimation(const Pelma::Rect& rect, bool mirrored);

    void StartAnimation() override;
    virtual void OnAnimationEnded(Pelma::BaseObject* caller, void* userData, void* callerData);

    /// The points where the hand starts, presses, has slid to and lifts.
    struct Path
    {
        Pelma::Vector2 start;
        Pelma::Vector2 press;
        Pelma::Vector2 slid;
        Pelma::Vector2 lift;
    };
    static Path GetPath(bool mirrored);
    bool IsMirrored() const { return mirrored; }

private:
    bool mirrored;
};
