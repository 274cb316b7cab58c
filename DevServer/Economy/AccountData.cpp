/*
 * Turns a player's state into nested dictionaries and works out what changed between two of them.
 * Build gathers the whole picture from helpers that each shape one entry. Difference compares two
 * such pictures through the recursive Changes, and kMergedLevels decides how finely each top entry
 * is split. WithoutCachedParts strips a picture down for a client that already holds the bulky
 * entries. Nothing here keeps state, so the caller has to hold on to the earlier picture that
 * Difference needs.
 */
#include "DevServer/Economy/AccountData.h"

#include "Classes/Common/AccountProtocol/AccountAttributes.h"
#include "Classes/Common/AccountProtocol/AccountEvents.h"
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Economy/Rules/Quests.h"
#include "DevServer/Support/Compression.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/pickle/PickleWriter.h"

#include <ctime>

namespace DevServer::AccountData
{
namespace
{
/// How many levels of each entry go key by key. Whatever lies deeper is replaced whole, as the client's cache does.
const std::map<std::string, int> kMergedLevels = {{"inventory", 3}, {"cache", 2},  {"stats", 1},
                                                  {"account", 1},   {"quests", 1}, {"eventsData", 1}};

// Shell and count alternate in one list: 20 of shell A and 5 of shell B become A, 20, B, 5.
OC::Arr Flat(const Ammunition& shells)
{
    OC::Arr flat;
    for (const auto& [shell, count] : shells)
    {
        flat.append(shell);
        flat.append(count);
    }
    return flat;
}

/// By property, then by inventory id.
OC::Tab Vehicles(const PlayerState& state)
{
    std::map<std::string, OC::Tab> properties;
    for (const char* name : {"compDescr", "eqs", "eqsLayout", "repair", "settings", "shells", "shellsLayout"})
    {
        // Every property exists even when there are no vehicles. Selling the last one therefore
        // shows up in Difference as an id that has gone, not as a property that has gone.
        properties[name] = {};
    }
    for (const auto& [id, vehicle] : state.vehicles)
    {
        OC::Tab layouts;
        for (const auto& [key, shells] : vehicle.shellLayouts)
        {
            layouts[OC::Tup{key.first, key.second}] = Flat(shells);
        }
        properties["compDescr"][id] = vehicle.descriptor;
        properties["eqs"][id] = OC::Arr::from(vehicle.equipment);
        properties["eqsLayout"][id] = OC::Arr::from(vehicle.equipmentLayout);
        // The second number is the health that is left, not the damage: 400 at most with 150 of
        // damage gives 250.
        properties["repair"][id] = OC::Tup{RepairCost(vehicle), Describe(vehicle)->maxHealth - vehicle.damage};
        properties["settings"][id] = vehicle.settings;
        properties["shells"][id] = Flat(vehicle.shells);
        properties["shellsLayout"][id] = std::move(layouts);
    }
    return OC::Tab::from(properties);
}

/// The bytes that `AvatarDescr` reads.
std::string Crews(const PlayerState& state)
{
    // Both levels are sorted maps, so the nations' blocks are written in the order of their bits
    // in the flags, lowest first.
    std::map<int, std::map<std::uint8_t, std::uint8_t>> masteryByNation;
    for (const auto& [key, level] : state.mastery)
    {
        masteryByNation[ItemCompactDescr(key).GetNationID()][ItemCompactDescr(key).GetItemId()] = level;
    }

    std::uint32_t flags = 0;
    MemoryOStream body;
    for (const auto& [nation, levels] : masteryByNation)
    {
        // A nation has a block only if its bit is set. Nation 2 with three vehicles sets bit 2,
        // then writes 0, the count 3 and three pairs of id and level.
        flags |= 1u << nation;
        body << std::uint16_t{0} << static_cast<std::uint16_t>(levels.size());
        for (const auto& [vehicleId, level] : levels)
        {
            body << vehicleId << level;
        }
    }
    for (const Tank::eTankClass tankClass : TARVO_VEHICLE_CLASSES_INDICES)
    {
        // The class bits lie above those of the nations. Each class of the list is written, even
        // one that has no saved skills and so gets the defaults.
        flags |= 1u << (AvatarDescr::FIRST_CLASS_FLAG + tankClass);
        const CrewSkills skills = state.skills.contains(tankClass) ? state.skills.at(tankClass) : CrewSkills();
        // No skill in training is a mask of 0.
        const bool training = skills.activeSkill >= 0 && skills.activeSkill < 32;
        // The mask has one bit for the skill in training, so skill 3 gives 8. The range check
        // above keeps the shift within 32 bits.
        body << skills.unspentXP << (training ? 1u << skills.activeSkill : 0u);
        for (const std::int32_t level : skills.levels)
        {
            body << static_cast<std::uint8_t>(level);
        }
    }

    // The flags are complete only once the body is written, so the head is made last and put in
    // front.
    MemoryOStream head;
    head << std::uint8_t{0} << flags;
    return std::string(head.view()).append(body.view());
}

// Unlocks and elite vehicles are worked out from the state and the shop on each call. Difference
// goes one level into this entry, so a change to one vehicle's experience sends the whole of
// "vehTypeXP" again.
OC::Tab Stats(const PlayerState& state, const Shop& shop)
{
    return {{"credits", state.credits},
            {"gold", state.gold},
            {"freeXP", state.freeXP},
            {"slots", state.slots},
            {"vehicleSellsLeft", state.salesLeft},
            {"pushNotificationsMask", state.pushMask},
            {"vehTypeXP", OC::Tab::from(state.vehicleXP)},
            {"unlocks", OC::Arr::from(AllUnlocks(state, shop))},
            {"eliteVehicles", OC::Arr::from(EliteVehicles(state, shop))},
            {OC::Tup{"multipliedXPVehs", "_r"}, OC::Arr::from(state.dailyBonusUsed)},
            {"dossier", state.record.EncodeForAccount()}};
}

// Vehicles without a lock are left out, so releasing a lock reaches the client as None under the
// vehicle's id.
OC::Tab Locks(const PlayerState& state)
{
    OC::Tab locks;
    for (const auto& [id, vehicle] : state.vehicles)
    {
        if (vehicle.lock != 0)
        {
            locks[id] = vehicle.lock;
        }
    }
    return locks;
}

OC::Tab QuestSlots(const PlayerState& state)
{
    OC::Arr slots;
    for (const std::string& quest : state.questSlots)
    {
        slots.append(OC::Tup{quest, false});
    }
    return {{"skip", state.questsSkipped}, {"slot", slots}};
}

// The counters sit two levels down, under "progress" and then under the key None. A quest is
// replaced whole when one of its counters moves.
OC::Tab QuestProgress(const PlayerState& state)
{
    OC::Tab quests;
    for (const auto& [quest, counters] : state.questProgress)
    {
        quests[quest] = OC::Tab{{"progress", OC::Tab{{OC::None, OC::Tab::from(counters)}}}};
    }
    return quests;
}

// Both parts are pickled and compressed into byte strings, so Difference can only replace each of
// them whole. The map's order by type keeps the list's order stable.
OC::Tab Events(const std::map<std::string, std::string>& notifications)
{
    OC::Arr items;
    for (const auto& [type, data] : notifications)
    {
        items.append(OC::Tab{{"type", type}, {"data", data}, {"text", OC::Tab{{"en", ""}}}});
    }
    return {{AccountEvents::EVENTS_SLOT_QUESTS, Deflate(OC::Dumps(Quests::Descriptions()))},
            {AccountEvents::EVENTS_NOTIFICATIONS, Deflate(OC::Dumps(items))}};
}

// `levelsBelow` tells for a key how many more levels may be merged. With 3 for "inventory", the
// recursion passes item type and property and stops at the id, so new shells in vehicle 7 send
// only that vehicle's shells.
OC::Tab Changes(const OC::Tab& before, const OC::Tab& after, const std::function<int(const OC::Val&)>& levelsBelow)
{
    OC::Tab changes;
    for (const auto& [key, value] : after)
    {
        const OC::Val* former = before.find(key);
        if (former && *former == value)
        {
            continue;
        }
        const int levels = levelsBelow(key);
        // An entry that is new, or is not a dictionary on both sides, is sent whole whatever its
        // level.
        const bool isMerged = levels > 0 && former && former->isDictionary() && value.isDictionary();
        changes[key] =
            isMerged ? Changes(former->tab(), value.tab(), [=](const OC::Val&) { return levels - 1; }) : value;
    }
    // The first pass sees only keys that still exist; this one finds those that were dropped.
    for (const auto& [key, value] : before)
    {
        if (!after.contains(key))
        {
            changes[key] = OC::None;
        }
    }
    return changes;
}
} // namespace

OC::Tab Build(const PlayerState& state, const Shop& shop, const std::map<std::string, std::string>& notifications,
              const OC::Tab* invites)
{
    // Premium depends on the clock as well as the state, so two builds from an unchanged state can
    // differ once the time has run out.
    const bool isPremium = state.premiumUntil > std::time(nullptr);
    OC::Tab data = {
        {"account", OC::Tab{{"attrs", isPremium ? AccountAttributes::ATTR_PREMIUM : 0},
                            {"premiumExpiryTime", state.premiumUntil}}},
        {"stats", Stats(state, shop)},
        {"economics", OC::Tab()},
        {"inventory",
         OC::Tab{{ItemType::Vehicle, Vehicles(state)}, {ItemType::Avatar, OC::Tab{{"compDescr", Crews(state)}}}}},
        {"cache", OC::Tab{{"vehsLock", Locks(state)}}},
        {"garageTutorial", OC::Tab{{"tutorialsCompleted", static_cast<std::int64_t>(state.tutorial.lessons)},
                                   {"lastStep", -1},
                                   {"completeStatus", static_cast<int>(state.tutorial.status)}}},
        {"eventsData", Events(notifications)},
        {"questSlots", QuestSlots(state)},
        {"quests", QuestProgress(state)},
    };
    // An empty list is left out like a missing one, so when the last invitation goes, Difference
    // gives None for the entry.
    if (invites && invites->entries() > 0)
    {
        data["prebattleInvites"] = *invites;
    }
    return data;
}

OC::Tab Difference(const OC::Tab& before, const OC::Tab& after)
{
    // Top keys must be strings. One that is not in the table gets level 0 and is replaced whole,
    // as "questSlots" is.
    return Changes(before, after, [](const OC::Val& key) {
        const auto found = kMergedLevels.find(key.string());
        return found == kMergedLevels.end() ? 0 : found->second;
    });
}

// Works on its own copy and expects the "stats" entry that Build makes. Keep the full dictionary
// as the base for Difference: measured against this one, the removed entries would count as new.
OC::Tab WithoutCachedParts(OC::Tab data)
{
    data.remove("inventory");
    data.remove("economics");
    for (const char* name : {"dossier", "eliteVehicles", "unlocks", "vehTypeXP"})
    {
        data["stats"].tab().remove(name);
    }
    data["__cache"] = true;
    return data;
}
} // namespace DevServer::AccountData
