#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <memory>

class AccountGameLogic;
class AccountSyncData;
class BattleResultsCache;
class CrewProgressAchievements;
class DossierCache;
class DossierData;
class EventsData;
class HangarVoduvList;
class InventoryData;
class InventoryRequester;
class PrebattleInvites;
class QuestsData;
class QuestsRequester;
class ShopData;
class ShopRequester;
class SpecialOffers;
class StatsData;
class StatsRequester;
class SystemMessages;

namespace OC
{
class Val;
}

/// Owns one session's account: the data that the screens read, and the requesters through which they change it.
/// No accessor returns null.
class AccountRepository final : public Pelma::BaseObject
{
public:
    AccountRepository();
    ~AccountRepository() override;

    StatsData* GetStatsData() const { return statsData.Get(); }
    InventoryData* GetInventoryData() const { return inventoryData.Get(); }
    ShopData* GetShopData() const { return shopData.Get(); }
    DossierData* GetDossierData() const { return dossierData.Get(); }
    EventsData* GetEventsData() const { return eventsData.Get(); }
    QuestsData* GetQuestsData() const { return questsData.Get(); }
    SystemMessages* GetSystemMessages() const { return systemMessages.Get(); }
    PrebattleInvites* GetPrebattleInvites() const { return prebattleInvites.get(); }
    SpecialOffers* GetSpecialOffers() const { return specialOffers.get(); }
    HangarVoduvList* GetHangarVoduvList() const { return vehicles.Get(); }
    CrewProgressAchievements* GetCrewProgressAchievements() const { return crewAchievements.Get(); }

    AccountSyncData* GetAccountSyncData() const { return syncData.Get(); }
    ShopRequester* GetShopRequester() const { return shopRequester.Get(); }
    InventoryRequester* GetInventoryRequester() const { return inventoryRequester.Get(); }
    StatsRequester* GetStatsRequester() const { return statsRequester.Get(); }
    QuestsRequester* GetQuestsRequester() const { return questsRequester.Get(); }
    DossierCache* GetDossierCache() const { return dossierCache.Get(); }
    BattleResultsCache* GetBattleResultsCache() const { return battleResultsCache.Get(); }

    // For the session. The logic is set before the account becomes the player and cleared after it has ceased to be.
    void SetAccountGameLogic(AccountGameLogic* logic);
    void OnAccountBecomePlayer();
    void OnAccountBecomeNonPlayer();

    /// The one way in for account data, whole or a difference. Throws when they have the wrong shape; neither the
    /// revision nor the cache has changed then.
    void Update(bool fireUpdated, const OC::Val& data);

private:
    Pelma::RefPtr<AccountSyncData> syncData;
    Pelma::RefPtr<ShopRequester> shopRequester;
    Pelma::RefPtr<InventoryRequester> inventoryRequester;
    Pelma::RefPtr<StatsRequester> statsRequester;
    Pelma::RefPtr<DossierCache> dossierCache;
    Pelma::RefPtr<BattleResultsCache> battleResultsCache;
    Pelma::RefPtr<StatsData> statsData;
    Pelma::RefPtr<InventoryData> inventoryData;
    Pelma::RefPtr<ShopData> shopData;
    Pelma::RefPtr<DossierData> dossierData;
    Pelma::RefPtr<EventsData> eventsData;
    Pelma::RefPtr<SystemMessages> systemMessages;
    std::unique_ptr<PrebattleInvites> prebattleInvites;
    Pelma::RefPtr<HangarVoduvList> vehicles;
    Pelma::RefPtr<CrewProgressAchievements> crewAchievements;
    Pelma::RefPtr<QuestsRequester> questsRequester;
    Pelma::RefPtr<QuestsData> questsData;
    std::unique_ptr<SpecialOffers> specialOffers;
};
