/*
 * Declares a tutorial step whose progress is a single state value: taps advance it, and IsDone
 * only compares it with the last state.
 */
#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <cstdint>

/// A tip on a vehicle's armour, the front and then the rear, each advanced by a tap.
class TutorialArmorAnimStep final : public TutorialStep
{
public:
    // The values serve as indices into the picture table, so they must start at 0 without gaps.
    enum eArmor : std::int32_t
    {
        ARMOR_FRONT = 0,
        ARMOR_REAR = 1,
    };
    enum eState : std::int32_t
    {
        STATE_CREATED = 0,
        STATE_FRONT = 1,
        STATE_REAR = 2,
        STATE_DONE = 3,
    };

    static constexpr char LAYOUT[] = "TutorialArmorTip.yaml";
    // Length in seconds of one fade, in or out; a full pulse takes two.
    static constexpr float PULSE_HALF = 1.0f;

    TutorialArmorAnimStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    bool IsDone() override { return state == STATE_DONE; }
    bool HoldsFire() const override { return true; }

    eState GetState() const { return state; }
    Pelma::UIControl* GetTip() const { return tip.Get(); }

protected:
    ~TutorialArmorAnimStep() override;

private:
    void OnTapped();
    void StartArmorAnimation(eArmor armor);
    static void AnimateTankForeground(Pelma::UIControl* control);

    Pelma::RefPtr<Pelma::UIControl> tip;
    eState state = STATE_CREATED;
};
