/*
 * Serves one account's queue commands and keeps the garage lock in step with `waitingVehicle`.
 * Joining locks the vehicle and then records its id; leaving, by command or by a kick, clears the
 * id and removes the lock. Handing over to an arena clears the id too but changes the lock
 * instead. The crowd's figures come from the shared `Matchmaker`.
 */
#include "DevServer/Lobby/RandomQueue.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Lobby/Matchmaker.h"

using namespace AccountCommands;

namespace DevServer
{
namespace
{
// Sent for any refusal that was not scripted, including an attempt made while a vehicle is already
// waiting.
constexpr std::uint8_t kWrongVehicle = 4;

// Ignores an index past the end, since a script may have set a shorter list.
void CountOneMore(std::vector<std::uint32_t>& counts, std::size_t index)
{
    if (index < counts.size())
    {
        ++counts[index];
    }
}
} // namespace

RandomQueue::RandomQueue(AccountEntity& account, Matchmaker& matchmaker)
    : account(account)
    , matchmaker(matchmaker)
    , player(*account.Find<Player>())
{
    player.Serve(CMD_ENQUEUE_RANDOM, std::bind_front(&RandomQueue::Enqueue, this));
    player.Serve(CMD_DEQUEUE_RANDOM, std::bind_front(&RandomQueue::Dequeue, this));
    player.Serve(CMD_REQ_QUEUE_INFO, std::bind_front(&RandomQueue::SendQueueInfo, this));
    player.Serve(CMD_REQ_SERVER_STATS, std::bind_front(&RandomQueue::SendServerStatistics, this));
}

Player::Answer RandomQueue::Enqueue(const Command& command)
{
    // Taken outside the `try` and reset at once, so it spoils one attempt, even one that would
    // have failed anyway.
    const std::uint8_t scriptedFailure = std::exchange(matchmaker.nextFailure, 0);
    try
    {
        // Inside the `try`, so that a scripted failure and a real one reach the client by the same
        // path.
        Require(scriptedFailure == 0 && waitingVehicle == 0, "CANNOT_ENQUEUE");
        player.Change([&](PlayerState& state) {
            Garage(state, player.GetShop()).FindReady(command[0]).lock = LOCK_REASON::IN_QUEUE;
        });
    }
    catch (const Refusal& refusal)
    {
        // The client waits for this call, and for no answer to its command.
        account.Client().onEnqueueRandomFailure(scriptedFailure != 0 ? scriptedFailure : kWrongVehicle, refusal.what());
        throw;
    }
    // Set after the lock has been made, so a refused attempt leaves no vehicle waiting.
    waitingVehicle = command[0];
    account.Client().onEnqueuedRandom();
    return {};
}

Player::Answer RandomQueue::Dequeue(const Command&)
{
    ReleaseVehicle();
    account.Client().onDequeuedRandom();
    return {};
}

void RandomQueue::Kick()
{
    ReleaseVehicle();
    account.Client().onKickedFromRandomQueue();
}

// Sends the client nothing about the queue. With the id cleared, a later dequeue or kick is
// refused and cannot take the arena's lock off.
void RandomQueue::HandOverToArena()
{
    player.Change([id = std::exchange(waitingVehicle, 0)](PlayerState& state) {
        if (state.vehicles.contains(id))
        {
            state.vehicles.at(id).lock = LOCK_REASON::ON_ARENA;
        }
    });
}

void RandomQueue::ReleaseVehicle()
{
    // Throws before `Dequeue` or `Kick` has told the client anything, so the client hears of
    // leaving only when a vehicle was waiting.
    Require(waitingVehicle != 0, "NOT_IN_QUEUE");
    // The id is cleared while the lambda is being made, and the lambda keeps the old value. A
    // vehicle that is no longer in the garage is passed over.
    player.Change([id = std::exchange(waitingVehicle, 0)](PlayerState& state) {
        if (state.vehicles.contains(id))
        {
            state.vehicles.at(id).lock = LOCK_REASON::NONE;
        }
    });
}

Player::Answer RandomQueue::SendQueueInfo(const Command&) const
{
    RandomQueueInfo info{matchmaker.waitingByLevel, matchmaker.waitingByClass};
    // Finds nothing when no vehicle waits, and the crowd is then sent as it stands. With the
    // default figures, a waiting vehicle of level 5 turns the 7 at that index into 8.
    if (const auto own = player.State().vehicles.find(waitingVehicle); own != player.State().vehicles.end())
    {
        const Tank& tank = *Describe(own->second)->type->tank;
        CountOneMore(info.voduvByLevel, tank.level);
        CountOneMore(info.voduvByType, tank.tankClass);
    }
    account.Client().receiveQueueInfo(info, {});
    return {};
}

Player::Answer RandomQueue::SendServerStatistics(const Command&) const
{
    account.Client().receiveServerStats({matchmaker.playersOnline, matchmaker.playersInRegion, 0, 0});
    return {};
}
} // namespace DevServer
