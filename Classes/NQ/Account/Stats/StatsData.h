#pragma once

#include "Classes/NQ/Account/Stats/StatsDiffListener.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/ListenerSet.h"

class DossierDescr;

namespace OC
{
class Val;
}

enum eStatsEvent
{
    STATS_EVENT_MONEY = 0,
    STATS_EVENT_FREE_XP = 1,
    STATS_EVENT_GARAGE_TUTORIAL = 2,
    STATS_EVENT_VEH_TYPE_XP = 3,
    STATS_EVENT_UNLOCKS = 4,
    STATS_EVENT_ELITE_VEHICLES = 5,
    STATS_EVENT_MULTIPLIED_XP_VEHICLES = 6,
    STATS_EVENT_VEH_TYPE_LOCKS = 7,
    STATS_EVENT_ACCOUNT_ATTRS = 8, ///< premium among them
    STATS_EVENT_SLOTS = 9,
    STATS_EVENT_DOSSIER = 10,
    STATS_EVENT_VEHICLE_SELLS_LEFT = 11,
    STATS_EVENT_PUSH_MASK = 12,
    STATS_EVENT_AUTH_METHODS = 13,
};

/// The account's money, experience, research and standing.
class StatsData final : public Pelma::EventDispatcher
{
public:
    /// The ways in which the player can sign in.
    enum eAuthMethod : uint32_t
    {
        AUTH_PASSWORD = 1,
        AUTH_EMAIL = 4,
        AUTH_GAME_CENTER = 8,
        AUTH_GOOGLE = 16,
        AUTH_FACEBOOK = 32,
    };

    /// Applies account data, whole or a difference, and then announces all that they mentioned.
    /// Throws, and changes nothing, when they have the wrong shape.
    void SynchronizeData(const OC::Val& data);
    void SetAccountAuthMethods(uint32_t methods);

    int32_t GetCredits() const { return values.credits; }
    int32_t GetGold() const { return values.gold; }
    int32_t GetFreeXP() const { return values.freeXP; }
    uint32_t GetSlots() const { return values.slots; }
    int32_t GetVehicleSellsLeft() const { return values.vehicleSellsLeft; }

    int32_t GetVehicleXP(ItemCompactDescr vehicleType) const;
    const std::map<ItemCompactDescr, int32_t>& GetVehTypeXP() const { return values.vehTypeXP; }
    bool IsItemUnlocked(ItemCompactDescr item) const { return values.unlocks.contains(item); }
    const std::set<ItemCompactDescr>& GetUnlocks() const { return values.unlocks; }
    bool IsEliteVehicle(ItemCompactDescr vehicleType) const { return values.eliteVehicles.contains(vehicleType); }
    const std::set<ItemCompactDescr>& GetEliteVehicles() const { return values.eliteVehicles; }
    /// Whether it has had today's bonus already.
    bool IsMultipliedXPVehicle(ItemCompactDescr vehicleType) const
    {
        return values.multipliedXPVehs.contains(vehicleType);
    }

    uint64_t GetAttrs() const { return values.attrs; }
    /// The server's word for it; the expiry time is not looked at.
    bool IsPremiumAccount() const;
    /// In server time.
    int32_t GetPremiumExpiryTime() const { return values.premiumExpiryTime; }
    uint32_t GetAuthMethods() const { return authMethods; }
    /// A guest's: there is no way to sign in to it from another device.
    bool IsDemoAccount() const;
    uint32_t GetPushNotificationsMask() const { return values.pushNotificationsMask; }

    /// A bit for each lesson of the garage tutorial.
    int64_t GetTutorialsCompleted() const { return values.tutorialsCompleted; }
    int32_t GetLastStep() const { return values.lastStep; }
    int8_t GetCompleteStatus() const { return values.completeStatus; }

    /// The account's statistics record, null until one has come, and the bytes that it was read from.
    DossierDescr* GetDossierDescr() const { return dossierDescr.Get(); }
    const std::string& GetDossier() const { return values.dossier; }

    void AddListener(StatsDiffListener* listener) { listeners.Add(listener); }
    void RemoveListener(StatsDiffListener* listener) { listeners.Remove(listener); }

private:
    using ItemSet = std::set<ItemCompactDescr>;

    /// What an update mentioned.
    struct Changes
    {
        std::set<eStatsEvent> events;
        std::map<ItemCompactDescr, int32_t> vehTypeXP;
        ItemSet unlocks;
        ItemSet eliteVehicles;
        ItemSet multipliedXPVehs;
    };

    struct Values
    {
        void ReadNumbers(const OC::Val& data, Changes& changes);
        void ReadCollections(const OC::Val& data, Changes& changes);

        int32_t credits = 0;
        int32_t gold = 0;
        int32_t freeXP = 0;
        uint32_t slots = 0;
        int32_t vehicleSellsLeft = 0;
        int32_t premiumExpiryTime = 0;
        int64_t tutorialsCompleted = 0;
        int32_t lastStep = -1;
        int8_t completeStatus = 0;
        uint32_t pushNotificationsMask = 0;
        uint64_t attrs = 0;
        std::map<ItemCompactDescr, int32_t> vehTypeXP;
        ItemSet unlocks;
        ItemSet eliteVehicles;
        ItemSet multipliedXPVehs;
        std::string dossier;
    };

    void Announce(const Changes& changes);

    Values values;
    Pelma::RefPtr<DossierDescr> dossierDescr;
    uint32_t authMethods = 0;
    Pelma::ListenerSet<StatsDiffListener> listeners;
};
