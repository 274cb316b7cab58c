/*
 * Applies the server's partial updates to the account's statistics and tells listeners what was
 * touched. SynchronizeData lets ReadNumbers and ReadCollections work on a copy of the values while
 * they note events and entries in Changes. The copy then replaces the values, the dossier is
 * rebuilt if needed, and Announce raises the events. Listeners therefore see the finished state,
 * whichever event reaches them first.
 */
#include "Classes/NQ/Account/Stats/StatsData.h"

#include "Classes/Common/AccountProtocol/AccountAttributes.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/NQ/Account/ServerValues.h"

using namespace ServerValues;

namespace
{
// Events go out in this order, whatever the order in the data. One that is noted in Changes but
// not listed here would not be raised; STATS_EVENT_AUTH_METHODS is absent because
// SetAccountAuthMethods raises it directly.
constexpr eStatsEvent kAnnouncementOrder[] = {
    STATS_EVENT_VEHICLE_SELLS_LEFT,
    STATS_EVENT_MONEY,
    STATS_EVENT_FREE_XP,
    STATS_EVENT_GARAGE_TUTORIAL,
    STATS_EVENT_VEH_TYPE_XP,
    STATS_EVENT_UNLOCKS,
    STATS_EVENT_ELITE_VEHICLES,
    STATS_EVENT_MULTIPLIED_XP_VEHICLES,
    STATS_EVENT_VEH_TYPE_LOCKS,
    STATS_EVENT_ACCOUNT_ATTRS,
    STATS_EVENT_SLOTS,
    STATS_EVENT_DOSSIER,
    STATS_EVENT_PUSH_MASK,
};
} // namespace

void StatsData::SynchronizeData(const OC::Val& data)
{
    // If reading throws, only this copy is half changed, and nothing is announced.
    Values updated = values;
    Changes changes;
    updated.ReadNumbers(data, changes);
    updated.ReadCollections(data, changes);

    values = std::move(updated);
    if (changes.events.contains(STATS_EVENT_DOSSIER))
    {
        // Rebuilt before Announce, so that a listener to the dossier event finds the new
        // descriptor.
        dossierDescr = Dossiers::Instance()->CreateAccountDossierDescr(values.dossier);
    }
    Announce(changes);
}

void StatsData::Values::ReadNumbers(const OC::Val& data, Changes& changes)
{
    const auto read = [&](const char* path, auto& field, eStatsEvent event) {
        // Being mentioned is enough: the event is noted even when the value is the same as before.
        // Credits and gold in one update still make a single money event.
        if (ReadInto(data, path, field))
        {
            changes.events.insert(event);
        }
    };
    read("stats.credits", credits, STATS_EVENT_MONEY);
    read("stats.gold", gold, STATS_EVENT_MONEY);
    read("stats.freeXP", freeXP, STATS_EVENT_FREE_XP);
    read("stats.slots", slots, STATS_EVENT_SLOTS);
    read("stats.vehicleSellsLeft", vehicleSellsLeft, STATS_EVENT_VEHICLE_SELLS_LEFT);
    read("stats.pushNotificationsMask", pushNotificationsMask, STATS_EVENT_PUSH_MASK);
    read("stats.dossier", dossier, STATS_EVENT_DOSSIER);
    read("garageTutorial.tutorialsCompleted", tutorialsCompleted, STATS_EVENT_GARAGE_TUTORIAL);
    read("garageTutorial.completeStatus", completeStatus, STATS_EVENT_GARAGE_TUTORIAL);
    // A new last step alone raises no event.
    ReadInto(data, "garageTutorial.lastStep", lastStep);
    read("account.premiumExpiryTime", premiumExpiryTime, STATS_EVENT_ACCOUNT_ATTRS);

    if (const OC::Val* value = ValUtils::FindVal(data, "account.attrs"))
    {
        // None keeps the old attributes, yet the event is raised all the same.
        attrs = value->isNone() ? attrs : value->as<uint64_t>();
        changes.events.insert(STATS_EVENT_ACCOUNT_ATTRS);
    }
}

void StatsData::Values::ReadCollections(const OC::Val& data, Changes& changes)
{
    // What is absent reads as None, which has no entries either, but raises no event.
    const auto mention = [&](const OC::Val* value, eStatsEvent event) -> const OC::Val& {
        if (value)
        {
            changes.events.insert(event);
        }
        return value ? *value : OC::None;
    };
    const auto add = [&](const OC::Val* collection, ItemSet& all, ItemSet& added, eStatsEvent event) {
        for (const ItemCompactDescr item : ToItems(mention(collection, event)))
        {
            // Entries are only added, so a set can shrink only by a replacement. `added` gets what
            // the update names, including items that were known already.
            all.insert(item);
            added.insert(item);
        }
    };

    for (const auto& [vehicle, xp] :
         mention(ValUtils::FindVal(data, "stats.vehTypeXP"), STATS_EVENT_VEH_TYPE_XP).items())
    {
        // The server sends totals, not gains: 500 followed by 700 leaves 700.
        vehTypeXP[ToItem(vehicle)] = changes.vehTypeXP[ToItem(vehicle)] = xp.as<int32_t>();
    }
    for (const char* path : {"economics.eliteVehicles", "stats.eliteVehicles"})
    {
        // Either path may carry vehicles, and those of both are merged into the one set.
        add(ValUtils::FindVal(data, path), eliteVehicles, changes.eliteVehicles, STATS_EVENT_ELITE_VEHICLES);
    }
    for (const char* path : {"economics.unlocks", "stats.unlocks"})
    {
        add(ValUtils::FindVal(data, path), unlocks, changes.unlocks, STATS_EVENT_UNLOCKS);
    }
    // Only the event is noted; the locks themselves are not kept.
    mention(ValUtils::FindVal(data, "stats.vehTypeLocks"), STATS_EVENT_VEH_TYPE_LOCKS);

    const OC::Val& replacement =
        mention(FindReplacement(Entry(data, "stats"), "multipliedXPVehs"), STATS_EVENT_MULTIPLIED_XP_VEHICLES);
    // With A and B held, a replacement of C leaves C alone, while a plain entry of C leaves A, B
    // and C. An empty replacement clears the set, but None does not, and the plain entry is then
    // read.
    if (!replacement.isNone())
    {
        multipliedXPVehs.clear();
    }
    add(replacement.isNone() ? ValUtils::FindVal(data, "stats.multipliedXPVehs") : &replacement, multipliedXPVehs,
        changes.multipliedXPVehs, STATS_EVENT_MULTIPLIED_XP_VEHICLES);
}

void StatsData::Announce(const Changes& changes)
{
    for (const eStatsEvent event : kAnnouncementOrder)
    {
        if (!changes.events.contains(event))
        {
            continue;
        }
        // The general event precedes the listener's call, which alone carries the entries that the
        // update named.
        PerformEvent(event);
        switch (event)
        {
        case STATS_EVENT_VEH_TYPE_XP:
            listeners.Notify(&StatsDiffListener::OnVehTypeXPUpdated, changes.vehTypeXP);
            break;
        case STATS_EVENT_UNLOCKS:
            listeners.Notify(&StatsDiffListener::OnUnlocksUpdated, changes.unlocks);
            break;
        case STATS_EVENT_ELITE_VEHICLES:
            listeners.Notify(&StatsDiffListener::OnEliteVehiclesUpdated, changes.eliteVehicles);
            break;
        case STATS_EVENT_MULTIPLIED_XP_VEHICLES:
            listeners.Notify(&StatsDiffListener::OnMultipliedXPVehiclesUpdated, changes.multipliedXPVehs);
            break;
        default:
            break;
        }
    }
}

void StatsData::SetAccountAuthMethods(uint32_t methods)
{
    // Stores the new methods and compares the old ones in one step; setting the same methods again
    // raises nothing.
    if (std::exchange(authMethods, methods) != methods)
    {
        PerformEvent(STATS_EVENT_AUTH_METHODS);
    }
}

int32_t StatsData::GetVehicleXP(ItemCompactDescr vehicleType) const
{
    const auto found = values.vehTypeXP.find(vehicleType);
    // A vehicle that no update has mentioned counts as having no experience.
    return found == values.vehTypeXP.end() ? 0 : found->second;
}

bool StatsData::IsPremiumAccount() const
{
    return (values.attrs & AccountAttributes::ATTR_PREMIUM) != 0;
}

bool StatsData::IsDemoAccount() const
{
    // Only these four methods count: an account with none of their bits is a demo account,
    // whatever other bits are set.
    return (authMethods & (AUTH_EMAIL | AUTH_GAME_CENTER | AUTH_GOOGLE | AUTH_FACEBOOK)) == 0;
}
