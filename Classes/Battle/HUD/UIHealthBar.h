#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIStaticText;
}

/// The player vehicle's health at the bottom of the HUD: a bar that shrinks with it, coloured by the share that is
/// left, the part just lost draining away, and the numbers of its health now and in all.
class UIHealthBar final : public Pelma::UIControl, public VehicleHealthListener, public GameLogicAware
{
public:
    static constexpr float kDrainSeconds = 0.8f;
    static const Pelma::Color kRed;
    static const Pelma::Color kYellow;
    static const Pelma::Color kGreen;

    UIHealthBar();

    void InitTotalHealth(int total) override { totalHealth = total; }
    void InitCurrentHealth(int current) override { SetCurrentHealth(current, false); }
    void OnHealthChanged(int newHealth, int oldHealth) override;
    /// Never below 0; `animate` lets the part lost drain away.
    void SetCurrentHealth(int value, bool animate);
    void Update(float timeElapsed) override;

    int GetCurrentHealth() const { return currentHealth; }
    Pelma::UIControl* GetFrame() const { return frame.Get(); }
    Pelma::UIControl* GetFillClip() const { return fillClip.Get(); }
    Pelma::UIControl* GetFill() const { return fill.Get(); }
    Pelma::UIControl* GetLostClip() const { return lostClip.Get(); }
    Pelma::UIStaticText* GetValueText() const { return valueText.Get(); }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    ~UIHealthBar() override;

    void OnPlayerDeath();
    void FollowPlayerVehicle();
    Pelma::Color FillColor(float share) const;

    Pelma::RefPtr<Pelma::UIControl> frame;
    Pelma::RefPtr<Pelma::UIControl> lostClip;
    Pelma::RefPtr<Pelma::UIControl> lostSprite;
    Pelma::RefPtr<Pelma::UIControl> fillClip;
    Pelma::RefPtr<Pelma::UIControl> fill;
    Pelma::RefPtr<Pelma::UIStaticText> valueText;
    VehicleGameLogic* listenedVehicle = nullptr;
    int totalHealth = 0;
    int currentHealth = 0;
};
