#pragma once

#include "Classes/Battle/Logic/ArenaGuiType.h"
#include "Classes/Utils/Gameplay/SquadIndexer.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace OC
{
class Val;
}
class VehicleDescr;

/// One vehicle of the battle as the arena lists it, seen or not.
class ArenaVehicleInfo final : public Pelma::BaseObject
{
public:
    static constexpr std::int32_t KILLS_UNKNOWN = -100;

    std::int32_t vehicleId = 0;
    std::string playerName;
    Pelma::RefPtr<VehicleDescr> vehicleDescr;
    std::int32_t team = 0;
    std::uint64_t tupleNumber7 = ~std::uint64_t{0};
    std::string tupleText8;
    std::uint64_t tupleNumber9 = 0;
    std::uint32_t prebattleId = ~std::uint32_t{0}; ///< 0 for no squad
    bool isAlive = false;
    bool isAvatarReady = false; ///< its player has loaded the battle
    bool isTeamKiller = false;
    bool tupleFlag11 = false;
    std::int32_t kills = KILLS_UNKNOWN;

private:
    ~ArenaVehicleInfo() override = default;
};

/// 3 while the battle runs, 4 once it is over.
struct ArenaPeriodInfo
{
    enum ePeriod : std::int32_t
    {
        PERIOD_WAITING = 1,
        PERIOD_PREBATTLE = 2,
        PERIOD_BATTLE = 3,
        PERIOD_AFTERBATTLE = 4
    };

    std::int32_t period = 0;
    double endTime = 0.0;         ///< server time
    std::int32_t length = 0;      ///< seconds
    std::int32_t winnerTeam = -1; ///< 0 for a draw
    std::int32_t finishReason = 0;
};

struct BasePointsInfo
{
    std::int32_t team = -1; ///< whose base
    std::int32_t baseValue = -1;
    std::int32_t points = -1; ///< 0 when nobody captures
    bool capturingStopped = true;
};

struct BaseCapturedInfo
{
    std::int32_t team = -1;
    std::int32_t capturedValue = -1;
};

/// `live` is false when the call tells of state that was there before: to a new delegate, or what a new record
/// already carries.
class ClientArenaDelegate
{
public:
    virtual void OnVehicleAdded(const ArenaVehicleInfo* /*info*/, bool /*live*/) {}
    virtual void OnVehicleUpdated(const ArenaVehicleInfo* /*info*/, bool /*live*/) {}
    virtual void OnAvatarReady(const ArenaVehicleInfo* /*info*/, bool /*live*/) {}
    virtual void OnVehicleStatisticsUpdated(const ArenaVehicleInfo* /*info*/, bool /*live*/) {}
    virtual void OnTeamKiller(const ArenaVehicleInfo* /*info*/, bool /*live*/) {}
    /// `killer` is null, and `reason` 255, for a vehicle that was dead before.
    virtual void OnVehicleKilled(const ArenaVehicleInfo* /*victim*/, const ArenaVehicleInfo* /*killer*/,
                                 std::uint8_t /*reason*/, bool /*live*/)
    {
    }
    virtual void OnPeriodInfoUpdated(const ArenaPeriodInfo* /*info*/, bool /*live*/) {}
    virtual void OnBasePointsUpdated(const BasePointsInfo* /*info*/, bool /*live*/) {}
    virtual void OnBaseCaptured(const BaseCapturedInfo* /*info*/, bool /*live*/) {}

protected:
    ~ClientArenaDelegate() = default;
};

class FarPositionsUpdateDelegate
{
public:
    /// Ground-plane world positions of the vehicles out of sight, by vehicle id.
    virtual void OnFarPositionsUpdated(const std::map<std::uint32_t, Pelma::Vector2>& positions) = 0;

protected:
    ~FarPositionsUpdateDelegate() = default;
};

/// The client's copy of a battle's arena: every vehicle's record, the period, the bases, the places of vehicles out of
/// sight. The server's arena updates come in as a kind and a pickled payload; the arena applies them and tells its
/// delegates.
class ClientArena final : public Pelma::BaseObject
{
public:
    enum eUpdateKind : std::uint8_t
    {
        UPDATE_VEHICLE_LIST = 1,
        UPDATE_VEHICLE_ADDED = 2,
        UPDATE_PERIOD = 3,
        UPDATE_STATISTICS = 4,
        UPDATE_VEHICLE_STATISTICS = 5,
        UPDATE_VEHICLE_KILLED = 6,
        UPDATE_AVATAR_READY = 7,
        UPDATE_BASE_POINTS = 8,
        UPDATE_BASE_CAPTURED = 9,
        UPDATE_TEAM_KILLER = 10,
        UPDATE_VEHICLE_UPDATED = 11
    };

    ClientArena(int mapId, ARENA_GUI_TYPE::Enum guiType, const std::string& playerName);

    /// False when the payload did not decode or did not have the kind's shape; then nothing of it is kept.
    bool UpdateArena(const std::uint8_t& kind, const std::string& pickled);
    /// `indices` select records in ascending id order; `coordinates` holds two per index.
    void UpdatePositions(const std::vector<std::uint8_t>& indices, const std::vector<std::int16_t>& coordinates);

    /// Null for an id without a record.
    const ArenaVehicleInfo* GetVehicleInfo(const int& vehicleId) const;
    const std::map<std::int32_t, Pelma::RefPtr<ArenaVehicleInfo>>& GetVehiclesMap() const { return records; }
    const ArenaPeriodInfo* GetPeriodInfo() const { return &period; }
    /// False until the server first reports the period; until then `GetPeriodInfo` holds the defaults.
    bool HasPeriodInfo() const { return periodKnown; }
    const BasePointsInfo* GetBasePointsInfo() const { return &basePoints; }
    const BaseCapturedInfo* GetBaseCapturedInfo() const { return &baseCaptured; }
    const std::map<std::uint32_t, Pelma::Vector2>& GetFarPositions() const { return farPositions; }
    std::int32_t GetPlayerVehicleId() const { return playerVehicleId; }
    std::int32_t GetPlayerTeamId() const { return playerTeamId; }
    /// Null until the player's record has come.
    VehicleDescr* GetPlayerVehicleDescr() const { return playerVehicleDescr.Get(); }
    const std::string& GetPlayerName() const { return playerName; }
    std::int32_t GetMapId() const { return mapId; }
    ARENA_GUI_TYPE::Enum GetGuiType() const { return guiType; }
    /// The number of the vehicle's squad in its team; 0 for none, and for an unknown vehicle.
    int GetPrebattleIndex(const int& vehicleId);

    /// A delegate is told the state that exists before it is added. Duplicates are not looked for.
    void AddDelegate(ClientArenaDelegate* delegate);
    /// Removes the first equal entry.
    void RemoveDelegate(ClientArenaDelegate* delegate);
    void AddFarPositionsUpdateDelegate(FarPositionsUpdateDelegate* delegate);
    void RemoveFarPositionsUpdateDelegate(FarPositionsUpdateDelegate* delegate);

private:
    ~ClientArena() override = default;

    void OnVehicleListUpdated(const OC::Val& payload);
    void OnVehicleAdded(const OC::Val& payload);
    void OnPeriodInfoUpdated(const OC::Val& payload);
    void OnStatisticsUpdated(const OC::Val& payload);
    void OnVehicleStatisticsUpdated(const OC::Val& payload);
    void OnVehicleKilled(const OC::Val& payload);
    void OnAvatarReady(const OC::Val& payload);
    void OnBasePointsUpdated(const OC::Val& payload);
    void OnBaseCaptured(const OC::Val& payload);
    void OnTeamKiller(const OC::Val& payload);
    void OnVehicleUpdated(const OC::Val& payload);

    /// Adds the record as a kind-2 update does, and tells the delegates.
    void AddVehicle(Pelma::RefPtr<ArenaVehicleInfo> record);
    void TellExistingState(ClientArenaDelegate* delegate, const ArenaVehicleInfo* record) const;
    ArenaVehicleInfo* FindRecord(std::int32_t vehicleId) const;
    template <class Call, class... Arguments>
    void Notify(Call call, const Arguments&... arguments);

    std::string playerName;
    std::int32_t playerVehicleId = 0;
    std::int32_t playerTeamId = 0;
    Pelma::RefPtr<VehicleDescr> playerVehicleDescr;
    std::map<std::int32_t, Pelma::RefPtr<ArenaVehicleInfo>> records;
    std::vector<ClientArenaDelegate*> delegates;
    std::vector<FarPositionsUpdateDelegate*> farPositionsDelegates;
    ArenaPeriodInfo period;
    bool periodKnown = false;
    BasePointsInfo basePoints;
    BaseCapturedInfo baseCaptured;
    std::map<std::uint32_t, Pelma::Vector2> farPositions;
    std::int32_t mapId;
    ARENA_GUI_TYPE::Enum guiType;
    SquadIndexer squadIndexer;
};
