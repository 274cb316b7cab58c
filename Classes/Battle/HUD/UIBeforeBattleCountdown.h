#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class UIStaticText;
}

/// The box near the top of the battle screen before the fight: a heading, what the arena waits for and, while the
/// battle is about to start, a second-by-second countdown with its sound. It shows "Battle!" for a second as the fight
/// starts, and again once it is over.
class UIBeforeBattleCountdown final : public UIVerticalBox,
                                      public GameLogicAware,
                                      public ClientArenaDelegate,
                                      public TimerListener
{
public:
    /// `point` is the middle of the box's top edge, 100 units lower than the box.
    UIBeforeBattleCountdown(const Pelma::Vector2& point, float width);

    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;
    void OnTimer(Timer* timer) override;

    Pelma::UIStaticText* GetHeading() const { return heading.Get(); }
    Pelma::UIStaticText* GetStatus() const { return status.Get(); }
    Pelma::UIStaticText* GetNumber() const { return number.Get(); }
    int GetSecondsLeft() const { return secondsLeft; }
    bool IsCountdownSoundOn() const { return countdownSound; }

protected:
    ~UIBeforeBattleCountdown() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    Pelma::RefPtr<Pelma::UIStaticText> AddText(const char* name, float fontSize, const Pelma::Color& color);
    void ShowNumber();
    bool IsPlayerVehicleAlive() const;
    double ServerTime() const;
    void StopCountdownSound();

    Pelma::RefPtr<Pelma::UIStaticText> heading;
    Pelma::RefPtr<Pelma::UIStaticText> status;
    Pelma::RefPtr<Pelma::UIStaticText> number;
    Timer countdownTimer;
    Timer hideTimer;
    int secondsLeft = 0;
    bool countdownSound = false;
};
