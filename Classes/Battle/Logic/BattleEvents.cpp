/*
 * Turns the arena's callbacks into four events and answers late subscribers from the present
 * state. It registers as a delegate in its constructor, so the arena replays what has already
 * happened and controlsHidden takes that into account. The end of the battle, from the period or
 * from OnBattleFinished, goes through Finish, which hides the controls first.
 */
#include "Classes/Battle/Logic/BattleEvents.h"

namespace
{
void* const FINISHED_DATA = Pelma::ToMessageData(1);
}

BattleEvents::BattleEvents(ClientArena* arena)
    : arena(arena)
{
    arena->AddDelegate(this);
}

BattleEvents::~BattleEvents()
{
    // Without this the arena would go on calling a destroyed object.
    arena->RemoveDelegate(this);
}

void BattleEvents::Finish()
{
    // Set before the event goes out, so a handler that asks AreControlsHidden or subscribes now
    // sees the new state.
    controlsHidden = true;
    PerformEvent(EVENT_HIDE_PLAYER_CONTROLS);
    PerformEventWithData(EVENT_BATTLE_FINISHED, FINISHED_DATA);
}

void BattleEvents::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* /*killer*/,
                                   std::uint8_t /*reason*/, bool /*live*/)
{
    if (victim->vehicleId == arena->GetPlayerVehicleId())
    {
        controlsHidden = true;
        PerformEvent(EVENT_HIDE_PLAYER_CONTROLS);
        PerformEventWithData(EVENT_PLAYER_DEATH, nullptr);
    }
}

void BattleEvents::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    if (info->period == ArenaPeriodInfo::PERIOD_AFTERBATTLE)
    {
        Finish();
    }
    else if (info->period == ArenaPeriodInfo::PERIOD_BATTLE)
    {
        PerformEventWithData(EVENT_BATTLE_STARTED, nullptr);
    }
}

void BattleEvents::OnBattleFinished()
{
    Finish();
}

void BattleEvents::AddEvent(int id, const Pelma::Message& message)
{
    // Subscribed first, so a message that removes itself during the immediate call below finds its
    // entry.
    Pelma::EventDispatcher::AddEvent(id, message);
    const std::int32_t period = arena->GetPeriodInfo()->period;
    const ArenaVehicleInfo* own = arena->GetVehicleInfo(arena->GetPlayerVehicleId());
    switch (id)
    {
    case EVENT_BATTLE_STARTED:
        // The present period decides: in PERIOD_AFTERBATTLE a new subscriber hears of the finish
        // but not of the start.
        if (period == ArenaPeriodInfo::PERIOD_BATTLE)
        {
            message(this, nullptr);
        }
        break;
    case EVENT_BATTLE_FINISHED:
        if (period == ArenaPeriodInfo::PERIOD_AFTERBATTLE)
        {
            message(this, FINISHED_DATA);
        }
        break;
    case EVENT_PLAYER_DEATH:
        if (own != nullptr && !own->isAlive)
        {
            message(this, FINISHED_DATA);
        }
        break;
    case EVENT_HIDE_PLAYER_CONTROLS:
        if (controlsHidden)
        {
            message(this, nullptr);
        }
        break;
    default:
        break;
    }
}
