#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Notifications/ChatCommandAnimatedControlProvider.h"
#include "Classes/Battle/Screens/GameMenuUI.h"
#include "Classes/Battle/Screens/UIScreenEx.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Store/DevOptionsDelegate.h"
#include "Classes/Utils/Diagnostics/FpsCounter.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <memory>

class TankDirectionNode;
class AnalyticsBridge;
class ArenaSoundsController;
class ArmorHighlightController;
class ScreenTimer;
class Battle;
class BattleUILayer;
class CameraController;
class ChatCommandAnimationManager;
class HUDLayer;
class InputLayer;
class PostMortemAnimationController;
class PostMortemSwitcher;
class BattleContext;
class GameScene;
class GameLogicFacade;
class InputController;
class TutorialController;
class VehicleDescr;

namespace Pelma
{
class UI3DView;
class UIStaticText;
} // namespace Pelma

/// The screen on which a battle is fought. One serves every battle: the screen flow gives it each battle's context,
/// it builds the battle's views while the loading screen shows, tells the server that the client is ready when it
/// appears, and takes it all apart again when the battle is left.
class BattleScreen final : public UIScreenEx,
                           public ClientArenaDelegate,
                           public VehiclePresenceDelegate,
                           public PostMortemListener,
                           public DevOptionsDelegate,
                           public GameMenuDelegate,
                           public ChatCommandAnimatedControlProvider,
                           public PlayerOptionsDelegate
{
public:
    BattleScreen();

    /// The context of the coming battle, kept until the screen unloads.
    void SetContext(BattleContext* context);
    /// Null without a context.
    Battle* GetBattle() const;
    BattleContext* GetContext() const { return context.Get(); }
    /// Null but while the battle runs on this screen.
    GameLogicFacade* GetGameLogic() const { return gameLogic.get(); }
    InputController* GetInputController() const { return inputController.get(); }
    /// Null before loading and after unloading.
    GameScene* GetScene() const { return scene.Get(); }
    /// The world-anchored layer, from the screen's loading on.
    BattleUILayer* GetUILayer() const { return uiLayer.Get(); }
    const PostMortemAnimationController* GetPostMortemAnimation() const { return postMortemAnimation.get(); }
    /// The sniper view's tank indicator, and its view, which is on the screen in the sniper view only.
    TankDirectionNode* GetTankDirection() const { return tankDirection.Get(); }
    Pelma::UI3DView* GetTankDirectionView() const { return tankDirectionView.Get(); }

    /// The battle has been left: the views let go of it, and only a wait message stays.
    void OnLeaveBattle();
    /// The screen flow deals with a dropped connection; the battle's state stays as it was.
    void OnDisconnect();

    void LoadResources() override;
    void UnloadResources() override;
    void SystemWillAppear() override;
    void WillAppear() override;
    void SystemUpdate(float timeElapsed) override;
    void Update(float timeElapsed) override;

    void SystemDidAppear() override;
    void WillDisappear() override;
    void SystemDraw(const Pelma::UIGeometricData& geometry) override;
    /// With the developer's "Highlight touches" on, every finger on the screen is marked.
    bool SystemInput(Pelma::UIEvent* event) override;
    /// A touch that the system takes away fades its mark as one that ends.
    void SystemInputCancelled(Pelma::UIEvent* event) override;

    /// What the battle's analytics are told of the frame rate, rounded; 0 for figures that were never sampled.
    struct FpsFigures
    {
        int average = 0;
        int minimum = 0;
        int maximum = 0;
    };
    static FpsFigures GetFpsFigures(const FpsCounter& counter);
    /// Letters and digits kept, the rest as "_", cut or padded with zero bytes to 30.
    static std::string AnalyticsDeviceName(const std::string& model);

    /// The random queue's bots, added once the battle runs.
    void SetBotsInitialNumber(unsigned allies, unsigned enemies);

    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;
    void OnVehicleEnterWorld(VehicleGameLogic* vehicle) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    /// The camera follows the spectated vehicle.
    void OnPostMortem(bool /*on*/) override {}
    void OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId) override;
    /// Null before loading and after unloading.
    CameraController* GetCameraController() const { return cameraController.get(); }
    /// Null before loading and after unloading.
    HUDLayer* GetHUD() const { return hud.Get(); }
    /// The touches on the battle itself: drags turn the camera. Null before loading and after unloading.
    InputLayer* GetInputLayer() const { return inputLayer.Get(); }
    /// Only in the training battle, while its views stand.
    TutorialController* GetTutorialController() const { return tutorial.get(); }
    ArenaSoundsController* GetArenaSoundsController() const { return arenaSounds.get(); }
    /// Null before loading and after unloading.
    ArmorHighlightController* GetArmorHighlight() const { return armorHighlight.Get(); }
    /// Null before loading and after unloading.
    GameMenuUI* GetGameMenu() const { return gameMenu.Get(); }
    /// The input layer, the training's highlights and the tank indicator follow a changed layout of the HUD.
    void OnPlayerOptionsChanged() override;
    /// The players' commands, the camera and its controllers, the scene and the views hear the developer options.
    void OnDevOptionsChanged() override;

    /// The HUD's menu button and the back key open the menu.
    void OnMenuButtonPressed();
    /// The HUD's back-to-garage button and the menu's exit ask whether to leave.
    void OnBackToGaragePressed();
    void OnWarningDialogOkPressed();
    void OnGameMenuDone() override {}
    /// The room for a chat command over another vehicle's marker; none for the player's own vehicle.
    Pelma::UIControl* GetChatCommandAnimatedControl(int vehicleID) override;

protected:
    ~BattleScreen() override;

private:
    /// True when the battle can be shown: the avatar is ready, the battle not left, the connection up.
    bool CanAppear() const;
    bool IsTraining() const;
    /// The time in battle, and the frame rate that it had.
    void ReportBattleTime(AnalyticsBridge* analytics, std::uint32_t seconds) const;
    static bool IsReplayPlaying();
    /// On the loading thread, until the avatar is ready, the battle is left or the connection is down.
    void WaitUntilReadyToAppear();
    void CreateGameLogic();
    void DestroyGameLogic();
    void CreateWaitMessage();
    void OnBattleResultsReceived();
    /// The sight marks where the player's gun stops turning.
    void SetSightLimits();
    void CreateScene();
    void CreateGameMenu();
    void CreateTankDirectionIndicator();
    /// The camera's mode events: the sniper view shows where the hull points.
    void OnEnterSniperMode();
    void OnLeaveSniperMode();
    void HighlightTouch(const Pelma::UIEvent& event);
    /// The mark fades out, and then leaves the screen.
    static void FadeTouchHighlight(Pelma::UIControl* mark);
    /// The map, and the model of every vehicle of the arena.
    void LoadLevel();
    /// The pools of every effect that the battle's vehicles and shells may fire, made before the battle is shown.
    void PrecacheEffects();

    Pelma::RefPtr<BattleContext> context;
    /// The arena's vehicles while the screen loads.
    std::map<int, Pelma::RefPtr<VehicleDescr>> vehicleList;
    std::unique_ptr<InputController> inputController;
    std::unique_ptr<GameLogicFacade> gameLogic;
    Pelma::RefPtr<Pelma::UIStaticText> waitMessage;
    bool arenaDelegate = false;
    bool resultsSubscribed = false;
    Pelma::RefPtr<GameScene> scene;
    Pelma::RefPtr<Pelma::UI3DView> sceneView;
    std::unique_ptr<CameraController> cameraController;
    Pelma::RefPtr<InputLayer> inputLayer;
    Pelma::RefPtr<BattleUILayer> uiLayer;
    std::unique_ptr<ChatCommandAnimationManager> chatCommandAnimations;
    Pelma::RefPtr<HUDLayer> hud;
    Pelma::RefPtr<PostMortemSwitcher> postMortemSwitcher;
    std::unique_ptr<PostMortemAnimationController> postMortemAnimation;
    std::unique_ptr<ArenaSoundsController> arenaSounds;
    Pelma::RefPtr<ArmorHighlightController> armorHighlight;
    Pelma::RefPtr<GameMenuUI> gameMenu;
    std::unique_ptr<TutorialController> tutorial;
    Pelma::RefPtr<Pelma::UIControl> sniperShadow;
    Pelma::RefPtr<TankDirectionNode> tankDirection;
    Pelma::RefPtr<Pelma::UI3DView> tankDirectionView;
    bool highlightTouches = false;
    std::map<int, Pelma::RefPtr<Pelma::UIControl>> touchHighlights;
    /// Frames since appearing: the camera is set up before the battle on the second, and drawing starts there.
    enum eStartupStage : std::int32_t
    {
        STARTUP_APPEARED = 0,
        STARTUP_FIRST_FRAME = 1,
        STARTUP_RUNNING = 2
    };
    eStartupStage startupStage = STARTUP_APPEARED;
    /// A vehicle chosen to follow after death that was out of sight; 0 for none.
    std::int32_t pendingSpectatedId = 0;
    /// Since the developer's keys last stepped the collision world's debug drawing.
    float debugKeySeconds = 0.0f;
    unsigned alliesToAdd = 0;
    unsigned enemiesToAdd = 0;
    FpsCounter fpsCounter;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    /// The camera's and the gun rotator's developer charts, each while one of its "Debug charts" switches is on.
    void ShowDebugCharts();
    /// The desktop's keys beyond the gamepad that the keyboard also is: one shoots while it is down, and two held
    /// together step the collision world's debug drawing.
    void ReadDesktopKeys(float timeElapsed);
    /// The sniper view's tank indicator and its shadow, where the controls layout puts it and as large as the options
    /// say.
    void LayoutTankIndicator();
    /// Each step of building, attaching and taking apart the battle goes to the log, at the framework's level.
    static void Step(const char* name);
    /// Where the camera's and the gun rotator's developer charts lie.
    static Pelma::Rect DebugChartPlace();
};
