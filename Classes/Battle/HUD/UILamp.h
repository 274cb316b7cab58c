#pragma once

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

/// The lamp that blinks when the player's vehicle has been spotted, with a sound.
class UILamp final : public Pelma::UIControl, public GameLogicAware, public SixSenseListener
{
public:
    static constexpr float kBlinkHalfSeconds = 1.0f;
    /// The in-battle sound rule of a spotted vehicle.
    static constexpr std::uint32_t kSpottedSound = 3;

    UILamp();

    /// `blinks` times on and off, then it hides.
    void Show(int blinks);
    void OnShowSixSense() override { Show(2); }

    Pelma::UIControl* GetFlare() const { return flare.Get(); }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    ~UILamp() override;

    Pelma::RefPtr<Pelma::UIControl> flare;
};
