#pragma once

#include "DevServer/Arena/Arena.h"

#include <memory>
#include <string>

namespace DevServer
{
class PlayerEntity;
class Server;
class Session;
class Shop;

/// The tutorial's training battle: a player who joins the tutorial queue, or a guest whose announced wait has passed,
/// fights the chosen nation's first vehicle against bots that the client's script moves. A player whose client goes
/// away finds the battle still running when he logs on again within the session's grace; leaving it ends it.
class TrainingBattles
{
public:
    /// The bots, by the names that the tutorial's script gives them, and the paths they drive when bidden. They stand
    /// on the map's spawns of team 2, in this order.
    struct Bot
    {
        const char* name;
        const char* vehicle; ///< by its name in the shop
        std::vector<NQ::Vector3> path;
    };
    static const std::vector<Bot>& Bots();

    explicit TrainingBattles(Server& server);
    TrainingBattles(const TrainingBattles&) = delete;

    /// The battle of one player; throws for a nation without a tutorial vehicle.
    Arena::Setup MakeSetup(int nation, const std::string& playerName);
    /// The guest's Avatar, which tells the guest of his result as it ends.
    std::unique_ptr<PlayerEntity> StartForGuest(Session& session);

    /// In the queue before the battle starts, in ticks.
    int queueTicks = 10;
    /// The lessons are the player's first steps in the game, and the HUD shows him no clock: the battle lasts long
    /// enough that nobody who is still at it runs out of time.
    ArenaTimes times{.waiting = 30.f, .countdown = 0.f, .battle = 60.f * 60.f, .results = 10.f * 60.f};
    /// The player's vehicle carries the kits that the repair lessons use.
    bool withKits = true;

private:
    class Queue;

    Server& server;
    std::uint64_t lastArenaId = 0;
};
} // namespace DevServer
