#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Base/AccountHandler.h"
#include "DevServer/Economy/BattleResult.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{
class AccountEntity;
class Server;
class Shop;
struct PlayerState;

/// Starts a battle for each player that joins the random queue, fills it with bots, and brings the player back to
/// the garage with its results. Scripts choose the map, the seed and the lengths of the periods.
class Battles
{
public:
    explicit Battles(Server& server);

    /// What the next battles will be like.
    std::uint32_t seed = 0;             ///< 0: a fresh one for each battle, which the log and the replays' folder keep
    std::optional<std::string> mapName; ///< none: one of the random maps, by the seed
    ArenaTimes times;
    std::uint8_t kind = 0;
    std::uint8_t guiType = 1;
    static constexpr int kLargestTeam = 15;
    int teamSize = 7;   ///< vehicles a side, the player's included
    int queueTicks = 0; ///< in the queue before the battle starts; 0 never starts one

    void Start(AccountEntity& account);

private:
    /// One for each Account: watches its queue, and tells it of the results that came while it was away.
    class Lobby;

    /// Pays the player for the battle, and answers its results as the client is sent them. `lesson` is the lesson of
    /// the garage's tutorial that sent the player into it, when he left it before the end; else the lesson due then.
    std::string Record(const Arena& arena, const AccountRecord& who, std::optional<std::int64_t> lesson = {});
    std::string Settle(const Arena& arena, const AccountRecord& who, PlayerState& state, const Shop& shop,
                       std::optional<std::int64_t> lesson);
    void Return(Session& session, const AccountRecord& who, InventoryId vehicle);
    /// A player who leaves before the end, or whose client goes away, hears of the battle's results in the garage,
    /// once it has ended without him. The tutorial's lesson that sent him there is completed at once.
    void RunOnWithout(Session& session, const AccountRecord& who);
    /// Runs on the battles that their players have left, and records each as it ends.
    void TickUnattended();
    /// The vehicle leaves the battle, back in its owner's garage.
    void Unlock(const AccountRecord& who, InventoryId vehicle);

    Server& server;
    std::uint64_t lastArenaId = 0;
    std::map<AccountId, std::vector<OC::Val>> pendingMessages;
    /// A battle that its player left before the end: its results come to the garage when it ends.
    struct Unattended
    {
        std::unique_ptr<Arena> arena;
        /// The lesson due when the player left.
        std::int64_t lesson = -1;
        bool recorded = false;
    };
    std::list<Unattended> unattended;
    /// How a player left his vehicle in a battle, by the battle: whether it still fought, and what the garage spent
    /// on it when it came back.
    struct LeftBehind
    {
        bool alive = false;
        Upkeep upkeep;
    };
    std::map<std::uint64_t, LeftBehind> left;
};
} // namespace DevServer
