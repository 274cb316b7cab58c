/*
 * Keeps the client's picture of the arena: vehicle records by id, the period, base points and
 * captures, and the far positions. UpdateArena unpickles a payload and hands it to the handler of
 * its kind; the handler checks the shape with the reading helpers, which throw WrongShape, then
 * stores the values and calls the delegates. The last argument of a callback, live, is true for a
 * change that has just arrived and false for state that held already. AddDelegate replays the
 * stored state with false, so a delegate may join at any time.
 */
#include "Classes/Battle/Logic/ClientArena.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Math/Random.h"
#include "Libs/pickle/Val.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

using Pelma::Logger;
using Pelma::RefPtr;

namespace
{
constexpr std::size_t VEHICLE_TUPLE_SIZE = 13;
// Given as the kill reason when a vehicle was dead before the delegate heard of it; the killer is
// null then.
constexpr std::uint8_t REASON_BEFORE = 255;

/// A payload that is not of its kind's shape.
struct WrongShape : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The reference points into the value, so it is good only while the payload lives. An index equal
// to the length is refused: three elements allow 0 to 2.
const OC::Val& Element(const OC::Val& value, std::size_t index)
{
    if (!value.isSequence() || value.entries() <= index)
    {
        throw WrongShape("too few elements");
    }
    return value[static_cast<std::int64_t>(index)];
}

// Bools pass as integers, as they do in Python, where bool is a kind of int.
template <class T>
T Integer(const OC::Val& value)
{
    if (!value.isInteger() && !value.isBool())
    {
        throw WrongShape("not an integer: " + value.repr());
    }
    return value.as<T>();
}

bool Flag(const OC::Val& value)
{
    if (!value.isBool() && !value.isInteger())
    {
        throw WrongShape("not a flag: " + value.repr());
    }
    return value.as<bool>();
}

double Real(const OC::Val& value)
{
    if (!value.isInteger() && !value.isReal())
    {
        throw WrongShape("not a number: " + value.repr());
    }
    return value.as<double>();
}

const std::string& Text(const OC::Val& value)
{
    if (!value.isString())
    {
        throw WrongShape("not a string: " + value.repr());
    }
    return value.string();
}

RefPtr<ArenaVehicleInfo> ReadVehicle(const OC::Val& tuple)
{
    // Asks for the last element first, so a tuple shorter than 13 is refused before any field is
    // read; a longer one passes and its surplus is ignored.
    Element(tuple, VEHICLE_TUPLE_SIZE - 1);
    auto record = Pelma::MakeRef<ArenaVehicleInfo>();
    record->vehicleId = Integer<std::int32_t>(Element(tuple, 0));
    const std::string& compactDescr = Text(Element(tuple, 1));
    record->playerName = Text(Element(tuple, 2));
    record->team = Integer<std::int32_t>(Element(tuple, 3));
    record->isAlive = Flag(Element(tuple, 4));
    record->isAvatarReady = Flag(Element(tuple, 5));
    record->isTeamKiller = Flag(Element(tuple, 6));
    record->tupleNumber7 = Integer<std::uint64_t>(Element(tuple, 7));
    record->tupleText8 = Text(Element(tuple, 8));
    record->tupleNumber9 = Integer<std::uint64_t>(Element(tuple, 9));
    record->prebattleId = Integer<std::uint32_t>(Element(tuple, 10));
    record->tupleFlag11 = Flag(Element(tuple, 11));
    if (!Element(tuple, 12).isContainer())
    {
        throw WrongShape("not a collection: " + Element(tuple, 12).repr());
    }
    // Made last, once the rest of the tuple has passed. The kills are not part of the tuple, so
    // the record keeps its default there.
    record->vehicleDescr = VehicleDescr::Create(compactDescr);
    return record;
}

std::string DebugNickSuffix()
{
    std::uint32_t precision = 0;
    // Five random bits give 0 to 31 and anything over 20 is drawn again. With evenly spread bits
    // this leaves 0 to 20 equally likely, where a modulo would favour the low values. With
    // precision 3, a draw of 0.5 becomes 0.500.
    do
    {
        precision = Pelma::Random::Rand() & 0x1F;
    } while (precision > 20);
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", static_cast<int>(precision), Pelma::Random::RandFloat());
    return text;
}

bool TeamPanelDebugNick()
{
    const GameOptions* options = GameOptions::Instance();
    return options != nullptr && options->hud.teamPanelDebugNick;
}
} // namespace

ClientArena::ClientArena(int mapId, ARENA_GUI_TYPE::Enum guiType, const std::string& playerName)
    : playerName(playerName)
    , mapId(mapId)
    , guiType(guiType)
{
}

template <class Call, class... Arguments>
void ClientArena::Notify(Call call, const Arguments&... arguments)
{
    // Runs over a copy, so a delegate may add or remove delegates from inside its callback; the
    // change counts from the next Notify.
    for (ClientArenaDelegate* delegate : std::vector(delegates))
    {
        (delegate->*call)(arguments...);
    }
}

bool ClientArena::UpdateArena(const std::uint8_t& kind, const std::string& pickled)
{
    OC::Val payload;
    if (!ValUtils::TarvoLoadValFromString(pickled, payload))
    {
        Logger::Error("[ClientArena::UpdateArena] Wrong pickled data was recieved");
        return false;
    }
    using Handler = void (ClientArena::*)(const OC::Val&);
    // Kinds count from 1 and the table from 0, so kind 6 runs handlers[5], OnVehicleKilled. The
    // table must keep the order of the kinds, and a new last kind needs both an entry here and a
    // new upper bound in the check below.
    static constexpr Handler handlers[] = {&ClientArena::OnVehicleListUpdated,
                                           &ClientArena::OnVehicleAdded,
                                           &ClientArena::OnPeriodInfoUpdated,
                                           &ClientArena::OnStatisticsUpdated,
                                           &ClientArena::OnVehicleStatisticsUpdated,
                                           &ClientArena::OnVehicleKilled,
                                           &ClientArena::OnAvatarReady,
                                           &ClientArena::OnBasePointsUpdated,
                                           &ClientArena::OnBaseCaptured,
                                           &ClientArena::OnTeamKiller,
                                           &ClientArena::OnVehicleUpdated};
    if (kind < UPDATE_VEHICLE_LIST || kind > UPDATE_VEHICLE_UPDATED)
    {
        return false;
    }
    try
    {
        (this->*handlers[kind - 1])(payload);
        return true;
    }
    catch (const std::exception& error)
    {
        // Each handler reads the whole payload before it changes anything.
        Logger::Warning("[ClientArena::UpdateArena] update %d dropped: %s", static_cast<int>(kind), error.what());
        return false;
    }
}

void ClientArena::AddVehicle(RefPtr<ArenaVehicleInfo> record)
{
    // A record with the same id is replaced. The parameter keeps its own reference, so the record
    // lives through the callbacks even if one of them changes the map.
    records[record->vehicleId] = record;
    Logger::Debug("%s %s %s", "OnVehicleAdded", record->playerName, playerName);
    // The player's vehicle is known by name alone, so this must come before the debug suffix is
    // added. The ids are set before the delegates run, as BattleEvents compares a killed vehicle
    // with the player's id.
    if (record->playerName == playerName)
    {
        playerVehicleId = record->vehicleId;
        playerTeamId = record->team;
        playerVehicleDescr = record->vehicleDescr;
    }
    if (TeamPanelDebugNick())
    {
        record->playerName += DebugNickSuffix();
    }
    const ArenaVehicleInfo* info = record.Get();
    Notify(&ClientArenaDelegate::OnVehicleAdded, info, true);
    // What came with the record is told as separate callbacks with live false, in the same order
    // as TellExistingState uses for a late delegate.
    if (info->kills != ArenaVehicleInfo::KILLS_UNKNOWN)
    {
        Notify(&ClientArenaDelegate::OnVehicleStatisticsUpdated, info, false);
    }
    if (info->isTeamKiller)
    {
        Notify(&ClientArenaDelegate::OnTeamKiller, info, false);
    }
    if (info->isAvatarReady)
    {
        Notify(&ClientArenaDelegate::OnAvatarReady, info, false);
    }
    if (!info->isAlive)
    {
        const ArenaVehicleInfo* noKiller = nullptr;
        Notify(&ClientArenaDelegate::OnVehicleKilled, info, noKiller, REASON_BEFORE, false);
    }
}

void ClientArena::OnVehicleListUpdated(const OC::Val& payload)
{
    if (!payload.isContainer())
    {
        throw WrongShape("not a list: " + payload.repr());
    }
    std::vector<RefPtr<ArenaVehicleInfo>> list;
    // All tuples are read before the old records are cleared, so one bad tuple leaves the arena as
    // it was.
    for (const OC::Val& tuple : payload.values())
    {
        list.push_back(ReadVehicle(tuple));
    }
    records.clear();
    for (auto& record : list)
    {
        AddVehicle(std::move(record));
    }
    // The indexer is built anew once all the vehicles are in, because playerTeamId is set by
    // AddVehicle.
    squadIndexer = SquadIndexer();
    squadIndexer.playerTeam = playerTeamId;
    for (const auto& [id, record] : records)
    {
        squadIndexer.GetPrebattleIndex(record->prebattleId, record->team);
    }
    const ArenaVehicleInfo* own = FindRecord(playerVehicleId);
    squadIndexer.FinalizeIndex(own == nullptr ? 0 : own->prebattleId);
}

void ClientArena::OnVehicleAdded(const OC::Val& payload)
{
    AddVehicle(ReadVehicle(payload));
}

void ClientArena::OnPeriodInfoUpdated(const OC::Val& payload)
{
    // Starts from the present values: when the fourth element is None, the winner and the finish
    // reason carry over. The copy also keeps period whole if a later element is of the wrong
    // shape.
    ArenaPeriodInfo next = period;
    next.period = Integer<std::int32_t>(Element(payload, 0));
    next.endTime = Real(Element(payload, 1));
    next.length = Integer<std::int32_t>(Element(payload, 2));
    const OC::Val& extra = Element(payload, 3);
    if (!extra.isNone())
    {
        next.winnerTeam = Integer<std::int32_t>(Element(extra, 0));
        next.finishReason = Integer<std::int32_t>(Element(extra, 1));
    }
    period = next;
    periodKnown = true;
    Notify(&ClientArenaDelegate::OnPeriodInfoUpdated, static_cast<const ArenaPeriodInfo*>(&period), true);
}

void ClientArena::OnStatisticsUpdated(const OC::Val& payload)
{
    if (!payload.isContainer())
    {
        throw WrongShape("not a list: " + payload.repr());
    }
    // Collected first, so a wrong entry at the end cannot leave half of the counts applied.
    std::vector<std::pair<std::int32_t, std::int32_t>> kills;
    for (const OC::Val& entry : payload.values())
    {
        kills.emplace_back(Integer<std::uint32_t>(Element(entry, 0)), Integer<std::int32_t>(Element(entry, 1)));
    }
    for (const auto& [vehicleId, count] : kills)
    {
        if (ArenaVehicleInfo* record = FindRecord(vehicleId))
        {
            record->kills = count;
            Notify(&ClientArenaDelegate::OnVehicleStatisticsUpdated, static_cast<const ArenaVehicleInfo*>(record),
                   true);
        }
    }
}

void ClientArena::OnVehicleStatisticsUpdated(const OC::Val& payload)
{
    // The id is read as unsigned while the records are keyed by signed numbers; the cast keeps the
    // bits, so 4294967295 looks up -1.
    const auto vehicleId = static_cast<std::int32_t>(Integer<std::uint32_t>(Element(payload, 0)));
    const auto count = Integer<std::int32_t>(Element(payload, 1));
    if (ArenaVehicleInfo* record = FindRecord(vehicleId))
    {
        record->kills = count;
        Notify(&ClientArenaDelegate::OnVehicleStatisticsUpdated, static_cast<const ArenaVehicleInfo*>(record), true);
    }
}

void ClientArena::OnVehicleKilled(const OC::Val& payload)
{
    const auto victimId = static_cast<std::int32_t>(Integer<std::uint32_t>(Element(payload, 0)));
    const auto killerId = static_cast<std::int32_t>(Integer<std::uint32_t>(Element(payload, 1)));
    // Only the low byte is kept: 259 becomes 3.
    const auto reason = static_cast<std::uint8_t>(Integer<std::uint32_t>(Element(payload, 2)) & 0xFF);
    ArenaVehicleInfo* victim = FindRecord(victimId);
    if (victim != nullptr)
    {
        // Marked before the killer is looked up, so the record is right even when the killer is
        // unknown; the delegates are told only when both are found.
        victim->isAlive = false;
    }
    else
    {
        Logger::Warning("Invalid victimID");
    }
    const ArenaVehicleInfo* killer = FindRecord(killerId);
    if (killer == nullptr)
    {
        Logger::Warning("Invalid killerID");
    }
    if (victim != nullptr && killer != nullptr)
    {
        Notify(&ClientArenaDelegate::OnVehicleKilled, static_cast<const ArenaVehicleInfo*>(victim), killer, reason,
               true);
    }
}

void ClientArena::OnAvatarReady(const OC::Val& payload)
{
    // The payload is the bare id here, not a tuple.
    if (ArenaVehicleInfo* record = FindRecord(Integer<std::int32_t>(payload)))
    {
        record->isAvatarReady = true;
        Notify(&ClientArenaDelegate::OnAvatarReady, static_cast<const ArenaVehicleInfo*>(record), true);
    }
}

void ClientArena::OnBasePointsUpdated(const OC::Val& payload)
{
    BasePointsInfo next;
    next.team = Integer<std::int32_t>(Element(payload, 0));
    next.baseValue = Integer<std::int32_t>(Element(payload, 1));
    next.points = Integer<std::int32_t>(Element(payload, 2));
    next.capturingStopped = Flag(Element(payload, 3));
    basePoints = next;
    Notify(&ClientArenaDelegate::OnBasePointsUpdated, static_cast<const BasePointsInfo*>(&basePoints), true);
}

void ClientArena::OnBaseCaptured(const OC::Val& payload)
{
    BaseCapturedInfo next;
    next.team = Integer<std::int32_t>(Element(payload, 0));
    next.capturedValue = Integer<std::int32_t>(Element(payload, 1));
    baseCaptured = next;
    Notify(&ClientArenaDelegate::OnBaseCaptured, static_cast<const BaseCapturedInfo*>(&baseCaptured), true);
}

void ClientArena::OnTeamKiller(const OC::Val& payload)
{
    if (ArenaVehicleInfo* record = FindRecord(Integer<std::int32_t>(payload)))
    {
        record->isTeamKiller = true;
        Notify(&ClientArenaDelegate::OnTeamKiller, static_cast<const ArenaVehicleInfo*>(record), true);
    }
}

void ClientArena::OnVehicleUpdated(const OC::Val& payload)
{
    const RefPtr<ArenaVehicleInfo> update = ReadVehicle(payload);
    ArenaVehicleInfo* record = FindRecord(update->vehicleId);
    // An update never adds a vehicle; one for an unknown id is dropped.
    if (record == nullptr)
    {
        return;
    }
    // Copied field by field into the same object, so pointers to the record held elsewhere stay
    // valid and kills, which the tuple does not carry, is kept.
    record->playerName = update->playerName;
    record->vehicleDescr = update->vehicleDescr;
    record->team = update->team;
    record->isAlive = update->isAlive;
    record->isAvatarReady = update->isAvatarReady;
    record->isTeamKiller = update->isTeamKiller;
    record->tupleNumber7 = update->tupleNumber7;
    record->tupleText8 = update->tupleText8;
    record->tupleNumber9 = update->tupleNumber9;
    record->prebattleId = update->prebattleId;
    record->tupleFlag11 = update->tupleFlag11;
    Notify(&ClientArenaDelegate::OnVehicleUpdated, static_cast<const ArenaVehicleInfo*>(record), true);
}

void ClientArena::UpdatePositions(const std::vector<std::uint8_t>& indices,
                                  const std::vector<std::int16_t>& coordinates)
{
    farPositions.clear();
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : records)
    {
        // An index counts the vehicles in ascending id order, the order of the map.
        ids.push_back(id);
    }
    for (std::size_t i = 0; i < indices.size(); ++i)
    {
        // Entries out of range are skipped one by one. With ids 5, 9 and 12, indices {2, 0} and
        // coordinates {10, 20, -30, 40}, vehicle 12 is at (10, 20) and vehicle 5 at (-30, 40).
        if (indices[i] >= ids.size() || 2 * i + 1 >= coordinates.size())
        {
            continue;
        }
        farPositions[static_cast<std::uint32_t>(ids[indices[i]])] =
            Pelma::Vector2(static_cast<float>(coordinates[2 * i]), static_cast<float>(coordinates[2 * i + 1]));
    }
    for (FarPositionsUpdateDelegate* delegate : std::vector(farPositionsDelegates))
    {
        delegate->OnFarPositionsUpdated(farPositions);
    }
}

ArenaVehicleInfo* ClientArena::FindRecord(std::int32_t vehicleId) const
{
    const auto found = records.find(vehicleId);
    return found == records.end() ? nullptr : found->second.Get();
}

const ArenaVehicleInfo* ClientArena::GetVehicleInfo(const int& vehicleId) const
{
    return FindRecord(vehicleId);
}

int ClientArena::GetPrebattleIndex(const int& vehicleId)
{
    const ArenaVehicleInfo* record = FindRecord(vehicleId);
    return record == nullptr ? 0 : squadIndexer.GetPrebattleIndex(record->prebattleId, record->team);
}

void ClientArena::TellExistingState(ClientArenaDelegate* delegate, const ArenaVehicleInfo* record) const
{
    if (record->kills != ArenaVehicleInfo::KILLS_UNKNOWN)
    {
        delegate->OnVehicleStatisticsUpdated(record, false);
    }
    if (record->isTeamKiller)
    {
        delegate->OnTeamKiller(record, false);
    }
    if (record->isAvatarReady)
    {
        delegate->OnAvatarReady(record, false);
    }
    if (!record->isAlive)
    {
        delegate->OnVehicleKilled(record, nullptr, REASON_BEFORE, false);
    }
}

void ClientArena::AddDelegate(ClientArenaDelegate* delegate)
{
    // The copy of the map holds its own references, so the records survive if a callback changes
    // the arena. OnVehicleAdded goes first, as the other callbacks refer to a vehicle the delegate
    // must know.
    for (const auto& [id, record] : std::map(records))
    {
        delegate->OnVehicleAdded(record.Get(), false);
        TellExistingState(delegate, record.Get());
    }
    if (period.period > 0)
    {
        delegate->OnPeriodInfoUpdated(&period, false);
    }
    if (basePoints.team >= 0)
    {
        delegate->OnBasePointsUpdated(&basePoints, false);
    }
    if (baseCaptured.team >= 0)
    {
        delegate->OnBaseCaptured(&baseCaptured, false);
    }
    // Added last, so that a change notified during the replay does not reach the delegate through
    // Notify as well.
    delegates.push_back(delegate);
}

void ClientArena::RemoveDelegate(ClientArenaDelegate* delegate)
{
    // Takes out one entry, the first found, and does nothing for a delegate that is not listed.
    const auto found = std::ranges::find(delegates, delegate);
    if (found != delegates.end())
    {
        delegates.erase(found);
    }
}

void ClientArena::AddFarPositionsUpdateDelegate(FarPositionsUpdateDelegate* delegate)
{
    // Nothing is replayed here: a new delegate first hears of positions at the next
    // UpdatePositions.
    farPositionsDelegates.push_back(delegate);
}

void ClientArena::RemoveFarPositionsUpdateDelegate(FarPositionsUpdateDelegate* delegate)
{
    const auto found = std::ranges::find(farPositionsDelegates, delegate);
    if (found != farPositionsDelegates.end())
    {
        farPositionsDelegates.erase(found);
    }
}
