#pragma once

#include "Classes/Tutorial/TutorialStep.h"

namespace Pelma
{
class UIButton;
}

/// Two pulsing buttons that the player holds down together for a moment; the fingers that are still down then drive
/// the battle without being lifted.
class TutorialHoldTipStep final : public TutorialStep
{
public:
    static constexpr char LAYOUT[] = "TutorialHoldTip.yaml";
    static constexpr float HOLD_SECONDS = 0.5f;
    static constexpr float PRESSED_SCALE = 1.1f;
    static constexpr float PRESS_SECONDS = 0.15f;
    /// The buttons' alpha swings between 0 and this.
    static constexpr float PULSE_PEAK = 0.8f;
    static constexpr float PULSE_SPEED = 3.0f;

    TutorialHoldTipStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override { return holdTime > HOLD_SECONDS; }

    Pelma::UIControl* GetContent() const { return content.Get(); }
    float GetHoldTime() const { return holdTime; }
    /// The buttons' alpha after this long.
    static float PulseAlpha(float seconds);

protected:
    ~TutorialHoldTipStep() override;

private:
    void OnFingerDown(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnFingerUp(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::UIButton* button1 = nullptr; // owned by the content
    Pelma::UIButton* button2 = nullptr;
    Pelma::RefPtr<Pelma::UIControl> content;
    float holdTime = 0.0f;
    float pulseTime = 0.0f;
};
