#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/UI/Controls/UIStaticText.h"

/// The battle's clock: the minutes and seconds left in the arena's period, white while the battle runs and red before
/// and after. It redraws on every period report and then once a whole second has passed.
class UIBattleTimer final : public Pelma::UIStaticText, public ClientArenaDelegate, public GameLogicAware
{
public:
    UIBattleTimer(bool smallFont, const Pelma::Rect& rect);

    void Update(float timeElapsed) override;
    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;

protected:
    ~UIBattleTimer() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    double ServerTime() const;

    double endTime = 0.0;
    float remaining = 0.0f;
    std::int32_t period = ArenaPeriodInfo::PERIOD_PREBATTLE;
    bool dirty = false;
};
