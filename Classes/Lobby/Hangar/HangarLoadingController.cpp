/*
 * Loads what the garage needs as a chain of states: account data, shop, dossier, vehicles, battle
 * results. StartLoadingState begins a wait, and the callback that ends it calls StartNextState,
 * whatever status it reports. The exception is a battle results request that meets a cooldown,
 * which is repeated after a delay. The last state puts the main controller in this one's place.
 * Deactivate takes back the registrations made on the way, so leaving in mid-chain is possible.
 */
#include "Classes/Lobby/Hangar/HangarLoadingController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/VehiclesXPBonusObserver.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Dossier/DossierCache.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
constexpr float kResultsRetryDelay = 1.0f;
constexpr int32 kNoWinner = 0;

// Returns the first shell of the mounted gun whose server price includes gold. The result is null
// without a tank, without a descriptor or when no shell costs gold, so callers need not check the
// tank first.
const Shell* FindGoldShell(const HangarTank* tank)
{
    if (tank && tank->GetDescriptor())
    {
        for (const Shot& shot : tank->GetDescriptor()->gun->shots)
        {
            if (shot.shell && GameplayUtils::GetServerPrice(shot.shell->compactDescr).HasGold())
            {
                return shot.shell;
            }
        }
    }
    return nullptr;
}
} // namespace

HangarLoadingController::HangarLoadingController(LobbyBaseScreen* screen, UIHangarLayout* layout,
                                                 HangarMainController* mainController)
    : HangarBasicController(screen, layout)
    , mainController(mainController)
{
    // No notifications come up over the loading page. The main controller chooses its own set once
    // its screen appears.
    activeNotifications = NOTIFICATIONS_NONE;
}

HangarLoadingController::~HangarLoadingController() = default;

AccountRepository& HangarLoadingController::GetAccount() const
{
    return *GetHangarContext()->GetAccountRepository();
}

void HangarLoadingController::Activate(UIControl* content)
{
    HangarBasicController::Activate(content);
    GetScreen()->SetMenuIconFrame(UIHangarHelpers::ICONS_SMALL_FRAME_MENU);
    SwitchHeaderLeftContentToAccount();
    SetupVisibleControls(SETUP_SET, {});
    GetLayout()->SwitchToLoadingLayout();

    // Set before the chain starts, because waits that end at once can carry it as far as the
    // vehicles within the call below.
    GetAccount().GetHangarVoduvList()->descriptorsLoadedMessage = {this,
                                                                   &HangarLoadingController::OnVoduvDescriptorsLoaded};
    // This may replace the controller before it returns, so nothing must follow.
    StartLoadingState(STATE_ACCOUNT);
}

void HangarLoadingController::Deactivate()
{
    const AccountRepository& account = GetAccount();
    // A pending retry would otherwise ask the cache for results again after this page has gone.
    retryTimer.Stop();
    account.GetHangarVoduvList()->descriptorsLoadedMessage = {};
    account.GetBattleResultsCache()->RemoveCalbackDelegate(this);
    account.GetDossierCache()->RemoveSyncListener(this);
    account.GetShopRequester()->RemoveSyncListener(this);
    account.GetAccountSyncData()->RemoveSyncListener(this);
    HideLoadingControl();
    account.GetHangarVoduvList()->selectionLocked = false;
}

void HangarLoadingController::StartLoadingState(LoadingState next)
{
    Logger::Debug("%s %d", "StartLoadingState", next);
    // Stored before the wait begins. A wait that ends at once calls StartNextState from inside the
    // switch, and that counts on from this value: in STATE_SHOP, 1, it goes on to STATE_DOSSIER,
    // 2. Stored afterwards, it would overwrite the progress of the nested calls.
    state = next;
    // With the account gone, every wait would end at once and lead to a garage without data.
    if (!AccountSingleton::Instance()->GetAccountGameLogic())
    {
        return;
    }

    switch (state)
    {
    case STATE_ACCOUNT:
        Announce(L"Load sync data", "hangar loading sync data");
        return GetAccount().GetAccountSyncData()->WaitForSync(this);
    case STATE_SHOP:
        Announce(L"Load shop", "hangar loading shop");
        return GetAccount().GetShopRequester()->WaitForSync(this);
    case STATE_DOSSIER:
        Announce(L"Load dossier", "hangar loading dossier");
        return GetAccount().GetDossierCache()->WaitForSync(this);
    case STATE_VEHICLES:
        Announce(L"Load tanks", "hangar loading tanks");
        return GetAccount().GetHangarVoduvList()->LoadDescriptors();
    case STATE_BATTLE_RESULTS:
        Announce(L"Invoke battle results", nullptr);
        return InvokeBattleResults();
    case STATE_FINISH:
        CrashReportHelper::Instance()->SetHangarState(L"Finish loading");
        // The chain ends here, as this state waits for nothing and does not call StartNextState.
        return ReplaceController(mainController.Get());
    }
}

// Records the step for crash reports and shows it on the busy overlay. A null key leaves the
// overlay up without a text.
void HangarLoadingController::Announce(const wchar_t* crashReportState, const char* textKey)
{
    CrashReportHelper::Instance()->SetHangarState(crashReportState);
    ShowLoadingControl(textKey ? LocalizedString(textKey) : std::wstring());
}

void HangarLoadingController::OnVoduvDescriptorsLoaded()
{
    // Scheduled before moving on, since the next states may run through to the end and replace
    // this controller.
    GetHangarContext()->GetXPBonusObserver()->ScheduleNotifications();
    StartNextState();
}

void HangarLoadingController::InvokeBattleResults()
{
    AccountSingleton& account = *AccountSingleton::Instance();
    if (!account.AreBattleResultsReady())
    {
        return StartNextState();
    }
    // The id is read before the account's copy is cleared, and kept in a member because a retry
    // has to ask for the same battle again.
    arenaId = account.GetResultsArenaId();
    account.ClearBattleResults();
    GetAccount().GetBattleResultsCache()->Get(arenaId, this);
}

void HangarLoadingController::OnBattleResultsCooldownTimer()
{
    GetAccount().GetBattleResultsCache()->Get(arenaId, this);
}

void HangarLoadingController::OnBattleResultsReceived(AccountResults::Enum status,
                                                      BattleResultsStructs::FullResultData* results)
{
    if (status == AccountResults::RES_COOLDOWN)
    {
        // Fires once. Returning without StartNextState keeps the chain in this state, and another
        // cooldown answer starts the timer anew.
        retryTimer.Start(kResultsRetryDelay, false, {this, &HangarLoadingController::OnBattleResultsCooldownTimer});
        return;
    }
    // A good status alone is not enough, as the results can still be null. In both failing cases
    // the garage opens without them.
    if (status >= AccountResults::RES_SUCCESS && results)
    {
        // Has to happen before StartNextState, which can bring up the main view, where the results
        // are looked for as soon as the screen appears.
        mainController->SetBattleResults(results);
        LogBattleResultsToAnalytics(results);
    }
    StartNextState();
}

// Reports the player's own part in the battle, grouped by the tier of the vehicle used. If the
// vehicle type is unknown there is no tier, and nothing is logged.
void HangarLoadingController::LogBattleResultsToAnalytics(const BattleResultsStructs::FullResultData* results) const
{
    const BattleResultsStructs::PersonalInfo& own = results->personal;
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(own.typeCompDescr);
    if (!type)
    {
        return;
    }

    AnalyticsBridge& analytics = *AnalyticsBridge::Instance();
    const int level = type->tank->level;
    analytics.LogExpGained(level, own.xp);
    analytics.LogAlive(level);
    // Zero stands for a draw and is tested first, as it would otherwise count as a defeat. With
    // winner 1, a player of team 1 logs a win and one of team 2 a defeat.
    if (results->common.winnerTeam == kNoWinner)
    {
        analytics.LogDraw(level);
    }
    else
    {
        results->common.winnerTeam == own.team ? analytics.LogWin(level) : analytics.LogDefeat(level);
    }

    const int32 goldForShells = own.autoLoadCost.second;
    const HangarTank* tank = GetAccount().GetHangarVoduvList()->GetTankByCompDescr(own.typeCompDescr);
    // The cost is a single sum that does not say which shell it paid for, so the first gold shell
    // of the gun lends its name. If 40 gold was spent, one event with 40 is logged; if none was
    // spent, or no gold shell is found, there is no event.
    if (const Shell* shell = goldForShells > 0 ? FindGoldShell(tank) : nullptr)
    {
        analytics.LogMonetization("ammo_reload", shell->name, goldForShells, level);
    }
}
