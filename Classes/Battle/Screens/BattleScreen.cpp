/*
 * Runs the battle on the screen from loading to unloading. LoadResources builds the scene, camera,
 * input, HUD and level and then waits for the avatar; WillAppear joins them to the battle and has
 * CreateGameLogic make the facade that they share by plain pointer. Update then takes startupStage
 * through its steps, and SystemDraw shows the battle only at the last one. OnLeaveBattle cuts the
 * input, destroys the facade and puts up the wait message, while UnloadResources takes the rest
 * apart in an order that clears borrowed pointers before their targets go. SetContext must come
 * before loading.
 */
#include "Classes/Battle/Screens/BattleScreen.h"

#include "Classes/Tutorial/TutorialController.h"

#include "Classes/Options/BattleControls/BattleControlsLayout.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Application/Input/InputSystem.h"

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Notifications/ChatCommandAnimationManager.h"

#include "Classes/Battle/Logic/BattleEvents.h"

#include "Classes/Battle/Camera/PostMortemSwitcher.h"

#include "Classes/Battle/Camera/PostMortemAnimationController.h"

#include "Classes/Battle/Camera/InputLayer.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UISightCursor.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/Logic/ArenaSoundsController.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/DevFunctions.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Screens/GameMenuUI.h"
#include "Classes/Battle/Visuals/ArmorHighlightController.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Battle/Visuals/TankDirectionNode.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Options/Screens/Developer/DevFunctionsUIDialog.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlSystem.h"
#include <array>
#include <cctype>
#include <cmath>
#include <set>

using Pelma::Logger;

namespace
{
constexpr char WAIT_KEY[] = "Please wait";
constexpr int BATTLE_FPS = 60;
constexpr char TOUCH_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/Touch";
// The side of a touch mark when its sprite could not be had; otherwise the sprite's own size is
// used.
constexpr float TOUCH_MARK_SIZE = 64.0f;
constexpr Pelma::Color TOUCH_COLOR(1.0f, 1.0f, 0.0f, 1.0f);
constexpr Pelma::Color TOUCH_FADED_COLOR(1.0f, 1.0f, 1.0f, 0.0f);
constexpr float TOUCH_FADE_SECONDS = 0.5f;
constexpr char COLLISION_EFFECT[] = "~res:/3d/FX/collision.sc2";
constexpr char SNIPER_SHADOW_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/SniperTankShadow.txt";
/// How much larger than its place in the controls layout the tank indicator is drawn, before the option's scale.
constexpr float TANK_INDICATOR_SCALE = 3.75f;
// The desktop's developer keys, by their place on the keyboard: B shoots while it is down; 8 and D together step the
// collision world's debug drawing, at most twice a second, through the choices of its option.
constexpr int KEY_SHOOT = 5;
constexpr int KEY_DEBUG_DRAW = 37;
constexpr int KEY_DEBUG_DRAW_SECOND = 7;
constexpr float DEBUG_KEY_REPEAT_SECONDS = 0.5f;
// The choice wraps at this count, so the keys step through 0, 1, 2, 3 and back to 0.
constexpr int DEBUG_DRAW_CHOICES = 4;
constexpr std::array<const char*, 2> WATER_SPLASH_EFFECTS = {"~res:/3d/FX/water_tank_splash.sc2",
                                                             "~res:/3d/FX/water_tank_splash_low.sc2"};
// Keys into the hits of a ShotEffectDict, looked up just as they stand. The material names in the
// next table have "Hit" added first, so "ground" is looked up as "groundHit".
constexpr const char* SHOT_RESULT_HITS[] = {"armorRicochet", "armorResisted", "armorHit", "armorCriticalHit"};
constexpr const char* MATERIAL_HITS[] = {"ground", "snow", "sand", "stone", "water", "default"};
constexpr char WOOD_HIT[] = "woodHit";
constexpr char LEAVE_KEY[] = "Leave the battle?";
constexpr char GAME_MENU_LAYOUT[] = "GameMenuDialog.yaml";
/// The Avatar's arena kind of a battle that may not be left by the menu.
constexpr std::uint8_t ARENA_KIND_NO_EXIT = 6;
constexpr float WAIT_FONT_SIZE = 40.0f;
constexpr char MAPS_FOLDER[] = "~res:/3d/Maps/";
/// The materials of the vehicles, whose quality the garage sets for itself.
constexpr char TANK_MATERIAL_GROUP[] = "Tank";

// Without a connection manager the answer is false, so its absence alone neither keeps the screen
// from appearing nor ends the wait in loading.
bool IsOffline()
{
    const ConnectionManager* connection = ConnectionManager::Instance();
    return connection != nullptr && connection->IsOffline();
}

} // namespace

BattleScreen::BattleScreen()
{
    // The battle fills the whole screen: nothing is drawn round the virtual screen.
    SetFillBorderOrder(FILL_BORDER_NONE);
    SetInputEnabled(true, true);
    backMessage = {this, &BattleScreen::OnMenuButtonPressed};
    screenTimer = Pelma::MakeRef<ScreenTimer>();
}

BattleScreen::~BattleScreen() = default;

void BattleScreen::SetContext(BattleContext* newContext)
{
    context = newContext;
}

// Null before SetContext and after UnloadResources has released the context, so code that can run
// at those times has to test it.
Battle* BattleScreen::GetBattle() const
{
    return context ? context->GetBattle() : nullptr;
}

// The battle may have been left or the connection lost while loading, so SystemWillAppear asks
// this again after the wait. When it is false the base class is not called and the wait message is
// shown instead.
bool BattleScreen::CanAppear() const
{
    const Battle* battle = GetBattle();
    return !IsOffline() && battle != nullptr && !battle->IsBattleLeft() && battle->IsAvatarReady();
}

// The names are written in the order of the work, so the last one in the log tells how far the
// screen had come.
void BattleScreen::Step(const char* name)
{
    Logger::FrameworkDebug("BattleScreen step: %s", name);
}

// The order follows who needs whom. The input controller comes first because the camera
// controller, input layer, HUD and tank indicator all take a pointer to it; the scene comes before
// the camera controller; the HUD comes before the menu, which hooks onto its button; and the world
// UI layer comes before the level, which creates the vehicles' UI objects in it.
void BattleScreen::LoadResources()
{
    Step("tank material quality");
    // The garage draws its vehicles at a quality of its own.
    if (const GraphicsDetect* graphics = GraphicsDetect::Instance())
    {
        Pelma::QualitySettingsSystem::Instance()->SetCurMaterialQuality(
            Pelma::FastName(TANK_MATERIAL_GROUP), Pelma::FastName(graphics->GetLevel().tankInBattle));
    }
    Step("keyboard cleared");
    // ReadDesktopKeys asks whether keys are down on every update, so a key left marked as pressed
    // from before the battle would fire the gun.
    Pelma::InputSystem::Instance()->GetKeyboard().ClearAllKeys();
    Step("input controller");
    inputController = std::make_unique<InputController>();
    Step("vehicle list");
    // A copy, which the main thread's arena updates cannot change under the loading.
    if (const ClientArena* arena = context ? context->GetClientArena() : nullptr)
    {
        for (const auto& [id, info] : arena->GetVehiclesMap())
        {
            // A vehicle whose description is not known yet is kept with a null one. LoadLevel then
            // gives it a UI object but no model.
            vehicleList.emplace(id, info->vehicleDescr);
        }
    }
    Step("scene");
    CreateScene();
    Step("camera controller");
    const Pelma::Rect screen = Pelma::UIControlSystem::GetVirtualScreenRect();
    cameraController = std::make_unique<CameraController>(scene.Get());
    cameraController->LoadResources(inputController.get(), screen);
    // The scene only borrows the controller, which this screen owns; UnloadResources clears the
    // pointer before deleting it.
    scene->SetCameraController(cameraController.get());
    Step("input layer");
    inputLayer = Pelma::MakeRef<InputLayer>(cameraController.get(), screen, inputController.get());
    AddControl(inputLayer.Get());
    Step("chat-command animations");
    // Made before the world UI layer, which is given the size of these animations' controls.
    chatCommandAnimations = std::make_unique<ChatCommandAnimationManager>(
        this, "~res:/Gfx/UI/BattleScreenHUD/NotificationsAboveVoduv", true);
    Step("world UI layer");
    uiLayer = Pelma::MakeRef<BattleUILayer>(scene.Get(), chatCommandAnimations->GetControlSize());
    AddControl(uiLayer.Get());
    uiLayer->SetRect(screen);
    const bool training = IsTraining();
    uiLayer->LoadData(training);
    Step("HUD");
    hud = Pelma::MakeRef<HUDLayer>(IsReplayPlaying());
    hud->SetInputLayer(inputLayer.Get());
    AddControl(hud.Get());
    hud->SetRect(screen);
    hud->LoadData(GameOptions::Instance()->general.showDebugRects, training);
    hud->SetInputController(inputController.get());
    // The world UI layer keeps its markers' obstacles as a plain pointer to the HUD, so
    // UnloadResources clears it before the HUD is released.
    uiLayer->SetMarkerObstacles(hud.Get());
    if (Pelma::UIButton* exit = hud->GetExitButton())
    {
        exit->AddEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE, {this, &BattleScreen::OnBackToGaragePressed});
    }
    Step("in-battle menu");
    CreateGameMenu();
    Step("level");
    LoadLevel();
    Step("tank-direction indicator");
    CreateTankDirectionIndicator();
    Step("controllers");
    armorHighlight = Pelma::MakeRef<ArmorHighlightController>();
    postMortemAnimation = std::make_unique<PostMortemAnimationController>(scene.Get(), cameraController.get());
    // Exists in training battles only. Later code tests this pointer both to drive the lesson and
    // to tell whether there is one.
    if (training)
    {
        tutorial = std::make_unique<TutorialController>(this, inputController->joypadController.get(), context.Get());
    }
    arenaSounds = std::make_unique<ArenaSoundsController>(context.Get());
    postMortemSwitcher = Pelma::MakeRef<PostMortemSwitcher>();
    inputController->postMortemSwitchListeners.insert(postMortemSwitcher.Get());
    Step("wait until ready");
    // Last, so that everything is built by the time the avatar is ready, and the wait costs only
    // what the server still needs.
    WaitUntilReadyToAppear();
}

// Both controls are made here but not put on the screen: OnEnterSniperMode inserts them and
// OnLeaveSniperMode takes them out, so they are seen only in the view through the gun.
void BattleScreen::CreateTankDirectionIndicator()
{
    const Pelma::Rect place = GameOptions::Instance()->GetBattleControlsLayout()->GetControlRect(
        BattleControlsLayout::CONTROL_TANK_DIRECTION);
    // Over the view through the gun, a silhouette of the player's vehicle shows how its hull lies.
    tankDirection = Pelma::MakeRef<TankDirectionNode>(scene->GetCamera(), inputController->joypadController.get());
    tankDirectionView = Pelma::MakeRef<Pelma::UI3DView>(place);
    tankDirectionView->SetName("tankDirectionView");
    tankDirectionView->SetScene(tankDirection.Get());
    tankDirectionView->SetInputEnabled(false);
    sniperShadow = Pelma::MakeRef<Pelma::UIControl>(place);
    sniperShadow->SetName("sniperTankShadow");
    sniperShadow->SetSprite(Pelma::FilePath(SNIPER_SHADOW_SPRITE));
    sniperShadow->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_ALIGNED);
    sniperShadow->SetInputEnabled(false);
    LayoutTankIndicator();
}

void BattleScreen::OnEnterSniperMode()
{
    // A control with a parent is already on the screen, so a repeated event inserts nothing twice.
    // The view goes below the world UI layer and the shadow below the view, which gives the order
    // shadow, silhouette, world UI.
    if (tankDirectionView && !tankDirectionView->GetParent())
    {
        InsertChildBelow(tankDirectionView.Get(), uiLayer.Get());
    }
    if (sniperShadow && !sniperShadow->GetParent())
    {
        Pelma::UIControl* above =
            tankDirectionView ? static_cast<Pelma::UIControl*>(tankDirectionView.Get()) : uiLayer.Get();
        InsertChildBelow(sniperShadow.Get(), above);
    }
    // The levels of detail are chosen from the camera, and the change of mode changes its view, so
    // all of them are worked out again.
    scene->GetLodSystem().SetForceUpdateAll();
}

void BattleScreen::OnLeaveSniperMode()
{
    // Removing them from the screen does not destroy them: the members still hold them for the
    // next change to sniper mode.
    if (tankDirectionView)
    {
        tankDirectionView->RemoveFromParent();
    }
    if (sniperShadow)
    {
        sniperShadow->RemoveFromParent();
    }
    scene->GetLodSystem().SetForceUpdateAll();
}

// Returns when the avatar is ready, but also when there is no battle, the battle has been left or
// the connection is gone. A return therefore does not promise a battle, and SystemWillAppear
// decides with CanAppear.
void BattleScreen::WaitUntilReadyToAppear()
{
    // The loading screen stays up meanwhile. Each sleep hands the game over to the main thread, which goes on taking
    // the server's messages and so sets what is waited for.
    constexpr int POLL_MILLISECONDS = 10;
    for (;;)
    {
        const Battle* battle = GetBattle();
        if (battle == nullptr || battle->IsAvatarReady() || battle->IsBattleLeft() || IsOffline())
        {
            return;
        }
        Pelma::Thread::Sleep(POLL_MILLISECONDS);
    }
}

void BattleScreen::CreateGameMenu()
{
    gameMenu = GameMenuUI::CreateMenuDialog(context.Get(), GetPathToUIYaml(GAME_MENU_LAYOUT));
    gameMenu->SetDelegate(this);
    if (Pelma::UIButton* menuButton = hud->GetMenuButton())
    {
        menuButton->AddEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE, {this, &BattleScreen::OnMenuButtonPressed});
    }
    // The menu's exit button and the HUD's own exit button share one handler, so either way out
    // asks the player first.
    gameMenu->SetButtonMessage(GameMenuUI::BUTTON_EXIT, {this, &BattleScreen::OnBackToGaragePressed});
}

void BattleScreen::OnMenuButtonPressed()
{
    // No parent means that the menu is not showing, so a second press while it is open does
    // nothing. The inputs are cancelled because a finger still held on the battle's controls would
    // otherwise keep working under the menu.
    if (gameMenu && !gameMenu->GetParent())
    {
        gameMenu->Show(this);
        Pelma::UIControlSystem::Instance()->CancelAllInputs();
    }
}

// Only asks. The avatar is told to leave in OnWarningDialogOkPressed, and dismissing the dialog
// changes nothing here.
void BattleScreen::OnBackToGaragePressed()
{
    const auto dialog = Pelma::MakeRef<WarningDialog>(GetRect());
    dialog->SetOkMessage({this, &BattleScreen::OnWarningDialogOkPressed});
    dialog->UpdateLayout();
    dialog->SetDialogText(Pelma::LocalizationSystem::GetLocalizedString(std::string_view(LEAVE_KEY)));
    dialog->Show(this);
}

void BattleScreen::OnWarningDialogOkPressed()
{
    // Giving up a training battle is reported before the avatar is asked to leave, while the
    // context can still tell what kind of battle it was.
    if (context && context->GetClientArena()->GetGuiType() == ARENA_GUI_TYPE::TRAINING)
    {
        if (AccountSingleton* account = AccountSingleton::Instance(); account && account->GetAnalyticsBridge())
        {
            account->GetAnalyticsBridge()->LogTutorialCancel();
        }
    }
    if (AvatarGameLogic* avatar = GetBattle() != nullptr ? GetBattle()->GetPlayerAvatar() : nullptr)
    {
        avatar->LeaveArena();
    }
}

void BattleScreen::CreateScene()
{
    scene = Pelma::MakeRef<GameScene>();
    if (DebugChartControl* chart = scene->GetCamera()->GetDebugChart())
    {
        chart->SetRect(DebugChartPlace());
    }
    // The battle learns of the scene before the level is loaded into it. Its counterpart is
    // OnSceneDestroy, called just before UnloadResources releases the scene.
    if (Battle* battle = GetBattle())
    {
        battle->OnSceneCreated(scene.Get());
    }
    sceneView = Pelma::MakeRef<Pelma::UI3DView>(Pelma::UIControlSystem::GetVirtualScreenRect());
    sceneView->SetName("battleScene");
    // The 3D view takes no touches itself; the input layer, added after it, is there for those.
    sceneView->SetInputEnabled(false);
    sceneView->SetScene(scene.Get());
    AddControl(sceneView.Get());
}

// Needs the scene, the world UI layer and the input controller. The map goes in first, then what
// is read from it, then the vehicles and their effects, and the collision world once all of these
// are present.
void BattleScreen::LoadLevel()
{
    if (!context)
    {
        return;
    }
    const std::string mapPath = MAPS_FOLDER + context->GetMapLocalPath();
    if (DestructiblesCache* destructibles = DestructiblesCache::Instance())
    {
        destructibles->SetMapName(Pelma::FilePath(mapPath).GetBasename());
    }
    if (Pelma::FileSystem::IsFile(mapPath))
    {
        scene->AddNode(Pelma::RefPtr<Pelma::Entity>(scene->GetRootNode(mapPath)));
    }
    else
    {
        // A missing map is logged and loading goes on, so the steps below also have to run on a
        // scene without the map's nodes.
        Logger::Warning("BattleScreen: no map at %s", mapPath);
    }
    scene->FindSceneSounds();
    scene->OnDevOptionsChanged();
    scene->GetLandscape();
    scene->InitDominantMap(mapPath);
    scene->OnLevelLoaded();
    if (JoyDirNode* arrows = scene->GetJoyDirNode())
    {
        // A borrowed pointer: UnloadResources takes it back from the arrows before the input
        // controller is deleted.
        arrows->SetJoypadController(inputController->joypadController.get());
    }
    Step("vehicle models");
    // Every vehicle of the arena has its model and its object before any of them enters the player's sight.
    ClientArena* arena = context->GetClientArena();
    for (const auto& [id, descr] : vehicleList)
    {
        if (descr)
        {
            scene->PrecacheTankModel(arena, id, descr.Get());
        }
        uiLayer->GetUIObjectForId(arena, id);
    }
    // The copy served only this loop; clearing it also lets go of the descriptions it held.
    vehicleList.clear();
    Step("effects");
    PrecacheEffects();
    Step("levels of detail");
    // World transforms are worked out as they are read; the levels of detail are chosen once before the first frame.
    if (const Pelma::Camera* camera = scene->GetCurrentCamera())
    {
        scene->GetLodSystem().Update(*scene, *camera);
    }
    Step("collision world");
    scene->InitBullet();
    scene->OnLoadingFinished();
    scene->GetLodSystem().SetForceUpdateAll();
    scene->GetCamera()->SetFovImmediate(false);
    Step("destructibles");
    if (DestructibleManager* destructibles = DestructibleManager::Instance())
    {
        destructibles->Enable(mapPath, scene.Get());
    }
}

// Creates the pools for the effects this battle can call for, so that they are not first loaded in
// the middle of a fight. Paths and shell groups are gathered in sets, so ten vehicles firing
// shells of one group lead to a single visit of that group and one pool for each path.
void BattleScreen::PrecacheEffects()
{
    std::set<std::string> paths{COLLISION_EFFECT};
    // The splashes are wanted only on maps with water.
    if (scene->GetWaterManager().HasWaterOnMap())
    {
        paths.insert(WATER_SPLASH_EFFECTS.begin(), WATER_SPLASH_EFFECTS.end());
    }
    // The shells name the groups of hit effects whose effects are wanted.
    std::set<std::string> groups;
    for (const auto& [id, info] : context->GetClientArena()->GetVehiclesMap())
    {
        const VehicleDescr* descr = info->vehicleDescr.Get();
        // A vehicle whose description or type is still unknown adds nothing here.
        if (descr == nullptr || descr->type == nullptr)
        {
            continue;
        }
        if (!descr->type->explosionEffect.empty())
        {
            paths.insert(descr->type->explosionEffect);
        }
        if (descr->gun != nullptr)
        {
            for (const Shot& shot : descr->gun->shots)
            {
                if (shot.shell != nullptr && !shot.shell->effects.empty())
                {
                    groups.insert(shot.shell->effects);
                }
            }
        }
    }
    const VehicleCache* cache = VehicleCache::Instance();
    // The conditional yields a vector by value, which the loop keeps alive while it runs; without
    // a cache it is empty and no group is visited.
    for (const Pelma::RefPtr<ShotEffectDict>& group :
         cache ? cache->GetShotEffects() : std::vector<Pelma::RefPtr<ShotEffectDict>>())
    {
        if (!groups.contains(group->name))
        {
            continue;
        }
        // Adds the paths of one kind of hit, if the group has it. The object's effect is taken for
        // materials only, so a group adds at most 4 + 6 + 1 effects and 6 object effects, 17 paths
        // in all. Empty paths are left out.
        const auto take = [&](const std::string& hit, bool withObjectEffect) {
            const auto found = group->hits.find(hit);
            if (found == group->hits.end())
            {
                return;
            }
            for (const std::string* path :
                 {&found->second.effect, withObjectEffect ? &found->second.objectEffect : nullptr})
            {
                if (path != nullptr && !path->empty())
                {
                    paths.insert(*path);
                }
            }
        };
        for (const char* result : SHOT_RESULT_HITS)
        {
            take(result, false);
        }
        for (const char* material : MATERIAL_HITS)
        {
            take(std::string(material) + "Hit", true);
        }
        take(WOOD_HIT, false);
    }
    EffectPoolManager* pools = scene->GetEffectPoolManager();
    for (const std::string& path : paths)
    {
        pools->GetEffectPool(path, 1);
    }
}

// When the battle cannot appear, gameLogic is never made, and it is by its absence that SystemDraw
// knows to draw the wait message alone.
void BattleScreen::SystemWillAppear()
{
    if (CanAppear())
    {
        UIScreenEx::SystemWillAppear();
        return;
    }
    CreateWaitMessage();
}

// Needs a battle, which CanAppear has checked: it is used here without a test, while the avatar
// may be null and is tested. Each listener, delegate and subscription added here has its removal
// in OnLeaveBattle, WillDisappear or UnloadResources, so an addition needs its counterpart there.
void BattleScreen::WillAppear()
{
    Step("frame rate");
    Pelma::RenderManager::Instance()->SetFPS(BATTLE_FPS);
    Step("commands");
    Battle* battle = GetBattle();
    AvatarGameLogic* avatar = battle->GetPlayerAvatar();
    inputController->shootListeners.insert(battle);
    if (avatar != nullptr)
    {
        inputController->ammoSelectedListeners.insert(avatar);
        inputController->useEquipmentListeners.insert(avatar);
        inputController->clipReloadListeners.insert(avatar);
        inputController->joypadController->AddListener(avatar);
    }
    Step("client ready");
    battle->OnScreenLoadingDone();
    battle->OnClientIsReady();
    if (!IsTraining())
    {
        Step("base flags");
        scene->PlaceFlags(static_cast<uint32_t>(context->GetClientArena()->GetPlayerTeamId()));
    }
    Step("minimap");
    // After the flags are placed, since the minimap is given a flag's position as it stands at
    // this moment.
    hud->CreateMinimap(context->GetMapServerName(), scene->GetFlagPosition(0), scene->GetOwnSpawnAreas(),
                       scene->GetEnemySpawnAreas());
    CreateGameLogic();
    Step("gun chart");
    // The rotator is reached through the facade, so this must follow CreateGameLogic.
    if (VehicleGunRotator* rotator = gameLogic->GetVehicleGunRotator(); rotator && rotator->GetDebugChart())
    {
        rotator->GetDebugChart()->SetRect(DebugChartPlace());
    }
    Step("fog");
    Pelma::RenderManager::Instance()->GetOptions()->SetOption(Pelma::RenderOptions::FOG_ENABLE, true);
    Step("camera modes");
    cameraController->SetupCameraModes();
    // Starts the count of frames in Update; nothing of the battle is drawn until that reaches
    // STARTUP_RUNNING.
    startupStage = STARTUP_APPEARED;
    Step("developer functions");
    gameMenu->GetDevelopmentFunctionsDialog()->SetDelegate(battle->GetDevFunctions());
    Step("tank direction and sight");
    SetSightLimits();
    Step("arena delegate");
    context->GetClientArena()->AddDelegate(this);
    // Remembers the subscription, because UnloadResources also runs for a screen that was loaded
    // but never appeared.
    arenaDelegate = true;
    Step("tank models");
    // The models are joined to their vehicles before the camera is given the player's own model to
    // follow.
    battle->ConnectTankModels();
    scene->GetCamera()->SetOwner(scene->GetTankModel(context->GetClientArena()->GetPlayerVehicleId()));
    scene->GetLodSystem().SetForceUpdateAll();
    Step("option delegates");
    GameOptions::Instance()->GetPlayerOptions()->AddDelegate(this);
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        flow->SetCurrentDevOptionsDelegate(this);
    }
    // The delegates registered above hear of later changes; this call applies the options as they
    // are now.
    OnDevOptionsChanged();
    OnGameMenuDone();
    Step("scene adjusted");
    scene->AdjustAfterLoad();
    Step("battle results");
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->GetPlayerEvents().AddEvent(PLAYER_EVENT_BATTLE_RESULTS_READY,
                                            Pelma::Message(this, &BattleScreen::OnBattleResultsReceived));
        resultsSubscribed = true;
    }
    Step("battle screen");
    // A battle left meanwhile is left here at once, with everything above in place to be taken apart.
    battle->SetBattleScreen(this);
    // Results that came while the battle loaded take the player out at once.
    if (const AccountSingleton* account = AccountSingleton::Instance();
        account != nullptr && account->AreBattleResultsReady() && battle->GetPlayerAvatar() != nullptr)
    {
        Step("leave for results");
        battle->GetPlayerAvatar()->LeaveArena();
    }
    Step("gestures");
    inputLayer->SetDelegate(inputController->dragPinchCapture.Get());
    Step("time out of battle");
    if (AccountSingleton* account = AccountSingleton::Instance(); account && account->OutOfBattleTimer())
    {
        // WillDisappear starts this timer, so it has measured the time between two battle screens.
        // The seconds are read before it is stopped.
        const std::uint32_t seconds = account->OutOfBattleTimer()->GetSeconds();
        account->OutOfBattleTimer()->Stop();
        if (AnalyticsBridge* analytics = account->GetAnalyticsBridge())
        {
            analytics->LogTimeOutOfBattle(static_cast<int>(seconds));
        }
    }
    if (avatar != nullptr && avatar->entity()->arenaSubtype() == ARENA_KIND_NO_EXIT)
    {
        gameMenu->HideHangarButton();
    }
    // The timer does not run in a training battle, and WillDisappear reports time only when it
    // finds more than 0 seconds.
    if (!IsTraining())
    {
        Step("screen timer");
        screenTimer->Start(0);
    }
    if (ReplayController* replay = ReplayController::s_pInstance;
        replay != nullptr && replay->GetMode() != ReplayController::MODE_IDLE)
    {
        Step("replay");
        // The replay borrows these three pointers, and WillDisappear sets them back to null while
        // their targets still live.
        replay->SetCamera(scene->GetCamera());
        replay->SetCameraController(cameraController.get());
        replay->SetInputController(inputController.get());
    }
}

Pelma::Rect BattleScreen::DebugChartPlace()
{
    // Over the upper half of the screen, below the clock.
    const Pelma::Rect screen = Pelma::UIControlSystem::GetVirtualScreenRect();
    // On a screen of 1024 by 768 this is a strip 1024 wide and 384 high, from y 50 to y 434. The
    // camera's and the gun's charts share it.
    return {0.0f, 50.0f, screen.dx, screen.dy / 2.0f};
}

// Without the player's vehicle or its turret the sight keeps the limits it has and the silhouette
// gets no model.
void BattleScreen::SetSightLimits()
{
    const ClientArena* arena = context->GetClientArena();
    const ArenaVehicleInfo* own = arena->GetVehicleInfo(arena->GetPlayerVehicleId());
    const VehicleDescr* descr = own != nullptr ? own->vehicleDescr.Get() : nullptr;
    if (descr == nullptr || descr->turret == nullptr)
    {
        return;
    }
    UISightCursor::YawLimits limits;
    const YawLimits& turret = descr->turret->yawLimits;
    // A side that the turret leaves unset keeps the default of the sight's own limits, so a turret
    // may be bounded on one side only.
    if (IsSet(turret.min))
    {
        limits.left = turret.min;
    }
    if (IsSet(turret.max))
    {
        limits.right = turret.max;
    }
    uiLayer->GetSightCursor()->SetLimits(GameplayUtils::VehicleHasTurretRotator(descr), limits);
    // The silhouette is chosen by the same answer as the sight, so both agree on whether the
    // turret turns.
    if (tankDirection)
    {
        tankDirection->LoadModel(GameplayUtils::VehicleHasTurretRotator(descr));
    }
}

// For results that arrive during the battle. Those that came earlier raise no event here, which is
// why WillAppear also asks whether they are ready.
void BattleScreen::OnBattleResultsReceived()
{
    if (AvatarGameLogic* avatar = GetBattle() == nullptr ? nullptr : GetBattle()->GetPlayerAvatar())
    {
        avatar->LeaveArena();
    }
}

// Offline, the flow is told and nothing on the screen is updated. Online, the base update runs
// only while the facade exists, so neither a screen that could not appear nor one whose battle was
// left is updated.
void BattleScreen::SystemUpdate(float timeElapsed)
{
    if (IsOffline())
    {
        // A drop that the flow kept back while the battle loaded is dealt with now.
        if (ScreensFlow* flow = ScreensFlow::Instance())
        {
            flow->OnScreenReadyToDisconnect();
        }
        return;
    }
    if (gameLogic)
    {
        UIScreenEx::SystemUpdate(timeElapsed);
    }
}

// Frames without a battle or an avatar return before the startup steps and so do not count towards
// them: the battle is drawn only after two updates that had an avatar.
void BattleScreen::Update(float timeElapsed)
{
    const Battle* battle = GetBattle();
    if (battle == nullptr || battle->GetPlayerAvatar() == nullptr)
    {
        return;
    }
    // The gun rotator comes with the player's vehicle, which may be found after the facade was made.
    if (VehicleGunRotator* rotator = gameLogic ? gameLogic->GetVehicleGunRotator() : nullptr;
        rotator != nullptr && rotator->GetGameLogic() != gameLogic.get())
    {
        rotator->SetGameLogic(gameLogic.get());
    }
    if (PlayerController* player = PlayerController::Instance())
    {
        player->UpdateTargetUnderAim(timeElapsed);
    }
    // The first frame after appearing only counts; the second prepares the camera, and the battle is drawn from then.
    if (startupStage == STARTUP_APPEARED)
    {
        startupStage = STARTUP_FIRST_FRAME;
    }
    else if (startupStage == STARTUP_FIRST_FRAME)
    {
        // The sight, the indicator and the camera take up the player's model in the second frame,
        // and the sounds are switched on with them; OnLeaveBattle switches the sounds off again.
        TankModel* own = scene->GetTankModel(context->GetClientArena()->GetPlayerVehicleId());
        uiLayer->GetSightCursor()->SetTankModel(own);
        if (tankDirection)
        {
            tankDirection->SetTankNode(own);
        }
        cameraController->InitCameraBeforeBattle();
        if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
        {
            sounds->EnableCategoryAll(true);
        }
        startupStage = STARTUP_RUNNING;
    }
    if (cameraController)
    {
        // The camera is updated before the joypad and the keys are read, so input of this frame
        // reaches the camera on the next one.
        cameraController->Update(timeElapsed);
    }
    inputController->joypadController->Update(timeElapsed);
    ReadDesktopKeys(timeElapsed);
    if (tutorial && !tutorial->IsFinished())
    {
        tutorial->Update(timeElapsed);
    }
    else if (tutorial)
    {
        // Asked again on every frame until the battle is left.
        GetBattle()->GetPlayerAvatar()->LeaveArena();
    }
}

void BattleScreen::SystemDidAppear()
{
    const Battle* battle = GetBattle();
    // Checked again because the battle may have been left between the two calls. The base class,
    // the tutorial and the frame counter start only for a battle still going on, while the waiting
    // notification below is handled either way.
    if (battle != nullptr && !battle->IsBattleLeft() && gameLogic)
    {
        UIScreenEx::SystemDidAppear();
        if (tutorial)
        {
            tutorial->Start();
            gameMenu->HideHangarButton();
        }
        // Started here, not at loading, so that the slow frames of the loading do not spoil the
        // averages reported later.
        fpsCounter.Start();
    }
    // The bridge leaves a notification tapped meanwhile waiting until the player is out of the battle.
    if (const AccountSingleton* account = AccountSingleton::Instance())
    {
        account->GetPushNotificationsBridge()->ProcessLaunchOptions();
    }
}

// Hands back the replay's pointers, then reports. The frame counter is stopped first so that its
// figures are final, and the screen's seconds are read before its timer is stopped.
void BattleScreen::WillDisappear()
{
    if (ReplayController* replay = ReplayController::s_pInstance)
    {
        replay->SetCamera(nullptr);
        replay->SetCameraController(nullptr);
        replay->SetInputController(nullptr);
    }
    fpsCounter.Stop();
    const std::uint32_t seconds = screenTimer->GetSeconds();
    AccountSingleton* account = AccountSingleton::Instance();
    AnalyticsBridge* analytics = account != nullptr ? account->GetAnalyticsBridge() : nullptr;
    if (seconds > 0 && context)
    {
        ReportBattleTime(analytics, seconds);
        // The hangar tutorial's lessons are timed by the battles fought meanwhile.
        constexpr char BATTLE_TIME_KEY[] = "timeInBattleForCurrentLesson";
        const std::string player = context->GetClientArena()->GetPlayerName();
        Pelma::KeyedArchive* state = ApplicationData().GetOrCreateArchive(player + GameOptions::HANGAR_TUTORIAL_STATE);
        // Adds to what is stored: 120 seconds kept and a battle of 300 give 420. The archive's
        // name begins with the player's name, so players sharing a device keep separate times.
        state->SetInt32(BATTLE_TIME_KEY, state->GetInt32(BATTLE_TIME_KEY) + static_cast<std::int32_t>(seconds));
        GameOptions::Instance()->SaveApplicationData();
    }
    screenTimer->Stop();
    if (account != nullptr && account->OutOfBattleTimer())
    {
        account->OutOfBattleTimer()->Start(0);
    }
    UIScreenEx::WillDisappear();
}

// Needs a context, which the caller has tested. A vehicle without a known type is reported under
// id 0.
void BattleScreen::ReportBattleTime(AnalyticsBridge* analytics, std::uint32_t seconds) const
{
    if (analytics == nullptr)
    {
        return;
    }
    const VehicleDescr* own = context->GetClientArena()->GetPlayerVehicleDescr();
    analytics->LogTimeInBattle(own != nullptr && own->type != nullptr ? own->type->id : 0, static_cast<int>(seconds));
    const FpsFigures figures = GetFpsFigures(fpsCounter);
    const std::string device = AnalyticsDeviceName(Pelma::DeviceInfo::GetModel());
    const std::string map = context->GetMapServerName();
    analytics->LogAverageFps(device, map, figures.average);
    analytics->LogMinFps(device, map, figures.minimum);
    analytics->LogMaxFps(device, map, figures.maximum);
}

BattleScreen::FpsFigures BattleScreen::GetFpsFigures(const FpsCounter& counter)
{
    // Until a second of frames has gathered the counter holds no sample: its lowest rate is the largest float and its
    // mean divides by no time. Neither is a frame rate.
    const bool sampled = counter.GetMaxFps() > 0.0f;
    // Rounds to the nearest whole number: 59.4 gives 59 and 59.5 gives 60.
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };
    if (!sampled)
    {
        return {};
    }
    return {rounded(counter.GetAverageFps()), rounded(counter.GetMinFps()), rounded(counter.GetMaxFps())};
}

// The result always has 30 characters: longer names are cut, and anything but letters and digits
// becomes an underscore. "Tab 7-A" becomes "Tab_7_A" followed by 23 null characters. The padding
// comes after the replacement, so the nulls are not turned into underscores. As a C string the
// name ends at the first null.
std::string BattleScreen::AnalyticsDeviceName(const std::string& model)
{
    constexpr std::size_t LENGTH = 30;
    std::string name = model.substr(0, LENGTH);
    for (char& c : name)
    {
        // isalnum is undefined for negative values, which a plain char outside ASCII may have;
        // hence the cast.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    name.resize(LENGTH, '\0');
    return name;
}

bool BattleScreen::SystemInput(Pelma::UIEvent* event)
{
    // Marking a touch only looks at the event, which then goes on to the base class as usual.
    if (highlightTouches)
    {
        HighlightTouch(*event);
    }
    return UIScreenEx::SystemInput(event);
}

void BattleScreen::SystemInputCancelled(Pelma::UIEvent* event)
{
    // Does not ask whether highlighting is on: a mark that exists has to fade, whatever the option
    // says by now.
    if (const auto found = touchHighlights.find(event->id); found != touchHighlights.end())
    {
        FadeTouchHighlight(found->second.Get());
        touchHighlights.erase(found);
    }
    UIScreenEx::SystemInputCancelled(event);
}

// Keeps one mark per finger, found by the touch's id. A second begin with the same id is ignored,
// and moves or ends of a touch without a mark do nothing, as when highlighting was switched on in
// the middle of a touch.
void BattleScreen::HighlightTouch(const Pelma::UIEvent& event)
{
    const auto found = touchHighlights.find(event.id);
    switch (event.phase)
    {
    case Pelma::UIEvent::PHASE_BEGAN:
        if (found == touchHighlights.end())
        {
            auto mark = Pelma::MakeRef<Pelma::UIControl>();
            mark->SetName("touchHighlight");
            mark->SetSprite(Pelma::FilePath(TOUCH_SPRITE));
            mark->SetSize(mark->GetBackground()->GetSprite() ? mark->GetBackground()->GetSprite()->GetSize()
                                                             : Pelma::Vector2(TOUCH_MARK_SIZE, TOUCH_MARK_SIZE));
            mark->GetBackground()->SetColor(TOUCH_COLOR);
            mark->SetInputEnabled(false);
            // Half the size is taken off to centre the mark: with a mark of 64 by 64, a touch at
            // (200, 100) puts it at (168, 68).
            mark->SetPosition(event.point - mark->GetSize() / 2.0f);
            AddControl(mark.Get());
            touchHighlights.emplace(event.id, mark);
        }
        break;
    case Pelma::UIEvent::PHASE_DRAG:
        if (found != touchHighlights.end())
        {
            found->second->SetPosition(event.point - found->second->GetSize() / 2.0f);
        }
        break;
    case Pelma::UIEvent::PHASE_ENDED:
    case Pelma::UIEvent::PHASE_CANCELLED:
        if (found != touchHighlights.end())
        {
            FadeTouchHighlight(found->second.Get());
            touchHighlights.erase(found);
        }
        break;
    default:
        break;
    }
}

void BattleScreen::FadeTouchHighlight(Pelma::UIControl* mark)
{
    // Removal is itself given as an animation, so the mark stays a child of the screen while it
    // fades. Callers can therefore drop their own reference at once.
    mark->ColorAnimation(TOUCH_FADED_COLOR, TOUCH_FADE_SECONDS);
    mark->RemoveControlAnimation();
}

// With a facade the screen draws itself only once the startup is done and leaves the frame
// untouched before that. Without one, before the battle appears or after it is left, it clears to
// black and draws just the wait message, since the battle's views are then detached from their
// logic.
void BattleScreen::SystemDraw(const Pelma::UIGeometricData& geometry)
{
    fpsCounter.OnFrame();
    if (gameLogic)
    {
        if (startupStage == STARTUP_RUNNING)
        {
            UIScreenEx::SystemDraw(geometry);
        }
        return;
    }
    // What the 2D system has gathered so far goes out before the clear, so that it does not end up
    // on top of it.
    Pelma::RenderSystem2D::Instance()->Flush();
    Pelma::RenderManager::Instance()->Clear(Pelma::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (waitMessage)
    {
        waitMessage->SystemDraw(geometry);
    }
}

bool BattleScreen::IsReplayPlaying()
{
    const ReplayController* replay = ReplayController::s_pInstance;
    return replay != nullptr && replay->GetMode() == ReplayController::MODE_PLAYBACK;
}

bool BattleScreen::IsTraining() const
{
    return context && context->GetClientArena()->GetGuiType() == ARENA_GUI_TYPE::TRAINING;
}

// Only remembers the numbers; the bots are added in OnPeriodInfoUpdated when the battle period
// begins.
void BattleScreen::SetBotsInitialNumber(unsigned allies, unsigned enemies)
{
    alliesToAdd = allies;
    enemiesToAdd = enemies;
}

void BattleScreen::OnDisconnect()
{
    if (SfxSystem* sounds = SfxSystem::Instance())
    {
        sounds->StopCurrentMusic(true);
    }
    Pelma::AnimationManager::StopAllAnimations();
}

// Makes the facade and gives it to everyone who works with it. The screen alone owns it and the
// others hold plain pointers, so each link made here must be undone in DestroyGameLogic before the
// facade is deleted.
void BattleScreen::CreateGameLogic()
{
    Step("post-mortem listeners");
    postMortemSwitcher->AddPostMortemListener(this);
    postMortemSwitcher->AddPostMortemListener(inputLayer.Get());
    Step("facade");
    gameLogic = std::make_unique<GameLogicFacade>(context.Get(), postMortemSwitcher.Get());
    GameCamera* camera = scene->GetCamera();
    gameLogic->SetCamera(camera);
    gameLogic->SetBulletManager(scene->GetBulletManager());
    Step("attach");
    hud->SetGameLogic(gameLogic.get());
    uiLayer->SetGameLogic(gameLogic.get());
    camera->SetGameLogic(gameLogic.get());
    postMortemSwitcher->SetGameLogic(gameLogic.get());
    cameraController->SetGameLogic(gameLogic.get());
    chatCommandAnimations->SetGameLogic(gameLogic.get());
    scene->SetGameLogic(gameLogic.get());
    postMortemAnimation->SetGameLogic(gameLogic.get());
    armorHighlight->SetGameLogic(gameLogic.get());
    arenaSounds->SetGameLogic(gameLogic.get());
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->SetGameLogic(gameLogic.get());
    }
    PlayerController* player = PlayerController::Instance();
    if (player != nullptr)
    {
        player->SetScene(scene.Get());
        player->SetGameLogic(gameLogic.get());
    }
    // The player's vehicle, and with it the gun rotator, may come later: the update attaches it then.
    if (VehicleGunRotator* rotator = gameLogic->GetVehicleGunRotator())
    {
        rotator->SetGameLogic(gameLogic.get());
    }
    if (tutorial)
    {
        tutorial->SetGameLogic(gameLogic.get());
    }
    Step("battle events");
    BattleEvents& events = *gameLogic->battleEvents;
    // The switcher and the scene both listen for the player's death, and the pairs of object and
    // method given here must match those that DestroyGameLogic removes.
    events.AddEvent(BattleEvents::EVENT_PLAYER_DEATH, {postMortemSwitcher.Get(), &PostMortemSwitcher::OnPlayerDeath});
    events.AddEvent(BattleEvents::EVENT_BATTLE_FINISHED,
                    {postMortemSwitcher.Get(), &PostMortemSwitcher::OnBattleFinish});
    events.AddEvent(BattleEvents::EVENT_PLAYER_DEATH, {scene.Get(), &GameScene::OnPlayerDeath});
    Step("camera events");
    camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &BattleScreen::OnLeaveSniperMode});
    camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &BattleScreen::OnEnterSniperMode});
    Step("camera listeners");
    if (VehicleGameLogic* own = context->GetVehiclesInBattle()->GetPlayerVehicle())
    {
        own->hitRicochetListeners.insert(camera);
    }
    // Needs both the controller and the player: PlayerController may not exist, and then nobody
    // follows the aim.
    if (FollowAimController* followAim = camera->GetFollowAimController(); followAim && player)
    {
        followAim->AddFollowAimListener(player);
    }
    if (JoyDirNode* arrows = tankDirection ? tankDirection->GetJoyDirNode() : nullptr)
    {
        gameLogic->AddCanPlayerMoveListener(arrows);
    }
    Step("presence delegate");
    // 0 stands for no vehicle awaited, so nothing left from an earlier choice can move the camera.
    pendingSpectatedId = 0;
    context->GetVehiclesInBattle()->AddVehiclePresenceDelegate(this);
}

// Returns at once without a facade, so OnLeaveBattle and UnloadResources can both call it and the
// second call does nothing. It reaches through the scene, the context and the views, so it must
// run before any of those is released.
void BattleScreen::DestroyGameLogic()
{
    if (!gameLogic)
    {
        return;
    }
    Step("post-mortem listeners");
    postMortemSwitcher->RemovePostMortemListener(this);
    postMortemSwitcher->RemovePostMortemListener(inputLayer.Get());
    Step("presence delegate");
    context->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
    Step("camera and battle events");
    GameCamera* camera = scene->GetCamera();
    camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &BattleScreen::OnLeaveSniperMode});
    camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &BattleScreen::OnEnterSniperMode});
    BattleEvents& events = *gameLogic->battleEvents;
    events.RemoveEvent(BattleEvents::EVENT_PLAYER_DEATH,
                       {postMortemSwitcher.Get(), &PostMortemSwitcher::OnPlayerDeath});
    events.RemoveEvent(BattleEvents::EVENT_BATTLE_FINISHED,
                       {postMortemSwitcher.Get(), &PostMortemSwitcher::OnBattleFinish});
    Step("camera listeners");
    if (VehicleGameLogic* own = context->GetVehiclesInBattle()->GetPlayerVehicle())
    {
        own->hitRicochetListeners.erase(camera);
    }
    events.RemoveEvent(BattleEvents::EVENT_PLAYER_DEATH, {scene.Get(), &GameScene::OnPlayerDeath});
    PlayerController* player = PlayerController::Instance();
    if (FollowAimController* followAim = camera->GetFollowAimController(); followAim && player)
    {
        followAim->RemoveFollowAimListener(player);
    }
    Step("detach");
    armorHighlight->SetGameLogic(nullptr);
    postMortemAnimation->SetGameLogic(nullptr);
    scene->SetGameLogic(nullptr);
    camera->SetGameLogic(nullptr);
    uiLayer->SetGameLogic(nullptr);
    hud->SetGameLogic(nullptr);
    postMortemSwitcher->SetGameLogic(nullptr);
    cameraController->SetGameLogic(nullptr);
    chatCommandAnimations->SetGameLogic(nullptr);
    arenaSounds->SetGameLogic(nullptr);
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->SetGameLogic(nullptr);
    }
    // The rotator comes with the player's vehicle and may already point to another facade; only a
    // pointer to this one is cleared.
    if (VehicleGunRotator* rotator = gameLogic->GetVehicleGunRotator();
        rotator != nullptr && rotator->GetGameLogic() == gameLogic.get())
    {
        rotator->SetGameLogic(nullptr);
    }
    if (JoyDirNode* arrows = tankDirection ? tankDirection->GetJoyDirNode() : nullptr)
    {
        gameLogic->RemoveCanPlayerMoveListener(arrows);
    }
    if (player != nullptr)
    {
        player->SetGameLogic(nullptr);
        player->SetScene(nullptr);
    }
    if (tutorial)
    {
        tutorial->SetGameLogic(nullptr);
    }
    Step("facade deleted");
    // Last of all: the battle events belong to the facade and the listeners above still pointed to
    // it.
    gameLogic.reset();
}

// Lets go of the battle while the screen stays up. Input is cut first so that no command follows,
// then the camera releases its vehicle, and only then does the facade go. The views themselves
// stay until UnloadResources.
void BattleScreen::OnLeaveBattle()
{
    Logger::Debug("BattleScreen::OnAvatarLeaveWorld");
    Step("controls cleared");
    if (inputLayer)
    {
        inputLayer->RemoveGamepadEventRecognizers();
    }
    if (inputController)
    {
        inputController->Clear();
        // No key or finger held when the battle went drives the next one.
        inputController->joypadController->ResetState();
        inputController->joypadController->SetJoypad(nullptr);
    }
    Pelma::UIControlSystem::Instance()->CancelAllInputs();
    if (tankDirection)
    {
        tankDirection->SetTankNode(nullptr);
    }
    Step("gun chart removed");
    // The chart can only be reached through the facade's rotator, so it is taken off the screen
    // before DestroyGameLogic.
    if (VehicleGunRotator* rotator = gameLogic ? gameLogic->GetVehicleGunRotator() : nullptr;
        rotator && rotator->GetDebugChart())
    {
        rotator->GetDebugChart()->RemoveFromParent();
    }
    if (GameCamera* camera = scene ? scene->GetCamera() : nullptr)
    {
        Step("camera released");
        camera->SetOwner(nullptr);
        camera->SetGunRotator(nullptr);
        camera->InitPitchLimits();
    }
    Step("sound notifications off");
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->EnableCategoryAll(false);
    }
    Step("options saved");
    GameOptions::Instance()->SaveLocalOptions();
    GameOptions::Instance()->GetPlayerOptions()->RemoveDelegate(this);
    DestroyGameLogic();
    Step("wait message");
    // From here SystemDraw finds no facade and shows this message in place of the battle.
    CreateWaitMessage();
}

void BattleScreen::CreateWaitMessage()
{
    // A battle that could not appear may be left later too, so both paths come here; the first
    // message is kept.
    if (waitMessage)
    {
        return;
    }
    const Pelma::Rect screen = Pelma::UIControlSystem::GetVirtualScreenRect();
    waitMessage = Pelma::MakeRef<Pelma::UIStaticText>(screen);
    waitMessage->SetName("waitMessage");
    waitMessage->SetFont(CloneFontFromMostSuitablePreset(WAIT_FONT_SIZE, true, 2).Get());
    waitMessage->SetTextColor(Pelma::Color::White);
    waitMessage->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    waitMessage->SetText(Pelma::LocalizationSystem::GetLocalizedString(std::string_view(WAIT_KEY)));
    waitMessage->SetInputEnabled(false);
    AddControl(waitMessage.Get());
}

void BattleScreen::ReadDesktopKeys(float timeElapsed)
{
    const Pelma::KeyboardDevice& keyboard = Pelma::InputSystem::Instance()->GetKeyboard();
    // Asked on each update, so holding the key asks for a shot every frame; whether one is fired
    // is not decided here.
    if (keyboard.IsKeyPressed(KEY_SHOOT))
    {
        inputController->PlayerShoot();
    }
    // The time runs on whether or not the keys are down, so the first press after a pause works at
    // once. Keys held through frames of 0.1875 seconds step on every third one, when the sum
    // reaches 0.5625.
    debugKeySeconds += timeElapsed;
    if (debugKeySeconds <= DEBUG_KEY_REPEAT_SECONDS || !keyboard.IsKeyPressed(KEY_DEBUG_DRAW) ||
        !keyboard.IsKeyPressed(KEY_DEBUG_DRAW_SECOND))
    {
        return;
    }
    debugKeySeconds = 0.0f;
    GameOptions* options = GameOptions::Instance();
    const int selected = options->GetSelectedComboIndex({BULLET_DEBUG_DRAW, BULLET_GROUP});
    if (BulletManager* world = scene ? scene->GetBulletManager() : nullptr)
    {
        // The choice becomes a single bit: choice 3 gives mask 8. The cast and the remainder keep
        // the shift between 0 and 31 even for a negative index.
        world->SetDebugDrawMask(1 << (static_cast<unsigned>(selected) % 32));
    }
    // Stored before the call below, which has the collision world read its mask anew.
    options->SetSelectedComboIndex({BULLET_DEBUG_DRAW, BULLET_GROUP}, (selected + 1) % DEBUG_DRAW_CHOICES);
    OnDevOptionsChanged();
}

// Places both parts round the centre of the control's rectangle. With a base scale of 1 and a
// control of 100 by 100 centred at (200, 200), the view is 375 by 375 and starts at (12.5, 12.5).
void BattleScreen::LayoutTankIndicator()
{
    const BattleControlsLayout* layout = GameOptions::Instance()->GetBattleControlsLayout();
    const float baseScale =
        GameOptions::GetOptionValue<float>(SNIPER_MODE_TANK_INDICATOR, SNIPER_MODE_TANK_INDICATOR_BASE_SCALE);
    const Pelma::Rect control = layout->GetControlRect(BattleControlsLayout::CONTROL_TANK_DIRECTION);
    const Pelma::Vector2 centre = control.GetCenter();
    const Pelma::Vector2 size = control.GetSize() * (baseScale * TANK_INDICATOR_SCALE);
    // The view reaches well beyond the shadow beneath it, so that the arrows round the silhouette fit.
    const Pelma::Rect place(centre - size / 2.0f, size);
    if (tankDirectionView)
    {
        tankDirectionView->SetRect(place);
    }
    if (sniperShadow)
    {
        const float scale = layout->GetControlScale(BattleControlsLayout::CONTROL_TANK_DIRECTION) * baseScale;
        // With the pivot in the middle, the position below is the centre of the shadow, and
        // scaling grows it evenly to all sides.
        sniperShadow->SetPivotPoint(sniperShadow->GetSize() / 2.0f);
        sniperShadow->SetPosition(place.GetCenter());
        sniperShadow->SetScale({scale, scale});
    }
}

void BattleScreen::OnPlayerOptionsChanged()
{
    // While the battle hides its controls the input rectangle is left alone; without a facade
    // nothing can be hidden, so it is set.
    if (!gameLogic || !gameLogic->battleEvents || !gameLogic->battleEvents->AreControlsHidden())
    {
        inputLayer->SetupRect();
    }
    if (tutorial)
    {
        tutorial->RefreshOptions();
    }
    LayoutTankIndicator();
}

// Passes the developer options to all parts of the screen. It runs at appearing, on a change of
// the options and after the debug keys, and it uses the input controller, HUD, camera controller
// and layers without a test, so it belongs between LoadResources and UnloadResources.
void BattleScreen::OnDevOptionsChanged()
{
    Step("chat-command animations configured");
    if (chatCommandAnimations)
    {
        const auto option = [](const char* name) {
            return GameOptions::GetOptionValue<float>("Battle notifications", name);
        };
        chatCommandAnimations->ConfigureAnimations(option("Animation min alpha scene"),
                                                   option("Animation glow max alpha"),
                                                   option("Animation blast max scale"));
    }
    Step("gestures read");
    inputController->dragPinchCapture->OnDevOptionsChange(GameOptions::Instance());
    Step("aiming info");
    hud->ShowOrHideGunInfoControls(GameOptions::GetOptionValue<bool>(GENERAL_GROUP, GENERAL_SHOW_AIMING_INFO));
    Step("analytics test mode");
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->SetAnalyticsTestMode(GameOptions::GetOptionValue<bool>(ANALYTICS_GROUP, ANALYTICS_TEST_MODE));
    }
    Step("debug charts");
    ShowDebugCharts();
    Step("camera and scene read");
    scene->GetCamera()->OnOptionsChanged();
    scene->OnDevOptionsChanged();
    Step("touch highlights");
    highlightTouches = GameOptions::GetOptionValue<bool>(GENERAL_GROUP, GENERAL_HIGHLIGHT_TOUCHES);
    // Once highlighting is off, SystemInput no longer passes on the end of a touch, so marks still
    // on the screen have to be faded here.
    if (!highlightTouches)
    {
        for (const auto& [id, mark] : touchHighlights)
        {
            FadeTouchHighlight(mark.Get());
        }
        touchHighlights.clear();
    }
    Step("zoom controls");
    cameraController->InitZoomControls(GameOptions::Instance()->general.showDebugRects);
    Step("views read");
    uiLayer->OnDevOptionsChanged();
    hud->OnDevOptionsChanged();
    if (tankDirection)
    {
        tankDirection->OnDevOptionsChanged();
    }
    if (tutorial)
    {
        tutorial->RefreshOptions();
    }
    Step("collision debug drawing");
    if (BulletManager* world = scene ? scene->GetBulletManager() : nullptr)
    {
        world->ReadDebugDrawMask();
    }
    Step("tank indicator laid out");
    LayoutTankIndicator();
    Step("multi-touch");
    SetMultiInput(true, true);
    inputLayer->OnDevOptionsChanged();
}

// Null for the player's own vehicle and for one without a UI object, so callers must be ready for
// no control.
Pelma::UIControl* BattleScreen::GetChatCommandAnimatedControl(int vehicleID)
{
    const VehiclesInBattle* vehicles = context ? context->GetVehiclesInBattle() : nullptr;
    if (uiLayer == nullptr || (vehicles != nullptr && vehicles->playerVehicleId == vehicleID))
    {
        return nullptr;
    }
    const VehicleUIObject* object = uiLayer->FindVehicleUIObject(vehicleID);
    return object ? object->GetSpacer() : nullptr;
}

void BattleScreen::ShowDebugCharts()
{
    const OptionCatalogue::DebugCharts& switches = GameOptions::Instance()->debugCharts;
    const Pelma::Rect place = DebugChartPlace();
    // Takes the chart off before adding it again, so repeated calls leave it on the screen once,
    // in its right place, or not at all.
    const auto show = [&](DebugChartControl* chart, bool on) {
        if (chart == nullptr)
        {
            return;
        }
        chart->RemoveFromParent();
        if (on)
        {
            chart->SetRect(place);
            AddControl(chart);
        }
    };
    // One chart serves several switches: any of the three camera switches shows the camera's, and
    // either gun switch the gun's. Without a facade there is no rotator to ask and the gun's chart
    // is passed over.
    show(scene ? scene->GetCamera()->GetDebugChart() : nullptr,
         switches.cameraFov || switches.cameraYaw || switches.cameraPitch);
    VehicleGunRotator* rotator = gameLogic ? gameLogic->GetVehicleGunRotator() : nullptr;
    show(rotator ? rotator->GetDebugChart() : nullptr, switches.gunYaw || switches.gunPitch);
}

void BattleScreen::OnChoosenInPostMortem(int chosenVehicleId, int /*previousVehicleId*/)
{
    // A vehicle out of sight has no model in the world yet: the camera takes it when it comes.
    if (context->GetVehiclesInBattle()->GetVisibleVehiclesById(chosenVehicleId) == nullptr)
    {
        pendingSpectatedId = chosenVehicleId;
        return;
    }
    // Choosing a vehicle in sight ends an earlier wait; otherwise the one awaited would pull the
    // camera away when it came.
    pendingSpectatedId = 0;
    scene->GetCamera()->SetOwner(scene->GetTankModel(chosenVehicleId));
    scene->GetLodSystem().SetForceUpdateAll();
}

void BattleScreen::OnVehicleEnterWorld(VehicleGameLogic* vehicle)
{
    // Only the vehicle that the player chose while it was out of sight takes the camera, and
    // clearing the id afterwards makes that happen once for each such choice.
    if (pendingSpectatedId == 0 || vehicle->GetEntityId() != pendingSpectatedId || !scene)
    {
        return;
    }
    scene->GetCamera()->SetOwner(scene->GetTankModel(pendingSpectatedId));
    scene->GetLodSystem().SetForceUpdateAll();
    pendingSpectatedId = 0;
}

void BattleScreen::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    GameCamera* camera = scene ? scene->GetCamera() : nullptr;
    // The camera lets go only of the model of the vehicle that is leaving. While another vehicle
    // is awaited the camera keeps its owner.
    if (camera && pendingSpectatedId == 0 && camera->GetOwner() &&
        camera->GetOwner() == scene->GetTankModel(vehicle->GetEntityId()))
    {
        camera->SetOwner(nullptr);
    }
}

void BattleScreen::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    // Other periods change nothing: the gun's rotation is enabled, and bots are added, when the
    // battle itself begins.
    if (info->period != ArenaPeriodInfo::PERIOD_BATTLE)
    {
        return;
    }
    if (VehicleGunRotator* rotator = gameLogic ? gameLogic->GetVehicleGunRotator() : nullptr)
    {
        rotator->SetIsRotationEnabled(true);
    }
    if (DevFunctions* functions = GetBattle() != nullptr ? GetBattle()->GetDevFunctions() : nullptr)
    {
        for (unsigned i = 0; i < enemiesToAdd; ++i)
        {
            functions->DevFeatureAddEnemyBot();
        }
        for (unsigned i = 0; i < alliesToAdd; ++i)
        {
            functions->DevFeatureAddAllyBot();
        }
    }
    // Cleared so that a further update within the same period adds no more bots. This also happens
    // when there are no developer functions to add them.
    alliesToAdd = 0;
    enemiesToAdd = 0;
}

// Takes apart what LoadResources and WillAppear built, and also has to cope with a screen that was
// loaded but never appeared; hence the tests and flags. The input controller and the context go
// last, because the steps before them still use both.
void BattleScreen::UnloadResources()
{
    if (resultsSubscribed)
    {
        if (AccountSingleton* account = AccountSingleton::Instance())
        {
            account->GetPlayerEvents().RemoveEvent(PLAYER_EVENT_BATTLE_RESULTS_READY,
                                                   Pelma::Message(this, &BattleScreen::OnBattleResultsReceived));
        }
        resultsSubscribed = false;
    }
    // A battle that was never left on this screen lets its views go here.
    DestroyGameLogic();
    Step("screen emptied");
    Pelma::RenderManager::Instance()->GetOptions()->SetOption(Pelma::RenderOptions::SPRITE_DRAW, true);
    if (SfxSystem* sounds = SfxSystem::Instance())
    {
        sounds->StopCurrentMusic(true);
    }
    Pelma::AnimationManager::StopAllAnimations();
    touchHighlights.clear();
    RemoveAllControls();
    Step("camera controller deleted");
    if (scene)
    {
        // Cleared before the controller is deleted below, since the scene holds only a plain
        // pointer to it.
        scene->SetCameraController(nullptr);
    }
    if (cameraController && inputController)
    {
        // The camera controller detaches itself from the input controller, so the latter must
        // still exist here.
        cameraController->UnloadResources(inputController.get());
    }
    cameraController.reset();
    Step("views released");
    waitMessage.Reset();
    chatCommandAnimations.reset();
    sniperShadow.Reset();
    tankDirectionView.Reset();
    // The indicator's arrows let go of the joypad, which outlives the scenes.
    if (JoyDirNode* arrows = tankDirection ? tankDirection->GetJoyDirNode() : nullptr)
    {
        arrows->SetJoypadController(nullptr);
    }
    tankDirection.Reset();
    sceneView.Reset();
    if (gameMenu)
    {
        // The dialog's delegate belongs to the battle and the menu's is this screen; both are
        // cleared so that a menu held elsewhere could not call back.
        gameMenu->GetDevelopmentFunctionsDialog()->SetDelegate(nullptr);
        gameMenu->SetDelegate(nullptr);
    }
    gameMenu.Reset();
    if (uiLayer)
    {
        uiLayer->SetMarkerObstacles(nullptr);
    }
    uiLayer.Reset();
    hud.Reset();
    inputLayer.Reset();
    if (DebugChartControl* chart = scene ? scene->GetCamera()->GetDebugChart() : nullptr)
    {
        chart->RemoveFromParent();
    }
    Step("joypad and developer options released");
    if (JoyDirNode* arrows = scene ? scene->GetJoyDirNode() : nullptr)
    {
        arrows->SetJoypadController(nullptr);
    }
    // Another screen may have become the delegate meanwhile, and then its registration is left
    // alone.
    if (ScreensFlow* flow = ScreensFlow::Instance(); flow && flow->GetCurrentDevOptionsDelegate() == this)
    {
        flow->SetCurrentDevOptionsDelegate(nullptr);
    }
    if (DestructibleManager* destructibles = DestructibleManager::Instance())
    {
        destructibles->Disable();
    }
    Step("controllers deleted");
    postMortemAnimation.reset();
    armorHighlight.Reset();
    tutorial.reset();
    arenaSounds.reset();
    if (inputController && postMortemSwitcher)
    {
        inputController->postMortemSwitchListeners.erase(postMortemSwitcher.Get());
    }
    postMortemSwitcher.Reset();
    Step("scene released");
    if (Battle* battle = GetBattle())
    {
        // The battle forgets the screen and the scene while the scene still exists, so that it can
        // release what it keeps there.
        battle->SetBattleScreen(nullptr);
        battle->OnSceneDestroy();
    }
    scene.Reset();
    Step("input controller deleted");
    if (inputController)
    {
        if (Battle* battle = GetBattle())
        {
            // The battle and the avatar are listeners by plain pointer, found again through the
            // context, which is why that is released only at the end.
            inputController->shootListeners.erase(battle);
            if (AvatarGameLogic* avatar = battle->GetPlayerAvatar())
            {
                inputController->ammoSelectedListeners.erase(avatar);
                inputController->useEquipmentListeners.erase(avatar);
                inputController->clipReloadListeners.erase(avatar);
                inputController->joypadController->RemoveListener(avatar);
            }
        }
    }
    inputController.reset();
    // Back to the first step, so that a battle loaded into this screen again counts its frames
    // anew.
    startupStage = STARTUP_APPEARED;
    Step("context released");
    if (context && arenaDelegate)
    {
        context->GetClientArena()->RemoveDelegate(this);
    }
    arenaDelegate = false;
    context.Reset();
}
