#pragma once

#include "Engine/UI/UIControl.h"

#include <cstdint>

namespace Pelma
{
class UIStaticText;
}

/// The full-screen close of the battle tutorial, after a win or when the time ran out. A tap anywhere dismisses it.
class TutorialCompleteDialog final : public Pelma::UIControl
{
public:
    enum eType : std::int32_t
    {
        TYPE_TIMEOUT = 0,
        TYPE_COMPLETED_WITH_REWARD = 1,
        TYPE_COMPLETED = 2,
    };

    static constexpr char LAYOUT[] = "TutorialFinish.yaml";
    /// "Tap to continue" shows after this long, fades in, rests, and then pulses once a second.
    static constexpr float TAP_PROMPT_DELAY = 2.0f;
    static constexpr float TAP_PROMPT_FADE = 0.5f;
    static constexpr float TAP_PROMPT_REST = 1.0f;
    static constexpr float TAP_PROMPT_HALF_PULSE = 0.5f;
    static constexpr float TAP_PROMPT_DIMMEST = 0.7f;

    TutorialCompleteDialog(const Pelma::Rect& rect, eType type);

    void AddFinishEvent(const Pelma::Message& message);
    /// Runs "tapToContinue" through a "Tap to continue" prompt of its own: hidden, then after the delay fading in and
    /// pulsing. The step that shows a page with such a prompt uses it too.
    static void AnimateTapPrompt(Pelma::UIStaticText* prompt);

private:
    static void AnimateTapToContinue(Pelma::UIStaticText* prompt);
};
