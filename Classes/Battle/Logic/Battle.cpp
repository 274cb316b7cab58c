/*
 * Steers one battle from the first vehicle list to the leaving of it. The first list moves
 * loadingState from LOADING_NOT_STARTED to LOADING and requests the battle screen; the end of the
 * screen's loading moves it on to LOADED, after which entering vehicles are bound to their models
 * straight away. The scene is held between OnSceneCreated and OnSceneDestroy. Two avatar callbacks
 * can report the leaving, and one flag, battleLeft, brings them together for the screen.
 */
#include "Classes/Battle/Logic/Battle.h"

#include "Classes/Tutorial/TutorialController.h"

#include "Classes/Battle/Scene/GameScene.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/DevFunctions.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Prebattle/RandomQueueInfoMonitor.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Login/Queues/QueueInfoMonitor.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Replay/ReplayController.h"
#include "Engine/Core/Base/Logger.h"

Battle::Battle(AvatarGameLogic* avatar, ClientArena* arena, VehiclesInBattle* vehicles, DamagedModules* damagedModules)
    : playerAvatar(avatar)
    , arena(arena)
    , vehicles(vehicles)
    , damagedModules(damagedModules)
{
    devFunctions = std::make_unique<DevFunctions>(avatar);
}

// Defaulted here and not in the header, where DevFunctions and the RefPtr types are only forward
// declared and cannot be deleted.
Battle::~Battle() = default;

BattleUILayer* Battle::GetUILayer()
{
    const BattleScreen* screen = Screens::Get<BattleScreen>(SCREEN_BATTLE);
    return screen != nullptr ? screen->GetUILayer() : nullptr;
}

void Battle::OnSceneCreated(GameScene* newScene)
{
    scene = newScene;
    devFunctions->SetBulletManager(scene ? scene->GetBulletManager() : nullptr);
}

void Battle::OnSceneDestroy()
{
    // The models belong to the scene, and must not outlive it in the vehicles' hands.
    for (VehicleGameLogic* vehicle : std::vector(vehicles->GetVisibleVehicles()))
    {
        // The loop runs over a copy of the visible list, so it stays valid if disconnecting
        // changes the list itself.
        vehicle->DisconnectFromModel();
    }
    devFunctions->SetBulletManager(nullptr);
    // Dropped last: the reference keeps the scene alive while the vehicles let go of their models.
    scene = nullptr;
}

void Battle::OnVehicleListUpdated()
{
    // Done on each list, before the early return, so that a later list still refreshes the
    // descriptor; all below runs for the first list only.
    devFunctions->SetPlayerVehicleDescr(arena->GetPlayerVehicleDescr());
    if (loadingState != LOADING_NOT_STARTED)
    {
        return;
    }
    // Set before the screen is requested, so a list that arrives during the request returns above
    // and does not ask twice.
    loadingState = LOADING;
    damagedModules->SetVehicleDescriptor(arena->GetPlayerVehicleDescr());
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        flow->RequestToShowScreen(SCREEN_BATTLE);
    }
    const std::string mapName = playerAvatar != nullptr && playerAvatar->GetBattleContext() != nullptr
                                    ? playerAvatar->GetBattleContext()->GetMapServerName()
                                    : std::string();
    if (CrashReportHelper* crashReports = CrashReportHelper::Instance())
    {
        // Each char is widened by itself, which keeps the name intact only for ASCII.
        crashReports->SetCurrentMap(std::wstring(mapName.begin(), mapName.end()));
    }
    LogBattleStart();
}

void Battle::LogBattleStart() const
{
    const AccountSingleton* account = AccountSingleton::Instance();
    AnalyticsBridge* analytics = account == nullptr ? nullptr : account->GetAnalyticsBridge();
    if (analytics == nullptr || !analytics->battleStartPending)
    {
        return;
    }
    // Cleared before the branches below, so one pending start gives at most one report, even when
    // it ends early for want of a descriptor.
    analytics->battleStartPending = false;
    if (arena->GetGuiType() == ARENA_GUI_TYPE::TRAINING)
    {
        // A training battle is reported as a tutorial and skips the figures kept per vehicle.
        if (ScreensFlow* flow = ScreensFlow::Instance())
        {
            analytics->LogTimeInTutorialQueue(static_cast<int>(flow->GetTutorialQueueMonitor().GetWaitedSeconds()));
        }
        analytics->LogTutorialStart();
        return;
    }
    const VehicleDescr* descr = arena->GetPlayerVehicleDescr();
    if (descr == nullptr || descr->type == nullptr)
    {
        return;
    }
    const int id = descr->type->id;
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        analytics->LogBattleSearchTime(id, static_cast<int>(flow->GetRandomQueueMonitor().GetSeconds()));
    }
    analytics->LogBattleStart(id, Nations::IdToName(descr->type->nation),
                              UIHangarHelpers::GetClassName(descr->type->tank->tankClass), descr->type->tank->name);
    const std::string mapName = playerAvatar != nullptr && playerAvatar->GetBattleContext() != nullptr
                                    ? playerAvatar->GetBattleContext()->GetMapServerName()
                                    : std::string();
    analytics->LogMapName(id, mapName);
    analytics->LogNumberOfOpponents(id, static_cast<int>(arena->GetVehiclesMap().size()));
    const ArenaVehicleInfo* own = arena->GetVehicleInfo(arena->GetPlayerVehicleId());
    if (own != nullptr && own->prebattleId != 0)
    {
        analytics->LogPlatoonBattle(id);
    }
}

void Battle::OnScreenLoadingDone()
{
    Pelma::Logger::Debug("Battle::OnScreenLoadingDone");
    // From here OnVehicleEntityEnter binds models itself; vehicles that entered earlier wait for
    // ConnectTankModels.
    loadingState = LOADED;
}

void Battle::OnClientIsReady()
{
    if (playerAvatar != nullptr)
    {
        playerAvatar->ClientIsReady();
    }
    if (ReplayController* replay = ReplayController::s_pInstance)
    {
        replay->onClientReady();
    }
}

void Battle::ConnectTankModels()
{
    for (VehicleGameLogic* vehicle : std::vector(vehicles->GetVisibleVehicles()))
    {
        vehicle->ConnectToModel();
    }
}

void Battle::OnVehicleEntityEnter(VehicleGameLogic* vehicle)
{
    // Before LOADED the vehicle is only listed, and ConnectTankModels binds it later from the
    // visible ones.
    if (loadingState == LOADED)
    {
        vehicle->ConnectToModel();
    }
    vehicles->OnVehicleEntityEnter(vehicle);
}

void Battle::OnVehicleEntityLeave(VehicleGameLogic* vehicle)
{
    vehicles->OnVehicleEntityLeave(vehicle);
}

void Battle::SetBattleScreen(BattleScreen* screen)
{
    battleScreen = screen;
    // LeaveBattle may have run with no screen set; the flag carries the news to the one that comes
    // later. Null takes the screen off.
    if (screen != nullptr && battleLeft)
    {
        screen->OnLeaveBattle();
    }
}

void Battle::LeaveBattle()
{
    if (battleLeft)
    {
        return;
    }
    // Set before the screen is called, so a second leave from inside that call returns at once.
    battleLeft = true;
    if (battleScreen != nullptr)
    {
        battleScreen->OnLeaveBattle();
    }
}

void Battle::OnAvatarEntityLeave(AvatarGameLogic* /*avatar*/)
{
    LeaveBattle();
}

void Battle::OnAvatarBecomeNonPlayer(AvatarGameLogic* /*avatar*/)
{
    // The screen is told while the avatar is still there, so that it can take its views off it.
    LeaveBattle();
    playerAvatar = nullptr;
    avatarReady = false;
}

// Shoot() comes first in the last condition, so the shot is fired with or without a tutorial; the
// other order would never fire in a battle that has none.
void Battle::OnPlayerShoot()
{
    if (playerAvatar == nullptr)
    {
        return;
    }
    // The training battle lets the player shoot only once a lesson has taught it, and not behind a tip that waits
    // for his tap.
    TutorialController* tutorial = battleScreen != nullptr ? battleScreen->GetTutorialController() : nullptr;
    if (tutorial != nullptr && !tutorial->IsShootEnabled())
    {
        return;
    }
    // A lesson that waits for a shot counts only one that went out.
    if (playerAvatar->Shoot() && tutorial != nullptr)
    {
        tutorial->OnPlayerShoot();
    }
}
