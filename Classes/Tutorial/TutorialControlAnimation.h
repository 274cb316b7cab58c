#pragma once

#include "Classes/Tutorial/TutorialAnimation.h"

#include <cstdint>

/// A hand that presses, slides and lifts, with an arrow and its growing tail following it and a ripple where the
/// finger went down. Subclasses say how the pictures move.
class TutorialControlAnimation : public TutorialAnimation
{
public:
    static constexpr char TAIL_SPRITE[] = "~res:/Gfx/UI/Tutorial/ArrowSlaidTail";
    static constexpr char CIRCLE_SPRITE[] = "~res:/Gfx/UI/Tutorial/CircleSlid";
    static constexpr char ARROW_SPRITE[] = "~res:/Gfx/UI/Tutorial/ArrowSlaid";
    static constexpr char HAND_SPRITE[] = "~res:/Gfx/UI/Tutorial/HandSlaid";

    explicit TutorialControlAnimation(const Pelma::Rect& rect);

    virtual void StartAnimation() = 0;
    int GetPhasesCount() const { return finishedPhases; }

    Pelma::UIControl* GetHand() const { return hand.Get(); }
    Pelma::UIControl* GetCircle() const { return circle.Get(); }
    Pelma::UIControl* GetArrow() const { return arrow.Get(); }
    Pelma::UIControl* GetTail() const { return tail.Get(); }

protected:
    Pelma::RefPtr<Pelma::UIControl> hand;
    Pelma::RefPtr<Pelma::UIControl> circle;
    Pelma::RefPtr<Pelma::UIControl> arrow;
    Pelma::RefPtr<Pelma::UIControl> tail;
    std::int32_t finishedPhases = 0;
};
