#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Engine/Core/Base/EventDispatcher.h"

/// The four moments of a battle that views wait for. One who subscribes after the moment is called at once.
class BattleEvents final : public Pelma::EventDispatcher, public ClientArenaDelegate
{
public:
    enum eEvent
    {
        EVENT_BATTLE_STARTED = 0,
        /// Data: 1.
        EVENT_BATTLE_FINISHED = 1,
        EVENT_PLAYER_DEATH = 2,
        /// Just before each of the two above.
        EVENT_HIDE_PLAYER_CONTROLS = 3
    };

    explicit BattleEvents(ClientArena* arena);

    /// Subscribes, and calls the message at once when its event has happened already.
    void AddEvent(int id, const Pelma::Message& message);
    using Pelma::EventDispatcher::RemoveEvent;

    /// The battle tutorial's own end.
    void OnBattleFinished();

    bool AreControlsHidden() const { return controlsHidden; }

    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;

private:
    ~BattleEvents() override;

    void Finish();

    bool controlsHidden = false;
    Pelma::RefPtr<ClientArena> arena;
};
