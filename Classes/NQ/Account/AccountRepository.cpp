/*
 * Builds the parts of one account, wires them together and passes session changes and server data
 * on to them. Incoming data go through Update, first into the models, then into the cache and the
 * revision, and only then out to listeners as events. The parts hold plain pointers to one
 * another, so the order of construction and the wiring in the constructor matter. The game logic
 * reaches just the parts that take it, and the player callbacks likewise go only to those that
 * have something to do.
 */
#include "Classes/NQ/Account/AccountRepository.h"

#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/Crew/CrewProgressAchievements.h"
#include "Classes/NQ/Account/Dossier/DossierCache.h"
#include "Classes/NQ/Account/Dossier/DossierData.h"
#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/NQ/Account/Quests/QuestsData.h"
#include "Classes/NQ/Account/Quests/QuestsRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/SpecialOffers.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"

using namespace Pelma;

// Members are built in the order in which the header declares them, whatever the order here. The
// shop requester must stay declared before the requesters that receive it, the inventory data
// before the vehicles, the events data before the quests data, and the results cache and stats
// data before the system messages.
AccountRepository::AccountRepository()
    : syncData(MakeRef<AccountSyncData>())
    , shopRequester(MakeRef<ShopRequester>())
    , inventoryRequester(MakeRef<InventoryRequester>(shopRequester.Get()))
    , statsRequester(MakeRef<StatsRequester>(shopRequester.Get()))
    , dossierCache(MakeRef<DossierCache>())
    , battleResultsCache(MakeRef<BattleResultsCache>())
    , statsData(MakeRef<StatsData>())
    , inventoryData(MakeRef<InventoryData>())
    , shopData(MakeRef<ShopData>())
    , dossierData(MakeRef<DossierData>())
    , eventsData(MakeRef<EventsData>())
    , systemMessages(MakeRef<SystemMessages>(battleResultsCache.Get(), statsData.Get()))
    , prebattleInvites(std::make_unique<PrebattleInvites>())
    , vehicles(MakeRef<HangarVoduvList>(inventoryData.Get()))
    , crewAchievements(MakeRef<CrewProgressAchievements>())
    , questsRequester(MakeRef<QuestsRequester>(shopRequester.Get()))
    , questsData(MakeRef<QuestsData>(eventsData.Get()))
    , specialOffers(std::make_unique<SpecialOffers>())
{
    statsData->AddEvent(STATS_EVENT_ACCOUNT_ATTRS, {systemMessages.Get(), &SystemMessages::OnAccountUpdated});
    shopRequester->SetData(shopData.Get());
    dossierCache->SetData(dossierData.Get());
    inventoryData->AddListener(vehicles.Get());
    inventoryData->AddEvent(INVENTORY_EVENT_AVATAR,
                            {crewAchievements.Get(), &CrewProgressAchievements::OnAvatarUpdated});
}

AccountRepository::~AccountRepository()
{
    // Done here while both are still alive; the members are released only after this body, the
    // vehicles ahead of the inventory data.
    inventoryData->RemoveListener(vehicles.Get());
}

// Null takes the logic away again.
void AccountRepository::SetAccountGameLogic(AccountGameLogic* logic)
{
    syncData->SetAccountGameLogic(logic);
    shopRequester->SetAccountGameLogic(logic);
    inventoryRequester->SetAccountGameLogic(logic);
    statsRequester->SetAccountGameLogic(logic);
    dossierCache->SetAccountGameLogic(logic);
    battleResultsCache->SetAccountGameLogic(logic);
    prebattleInvites->SetAccountGameLogic(logic);
    questsRequester->SetAccountGameLogic(logic);
}

void AccountRepository::OnAccountBecomePlayer()
{
    syncData->OnAccountBecomePlayer();
    shopRequester->OnAccountBecomePlayer();
    inventoryRequester->OnAccountBecomePlayer();
    statsRequester->OnAccountBecomePlayer();
    dossierCache->OnAccountBecomePlayer();
    battleResultsCache->OnAccountBecomePlayer();
    systemMessages->OnAccountBecomePlayer();
    questsRequester->OnAccountBecomePlayer();
}

void AccountRepository::OnAccountBecomeNonPlayer()
{
    syncData->OnAccountBecomeNonPlayer();
    shopRequester->OnAccountBecomeNonPlayer();
    inventoryRequester->OnAccountBecomeNonPlayer();
    statsRequester->OnAccountBecomeNonPlayer();
    dossierCache->OnAccountBecomeNonPlayer();
    battleResultsCache->OnAccountBecomeNonPlayer();
    crewAchievements->OnAccountBecomeNonPlayer();
    questsRequester->OnAccountBecomeNonPlayer();
}

void AccountRepository::Update(bool fireUpdated, const OC::Val& data)
{
    const bool isFull = AccountSyncData::IsFullData(data);
    // Taken before any model is touched, so a revision that can't be read stops the update at its
    // start.
    const auto revision = data.get("rev").as<int32>();

    prebattleInvites->SynchronizePrebattleInvites(data);
    statsData->SynchronizeData(data);
    inventoryData->SynchronizeData(data, isFull);
    eventsData->SynchronizeData(data, isFull);
    questsData->SynchronizeData(data, isFull);

    // Only what the models could read is worth keeping.
    if (!AccountSyncData::RefersToCache(data))
    {
        syncData->SynchronizeCache(data);
    }
    // Comes after the models: if one of them throws, the old revision stays and does not claim
    // data that were never applied.
    syncData->SetRevision(revision);

    PlayerEvents& events = AccountSingleton::Instance()->GetPlayerEvents();
    if (isFull)
    {
        // Needs the inventory synchronized above, and runs before the event so that its listeners
        // find the vehicle list rebuilt.
        vehicles->Init();
        events.PerformEvent(PLAYER_EVENT_ACCOUNT_DATA_FULL);
    }
    // Independent of the full event: whole data with this flag set fire both, the full one first.
    if (fireUpdated)
    {
        events.PerformEvent(PLAYER_EVENT_ACCOUNT_DATA_UPDATED);
    }
}
