// The part of BattleResultsCache that turns the server's records into BattleResultsStructs.

#include "Classes/Common/AccountProtocol/BattleResultsConstants.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/pickle/PythonStruct.h"

#include <algorithm>

using namespace Pelma;
using namespace BattleResultsConstants;
using namespace BattleResultsStructs;
using ServerValues::Element;

namespace
{
// Pairs a field's name in the server's list with the member that receives it.
// BuildVehiclePublicData reads the whole table for the public vehicles and for the player's own,
// so a new name must stand in both VEH_PUBLIC_RESULTS_INDICES and VEH_FULL_RESULTS_INDICES. A name
// missing from one of them logs an error and reads as 0. Members of another type than int32_t
// cannot go here and are read one by one.
constexpr std::pair<const char*, int32_t VehicleInfo::*> kVehicleNumbers[] = {
    {"health", &VehicleInfo::health},
    {"credits", &VehicleInfo::credits},
    {"xp", &VehicleInfo::xp},
    {"shots", &VehicleInfo::shots},
    {"directHits", &VehicleInfo::directHits},
    {"explosionHits", &VehicleInfo::explosionHits},
    {"piercings", &VehicleInfo::piercings},
    {"damageDealt", &VehicleInfo::damageDealt},
    {"damageAssistedRadio", &VehicleInfo::damageAssistedRadio},
    {"damageAssistedTrack", &VehicleInfo::damageAssistedTrack},
    {"damageReceived", &VehicleInfo::damageReceived},
    {"directHitsReceived", &VehicleInfo::directHitsReceived},
    {"noDamageDirectHitsReceived", &VehicleInfo::noDamageDirectHitsReceived},
    {"explosionHitsReceived", &VehicleInfo::explosionHitsReceived},
    {"piercingsReceived", &VehicleInfo::piercingsReceived},
    {"spotted", &VehicleInfo::spotted},
    {"damaged", &VehicleInfo::damaged},
    {"kills", &VehicleInfo::kills},
    {"tdamageDealt", &VehicleInfo::tdamageDealt},
    {"tkills", &VehicleInfo::tkills},
    {"capturePoints", &VehicleInfo::capturePoints},
    {"droppedCapturePoints", &VehicleInfo::droppedCapturePoints},
    {"mileage", &VehicleInfo::mileage},
    {"lifeTime", &VehicleInfo::lifeTime},
    {"killerID", &VehicleInfo::killerID},
    {"team", &VehicleInfo::team},
    {"gold", &VehicleInfo::gold},
    {"deathReason", &VehicleInfo::deathReason},
};

// Read only for the player's own vehicle, so these names need a position in
// VEH_FULL_RESULTS_INDICES alone.
constexpr std::pair<const char*, int32_t PersonalInfo::*> kPersonalNumbers[] = {
    {"repair", &PersonalInfo::repair},
    {"freeXP", &PersonalInfo::freeXP},
    {"xpPenalty", &PersonalInfo::xpPenalty},
    {"creditsPenalty", &PersonalInfo::creditsPenalty},
    {"creditsContributionIn", &PersonalInfo::creditsContributionIn},
    {"creditsContributionOut", &PersonalInfo::creditsContributionOut},
    {"avatarXP", &PersonalInfo::avatarXP},
    {"eventCredits", &PersonalInfo::eventCredits},
    {"eventGold", &PersonalInfo::eventGold},
    {"eventXP", &PersonalInfo::eventXP},
    {"eventFreeXP", &PersonalInfo::eventFreeXP},
    {"eventAvatarXP", &PersonalInfo::eventAvatarXP},
    {"autoRepairCost", &PersonalInfo::autoRepairCost},
    {"premiumXPFactor10", &PersonalInfo::premiumXPFactor10},
    {"premiumCreditsFactor10", &PersonalInfo::premiumCreditsFactor10},
    {"dailyXPFactor10", &PersonalInfo::dailyXPFactor10},
    {"aogasFactor10", &PersonalInfo::aogasFactor10},
    {"markOfMastery", &PersonalInfo::markOfMastery},
    {"originalXP", &PersonalInfo::originalXP},
    {"originalFreeXP", &PersonalInfo::originalFreeXP},
    {"originalCredits", &PersonalInfo::originalCredits},
};

/// What one other vehicle takes of the details: its id and its record, though all the ids come first.
constexpr char kDetailsEntry[] = "<IBb6HIH";
// In Python's struct notation "<" means little-endian without padding, so an id takes 4 bytes and
// a record 1 + 1 + 12 + 4 + 2 = 20. Together they must match kDetailsEntry, which takes 24; a
// change to one format has to be made in the other.
constexpr char kDetailsId[] = "<I";
constexpr char kDetailsRecord[] = "<Bb6HIH";
constexpr float kPremiumFactor = 1.5f;
constexpr float kRounding = 0.49f;

/// A container where a number belongs reads as 0, so that one bad field does not cost the whole record.
template <class T>
void Assign(T& field, const OC::Val& value)
{
    // None is what GetOcVal returns for an unknown name. T() is then 0, false or an empty string,
    // and it overwrites whatever the field held.
    field = value.isContainer() || value.isNone() ? T() : value.as<T>();
}

template <class T>
void AssignIfPresent(T& field, const OC::Val& dictionary, const char* key)
{
    // Unlike Assign alone, a missing key leaves the field at the value it already had.
    if (const OC::Val* value = dictionary.find(key))
    {
        Assign(field, *value);
    }
}

/// A list whose positions have names.
struct Record
{
    const OC::Val& GetOcVal(const char* key) const
    {
        // The names come from this code and not from the server, so an unknown one is a mismatch
        // between a table here and the positions. None lets the rest of the record still be read.
        const auto position = positions.find(key);
        if (position == positions.end())
        {
            Logger::Error("[BattleResultsCache::GetOcVal] Using wrong field name");
            return OC::None;
        }
        if (!list.isSequence() || position->second >= list.entries())
        {
            Logger::Error("[BattleResultsCache::GetOcVal] Index of field is out of range");
        }
        return Element(list, position->second);
    }

    template <class T>
    void Read(const char* key, T& field) const
    {
        Assign(field, GetOcVal(key));
    }

    // Both are references, so a Record must not outlive the list and the table it was made from.
    // The builders use it only for the length of a call.
    const OC::Val& list;
    const Indices& positions;
};

ItemCompactDescr ToItem(const OC::Val& value)
{
    // Only an integer is passed on for conversion; None or a container gives INVALID_VALUE.
    return value.isInteger() ? ServerValues::ToItem(value) : ItemCompactDescr::INVALID_VALUE;
}

std::vector<int32_t> UnpackAchievements(const OC::Val& list)
{
    std::vector<int32_t> achievements;
    for (const OC::Val& value : list.values())
    {
        // The element is added first and filled in place. A value that is a container becomes 0
        // and still takes its position, so those after it do not move up.
        Assign(achievements.emplace_back(), value);
    }
    return achievements;
}

// Gives the numbers of the set bits among `count` bits from `first`, counted from `first`. For the
// word 0x05000000 with first 24 and count 5, bits 24 and 26 are set and the result is {0, 2}. The
// sum of first and count must not exceed 32, as a longer shift of a 32-bit word is undefined.
std::vector<int32_t> SetBits(uint32_t word, int first, int count)
{
    std::vector<int32_t> bits;
    for (int bit = 0; bit < count; ++bit)
    {
        if (word >> (first + bit) & 1)
        {
            bits.push_back(bit);
        }
    }
    return bits;
}

std::vector<VehInteractionDetails> UnpackDetails(const OC::Val& value)
{
    const std::string bytes = value.isString() ? value.string() : "";
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The division drops an incomplete entry at the end, and a value that is no string gives no
    // entries. With 48 bytes there are two: their ids start at bytes 0 and 4, their records at 8
    // and 28.
    std::vector<VehInteractionDetails> details(
        bytes.size() / static_cast<std::size_t>(PythonStruct::CalculateBufferSize(kDetailsEntry)));
    const int idBytes = PythonStruct::CalculateBufferSize(kDetailsId);
    const int recordBytes = PythonStruct::CalculateBufferSize(kDetailsRecord);
    // All the ids come first, and then their records in the same order.
    const unsigned char* next = data;
    // This loop must finish before the next one starts, because it leaves `next` at the first
    // record.
    for (VehInteractionDetails& entry : details)
    {
        next += PythonStruct::Unpack(next, idBytes, kDetailsId, {&entry.vehicleId});
    }
    for (VehInteractionDetails& entry : details)
    {
        uint32_t crits = 0;
        // The ten targets follow the ten values of the format, in order and in width. The `unread`
        // members are there so that the values between the used ones have somewhere to go.
        next += PythonStruct::Unpack(next, recordBytes, kDetailsRecord,
                                     {&entry.spotted, &entry.deathReason, &entry.unread[0], &entry.unread[1],
                                      &entry.piercings, &entry.damageDealt, &entry.damageAssistedTrack,
                                      &entry.damageAssistedRadio, &crits, &entry.unread[2]});
        // One word holds three groups of flags, and the bits between them are ignored. For
        // 0x01002003, bit 24 gives criticalTankmen {0}, bit 13 gives destroyedDevices {1}, and
        // bits 0 and 1 give criticalDevices {0, 1}.
        entry.criticalTankmen = SetBits(crits, 24, 5);
        entry.destroyedDevices = SetBits(crits, 12, 8);
        entry.criticalDevices = SetBits(crits, 0, 8);
    }
    return details;
}

/// Each element is (record, (value, value)).
std::vector<DossierPopUpInfo> UnpackDossierChanges(const OC::Val& list)
{
    std::vector<DossierPopUpInfo> changes;
    for (const OC::Val& element : list.values())
    {
        DossierPopUpInfo& change = changes.emplace_back();
        Assign(change.record, Element(element, 0));
        // The element (7, (1, 50)) gives record 7, value1 1 and value2 50.
        Assign(change.value1, Element(Element(element, 1), 0));
        Assign(change.value2, Element(Element(element, 1), 1));
    }
    return changes;
}

ExcellentBattleInfo UnpackExcellentBattleData(const OC::Val& data)
{
    // An empty dictionary means that there is no offer, just as a value of another type does.
    ExcellentBattleInfo info{.available = data.isDictionary() && data.entries() > 0};
    AssignIfPresent(info.arenaID, data, "arenaID");
    AssignIfPresent(info.credits, data, "credits");
    AssignIfPresent(info.xp, data, "xp");
    AssignIfPresent(info.freeXP, data, "freeXP");
    return info;
}

std::pair<int32_t, int32_t> UnpackAutoLoadAndEquipData(const OC::Val& pair)
{
    // Starts as (0, 0), which is also the answer for anything but a tuple of two.
    std::pair<int32_t, int32_t> cost;
    if (pair.isTuple() && pair.entries() == 2)
    {
        Assign(cost.first, pair.at(0));
        Assign(cost.second, pair.at(1));
    }
    return cost;
}

std::vector<QuestProgressChange> UnpackQuestsProgress(const OC::Val& byQuest)
{
    ValUtils::LogVal(byQuest);
    std::vector<QuestProgressChange> changes;
    for (const auto& [id, entry] : byQuest.items())
    {
        // An entry of another shape is skipped, so there may be fewer changes than quests. The
        // first of the three elements is not used; the second is the state before the battle and
        // the third the state after it.
        if (entry.isTuple() && entry.entries() == 3)
        {
            QuestProgressChange& change = changes.emplace_back();
            Assign(change.questId, id);
            QuestsStructs::QuestProgress::ParseData(entry.at(1), change.before);
            QuestsStructs::QuestProgress::ParseData(entry.at(2), change.after);
        }
    }
    return changes;
}

void BuildVehiclePublicData(const Record& record, VehicleInfo& vehicle)
{
    for (const auto& [key, field] : kVehicleNumbers)
    {
        // The record brings its own table of positions, so a name may stand at different places in
        // the public and the full list.
        record.Read(key, vehicle.*field);
    }
    record.Read("isTeamKiller", vehicle.isTeamKiller);
    record.Read("accountDBID", vehicle.accountDBID);
    vehicle.achievements = UnpackAchievements(record.GetOcVal("achievements"));
    vehicle.typeCompDescr = ToItem(record.GetOcVal("typeCompDescr"));
}

void BuildVehicleFullData(const Record& record, PersonalInfo& personal)
{
    // PersonalInfo is a VehicleInfo too, so the shared fields are filled by the same code as for
    // the other vehicles. The positions are still those of the full list.
    BuildVehiclePublicData(record, personal);
    for (const auto& [key, field] : kPersonalNumbers)
    {
        record.Read(key, personal.*field);
    }
    record.Read("isPremium", personal.isPremium);
    personal.details = UnpackDetails(record.GetOcVal("details"));
    // The tuple holds the vehicle's changes first and the account's second. For a value of another
    // type both lists stay as they were.
    if (const OC::Val& changes = record.GetOcVal("dossierChanges"); changes.isTuple())
    {
        personal.vehicleDossierChanges = UnpackDossierChanges(Element(changes, 0));
        personal.accountDossierChanges = UnpackDossierChanges(Element(changes, 1));
    }
    personal.excellentBattle = UnpackExcellentBattleData(record.GetOcVal("excellentBattleData"));
    personal.autoLoadCost = UnpackAutoLoadAndEquipData(record.GetOcVal("autoLoadCost"));
    personal.autoEquipCost = UnpackAutoLoadAndEquipData(record.GetOcVal("autoEquipCost"));
    personal.questsProgress = UnpackQuestsProgress(record.GetOcVal("questsProgress"));
}

void BuildCommonData(const Record& record, Common& common)
{
    record.Read("arenaTypeID", common.arenaTypeID);
    record.Read("arenaCreateTime", common.arenaCreateTime);
    record.Read("winnerTeam", common.winnerTeam);
    record.Read("finishReason", common.finishReason);
    record.Read("duration", common.duration);
    record.Read("bonusType", common.bonusType);
    record.Read("guiType", common.guiType);
    record.Read("vehLockMode", common.vehLockMode);
}

void BuildPlayerInfoData(const Record& record, PlayerInfo& player)
{
    Logger::Debug("====PLAYER_INFO");
    for (const auto& [key, position] : record.positions)
    {
        Logger::Debug("%s\t\t\t%d", key, position);
    }
    ValUtils::LogVal(record.list);

    record.Read("name", player.name);
    record.Read("clanDBID", player.clanDBID);
    record.Read("clanAbbrev", player.clanAbbrev);
    record.Read("prebattleID", player.prebattleID);
    record.Read("team", player.team);
}

// Fills a map from a dictionary of lists that share one table of positions. Id and Info are
// deduced from the map, and Info must agree with what the build function takes.
template <class Id, class Info>
void BuildAll(const OC::Val& byId, const Indices& positions, void (*build)(const Record&, Info&),
              std::map<Id, Info>& all)
{
    for (const auto& [key, list] : byId.items())
    {
        Id id = 0;
        Assign(id, key);
        // all[id] creates the entry, and the builder fills it in place. Two keys that convert to
        // the same id would share one entry, the later list overwriting the earlier.
        build({list, positions}, all[id]);
    }
}

int32_t Limited(double amount)
{
    // Clamped while still a double, because converting one outside the range of int32_t is
    // undefined. 2,000,000,000 + 500,000,000 thus ends at 2,147,483,647. A fraction is cut off
    // towards zero.
    return static_cast<int32_t>(std::clamp<double>(amount, INT32_MIN, INT32_MAX));
}

// The full record carries the offered amounts, so they are added as they stand and no factor is
// applied: 1000 credits with an offer of 500 become 1500. It must run once for a freshly built
// result, since a second run would add them again.
void AddOfferedPremium(PersonalInfo& personal)
{
    const ExcellentBattleInfo& offer = personal.excellentBattle;
    personal.isPremium = true;
    // Added as doubles, so that the sum cannot overflow before Limited sees it.
    personal.credits = Limited(double(personal.credits) + offer.credits);
    personal.xp = Limited(double(personal.xp) + offer.xp);
    personal.freeXP = Limited(double(personal.freeXP) + offer.freeXP);
    personal.excellentBattle.available = false;
}

/// Premium multiplies what was earned, and not the deductions.
int32_t WithPremium(int32_t net, int64_t deductions)
{
    // The deductions are positive amounts already taken from `net`, so they are put back, left out
    // of the multiplication and taken off again. With net 900 and deductions 100, 1000 * 1.5 - 100
    // = 1400. The first sum is made in 64 bits and cannot overflow for amounts of this size.
    return Limited(static_cast<float>(net + deductions) * kPremiumFactor - static_cast<float>(deductions) + kRounding);
}
} // namespace

RefPtr<FullResultData> BattleResultsCache::BuildResultData(const OC::Val& record, bool specialOfferAccepted)
{
    auto result = MakeRef<FullResultData>();
    Assign(result->arenaUniqueID, Element(record, 0));
    BuildVehicleFullData({Element(record, 1), VEH_FULL_RESULTS_INDICES}, result->personal);

    // What all players get alike is pickled once more.
    OC::Val shared;
    // If this fails, the result still goes back with the arena id and the personal part, while the
    // common data, players and vehicles stay empty or at their defaults.
    if (!ValUtils::TarvoLoadValFromString(Element(record, 2).as<std::string>(), shared))
    {
        Logger::Error("[BattleResultsCache::BuildResultData] Wrong pickled data was recieved");
        return result;
    }
    // The unpickled value holds the common list, then the players by id, then the vehicles by id.
    // Each kind has its own table of positions.
    BuildCommonData({Element(shared, 0), COMMON_RESULTS_INDICES}, result->common);
    BuildAll(Element(shared, 1), PLAYER_INFO_INDICES, BuildPlayerInfoData, result->players);
    BuildAll(Element(shared, 2), VEH_PUBLIC_RESULTS_INDICES, BuildVehiclePublicData, result->vehicles);
    // Comes after the personal part has been filled, since reading it would overwrite the sums.
    // Only that part changes; the entries in `vehicles` keep the server's numbers.
    if (specialOfferAccepted)
    {
        AddOfferedPremium(result->personal);
    }
    return result;
}

RefPtr<ShortResultData> BattleResultsCache::BuildShortResultData(const OC::Val& record, bool specialOfferAccepted)
{
    ValUtils::LogVal(record);
    auto result = MakeRef<ShortResultData>();
    // A short record is a dictionary with named keys, so it needs no table of positions, and a
    // missing key leaves the default.
    AssignIfPresent(result->arenaUniqueID, record, "arenaUniqueID");
    AssignIfPresent(result->arenaTypeID, record, "arenaTypeID");
    AssignIfPresent(result->arenaCreateTime, record, "arenaCreateTime");
    AssignIfPresent(result->isWinner, record, "isWinner");
    AssignIfPresent(result->credits, record, "credits");
    AssignIfPresent(result->creditsContributionOut, record, "creditsContributionOut");
    AssignIfPresent(result->creditsPenalty, record, "creditsPenalty");
    AssignIfPresent(result->xp, record, "xp");
    AssignIfPresent(result->xpPenalty, record, "xpPenalty");
    AssignIfPresent(result->dailyXPFactor, record, "dailyXPFactor");
    result->vehTypeCompDescr = ToItem(ServerValues::Entry(record, "vehTypeCompDescr"));

    if (specialOfferAccepted)
    {
        // This function reads no offered amounts, so the premium is worked out by the factor. The
        // penalty is widened to 64 bits before the addition, which could otherwise overflow.
        // Credits of 900 with a penalty of 60 and a contribution of 40 give 1400.
        result->credits =
            WithPremium(result->credits, int64_t{result->creditsPenalty} + result->creditsContributionOut);
        // Experience has the penalty as its one deduction. With none, 101 becomes 151.5 and is cut
        // to 151.
        result->xp = WithPremium(result->xp, result->xpPenalty);
    }
    return result;
}
