#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/HUD/MarkerObstacles.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/EquipmentSlot.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/InputPublisher.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/AABBox2.h"
#include "Engine/UI/UIControl.h"

#include <map>
#include <string>
#include <vector>

class HUDEffectLayer;
class FloatingJoypad;
class GearPad;
class InputController;
class InputLayer;
class JoypadAnalog;
class JoypadAnalogStateProvider;
class JoypadVar;
class ReplayChartControl;
class ShootButton;
class UIBeforeBattleCountdown;
class UIBaseCapturePanel;
class UIBattleNotifications;
class UIBottomHud;
class UIBattleTextChatDialog;
class UIChatCommands;
class UIDamagedModules;
class UIDebugInfoOverlay;
class BattleStatusControl;
class UIMinimap;
class UITeamPanel;
class UIMinimapSquareLabel;
class UIDestroyTimer;
class UIFireIcon;
class UILamp;
class UICircleProgress;
class UIEquipmentControl;
class UIShellSelectorControl;
class UIFollowAimSwitchButton;
class UIFreeCameraZone;
class UITransparentButton;

namespace Pelma
{
class UIButton;
class UIStaticText;
} // namespace Pelma

/// The battle's head-up display: one control over the whole screen that builds every two-dimensional widget of the
/// battle in code, places them by the player's controls layout, hands them the battle, moves them between the
/// waiting layout and the battle layout, and takes the driving and shooting ones away when the player's vehicle dies.
class HUDLayer final : public Pelma::UIControl,
                       public PostMortemListener,
                       public InputPublisher,
                       public GameLogicAware,
                       public ClientArenaDelegate,
                       public PlayerOptionsDelegate,
                       public TimerListener,
                       public MarkerObstacles
{
public:
    /// The list layouts of the team panels.
    enum ePanelType
    {
        PANEL_COMPACT = 1,
        PANEL_FULL = 2,
    };

    static constexpr float kPingInterval = 0.5f;
    static constexpr float kFpsInterval = 2.0f;
    static constexpr float kChartInterval = 1.0f;
    /// The slides between the waiting and the battle layout.
    static constexpr float kSlideSeconds = 0.5f;

    /// `replayPlayback` while a recorded battle plays.
    explicit HUDLayer(bool replayPlayback = false);

    void SetInputLayer(InputLayer* layer);
    /// Builds every widget. `training` in the tutorial's battle, which attaches only what the tutorial does not
    /// introduce itself.
    void LoadData(bool debugRects, bool training);
    /// Installs the joypad in the controller and hands it the gesture capture's drags.
    void SetInputController(InputController* controller) override;
    /// The minimap of the battle's map, with the countdown below it.
    void CreateMinimap(const std::string& mapName, const Pelma::Vector2& baseFlagPosition,
                       const std::map<int, Pelma::AABBox2>& allySpawnAreas,
                       const std::map<int, Pelma::AABBox2>& enemySpawnAreas);

    void DidAppear() override;
    void Input(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;

    /// The screen calls it once before it shows, and whenever the developer options change.
    void OnDevOptionsChanged();
    /// The developer overlay of gun and dispersion data.
    void ShowOrHideGunInfoControls(bool show);

    void OnPostMortem(bool entered) override;
    void OnChoosenInPostMortem(int /*chosenVehicleId*/, int /*previousVehicleId*/) override {}
    void OnPlayerOptionsChanged() override;
    void OnTimer(Timer* timer) override;
    /// The lists, the minimap with its letters, the consumables, the shells, the corner buttons, the battle's
    /// status, the fire and sniper buttons, the stick, the kill feed and the base capture bars, as far as they are
    /// shown.
    void CollectMarkerObstacles(std::vector<Pelma::Rect>& rects) const override;
    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;

    /// Rebuilds the joypad from the options; nothing once the player's controls are hidden.
    void ChangeJoypadType();

    // The battle tutorial's switches, with which it introduces the HUD's elements one by one.
    void EnableSniperButton();
    bool IsSniperButtonEnabled() const;
    /// The shell selector shows, but takes no touches.
    void EnableShellTypeSelectorForTutorial();
    bool IsShellTypeSelectorEnabled() const;
    void EnableJoypad();
    void EnableShootButtons();
    /// The whole consumables bar, whatever the ability.
    void EnableEquipmentForTutorialAbility(EquipmentSlot::eEquipmentAbilityFlag ability);
    UIEquipmentControl* GetEquipmentContainer() const { return equipmentControl.Get(); }
    UIDamagedModules* GetDamagedModules() const;
    void HideBottomHud();
    void HideBattleStatusControl();
    void HideMenuButton();

    Pelma::UIButton* GetMenuButton() const { return menuButton.Get(); }
    Pelma::UIButton* GetChatButton() const { return chatButton.Get(); }
    Pelma::UIButton* GetExitButton() const { return exitButton.Get(); }
    Pelma::UIButton* GetNextVehicleButton() const { return nextVehicleButton.Get(); }
    Pelma::UIButton* GetPreviousVehicleButton() const { return previousVehicleButton.Get(); }
    UITransparentButton* GetZoomButton() const { return zoomButton.Get(); }
    ShootButton* GetLeftShootButton() const { return leftShootButton.Get(); }
    ShootButton* GetRightShootButton() const { return rightShootButton.Get(); }
    UICircleProgress* GetReloadRing() const { return reloadRing.Get(); }
    UIFollowAimSwitchButton* GetFollowAimSwitch() const { return followAimSwitch.Get(); }
    UIFreeCameraZone* GetFreeCameraZone() const { return freeCameraZone.Get(); }
    UIShellSelectorControl* GetShellSelector() const { return shellSelector.Get(); }
    UIEquipmentControl* GetEquipmentControl() const { return equipmentControl.Get(); }
    /// The kill feed, which also shows the battle's chat.
    UIBattleNotifications* GetBattleNotifications() const { return battleNotifications.Get(); }
    UIChatCommands* GetChatCommands() const { return chatCommands.Get(); }
    UIBattleTextChatDialog* GetTextChatDialog() const { return textChatDialog.Get(); }
    UIDebugInfoOverlay* GetGunInfoOverlay() const { return gunInfoOverlay.Get(); }
    UIBeforeBattleCountdown* GetCountdown() const { return countdown.Get(); }
    /// Health, speed, the damage panels and the short messages; the damage panels take their place in it.
    UIBottomHud* GetBottomHud() const { return bottomHud.Get(); }
    UIMinimap* GetMinimap() const { return minimap.Get(); }
    BattleStatusControl* GetBattleStatus() const { return battleStatus.Get(); }
    UITeamPanel* GetPlayerTeamPanel() const { return playerTeamPanel.Get(); }
    UITeamPanel* GetEnemyTeamPanel() const { return enemyTeamPanel.Get(); }
    UIMinimapSquareLabel* GetSquareLabel() const { return squareLabel.Get(); }
    UIBaseCapturePanel* GetBaseCapturePanel() const { return baseCapturePanel.Get(); }
    UIFireIcon* GetFireIcon() const { return fireIcon.Get(); }
    UILamp* GetLamp() const { return lamp.Get(); }
    UIDestroyTimer* GetDestroyTimer() const { return destroyTimer.Get(); }
    Pelma::UIStaticText* GetPingLabel() const { return pingLabel.Get(); }
    Pelma::UIStaticText* GetFpsLabel() const { return fpsLabel.Get(); }
    JoypadAnalogStateProvider* GetActiveJoypad() const { return activeJoypad; }
    JoypadAnalog* GetAnalogJoypad() const { return analogJoypad.Get(); }
    JoypadVar* GetVariableJoypad() const { return variableJoypad.Get(); }
    GearPad* GetGearPad() const { return gearPad.Get(); }
    FloatingJoypad* GetFloatingJoypad() const { return floatingJoypad.Get(); }
    ePanelType GetTeamPanelType() const { return teamPanelType; }
    bool IsBattleLayoutPending() const { return battleLayoutPending; }
    bool IsTraining() const { return training; }
    const std::vector<Pelma::UIControl*>& GetWheelNeighbours() const { return wheelNeighbours; }
    const std::vector<Pelma::UIControl*>& GetCoveredControls() const { return coveredControls; }
    Timer& GetPingTimer() { return pingTimer; }
    Timer& GetFpsTimer() { return fpsTimer; }
    Timer& GetChartTimer() { return chartTimer; }

protected:
    ~HUDLayer() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    /// What the HUD points the player to after his death.
    enum class PostMortemHint
    {
        None,
        Exit,
        Spectate,
    };

    PostMortemHint ChoosePostMortemHint() const;
    /// Over the whole HUD and behind every other child; replaces the one of an earlier death.
    HUDEffectLayer* CreateEffectLayer();
    void CreateShootButtons();
    void CreateSniperButton();
    void CreateMenuAndChatButtons(float rightMargin);
    void MakeSpectateAndBackToGarageButtons();
    void CreateLabels();
    void PlaceCornerLabels();
    void CreateFollowAimSwitch();
    void InitJoypad(bool debugRects);
    /// Whether any joypad exists.
    bool HasJoypad() const;
    void ReleaseJoypad();
    bool AreControlsHidden() const;
    /// A control that is not on the HUD yet joins it.
    void AttachIfDetached(Pelma::UIControl* control);
    static void Detach(Pelma::UIControl* control);

    /// The slide from the waiting layout into the battle layout; only while it is pending.
    void SetupBattleMinimapAndTeamPanels();
    void ToggleTeamPanels();
    /// The zoom works only once the battle runs; `forceDisabled` while the chat-command wheel covers it.
    void ApplyZoomPeriodRule(bool forceDisabled);
    void RefreshListOfControlsIntersectingChatCommands();
    void UpdateControlsIntersectingChatCommands(bool disabled);
    void BringOverlaysToFront();
    /// The avatar hands the gun-information overlay each report while it exists.
    void TellAvatarOfOverlay();
    void CreateChart();
    /// One second of replay playback into the chart: its frames and the translucent layer's overdraw.
    void RecordChartSecond();

    // Handlers of the HUD's buttons and of the battle's events.
    void OnShoot(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSmartZoom(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnChatButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnReplayCamera(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSwitchToNextPlayer(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSwitchToPreviousPlayer(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnArcadeMode(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSniperMode(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnPlayerDeath(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnBattleFinishes(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnHidePlayerControls(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnChatError(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnChatCommandsExpanded(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnChatCommandsCollapsed(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::RefPtr<InputLayer> inputLayer;
    bool training = false;
    const bool replayPlayback;

    Pelma::RefPtr<UIFollowAimSwitchButton> followAimSwitch;
    Pelma::RefPtr<Pelma::UIButton> menuButton;
    Pelma::RefPtr<Pelma::UIButton> chatButton;
    Pelma::RefPtr<UITransparentButton> zoomButton;
    Pelma::RefPtr<UICircleProgress> reloadRing;
    Pelma::RefPtr<ShootButton> leftShootButton;
    Pelma::RefPtr<ShootButton> rightShootButton;
    Pelma::RefPtr<Pelma::UIButton> replayCameraButton;

    Pelma::RefPtr<JoypadVar> variableJoypad;
    Pelma::RefPtr<JoypadAnalog> analogJoypad;
    Pelma::RefPtr<FloatingJoypad> floatingJoypad;
    Pelma::RefPtr<GearPad> gearPad;
    JoypadAnalogStateProvider* activeJoypad = nullptr;

    ePanelType teamPanelType = PANEL_COMPACT;
    Pelma::RefPtr<UIBeforeBattleCountdown> countdown;
    Pelma::RefPtr<UIBottomHud> bottomHud;
    Pelma::RefPtr<UIMinimap> minimap;
    Pelma::RefPtr<BattleStatusControl> battleStatus;
    Pelma::RefPtr<UITeamPanel> playerTeamPanel;
    Pelma::RefPtr<UITeamPanel> enemyTeamPanel;
    void OnTeamPanelPressed();
    void OnMinimapInitialAnimationEnd();
    Pelma::RefPtr<UIMinimapSquareLabel> squareLabel;
    Pelma::RefPtr<UIBaseCapturePanel> baseCapturePanel;
    Pelma::RefPtr<UIFireIcon> fireIcon;
    Pelma::RefPtr<UIDestroyTimer> destroyTimer;
    Pelma::RefPtr<UILamp> lamp;
    Pelma::RefPtr<Pelma::UIButton> exitButton;
    Pelma::RefPtr<Pelma::UIButton> nextVehicleButton;
    Pelma::RefPtr<Pelma::UIButton> previousVehicleButton;
    Pelma::RefPtr<UIFreeCameraZone> freeCameraZone;
    Pelma::RefPtr<UIShellSelectorControl> shellSelector;
    Pelma::RefPtr<UIEquipmentControl> equipmentControl;
    Pelma::RefPtr<UIBattleNotifications> battleNotifications;
    Pelma::RefPtr<UIChatCommands> chatCommands;
    Pelma::RefPtr<UIBattleTextChatDialog> textChatDialog;
    Pelma::RefPtr<UIDebugInfoOverlay> gunInfoOverlay;

    /// Controls that the open chat-command wheel may lie over, and those that it does.
    std::vector<Pelma::UIControl*> wheelNeighbours;
    std::vector<Pelma::UIControl*> coveredControls;
    bool wheelCollapsed = false;
    /// The team lists that the open wheel's sectors reach give way until it closes.
    std::vector<UITeamPanel*> listsUnderWheel;
    void HideListsUnderWheel();
    void ShowListsUnderWheel();

    Pelma::RefPtr<Pelma::UIStaticText> pingLabel;
    float lastShownLatency = 0.0f;
    Pelma::RefPtr<Pelma::UIStaticText> fpsLabel;
    float lastShownFps = 0.0f;
    int fpsFrames = 0;

    Timer pingTimer;
    Timer fpsTimer;
    Timer chartTimer;
    Pelma::RefPtr<ReplayChartControl> chart;
    int chartFrames = 0;
    float fragmentCount = 0.0f;
    float chartCeiling = 100.0f;
    float previousCeiling = 0.0f;
    bool chartWarmedUp = false;
    /// Pixels of the frame buffer, against which the chart measures overdraw.
    float framebufferPixels = 0.0f;

    bool battleLayoutPending = false;
    bool chatErrorsSubscribed = false;
};
