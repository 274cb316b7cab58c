/*
 * Builds the battle's on-screen controls, lays them out from the player's and the developer's
 * options, and switches them as the battle goes through waiting, fighting, death and its end.
 * LoadData must come before the input controller, the minimap and the battle's facade, because
 * later methods use what it made without testing it. In a training battle many controls are made
 * but left detached until the tutorial's switches attach them. The facade's arrival subscribes the
 * layer to the arena, camera, chat and battle events, whose handlers move, attach and detach the
 * controls; Update and the timers refresh the figures.
 */
#include "Classes/Battle/HUD/HUDLayer.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Camera/InputLayer.h"
#include "Classes/Battle/Controls/FloatingJoypad.h"
#include "Classes/Battle/Controls/GearPad.h"
#include "Classes/Battle/Controls/JoypadAnalog.h"
#include "Classes/Battle/Controls/JoypadController.h"
#include "Classes/Battle/Controls/JoypadVar.h"
#include "Classes/Battle/Controls/UITransparentButton.h"
#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"
#include "Classes/Battle/HUD/BattleStatusControl.h"
#include "Classes/Battle/HUD/HUDEffectLayer.h"
#include "Classes/Battle/HUD/ShootButton.h"
#include "Classes/Battle/HUD/UIBaseCapturePanel.h"
#include "Classes/Battle/HUD/UIBattleTextChatDialog.h"
#include "Classes/Battle/HUD/UIBeforeBattleCountdown.h"
#include "Classes/Battle/HUD/UIBottomHud.h"
#include "Classes/Battle/HUD/UIChatCommands.h"
#include "Classes/Battle/HUD/UIDebugInfoOverlay.h"
#include "Classes/Battle/HUD/UIDestroyTimer.h"
#include "Classes/Battle/HUD/UIFireIcon.h"
#include "Classes/Battle/HUD/UIFollowAimSwitchButton.h"
#include "Classes/Battle/HUD/UIFreeCameraZone.h"
#include "Classes/Battle/HUD/UILamp.h"
#include "Classes/Battle/HUD/UIMinimap.h"
#include "Classes/Battle/HUD/UITeamPanel.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Classes/Battle/Notifications/UIBattleNotifications.h"
#include "Classes/Chat/ChatAction.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/Dialogs/BanDialog.h"
#include "Classes/UICommon/Indicators/UICircleProgress.h"
#include "Classes/Utils/Diagnostics/FpsCounter.h"
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"
#include "Classes/Utils/Diagnostics/ReplayChartControl.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/FrameOcclusionQueryManager.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/PropertyAnimation.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Pelma::RefPtr;
using Pelma::UIButton;
using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::Vector2;

namespace
{
constexpr char CHAT_MENU_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ChatMenu";
constexpr char SMART_ZOOM_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/SmartZoomButton";
constexpr char BUTTON_DEFAULT_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ButtonDefault";
constexpr char NEXT_PREVIOUS_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/NextAndPreviousTankButtons";
constexpr char JOYPAD_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/Joypad";
constexpr char EXIT_TO_HANGAR_KEY[] = "Exit to Hangar";

/// The frames of the chat and menu buttons' sprite.
enum eChatMenuFrame
{
    FRAME_CHAT = 0,
    FRAME_MENU = 1,
};

constexpr char JOYPAD_2_GROUP[] = "Joypad 2_0";
constexpr char JOYPAD_TOP_QUANTIFIER[] = "Joypad Top Quantifier";
constexpr char JOYPAD_SIDE_QUANTIFIER[] = "Joypad Side Quantifier";
constexpr char JOYPAD_CENTER_MOVE_PERCENT[] = "Joypad Center Move Percent";
constexpr char JOYPAD_SIDE_MOVE_MULTIPLIER[] = "Joypad Side Move Multiplier";
constexpr char JOYPAD_ROTATE_ZONES_MULTIPLIER[] = "Joypad Rotate Zones Multiplier";
constexpr char JOYPAD_DRAW_ZONES[] = "Draw zones";
constexpr char JOYPAD_SENSE[] = "Sense";
constexpr char JOYPAD_DEAD_AREA_SIZE[] = "Dead Area Size";
constexpr char JOYPAD_FLOATING_MOVE_SPEED[] = "Floating joypad move speed";

/// The HUD's labels share the bold condensed font of this size.
constexpr float kLabelFontSize = 21.0f;
constexpr int kLabelAlign = Pelma::ALIGN_LEFT | Pelma::ALIGN_VCENTER;
constexpr float kFpsLabelWidth = 75.0f;
constexpr float kLabelHeight = 30.0f;
constexpr float kPingLabelWidth = 320.0f;
/// The labels keep clear of the screen's edges and carry a shadow, so that they read over sky and sand alike.
constexpr float kLabelEdgeMargin = 8.0f;
const Pelma::Color kLabelShadow(0.0f, 0.0f, 0.0f, 0.8f);
const Pelma::Vector2 kLabelShadowOffset(1.0f, 1.0f);
/// The FPS label stands at the bottom edge beyond the shell selector's row unfolded from its corner: the current item
/// and the three kinds that a gun carries at most reach 251 from the edge by default.
constexpr float kFpsLabelCornerGap = 259.0f;
/// The square label stands this far above the bottom edge, over the ping label.
constexpr float kSquareLabelRise = 50.0f;
constexpr float kSquareLabelWidth = 320.0f;
constexpr float kSquareLabelHeight = 24.0f;
/// The server's figure includes a fixed allowance for its own processing, which the player should not see.
constexpr float kServerLatencyAllowance = 0.05f;
/// The replay's frame-rate chart spans the bottom of the screen; its frame-rate axis ends at the target rate.
constexpr float kChartHeight = 300.0f;
constexpr float kFpsCeiling = FpsCounter::FPS_MAX_VALUE;

/// The training battle lets the menu button sit near the corner; other battles keep clear of the enemy list.
constexpr float kTrainingMenuMargin = 30.0f;
constexpr float kCountdownGap = 50.0f;
/// The minimap's left edge in the battle layout, before the option's scale; a training battle has no team lists.
constexpr float kMinimapLeft = 110.0f;
constexpr float kTrainingMinimapLeft = 10.0f;

/// A player with fewer battles is shown the way back to the garage after his death.
constexpr std::uint32_t kNewPlayerBattles = 2;
/// The avatar's arena kind of a battle that may not be left.
constexpr std::uint8_t kArenaKindNoExit = 6;

constexpr float kExitButtonWidth = 240.0f;
constexpr float kExitButtonLift = 100.0f;
constexpr float kNextPreviousSpacing = 200.0f;
constexpr float kButtonCap = 7.0f;
const Pelma::Color kPostmortemTextColor(0.816f, 0.863f, 0.886f, 1.0f);
const Pelma::Color kPressedColor(1.0f, 1.0f, 1.0f, 0.5f);
constexpr int kNormalAndPressed = UIControl::STATE_NORMAL | UIControl::STATE_PRESSED_INSIDE;

constexpr int kEaseInOut = Pelma::Interpolation::EasyInEasyOut;

// The options must exist before the HUD is built: this function, Player and Layout dereference
// what they get without a test. Nothing is cached, so a change of the options is seen at the next
// call.
GameOptions& Options()
{
    return *GameOptions::Instance();
}

template <typename T>
T Option(const char* group, const char* key)
{
    // Calls name the group first, while the store's key puts the option's own name first, so the
    // two are swapped here. T must be the type the option is kept in: figures that ship as whole
    // numbers are read as std::int32_t and converted by the caller.
    return Options().Get<T>({key, group});
}

PlayerOptions& Player()
{
    return *Options().GetPlayerOptions();
}

BattleControlsLayout& Layout()
{
    return *Options().GetBattleControlsLayout();
}

/// The consumables bar faces the side of the screen that the player has put it on, whichever hand drives.
UIEquipmentControl::eDirection EquipmentDirection(const PlayerOptions& player)
{
    return player.controlAlignment == PlayerOptions::CONTROL_ALIGNMENT_LEFT ? UIEquipmentControl::DIRECTION_MIRRORED
                                                                            : UIEquipmentControl::DIRECTION_DEFAULT;
}

/// Animates one coordinate of a control's position, leaving the other free for another track.
Pelma::Animation* AnimateCoordinate(UIControl* control, bool vertical, float to, int track)
{
    // The getter and the setter each hold a reference to the control, so it stays alive as long as
    // the animation keeps them, even if the HUD lets go of it meanwhile.
    const RefPtr<UIControl> held(control);
    return Pelma::AnimateProperty<float>(
        *control, [held, vertical] { return vertical ? held->GetPosition().y : held->GetPosition().x; },
        [held, vertical](const float& value) {
            // Reads the whole position afresh and changes one coordinate, so two tracks can move
            // the control at once: the minimap's x runs on track 1 while ToggleTeamPanels moves
            // its y on track 0.
            Vector2 position = held->GetPosition();
            (vertical ? position.y : position.x) = value;
            held->SetPosition(position);
        },
        to, HUDLayer::kSlideSeconds, static_cast<Pelma::Interpolation::FuncType>(kEaseInOut), track);
}

/// Above the top edge, just out of sight.
float HiddenY(const UIControl* control)
{
    // A position places the pivot, so the pivot's offset is added back: with a height of 40 and a
    // pivot at 20 the result is -20, and the control spans from -40 to 0.
    return control->GetPivotPoint().y - control->GetSize().y;
}

std::wstring Widen(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

RefPtr<UIButton> MakeChatMenuButton(const char* name, int frame, float scale)
{
    auto button = Pelma::MakeRef<UIButton>();
    button->SetExclusiveInput(false);
    button->SetName(name);
    button->SetStateSprite(UIControl::STATE_NORMAL, Pelma::FilePath(CHAT_MENU_SPRITE), frame);
    button->SetStateDrawType(UIControl::STATE_NORMAL, UIControlBackground::DRAW_SCALE_PROPORTIONAL);
    const Pelma::Sprite* sprite = button->GetSprite();
    // The size is the sprite's own times the option's scale; a missing sprite gives a size of
    // zero. The proportional draw type then fits the picture into it.
    button->SetSize((sprite != nullptr ? sprite->GetSize() : Vector2()) * scale);
    return button;
}

/// The look that the exit, next-vehicle and previous-vehicle buttons share.
void StylePostmortemButton(UIButton* button, Pelma::Sprite* sprite, float scale)
{
    button->SetStateSprite(kNormalAndPressed, sprite);
    button->SetStateDrawType(kNormalAndPressed, UIControlBackground::DRAW_TILED);
    for (const int state : {UIControl::STATE_NORMAL, UIControl::STATE_PRESSED_INSIDE})
    {
        button->GetStateBackground(state)->SetLeftRightStretchCap(kButtonCap);
    }
    button->SetStateColor(UIControl::STATE_PRESSED_INSIDE, kPressedColor);
    button->SetScale({scale, scale});
}
} // namespace

HUDLayer::HUDLayer(bool replayPlayback)
    : UIControl(Pelma::UIControlSystem::GetVirtualScreenRect())
    , replayPlayback(replayPlayback)
    , pingTimer(this)
    , fpsTimer(this)
    , chartTimer(replayPlayback ? this : nullptr)
{
    SetPosition({0.0f, 0.0f});
    SetName("HUDLayer");
    SetInputEnabled(false, false);
    if (Pelma::RenderManager* renderer = Pelma::RenderManager::Instance())
    {
        const auto framebuffer = renderer->GetFramebufferSize();
        framebufferPixels = static_cast<float>(framebuffer.dx) * static_cast<float>(framebuffer.dy);
    }
}

// Undoes what others still hold of this layer: the controller's links to the joypad and the camera
// zone, the wheel's callbacks and the running timers. They could outlive the layer and would then
// call into a destroyed object. The battle's own subscriptions are ended in OnGameLogicLeaves.
HUDLayer::~HUDLayer()
{
    if (inputController != nullptr)
    {
        inputController->joypadController->SetJoypad(nullptr);
        if (freeCameraZone)
        {
            inputController->dragPinchCapture->RemoveDragListener(freeCameraZone.Get());
        }
    }
    if (chatCommands)
    {
        chatCommands->RemoveEvent(UIChatCommands::EVENT_COLLAPSED, {this, &HUDLayer::OnChatCommandsCollapsed});
        chatCommands->RemoveEvent(UIChatCommands::EVENT_EXPANDED, {this, &HUDLayer::OnChatCommandsExpanded});
    }
    pingTimer.Stop();
    fpsTimer.Stop();
    chartTimer.Stop();
}

void HUDLayer::SetInputLayer(InputLayer* layer)
{
    inputLayer = layer;
}

void HUDLayer::LoadData(bool debugRects, bool isTraining)
{
    // Set before anything is built, because the methods called below read it to decide what to
    // attach.
    training = isTraining;

    // Made in a training battle too, though not attached: OnArcadeMode, OnSniperMode and the
    // option handlers use the zone without a test. The same goes for the status bar, the shell
    // selector and the consumables bar.
    freeCameraZone = Pelma::MakeRef<UIFreeCameraZone>();
    if (!training)
    {
        // The neighbours are the controls that the open chat wheel may cover. They are plain
        // pointers, so only controls that the layer keeps for its whole life belong here; the
        // joypads, which are rebuilt, are not among them.
        wheelNeighbours.push_back(freeCameraZone.Get());
        AddControl(freeCameraZone.Get());
    }

    CreateShootButtons();
    CreateSniperButton();
    if (!training)
    {
        AttachIfDetached(zoomButton.Get());
    }

    // Must agree with the type the two lists are built with, since ToggleTeamPanels decides by
    // this field alone which way to switch.
    teamPanelType = PANEL_COMPACT;
    playerTeamPanel = Pelma::MakeRef<UITeamPanel>(0, UITeamPanel::PANEL_COMPACT, Vector2(), true);
    playerTeamPanel->SetName("playerTeamPanel");
    enemyTeamPanel = Pelma::MakeRef<UITeamPanel>(1, UITeamPanel::PANEL_COMPACT, Vector2(), false);
    enemyTeamPanel->SetName("enemyTeamPanel");
    for (UITeamPanel* list : {playerTeamPanel.Get(), enemyTeamPanel.Get()})
    {
        list->SetInputEnabled(true, false);
        list->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnTeamPanelPressed});
        if (!training)
        {
            AddControl(list);
        }
    }

    // The menu and chat buttons stand left of the compact enemy list.
    CreateMenuAndChatButtons(training ? kTrainingMenuMargin
                                      : GetSize().x - enemyTeamPanel->PanelPos(UITeamPanel::PANEL_COMPACT));

    battleStatus = Pelma::MakeRef<BattleStatusControl>(Vector2(GetSize().x / 2.0f, 0.0f), training);
    if (!training)
    {
        AddControl(battleStatus.Get());
    }
    battleNotifications = Pelma::MakeRef<UIBattleNotifications>(
        Pelma::Vector2(Pelma::UIControlSystem::GetVirtualScreenRect().dx / 2.0f, 0.0f));
    if (!training)
    {
        AddControl(battleNotifications.Get());
    }
    // Not attached: it shows itself over the HUD when the chat button asks.
    textChatDialog = Pelma::MakeRef<UIBattleTextChatDialog>(battleNotifications.Get());
    baseCapturePanel =
        Pelma::MakeRef<UIBaseCapturePanel>(Pelma::Rect((GetSize().x - 400.0f) / 2.0f, 0.0f, 400.0f, 128.0f));
    AddControl(baseCapturePanel.Get());
    bottomHud = Pelma::MakeRef<UIBottomHud>(training);
    AddControl(bottomHud.Get());

    if (!training)
    {
        // Visible does not mean attached: CreateShootButtons leaves the buttons hidden and without
        // a parent. OnPlayerOptionsChanged adds the left one and OnDevOptionsChanged the right
        // one, each if its option asks for it.
        leftShootButton->SetVisible(true);
        rightShootButton->SetVisible(true);
        InitJoypad(debugRects);
    }

    BattleControlsLayout& layout = Layout();
    shellSelector = Pelma::MakeRef<UIShellSelectorControl>(layout.GetControlRect(BattleControlsLayout::CONTROL_AMMO));
    shellSelector->SetControlScale(layout.GetControlScale(BattleControlsLayout::CONTROL_AMMO));
    shellSelector->SetDirection(Player().leftHanded ? UIShellSelectorControl::DIRECTION_RIGHT
                                                    : UIShellSelectorControl::DIRECTION_LEFT);
    shellSelector->SetName("ammo");
    wheelNeighbours.push_back(shellSelector.Get());
    equipmentControl =
        Pelma::MakeRef<UIEquipmentControl>(layout.GetControlRect(BattleControlsLayout::CONTROL_EQUIPMENT));
    equipmentControl->SetControlScale(layout.GetControlScale(BattleControlsLayout::CONTROL_EQUIPMENT));
    equipmentControl->SetDirection(EquipmentDirection(Player()));
    equipmentControl->SetName("equipment_panel");
    wheelNeighbours.push_back(equipmentControl.Get());
    if (!training)
    {
        AddControl(shellSelector.Get());
        AddControl(equipmentControl.Get());
    }
    fireIcon = Pelma::MakeRef<UIFireIcon>();
    AddControl(fireIcon.Get());
    destroyTimer = Pelma::MakeRef<UIDestroyTimer>(Pelma::Rect());
    AddControl(destroyTimer.Get());
    lamp = Pelma::MakeRef<UILamp>();
    AddControl(lamp.Get());

    MakeSpectateAndBackToGarageButtons();

    chatCommands = Pelma::MakeRef<UIChatCommands>();
    chatCommands->AddEvent(UIChatCommands::EVENT_COLLAPSED, {this, &HUDLayer::OnChatCommandsCollapsed});
    chatCommands->AddEvent(UIChatCommands::EVENT_EXPANDED, {this, &HUDLayer::OnChatCommandsExpanded});
    chatCommands->SetName("chatCommands");
    AddControl(chatCommands.Get());
    if (training)
    {
        chatCommands->SetVisible(false);
    }

    if (MarkerOptions* markers = Options().GetMarkerOptions())
    {
        // The markers' mode goes with the lists' type: standard with compact lists, alternate with
        // full ones. Setting it here clears what an earlier battle may have left.
        markers->currentMode = MARKER_MODE_STANDARD;
    }

    // The labels must exist before CreateMinimap, which hands the square label to the minimap, and
    // before the option handlers, which place and show them.
    CreateLabels();
    CreateFollowAimSwitch();

    if (replayPlayback)
    {
        CreateChart();
    }
}

// Builds the replay's chart along the bottom edge. The reference data, if there is a store of it,
// gives the series to compare with; RecordChartSecond adds the live series tick by tick.
void HUDLayer::CreateChart()
{
    const Pelma::Rect screen = Pelma::UIControlSystem::GetVirtualScreenRect();
    chart = Pelma::MakeRef<ReplayChartControl>(Pelma::Rect(0.0f, screen.dy - kChartHeight, screen.dx, kChartHeight));
    if (const FrameDataIOHelper* store = FrameDataIOHelper::Instance())
    {
        const auto& fps = FrameDataIOHelper::Find(store->referenceDataMap, FrameDataIOHelper::FPS_DATA_TAG);
        if (!fps.empty())
        {
            chart->AssignDataPoints(ReplayChartControl::CHART_FPS_REF_NAME, fps, kFpsCeiling);
        }
        else
        {
            chart->SetMaxTicksCount(FrameDataIOHelper::MAX_DATA_CAPACITY);
        }
        const auto& fragments = FrameDataIOHelper::Find(store->referenceDataMap, FrameDataIOHelper::FRAG_DATA_TAG);
        if (!fragments.empty())
        {
            // Rounds the greatest value up to a whole hundred, so 234 gives an axis that ends at
            // 300 and exactly 200 stays at 200. The series is known not to be empty here, which
            // the dereference needs. RecordChartSecond starts from this ceiling and does not go
            // under it.
            previousCeiling = std::ceil(*std::max_element(fragments.begin(), fragments.end()) / 100.0f) * 100.0f;
            chart->AssignDataPoints(ReplayChartControl::CHART_FRAG_REF_NAME, fragments, previousCeiling);
        }
    }
    else
    {
        chart->SetMaxTicksCount(FrameDataIOHelper::MAX_DATA_CAPACITY);
    }
    AddControl(chart.Get());
    chartFrames = 0;
    chartWarmedUp = false;
}

// Closes one tick of the chart: turns the counters that Update fills into a frame rate and an
// overdraw, resets them, stores both and redraws the live series. Until the first tick with frames
// has passed nothing is recorded; a tick without frames does not end that wait.
void HUDLayer::RecordChartSecond()
{
    // The first second after the start is not counted: loading makes it meaningless.
    if (!chartWarmedUp)
    {
        if (chartFrames != 0)
        {
            chartWarmedUp = true;
            chartFrames = 0;
        }
        return;
    }
    // The count is taken as the rate without a division, which holds only while the chart's timer
    // ticks once a second; a change of its interval needs a division here, as in OnTimer.
    const float fps = static_cast<float>(chartFrames);
    // Fragments of one frame as a share of the screen's pixels: 3,000,000 fragments on 2,000,000
    // pixels are 150 percent. Update overwrites the count each frame, so it is the latest frame's
    // figure and not a sum over the second.
    const float overdraw = framebufferPixels > 0.0f ? fragmentCount / framebufferPixels * 100.0f : 0.0f;
    chartFrames = 0;
    fragmentCount = 0.0f;
    // The axis only grows. An overdraw of 150 asks for 200, and the earlier ceilings win when they
    // are higher, so the scale does not jump back after a peak.
    chartCeiling = std::max({chartCeiling, std::ceil(overdraw / 100.0f) * 100.0f, previousCeiling});
    if (std::abs(previousCeiling - chartCeiling) >= 0.0000001f)
    {
        chart->UpdateCeilValue(ReplayChartControl::CHART_FRAG_REF_NAME, chartCeiling);
        previousCeiling = chartCeiling;
    }
    FrameDataIOHelper* store = FrameDataIOHelper::Instance();
    if (store == nullptr)
    {
        return;
    }
    store->AddData(FrameDataIOHelper::FPS_DATA_TAG, fps);
    store->AddData(FrameDataIOHelper::FRAG_DATA_TAG, overdraw);
    const auto& fpsSeries = FrameDataIOHelper::Find(store->dataMap, FrameDataIOHelper::FPS_DATA_TAG);
    chart->AssignDataPoints(ReplayChartControl::CHART_FPS_NAME, fpsSeries, kFpsCeiling);
    chart->AssignDataPoints(ReplayChartControl::CHART_FRAG_NAME,
                            FrameDataIOHelper::Find(store->dataMap, FrameDataIOHelper::FRAG_DATA_TAG), chartCeiling);
    chart->SetCurrentTick(static_cast<unsigned>(fpsSeries.size()) - 1);
}

void HUDLayer::CreateShootButtons()
{
    if (replayPlayback)
    {
        replayCameraButton = MakeChatMenuButton("replayCameraButton", FRAME_MENU, Options().hud.menuButtonScale);
        replayCameraButton->SetPosition({100.0f, 200.0f});
        replayCameraButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnReplayCamera});
        AddControl(replayCameraButton.Get());
    }
    // One ring is handed to both buttons, so Update sets the reload progress once for the two of
    // them.
    reloadRing = ShootButton::CreateCircleProgressBar();
    const auto makeButton = [this](BattleControlsLayout::eControlType type, const char* name) {
        auto button = Pelma::MakeRef<ShootButton>(Layout().GetControlRect(type), reloadRing.Get());
        button->SetName(name);
        button->SetVisible(false);
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnShoot});
        return button;
    };
    leftShootButton = makeButton(BattleControlsLayout::CONTROL_LEFT_SHOOT, "leftShoot");
    rightShootButton = makeButton(BattleControlsLayout::CONTROL_RIGHT_SHOOT, "rightShoot");
    wheelNeighbours.push_back(rightShootButton.Get());
}

void HUDLayer::CreateSniperButton()
{
    zoomButton = Pelma::MakeRef<UITransparentButton>();
    zoomButton->SetStateSprite(STATE_NORMAL, Pelma::FilePath(SMART_ZOOM_SPRITE), 0);
    zoomButton->SetSizeFromBg(false);
    zoomButton->SetDebugDraw(Options().general.showDebugRects);
    zoomButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnSmartZoom});
    zoomButton->SetRect(Layout().GetControlRect(BattleControlsLayout::CONTROL_ZOOM_BUTTON));
    // The selected state draws nothing: with the HUD hidden the button still works.
    zoomButton->SetStateSprite(STATE_SELECTED, static_cast<Pelma::Sprite*>(nullptr));
    zoomButton->SetStateDrawType(STATE_ALL, UIControlBackground::DRAW_SCALE_TO_RECT);
    zoomButton->SetSelected(Options().general.hideHud);
    // It is enabled once the battle runs.
    zoomButton->SetDisabled(true);
    zoomButton->SetName("zoomButton");
    wheelNeighbours.push_back(zoomButton.Get());
}

void HUDLayer::CreateMenuAndChatButtons(float rightMargin)
{
    const OptionCatalogue::Hud& hud = Options().hud;
    chatButton = MakeChatMenuButton("chatButton", FRAME_CHAT, hud.chatButtonScale);
    // Half a button is left free beyond the margin. On a screen 1024 wide with a margin of 30 and
    // buttons 40 wide the chat button starts at 1024 - 30 - 60 = 934 and ends at 974; the menu
    // button then starts at 874 and leaves a gap of 20.
    chatButton->SetPosition({GetSize().x - rightMargin - 1.5f * chatButton->GetSize().x, hud.chatMenuButtonsOffsetY});
    chatButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnChatButtonPressed});
    chatButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonOpen});
    if (!training)
    {
        AddControl(chatButton.Get());
    }

    menuButton = MakeChatMenuButton("menuButton", FRAME_MENU, hud.menuButtonScale);
    menuButton->SetPosition(
        {chatButton->GetPosition().x - 1.5f * menuButton->GetSize().x, chatButton->GetPosition().y});
    menuButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonOpen});
    AddControl(menuButton.Get());
}

// Builds the three buttons for the time after the player's death without attaching them;
// OnPostMortem does that. They share one sprite, and a missing sprite counts as a size of zero.
// The exit button stands in the middle near the bottom edge, the other two at equal distances on
// its sides.
void HUDLayer::MakeSpectateAndBackToGarageButtons()
{
    const float scale = Options().hud.postmortemButtonsScale;
    const RefPtr<Pelma::Sprite> sprite = Pelma::Sprite::Create(Pelma::FilePath(BUTTON_DEFAULT_SPRITE));
    const float spriteHeight = sprite ? sprite->GetHeight() : 0.0f;
    const float spriteWidth = sprite ? sprite->GetWidth() : 0.0f;
    const RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(kLabelFontSize, true, 0);

    exitButton = Pelma::MakeRef<UIButton>();
    exitButton->SetName("exitButton");
    StylePostmortemButton(exitButton.Get(), sprite.Get(), scale);
    exitButton->SetStateFont(kNormalAndPressed, font.Get());
    exitButton->SetStateText(kNormalAndPressed,
                             Pelma::LocalizationSystem::GetLocalizedString(std::string_view(EXIT_TO_HANGAR_KEY)));
    exitButton->SetStateTextColor(kNormalAndPressed, kPostmortemTextColor);
    exitButton->SetSize({kExitButtonWidth, spriteHeight - 2.0f});
    exitButton->SetPivotPoint(exitButton->GetSize() / 2.0f);
    exitButton->SetPosition({GetSize().x / 2.0f, GetSize().y - kExitButtonLift});
    exitButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonClose});

    auto arrow = Pelma::MakeRef<UIControl>();
    arrow->SetSprite(Pelma::FilePath(NEXT_PREVIOUS_SPRITE), 0);
    arrow->SetSizeFromBg(true);
    arrow->SetInputEnabled(false);

    nextVehicleButton = Pelma::MakeRef<UIButton>();
    StylePostmortemButton(nextVehicleButton.Get(), sprite.Get(), scale);
    nextVehicleButton->SetSize({spriteWidth + arrow->GetSize().x, spriteHeight - 2.0f});
    nextVehicleButton->SetPivotPoint(nextVehicleButton->GetSize() / 2.0f);
    arrow->SetPosition(nextVehicleButton->GetSize() / 2.0f);

    // Cloned before either arrow is added, so each button ends up with one arrow: the previous
    // button gets the picture as drawn, the next one its mirror image.
    previousVehicleButton = nextVehicleButton->CloneAs<UIButton>();
    previousVehicleButton->AddControl(arrow.Get());
    const RefPtr<UIControl> mirrored = arrow->Clone();
    mirrored->GetBackground()->SetModification(Pelma::ESM_HFLIP);
    nextVehicleButton->AddControl(mirrored.Get());
    nextVehicleButton->SetName("nextVehicleButton");
    previousVehicleButton->SetName("previousVehicleButton");

    // The distance is scaled with the buttons, so the row keeps its proportions: a scale of 0.5
    // puts them 100 to each side of the exit button.
    const Vector2 spacing(kNextPreviousSpacing * scale, 0.0f);
    nextVehicleButton->SetPosition(exitButton->GetPosition() + spacing);
    previousVehicleButton->SetPosition(exitButton->GetPosition() - spacing);
    nextVehicleButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnSwitchToNextPlayer});
    nextVehicleButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonChoose});
    previousVehicleButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &HUDLayer::OnSwitchToPreviousPlayer});
    previousVehicleButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonChoose});
}

void HUDLayer::CreateLabels()
{
    const RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(kLabelFontSize, true, 0);
    const float width = GetSize().x;
    const float height = GetSize().y;
    const auto makeLabel = [&font](const char* name, const Pelma::Rect& rect) {
        auto label = Pelma::MakeRef<Pelma::UIStaticText>(rect);
        label->SetName(name);
        label->SetFont(font.Get());
        label->SetTextAlign(kLabelAlign);
        label->SetShadowColor(kLabelShadow);
        label->SetShadowOffset(kLabelShadowOffset);
        label->SetInputEnabled(false);
        return label;
    };
    // The label's width is added because a rectangle is placed by its left edge: 75 + 259 puts
    // that edge 334 from the right side of the screen, and the label's right edge 259 from it.
    const float right = kFpsLabelWidth + kFpsLabelCornerGap;
    const float bottom = kLabelHeight + kLabelEdgeMargin;
    fpsLabel = makeLabel("fpsLabel", {width - right, height - bottom, kFpsLabelWidth, kLabelHeight});
    lastShownFps = 0.0f;
    fpsFrames = 0;
    pingLabel = makeLabel("pingLabel", {kLabelEdgeMargin, height - bottom, kPingLabelWidth, kLabelHeight});
    if (!training)
    {
        AddControl(fpsLabel.Get());
        AddControl(pingLabel.Get());
    }
    const float squareBottom = kSquareLabelRise + kLabelEdgeMargin;
    squareLabel = Pelma::MakeRef<UIMinimapSquareLabel>(
        Pelma::Rect(kLabelEdgeMargin, height - squareBottom, kSquareLabelWidth, kSquareLabelHeight));
    squareLabel->SetName("squareLabel");
    squareLabel->SetFont(font.Get());
    squareLabel->SetTextAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_VCENTER);
    squareLabel->SetShadowColor(kLabelShadow);
    squareLabel->SetShadowOffset(kLabelShadowOffset);
    squareLabel->SetInputEnabled(false);
    AddControl(squareLabel.Get());
    PlaceCornerLabels();
}

void HUDLayer::PlaceCornerLabels()
{
    // The ping and the minimap's square keep to the joypad's corner, the frame rate to the gunner's, beyond the shell
    // button's row: a left-handed layout, which swaps the sides of the controls, swaps the corners too.
    const bool left = Player().leftHanded;
    const int joypadSide = left ? Pelma::ALIGN_RIGHT : Pelma::ALIGN_LEFT;
    const int gunnerSide = left ? Pelma::ALIGN_LEFT : Pelma::ALIGN_RIGHT;
    const float bottom = kLabelHeight + kLabelEdgeMargin;
    const float squareBottom = kSquareLabelRise + kLabelEdgeMargin;
    // An offset counts from the chosen corner to the label's left edge. On the left side it is the
    // gap alone, 259; on the right side the width is added and the sign turned, -(75 + 259) =
    // -334, which leaves the same gap to the edge.
    AlignControl(fpsLabel.Get(), gunnerSide | Pelma::ALIGN_BOTTOM,
                 {left ? kFpsLabelCornerGap : -(kFpsLabelWidth + kFpsLabelCornerGap), -bottom});
    AlignControl(pingLabel.Get(), joypadSide | Pelma::ALIGN_BOTTOM,
                 {left ? -(kPingLabelWidth + kLabelEdgeMargin) : kLabelEdgeMargin, -bottom});
    AlignControl(squareLabel.Get(), joypadSide | Pelma::ALIGN_BOTTOM,
                 {left ? -(kSquareLabelWidth + kLabelEdgeMargin) : kLabelEdgeMargin, -squareBottom});
    // The text leans on the screen's edge, so a short ping does not float away from it in a box
    // 320 wide. The frame rate keeps its left alignment.
    const int text = (left ? Pelma::ALIGN_RIGHT : Pelma::ALIGN_LEFT) | Pelma::ALIGN_VCENTER;
    pingLabel->SetTextAlign(text);
    squareLabel->SetTextAlign(text);
}

void HUDLayer::CreateFollowAimSwitch()
{
    followAimSwitch = Pelma::MakeRef<UIFollowAimSwitchButton>();
    followAimSwitch->SetDeltaForTap(
        static_cast<float>(Option<std::int32_t>(TRANSPARENT_CONTROLS_GROUP, TRANSPARENT_SENSITIVITY_RADIUS)));
    followAimSwitch->SetTransparent(true);
    followAimSwitch->SetExclusiveInput(false);
    if (!training)
    {
        AddControl(followAimSwitch.Get());
    }
}

// Needs LoadData first: it hands the square label to the minimap and puts the countdown below the
// player's list. The minimap is made even when the player has switched it off, since the countdown
// takes its height from it and OnPlayerOptionsChanged may attach it later.
void HUDLayer::CreateMinimap(const std::string& mapName, const Vector2& baseFlagPosition,
                             const std::map<int, Pelma::AABBox2>& allySpawnAreas,
                             const std::map<int, Pelma::AABBox2>& enemySpawnAreas)
{
    const float left =
        (training ? kTrainingMinimapLeft : kMinimapLeft) * Option<float>("HUD", "Voduv panel horizontal scale");
    const auto first = allySpawnAreas.find(1);
    minimap = Pelma::MakeRef<UIMinimap>(Vector2(left, 0.0f),
                                        first != allySpawnAreas.end() ? first->second : Pelma::AABBox2(), mapName);
    minimap->SetPlayerPositionListener(squareLabel.Get());
    if (!training)
    {
        minimap->SetBaseFlag(baseFlagPosition);
        for (const auto& [index, box] : allySpawnAreas)
        {
            minimap->AddAlliesSpawnArea(index, box);
        }
        for (const auto& [index, box] : enemySpawnAreas)
        {
            minimap->AddEnemySpwanArea(index, box);
        }
        if (Player().showMinimap)
        {
            AddControl(minimap.Get());
        }
    }
    countdown = Pelma::MakeRef<UIBeforeBattleCountdown>(
        Vector2(GetSize().x / 2.0f, minimap->GetSize().y + kCountdownGap), GetSize().x);
    if (!training)
    {
        // The box's dark band reaches across the HUD and down from above its heading: it lies below the team lists
        // and the controls attached after them, so that it dims none of their rows or buttons.
        InsertChildBelow(countdown.Get(), playerTeamPanel.Get());
    }
}

// Makes the one pad that the options ask for: the dissected gear pad, or a stick, variable or
// analogue, that either stands still or floats in its touch area. An earlier pad must have been
// released, as ChangeJoypadType does. At the end activeJoypad is the pad that the controller
// reads. A training battle gets the fixed stick whatever the type option says.
void HUDLayer::InitJoypad(bool debugRects)
{
    BattleControlsLayout& layout = Layout();
    const PlayerOptions& player = Player();
    const Pelma::Rect stickRect = layout.GetControlRect(BattleControlsLayout::CONTROL_JOYPAD);
    Pelma::Rect leftArea = layout.GetLeftArea();
    if (player.leftHanded)
    {
        // Mirrors the area across the screen: on a width of 1024 an area from 0 to 400 moves to
        // start at 1024 - 0 - 400 = 624. The stick's own rectangle is taken from the layout as it
        // is.
        leftArea.x = GetSize().x - leftArea.x - leftArea.dx;
    }
    activeJoypad = nullptr;

    if (player.joypadType == PlayerOptions::JOYSTICK_DISSECTED && !training)
    {
        gearPad = Pelma::MakeRef<GearPad>(leftArea, false);
        // During LoadData the selector is not made yet, so the pad is simply added and the
        // selector comes to lie over it. When the pad is rebuilt later the selector is already
        // there, and the pad must go below it, or its area could cover the selector.
        if (shellSelector && shellSelector->GetParent() == this)
        {
            InsertChildBelow(gearPad.Get(), shellSelector.Get());
        }
        else
        {
            AddControl(gearPad.Get());
        }
        gearPad->SetDebugDraw(debugRects, true);
        activeJoypad = gearPad.Get();
    }
    else
    {
        RefPtr<JoypadBase> stick;
        if (!Option<bool>(JOYPAD_GROUP, JOYPAD_ANALOGUE))
        {
            variableJoypad = Pelma::MakeRef<JoypadVar>(stickRect, JOYPAD_SPRITE);
            variableJoypad->topQuantifier = Option<float>(JOYPAD_2_GROUP, JOYPAD_TOP_QUANTIFIER);
            variableJoypad->sideQuantifier = Option<float>(JOYPAD_2_GROUP, JOYPAD_SIDE_QUANTIFIER);
            variableJoypad->CalcAnglesCommon(variableJoypad->GetSize() / 2.0f, false);
            variableJoypad->centerMovePercent = Option<float>(JOYPAD_2_GROUP, JOYPAD_CENTER_MOVE_PERCENT);
            variableJoypad->sideMoveMultiplier = Option<float>(JOYPAD_2_GROUP, JOYPAD_SIDE_MOVE_MULTIPLIER);
            variableJoypad->rotateZonesMultiplier = Option<float>(JOYPAD_2_GROUP, JOYPAD_ROTATE_ZONES_MULTIPLIER);
            variableJoypad->drawZones = Option<bool>(JOYPAD_2_GROUP, JOYPAD_DRAW_ZONES);
            stick = variableJoypad;
            activeJoypad = variableJoypad.Get();
        }
        else
        {
            analogJoypad = Pelma::MakeRef<JoypadAnalog>(stickRect, JOYPAD_SPRITE);
            // A pad rebuilt during a battle gets the facade here; one built before the battle gets
            // it from OnGameLogicChange.
            if (gameLogic != nullptr)
            {
                analogJoypad->SetGameLogic(gameLogic);
            }
            stick = analogJoypad;
            activeJoypad = analogJoypad.Get();
        }
        stick->SetDebugDraw(debugRects, false);

        if (player.joypadType == PlayerOptions::JOYSTICK_STATIC || training)
        {
            stick->SetName(variableJoypad ? "joypadStatic3" : "joypadAn");
            AddControl(stick.Get());
        }
        else
        {
            stick->SetName("joypadFloating");
            // Only the floating pad becomes a child of the layer, and it carries the stick. The
            // active joypad is still the stick, since that is what the controller reads.
            floatingJoypad = Pelma::MakeRef<FloatingJoypad>(leftArea, stick.Get());
            AddControl(floatingJoypad.Get());
            floatingJoypad->moveSpeed = Option<float>(JOYPAD_GROUP, JOYPAD_FLOATING_MOVE_SPEED) / 1000.0f;
            floatingJoypad->SetDebugDraw(debugRects, false);
        }
        if (variableJoypad)
        {
            variableJoypad->sense = Option<float>(JOYPAD_2_GROUP, JOYPAD_SENSE);
            variableJoypad->deadArea = static_cast<float>(Option<std::int32_t>(JOYPAD_2_GROUP, JOYPAD_DEAD_AREA_SIZE));
        }
    }

    // The pad and the controller can come in either order: whichever is second connects the two,
    // here or in SetInputController.
    if (activeJoypad != nullptr && inputController != nullptr)
    {
        inputController->joypadController->SetJoypad(activeJoypad);
    }
}

bool HUDLayer::HasJoypad() const
{
    // The floating pad is not asked for, since it only wraps one of the two sticks named here.
    return variableJoypad || analogJoypad || gearPad;
}

// Without a battle the controls count as shown. The option handlers ask this before they attach a
// shoot button or rebuild the joypad, so an option changed after the controls were hidden does not
// bring them back.
bool HUDLayer::AreControlsHidden() const
{
    return gameLogic != nullptr && gameLogic->battleEvents && gameLogic->battleEvents->AreControlsHidden();
}

// Takes every pad off the screen, drops it and tells the controller that there is none. Detach
// accepts null and removes a control from whatever parent it has, so a stick inside the floating
// pad is covered too.
void HUDLayer::ReleaseJoypad()
{
    for (UIControl* control : {static_cast<UIControl*>(variableJoypad.Get()),
                               static_cast<UIControl*>(floatingJoypad.Get()), static_cast<UIControl*>(gearPad.Get())})
    {
        Detach(control);
    }
    if (analogJoypad)
    {
        // The analogue stick is the one pad that is given the facade, so it has to hand it back
        // before it is dropped.
        analogJoypad->SetGameLogic(nullptr);
        Detach(analogJoypad.Get());
    }
    variableJoypad.Reset();
    floatingJoypad.Reset();
    analogJoypad.Reset();
    gearPad.Reset();
    activeJoypad = nullptr;
    if (inputController != nullptr)
    {
        inputController->joypadController->SetJoypad(nullptr);
    }
}

void HUDLayer::ChangeJoypadType()
{
    // With no pad there is nothing to change: a tutorial that has not enabled the joypad yet must
    // not get one through a change of options. Otherwise the pad is rebuilt whole, even if its
    // type stayed the same, which also picks up its other options.
    if (!HasJoypad() || AreControlsHidden())
    {
        return;
    }
    ReleaseJoypad();
    InitJoypad(Options().general.showDebugRects);
}

// Comes after LoadData, because the shell selector and the consumables bar are used here without a
// test. A null controller is only stored, and the handlers of the buttons then do nothing.
void HUDLayer::SetInputController(InputController* controller)
{
    inputController = controller;
    if (inputController == nullptr)
    {
        return;
    }
    if (freeCameraZone)
    {
        inputController->dragPinchCapture->AddDragListener(freeCameraZone.Get());
    }
    shellSelector->SetInputController(inputController);
    equipmentControl->SetInputController(inputController);
    if (activeJoypad != nullptr)
    {
        inputController->joypadController->SetJoypad(activeJoypad);
    }
}

void HUDLayer::AttachIfDetached(UIControl* control)
{
    // A control that already has a parent is left alone, so its place in the drawing order stays
    // the same; handlers that want it on top detach it first.
    if (control != nullptr && control->GetParent() == nullptr)
    {
        AddControl(control);
    }
}

void HUDLayer::Detach(UIControl* control)
{
    if (control != nullptr && control->GetParent() != nullptr)
    {
        control->RemoveFromParent();
    }
}

void HUDLayer::DidAppear()
{
    pingTimer.Start(kPingInterval, true);
    fpsTimer.Start(kFpsInterval, true);
    if (replayPlayback)
    {
        chartTimer.Start(kChartInterval, true);
    }
}

// --- The battle ---------------------------------------------------------------------------------------------------

void HUDLayer::OnGameLogicChange(GameLogicFacade* facade)
{
    // Widgets that already have this facade are skipped, so a repeated call does not hand it to
    // them twice. A null widget is passed over as well, which lets controls that have not been
    // made stand in the list.
    const auto pass = [facade](GameLogicAware* widget) {
        if (widget != nullptr && widget->GetGameLogic() != facade)
        {
            widget->SetGameLogic(facade);
        }
    };
    if (analogJoypad)
    {
        pass(analogJoypad.Get());
    }
    pass(textChatDialog.Get());
    if (countdown)
    {
        pass(countdown.Get());
    }
    pass(fireIcon.Get());
    if (!training)
    {
        pass(lamp.Get());
    }
    pass(destroyTimer.Get());
    pass(battleStatus.Get());
    pass(battleNotifications.Get());
    pass(rightShootButton.Get());
    pass(leftShootButton.Get());
    pass(shellSelector.Get());
    pass(minimap.Get());
    pass(chatCommands.Get());
    pass(equipmentControl.Get());
    pass(playerTeamPanel->GetLogic());
    pass(enemyTeamPanel->GetLogic());
    pass(bottomHud.Get());
    pass(baseCapturePanel.Get());
    pass(followAimSwitch.Get());
}

void HUDLayer::OnGameLogicComes()
{
    // The flag keeps the two subscriptions from being made twice and tells OnGameLogicLeaves
    // whether there is anything to undo.
    if (ClientChat* chat = gameLogic->GetChat(); chat != nullptr && !chatErrorsSubscribed)
    {
        chat->errorCallbacks.SubscribeChatActionError(ChatAction::USER_CHAT_COMMAND, {this, &HUDLayer::OnChatError});
        chat->errorCallbacks.SubscribeChatActionError(ChatAction::BROADCAST, {this, &HUDLayer::OnChatError});
        chatErrorsSubscribed = true;
    }
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->AddDelegate(this);
    }
    gameLogic->AddPostMortemListener(this);
    gameLogic->AddPostMortemListener(playerTeamPanel->GetLogic());
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &HUDLayer::OnArcadeMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &HUDLayer::OnSniperMode});
    }
    if (BattleEvents* events = gameLogic->battleEvents.Get())
    {
        events->AddEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS, {this, &HUDLayer::OnHidePlayerControls});
        events->AddEvent(BattleEvents::EVENT_BATTLE_FINISHED, {this, &HUDLayer::OnBattleFinishes});
        events->AddEvent(BattleEvents::EVENT_PLAYER_DEATH, {this, &HUDLayer::OnPlayerDeath});
    }
    Player().AddDelegate(this);
    TellAvatarOfOverlay();
}

// Undoes OnGameLogicComes while the facade can still be asked for the arena, the camera and the
// events. Whatever is subscribed there must be unsubscribed here, or it would call this layer on
// behalf of a battle that it has left.
void HUDLayer::OnGameLogicLeaves()
{
    Player().RemoveDelegate(this);
    if (AvatarGameLogic* avatar = gameLogic->GetPlayerAvatar())
    {
        avatar->SetDebugInfoOverlay(nullptr);
    }
    if (ClientChat* chat = gameLogic->GetChat(); chat != nullptr && chatErrorsSubscribed)
    {
        chat->errorCallbacks.UnsubscribeChatActionError(ChatAction::USER_CHAT_COMMAND, {this, &HUDLayer::OnChatError});
        chat->errorCallbacks.UnsubscribeChatActionError(ChatAction::BROADCAST, {this, &HUDLayer::OnChatError});
    }
    chatErrorsSubscribed = false;
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->RemoveDelegate(this);
    }
    gameLogic->RemovePostMortemListener(this);
    gameLogic->RemovePostMortemListener(playerTeamPanel->GetLogic());
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &HUDLayer::OnArcadeMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &HUDLayer::OnSniperMode});
    }
    if (BattleEvents* events = gameLogic->battleEvents.Get())
    {
        events->RemoveEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS, {this, &HUDLayer::OnHidePlayerControls});
        events->RemoveEvent(BattleEvents::EVENT_BATTLE_FINISHED, {this, &HUDLayer::OnBattleFinishes});
        events->RemoveEvent(BattleEvents::EVENT_PLAYER_DEATH, {this, &HUDLayer::OnPlayerDeath});
    }
    textChatDialog->Hide();
}

void HUDLayer::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    // The periods are ordered, so everything up to the pre-battle period locks the zoom. An open
    // wheel locks it too, and ApplyZoomPeriodRule settles the state again when the wheel closes.
    // This is done in a training battle as well; the layout below is not.
    zoomButton->SetDisabled(info->period <= ArenaPeriodInfo::PERIOD_PREBATTLE || chatCommands->IsOpen());
    if (training)
    {
        return;
    }
    if (info->period == ArenaPeriodInfo::PERIOD_BATTLE)
    {
        SetupBattleMinimapAndTeamPanels();
        shellSelector->SetPreBattleLock(false);
        shellSelector->SetExpanded(false, false);
        equipmentControl->SetPressesBlocked(false);
    }
    else if (info->period == ArenaPeriodInfo::PERIOD_WAITING)
    {
        // The waiting layout: full team lists over the top, the buttons out of sight above them.
        SetInputEnabled(true, false);
        // Tells that the battle layout is still to come. The start of the battle, a touch on the
        // HUD or one on a team list may be the first to call SetupBattleMinimapAndTeamPanels,
        // which clears the flag so that the change is made once.
        battleLayoutPending = true;
        if (minimap)
        {
            minimap->SetPosition({GetSize().x / 2.0f, minimap->GetPosition().y});
        }
        // Moved above the top edge instead of being made invisible, so that ToggleTeamPanels can
        // slide the buttons in from there.
        menuButton->SetPosition({menuButton->GetPosition().x, -menuButton->GetSize().y});
        chatButton->SetPosition({chatButton->GetPosition().x, -menuButton->GetSize().y});
        battleStatus->SetPosition({battleStatus->GetPosition().x, -battleStatus->GetSize().y});
        for (UITeamPanel* list : {playerTeamPanel.Get(), enemyTeamPanel.Get()})
        {
            list->SetType(UITeamPanel::PANEL_FULL);
            list->SetInputEnabled(true, false);
        }
        teamPanelType = PANEL_FULL;
        shellSelector->SetPreBattleLock(true);
        equipmentControl->SetPressesBlocked(true);
    }
}

void HUDLayer::SetupBattleMinimapAndTeamPanels()
{
    if (!battleLayoutPending)
    {
        return;
    }
    battleLayoutPending = false;
    battleStatus->StopAnimations(0);
    // Runs before ToggleTeamPanels because both read teamPanelType, which that call flips. After
    // the waiting layout the type is full, so the status bar slides to its pivot's height, that
    // is, with its top edge at the top of the screen.
    AnimateCoordinate(battleStatus.Get(), true,
                      teamPanelType == PANEL_COMPACT ? HiddenY(battleStatus.Get()) : battleStatus->GetPivotPoint().y,
                      0);
    if (teamPanelType == PANEL_FULL)
    {
        ToggleTeamPanels();
    }
    if (minimap)
    {
        // Track 1 moves the minimap sideways while track 0 is left to the vertical moves of
        // ToggleTeamPanels, which stops only its own track. The target adds half the width for the
        // pivot: at a scale of 1 and a width of 200 it is 110 + 100 = 210.
        minimap->StopAnimations(1);
        AnimateCoordinate(
            minimap.Get(), false,
            kMinimapLeft * Option<float>("HUD", "Voduv panel horizontal scale") + minimap->GetSize().x / 2.0f, 1)
            ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &HUDLayer::OnMinimapInitialAnimationEnd});
    }
    SetInputEnabled(false, false);
}

// Switches both lists between compact and full. If the lists are compact now, the buttons and the
// minimap at the top slide out of sight to make room, and otherwise they slide back; the type is
// flipped only after the animations have been chosen by it. The marker mode changes with it.
void HUDLayer::ToggleTeamPanels()
{
    for (UIControl* button : {static_cast<UIControl*>(menuButton.Get()), static_cast<UIControl*>(chatButton.Get())})
    {
        button->StopAnimations(0);
        AnimateCoordinate(button, true,
                          teamPanelType == PANEL_COMPACT
                              ? HiddenY(button)
                              : Options().hud.chatMenuButtonsOffsetY + button->GetPivotPoint().y,
                          0);
    }
    if (minimap)
    {
        minimap->StopAnimations(0);
        AnimateCoordinate(minimap.Get(), true,
                          teamPanelType == PANEL_COMPACT ? HiddenY(minimap.Get()) : minimap->GetPivotPoint().y, 0);
    }
    MarkerOptions* markers = Options().GetMarkerOptions();
    if (teamPanelType == PANEL_COMPACT)
    {
        teamPanelType = PANEL_FULL;
        markers->currentMode = MARKER_MODE_ALTERNATE;
    }
    else
    {
        teamPanelType = PANEL_COMPACT;
        markers->currentMode = MARKER_MODE_STANDARD;
    }
    markers->CommitChanges();
    for (UITeamPanel* list : {playerTeamPanel.Get(), enemyTeamPanel.Get()})
    {
        // The cast relies on the layer's panel types having the same values as those of
        // UITeamPanel.
        list->ChangePanelType(static_cast<UITeamPanel::ePanelType>(teamPanelType));
    }
}

void HUDLayer::OnTeamPanelPressed()
{
    // While the waiting layout stands, the first press makes the battle layout, which folds the
    // lists by itself; later presses toggle them.
    battleLayoutPending ? SetupBattleMinimapAndTeamPanels() : ToggleTeamPanels();
}

void HUDLayer::OnMinimapInitialAnimationEnd()
{
    for (UITeamPanel* list : {playerTeamPanel.Get(), enemyTeamPanel.Get()})
    {
        list->SetInputEnabled(true, false);
    }
}

void HUDLayer::Input(Pelma::UIEvent* event)
{
    // Only while the HUD takes touches itself, in the waiting period: the touch turns the camera and ends the wait.
    if (inputLayer)
    {
        Pelma::UIControlSystem::Instance()->SwitchInputToControl(event->id, inputLayer.Get());
    }
    SetupBattleMinimapAndTeamPanels();
}

// Strips the screen of what the player drives his vehicle with, by detaching and not by
// destroying. The references stay, so code that uses these controls without a test still works,
// and HasJoypad goes on being true; AreControlsHidden is what keeps the option handlers from
// attaching the pad and the shoot buttons again.
void HUDLayer::OnHidePlayerControls(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    Detach(chatCommands.Get());
    // The wheel is taken away just above and may have been open, so the lists it hid are shown
    // here and do not wait for it to close.
    ShowListsUnderWheel();
    Detach(freeCameraZone.Get());
    if (bottomHud)
    {
        bottomHud->HideAllExceptTextNotifications();
    }
    Detach(equipmentControl.Get());
    Detach(fireIcon.Get());
    Detach(followAimSwitch.Get());
    Detach(lamp.Get());
    Detach(destroyTimer.Get());
    Detach(shellSelector.Get());
    Detach(leftShootButton.Get());
    Detach(rightShootButton.Get());
    if (inputController != nullptr)
    {
        inputController->joypadController->ResetState();
        inputController->joypadController->SetJoypad(nullptr);
    }
    Detach(gearPad.Get());
    Detach(variableJoypad.Get());
    Detach(analogJoypad.Get());
    Detach(floatingJoypad.Get());
    Detach(zoomButton.Get());
    Detach(FindByName("HUDEffectLayer"));
}

void HUDLayer::OnPostMortem(bool entered)
{
    if (!entered)
    {
        Detach(exitButton.Get());
        Detach(nextVehicleButton.Get());
        Detach(previousVehicleButton.Get());
        // The hints pulse over buttons that are gone now.
        Detach(FindByName("HUDEffectLayer", false));
        return;
    }
    if (bottomHud && exitButton)
    {
        // The text's lower limit is the exit button's top edge, the position less the pivot. On a
        // height of 768 the button's middle is at 668, and with a pivot at 20 the limit is 648.
        bottomHud->SetTextNotificationsBottom(exitButton->GetPosition().y - exitButton->GetPivotPoint().y);
    }
    AttachIfDetached(exitButton.Get());
    AttachIfDetached(nextVehicleButton.Get());
    AttachIfDetached(previousVehicleButton.Get());
    switch (ChoosePostMortemHint())
    {
    case PostMortemHint::None:
        return;
    case PostMortemHint::Exit:
        CreateEffectLayer()->StartControlAnimation(exitButton.Get());
        return;
    case PostMortemHint::Spectate:
    {
        // This battle may not be left: the player is shown how to follow his allies instead.
        HUDEffectLayer* effects = CreateEffectLayer();
        Detach(exitButton.Get());
        effects->StartControlAnimation(nextVehicleButton.Get());
        effects->StartControlAnimation(previousVehicleButton.Get());
        return;
    }
    }
}

// Gives a fresh effect layer in place of an earlier one, so that old glows do not remain. It goes
// to the back of the children, which draws the glow behind the buttons. The parent keeps the
// reference once this method returns, so the pointer is good only while the layer stays attached
// or is held elsewhere.
HUDEffectLayer* HUDLayer::CreateEffectLayer()
{
    Detach(FindByName("HUDEffectLayer", false));
    auto effects = MakeRef<HUDEffectLayer>(Pelma::Rect(Pelma::Vector2(), GetSize()), this);
    effects->SetName("HUDEffectLayer");
    AddControl(effects.Get());
    BringChildBack(effects.Get());
    return effects.Get();
}

// Each step down to the player's record may be missing, and a missing record or avatar counts as
// no reason for a hint. The record is asked before the arena: a player with 0 or 1 battles gets
// the exit hint whatever the kind of battle, and from 2 on only the arena's kind counts.
HUDLayer::PostMortemHint HUDLayer::ChoosePostMortemHint() const
{
    const BattleContext* context = gameLogic != nullptr ? gameLogic->GetBattleContext() : nullptr;
    const SessionContext* session = context != nullptr ? context->GetSession() : nullptr;
    const AccountRepository* repository = session != nullptr ? session->GetAccountRepository() : nullptr;
    const StatsData* stats = repository != nullptr ? repository->GetStatsData() : nullptr;
    if (const DossierDescr* record = stats != nullptr ? stats->GetDossierDescr() : nullptr;
        record != nullptr && record->GetBattlesCount() < kNewPlayerBattles)
    {
        return PostMortemHint::Exit;
    }
    const AvatarGameLogic* avatar = gameLogic != nullptr ? gameLogic->GetPlayerAvatar() : nullptr;
    if (avatar != nullptr && avatar->entity()->arenaSubtype() == kArenaKindNoExit)
    {
        return PostMortemHint::Spectate;
    }
    return PostMortemHint::None;
}

void HUDLayer::OnArcadeMode(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // The zone works in the arcade view alone, and coming back from the sniper view must not show
    // it again once the controls are hidden.
    freeCameraZone->SetVisible(!AreControlsHidden());
}

void HUDLayer::OnSniperMode(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    freeCameraZone->SetVisible(false);
}

void HUDLayer::OnPlayerDeath(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    chatButton->SetVisible(true);
}

void HUDLayer::OnBattleFinishes(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    textChatDialog->Hide();
    chatButton->SetVisible(false);
}

void HUDLayer::OnChatError(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    const auto* response = static_cast<const BaseChatResponse*>(callerData);
    if (response == nullptr || response->actionResponse != ChatAction::RESULT_CHAT_BANNED)
    {
        return;
    }
    // If the response does not carry the ban's details, the dialog opens with an empty reason and
    // an end time of 0.
    const auto* ban = dynamic_cast<const ChatResponse_ChatBanned*>(response);
    auto dialog = Pelma::MakeRef<BanDialog>("BattleErrorDialog.yaml", GetRect());
    dialog->PrepareMessage(ban != nullptr ? ban->banReason : std::string(), ban != nullptr ? ban->banEndTime : 0u);
    dialog->Show(this);
    textChatDialog->Hide();
}

void HUDLayer::OnShoot(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (inputController != nullptr)
    {
        inputController->PlayerShoot();
    }
}

void HUDLayer::OnSmartZoom(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (inputController == nullptr)
    {
        return;
    }
    inputController->SmartZoom();
    // Read after SmartZoom, so the mode is the new one and picks the sound: arcade means that the
    // sniper view was just left. The opposite sound is stopped first so that quick taps do not
    // pile up both. Without a camera the sniper sound is played.
    const GameCamera* camera = gameLogic != nullptr ? gameLogic->GetCamera() : nullptr;
    if (camera != nullptr && camera->GetMode() == GameCamera::MODE_ARCADE)
    {
        UISounds::StopSound(SOUND_SNIPER_ON);
        UISounds::TriggerSound(SOUND_SNIPER_OFF, true);
    }
    else
    {
        UISounds::StopSound(SOUND_SNIPER_OFF);
        UISounds::TriggerSound(SOUND_SNIPER_ON, true);
    }
}

void HUDLayer::OnChatButtonPressed(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    textChatDialog->Show(this);
}

void HUDLayer::OnReplayCamera(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // The viewer takes the camera from the recording, or gives it back.
    if (GameCamera* camera = gameLogic != nullptr ? gameLogic->GetCamera() : nullptr)
    {
        camera->SetReplayCamera(!camera->IsReplayCamera());
    }
}

void HUDLayer::OnSwitchToNextPlayer(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (inputController != nullptr)
    {
        inputController->SwitchToNextPlayerInPostMortem();
    }
}

void HUDLayer::OnSwitchToPreviousPlayer(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (inputController != nullptr)
    {
        inputController->SwitchToPreviousPlayerInPostMortem();
    }
}

// --- The tutorial's switches ---------------------------------------------------------------------------------------

void HUDLayer::EnableSniperButton()
{
    // In a training battle LoadData makes this button without attaching it, so having a parent is
    // what counts as enabled; a second call changes nothing.
    AttachIfDetached(zoomButton.Get());
}

bool HUDLayer::IsSniperButtonEnabled() const
{
    return zoomButton->GetParent() != nullptr;
}

void HUDLayer::EnableShellTypeSelectorForTutorial()
{
    AttachIfDetached(shellSelector.Get());
    shellSelector->SetInputEnabled(false, true);
}

bool HUDLayer::IsShellTypeSelectorEnabled() const
{
    return shellSelector->GetParent() != nullptr;
}

void HUDLayer::EnableJoypad()
{
    // Asking HasJoypad first matters, as InitJoypad does not remove an earlier pad.
    if (!HasJoypad() && !AreControlsHidden())
    {
        InitJoypad(Options().general.showDebugRects);
    }
}

void HUDLayer::EnableShootButtons()
{
    if (rightShootButton->GetVisible())
    {
        return;
    }
    leftShootButton->SetVisible(true);
    rightShootButton->SetVisible(true);
}

void HUDLayer::EnableEquipmentForTutorialAbility(EquipmentSlot::eEquipmentAbilityFlag /*ability*/)
{
    AttachIfDetached(equipmentControl.Get());
}

UIDamagedModules* HUDLayer::GetDamagedModules() const
{
    return bottomHud ? bottomHud->GetDamagedModules() : nullptr;
}

void HUDLayer::HideBottomHud()
{
    Detach(bottomHud.Get());
}

void HUDLayer::HideBattleStatusControl()
{
    Detach(battleStatus.Get());
}

void HUDLayer::HideMenuButton()
{
    menuButton->SetVisible(false);
}

// --- Options --------------------------------------------------------------------------------------------------------

void HUDLayer::ApplyZoomPeriodRule(bool forceDisabled)
{
    // Sets the zoom button from two causes at once, so clearing one does not override the other:
    // lifting the wheel's lock before the battle runs leaves the button disabled. Without an arena
    // only the caller's wish counts.
    const ClientArena* arena = gameLogic != nullptr ? gameLogic->GetClientArena() : nullptr;
    if (arena == nullptr)
    {
        zoomButton->SetDisabled(forceDisabled);
        return;
    }
    zoomButton->SetDisabled(forceDisabled || arena->GetPeriodInfo()->period < ArenaPeriodInfo::PERIOD_BATTLE);
}

void HUDLayer::OnPlayerOptionsChanged()
{
    const PlayerOptions& player = Player();
    const bool controlsShown = !AreControlsHidden() && !training;
    // Compares the wish with whether the minimap has a parent now, so it is touched only on a
    // change and otherwise keeps its place among the children.
    if (minimap && !training && player.showMinimap != (minimap->GetParent() != nullptr))
    {
        player.showMinimap ? AttachIfDetached(minimap.Get()) : Detach(minimap.Get());
    }
    // Taken off in any case and added again if wanted, which also puts it on top of the other
    // children; BringOverlaysToFront at the end lifts the wheel, the frame rate and the chart over
    // it again.
    Detach(leftShootButton.Get());
    if (player.leftShootButton && controlsShown)
    {
        AddControl(leftShootButton.Get());
    }
    Detach(freeCameraZone.Get());
    if (player.lookBack && controlsShown)
    {
        AddControl(freeCameraZone.Get());
    }
    ChangeJoypadType();

    BattleControlsLayout& layout = Layout();
    leftShootButton->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_LEFT_SHOOT));
    rightShootButton->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_RIGHT_SHOOT));
    followAimSwitch->OnOptionsChanged();
    followAimSwitch->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_FOLLOW_AIM_SWITCH));
    zoomButton->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_ZOOM_BUTTON));
    chatCommands->SetPosition(layout.GetControlPosition(BattleControlsLayout::CONTROL_OBSTACLE_CHAT_COMMANDS));
    freeCameraZone->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_FREE_CAMERA));
    shellSelector->OnOptionsChanged();
    shellSelector->SetControlScale(layout.GetControlScale(BattleControlsLayout::CONTROL_AMMO));
    shellSelector->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_AMMO));
    shellSelector->SetDirection(player.leftHanded ? UIShellSelectorControl::DIRECTION_RIGHT
                                                  : UIShellSelectorControl::DIRECTION_LEFT);
    PlaceCornerLabels();
    equipmentControl->OnOptionsChanged();
    equipmentControl->SetControlScale(layout.GetControlScale(BattleControlsLayout::CONTROL_EQUIPMENT));
    equipmentControl->SetRect(layout.GetControlRect(BattleControlsLayout::CONTROL_EQUIPMENT));
    equipmentControl->SetDirection(EquipmentDirection(player));

    // The list still describes the old layout. Its controls are enabled before it is rebuilt, or
    // one that has moved out of the wheel's reach would stay disabled with nothing left to enable
    // it. The state is then set again from whether the wheel is open.
    for (UIControl* control : coveredControls)
    {
        control->SetDisabled(false, true);
    }
    ApplyZoomPeriodRule(false);
    RefreshListOfControlsIntersectingChatCommands();
    UpdateControlsIntersectingChatCommands(chatCommands->IsOpen());
    BringOverlaysToFront();
}

void HUDLayer::OnDevOptionsChanged()
{
    GameOptions& options = Options();
    const OptionCatalogue::Hud& hud = options.hud;
    const bool debugRects = options.general.showDebugRects;
    const bool hideHud = options.general.hideHud;

    zoomButton->SetStateColor(STATE_DISABLED, hud.disabledControlColor);
    // Both heights ship as whole numbers.
    const Vector2 centre = GetSize() / 2.0f;
    // The fire icon, the destroy timer and the lamp are made together in LoadData, so one test
    // stands for all three. The lamp shares the icon's place.
    if (fireIcon)
    {
        fireIcon->SetPosition(
            {centre.x, centre.y + static_cast<float>(options.Get<std::int32_t>({"Fire icon Y from center", "HUD"}))});
        fireIcon->OnDevOptionsChanged(options);
        lamp->SetPosition(fireIcon->GetPosition());
        destroyTimer->SetPosition({centre.x, centre.y + static_cast<float>(options.Get<std::int32_t>(
                                                            {"Destroy timer Y from center", "HUD"}))});
    }
    // The column at the top is stacked downwards: the notifications stand below the status bar,
    // and the capture panel below them. With a status bar 40 high, an upper margin of 10,
    // notifications 60 high and a lower margin of 5 they stand at 50 and 115. The panel comes last
    // because the notifications' own options may change their height.
    battleNotifications->SetPosition(
        Pelma::Vector2(battleNotifications->GetPosition().x,
                       battleStatus->GetSize().y + static_cast<float>(hud.chatCommandsMarginUp)));
    battleNotifications->OnDevOptionsChanged(&options);
    baseCapturePanel->SetPosition(Pelma::Vector2(
        baseCapturePanel->GetPosition().x, battleNotifications->GetPosition().y + battleNotifications->GetSize().y +
                                               static_cast<float>(hud.chatCommandsMarginDown)));
    battleStatus->SetDebugDraw(debugRects, true);
    freeCameraZone->SetDebugDraw(debugRects);
    chatCommands->OnDevOptionsChanged(&options, debugRects);
    if (bottomHud)
    {
        bottomHud->OnDevOptionsChanged();
    }
    rightShootButton->OnDevOptionsChanged(&options, debugRects);
    leftShootButton->OnDevOptionsChanged(&options, debugRects);
    if (minimap)
    {
        minimap->OnDevOptionsChanged(&options);
        minimap->SetDebugDraw(debugRects);
        minimap->SetRespawnIsAlwaysAtBottom(options.Get<bool>({"Minimap respawn always at bottom", "General"}));
    }

    fpsLabel->SetVisible(!hideHud);
    pingLabel->SetVisible(!hideHud);
    squareLabel->SetVisible(!hideHud && options.Get<bool>({"Show player current square", "HUD"}));
    if (bottomHud)
    {
        bottomHud->SetDebugDraw(debugRects);
    }

    // Attached by its option and only while the controls are shown. In a training battle it can be
    // attached too, but it stays invisible until EnableShootButtons.
    Detach(rightShootButton.Get());
    if (options.ammo.shootButtonRight && !AreControlsHidden())
    {
        AddControl(rightShootButton.Get());
    }

    zoomButton->SetDeltaForTap(
        static_cast<float>(Option<std::int32_t>(TRANSPARENT_CONTROLS_GROUP, TRANSPARENT_SENSITIVITY_RADIUS)));
    zoomButton->SetTransparent(Option<bool>(TRANSPARENT_CONTROLS_GROUP, TRANSPARENCY_SMART_ZOOM_BUTTON));
    zoomButton->SetSelected(hideHud);
    zoomButton->SetVisible(true);
    zoomButton->SetDebugDraw(debugRects);

    equipmentControl->OnOptionsChanged();
    shellSelector->OnOptionsChanged();
    followAimSwitch->OnOptionsChanged();
    ChangeJoypadType();
    playerTeamPanel->SetDebugDraw(debugRects, true);
    enemyTeamPanel->SetDebugDraw(debugRects, true);
    RefreshListOfControlsIntersectingChatCommands();
    BringOverlaysToFront();
}

// The last one lifted lies on top, so the chart covers the frame rate, which covers the wheel.
// Each is first tested for being a child of this layer, because a detached control has no place in
// its order.
void HUDLayer::BringOverlaysToFront()
{
    if (chatCommands->GetParent() == this)
    {
        BringChildFront(chatCommands.Get());
    }
    if (fpsLabel->GetParent() == this)
    {
        BringChildFront(fpsLabel.Get());
    }
    if (chart && chart->GetParent() == this)
    {
        BringChildFront(chart.Get());
    }
}

// Finds the controls that the open wheel would cover, by the distance between the lower corners on
// the wheel's side. It must run again after a control, the wheel or the driving hand changes
// place. It only lists the controls; disabling them is left to the methods that read the list.
void HUDLayer::RefreshListOfControlsIntersectingChatCommands()
{
    coveredControls.clear();
    const bool left = Player().leftHanded;
    // The corner of a control that faces the wheel's own corner.
    const auto corner = [left](const UIControl* control) {
        const Pelma::Rect rect = control->GetGeometricData().GetUnrotatedRect();
        return Vector2(left ? rect.x : rect.x + rect.dx, rect.y + rect.dy);
    };
    const float radius =
        UIChatCommands::OUTER_SECTOR_RADIUS + static_cast<float>(Options().chatCommands.additionToDisableRadius);
    const Vector2 wheel = corner(chatCommands.Get());
    for (UIControl* neighbour : wheelNeighbours)
    {
        // Squares are compared to spare a root. With a radius of 220 a corner 150 to the side and
        // 100 above gives 22500 + 10000 = 32500, less than 48400, so the control counts as
        // covered; one at exactly the radius does not.
        if ((corner(neighbour) - wheel).SquareLength() < radius * radius)
        {
            coveredControls.push_back(neighbour);
        }
    }
}

void HUDLayer::UpdateControlsIntersectingChatCommands(bool disabled)
{
    for (UIControl* control : coveredControls)
    {
        control->SetDisabled(disabled, true);
    }
    // Comes last because the zoom button may be in the list: enabling the list alone would give it
    // back before the battle has begun.
    ApplyZoomPeriodRule(disabled);
}

void HUDLayer::OnChatCommandsExpanded(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    for (UIControl* control : coveredControls)
    {
        control->SetDisabled(true, true);
    }
    zoomButton->SetDisabled(true);
    HideListsUnderWheel();
}

void HUDLayer::HideListsUnderWheel()
{
    // The sectors fan out over a quarter disc above the wheel's corner, towards the screen's middle.
    const bool left = Player().leftHanded;
    const Pelma::Rect wheel = chatCommands->GetGeometricData().GetUnrotatedRect();
    const Vector2 corner(left ? wheel.x : wheel.x + wheel.dx, wheel.y + wheel.dy);
    const float radius = UIChatCommands::OUTER_SECTOR_RADIUS;
    for (UITeamPanel* list : {playerTeamPanel.Get(), enemyTeamPanel.Get()})
    {
        // Lists hidden for another reason are left out, so ShowListsUnderWheel does not show them
        // later. It also keeps a list from being noted twice if the wheel expands again.
        if (list->GetParent() != this || !list->GetVisible())
        {
            continue;
        }
        const Pelma::Rect rect = list->GetGeometricData().GetUnrotatedRect();
        // The point of the list's rectangle nearest to the wheel's corner. With the corner at
        // (1000, 700) and a list from (900, 100) to (1000, 600) it is (1000, 600), 100 away, so
        // the list is hidden if the sectors reach farther than 100.
        const float nearestX = std::clamp(corner.x, rect.x, rect.x + rect.dx);
        const float nearestY = std::clamp(corner.y, rect.y, rect.y + rect.dy);
        // The distance alone would count the whole disc, but the sectors fill one quarter: the
        // list must reach above the corner and to the side of it that faces the screen's middle.
        const bool onWheelSide = rect.y < corner.y && (left ? rect.x + rect.dx > corner.x : rect.x < corner.x);
        if (onWheelSide && (Vector2(nearestX, nearestY) - corner).SquareLength() < radius * radius)
        {
            list->SetVisible(false);
            listsUnderWheel.push_back(list);
        }
    }
}

void HUDLayer::ShowListsUnderWheel()
{
    for (UITeamPanel* list : listsUnderWheel)
    {
        list->SetVisible(true);
    }
    listsUnderWheel.clear();
}

void HUDLayer::OnChatCommandsCollapsed(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // The wheel's own closing input may still be running; the next frame enables what it covered.
    wheelCollapsed = true;
}

// Makes the overlay when it is wanted and drops it when it is hidden; a call that changes nothing
// only tells the avatar again. The avatar is told last, so that it gets the new overlay or null
// and does not keep a pointer to the dropped one.
void HUDLayer::ShowOrHideGunInfoControls(bool show)
{
    if (show && !gunInfoOverlay)
    {
        gunInfoOverlay = Pelma::MakeRef<UIDebugInfoOverlay>(GetRect());
        AddControl(gunInfoOverlay.Get());
        gunInfoOverlay->ApplyAlignSettingsForChildren();
        gunInfoOverlay->SetVisible(true);
    }
    else if (!show && gunInfoOverlay)
    {
        gunInfoOverlay->RemoveFromParent();
        gunInfoOverlay.Reset();
    }
    TellAvatarOfOverlay();
}

void HUDLayer::TellAvatarOfOverlay()
{
    if (AvatarGameLogic* avatar = gameLogic != nullptr ? gameLogic->GetPlayerAvatar() : nullptr)
    {
        avatar->SetDebugInfoOverlay(gunInfoOverlay.Get());
    }
}

// --- What the world's markers make room for
// ------------------------------------------------------------------------------------------------

namespace
{
/// The control's rectangle on the screen together with those of its shown descendants, such as the minimap's letters.
Pelma::Rect ShownExtent(const UIControl* control)
{
    Pelma::Rect extent = control->GetGeometricData().GetUnrotatedRect();
    for (const Pelma::RefPtr<UIControl>& child : control->GetChildren())
    {
        // A hidden child is left out with all that lies below it, whatever their own state.
        if (child->GetVisible())
        {
            const Pelma::Rect inner = ShownExtent(child.Get());
            // Empty rectangles are kept out of the union, which would otherwise stretch to where
            // they lie: a container of size zero at the corner with a child at (500, 300) gives
            // the child's rectangle, not one from the corner to the child.
            if (inner.dx > 0.0f && inner.dy > 0.0f)
            {
                extent = extent.dx > 0.0f && extent.dy > 0.0f ? extent.Combine(inner) : inner;
            }
        }
    }
    return extent;
}
} // namespace

// Appends to the list without clearing it, which is left to the caller. The panels and the buttons
// at the top give their full extent, the controls under the thumbs their own rectangle, and the
// feed and the capture panel are taken apart child by child.
void HUDLayer::CollectMarkerObstacles(std::vector<Pelma::Rect>& rects) const
{
    const Pelma::Rect screen(Vector2(), GetSize());
    const auto add = [&rects, &screen](const Pelma::Rect& rect) {
        // Cut to the screen, so what has slid out above the top drops out: a control from -30 to
        // 10 counts for its lowest 10, and one from -40 to 0 for nothing.
        const Pelma::Rect shown = rect.Intersection(screen);
        if (shown.dx > 0.0f && shown.dy > 0.0f)
        {
            rects.push_back(shown);
        }
    };
    const auto shown = [this](const UIControl* control) {
        return control != nullptr && control->GetParent() == this && control->GetVisible();
    };
    for (const UIControl* control :
         {static_cast<const UIControl*>(playerTeamPanel.Get()), static_cast<const UIControl*>(enemyTeamPanel.Get()),
          static_cast<const UIControl*>(minimap.Get()), static_cast<const UIControl*>(equipmentControl.Get()),
          static_cast<const UIControl*>(shellSelector.Get()), static_cast<const UIControl*>(chatCommands.Get()),
          static_cast<const UIControl*>(menuButton.Get()), static_cast<const UIControl*>(chatButton.Get()),
          static_cast<const UIControl*>(battleStatus.Get())})
    {
        if (shown(control))
        {
            add(ShownExtent(control));
        }
    }
    // The controls under the thumbs: a marker on them would hide what is pressed, or be hidden by the thumb. The
    // floating stick counts where it stands, not the whole area that it may be touched in.
    const auto shownInLayer = [this](const UIControl* control) {
        // Climbs the parents, because the stick may lie inside the floating pad. One hidden
        // ancestor hides it, and a chain that ends without meeting this layer means that the
        // control is detached.
        for (; control != nullptr && control != this; control = control->GetParent())
        {
            if (!control->GetVisible())
            {
                return false;
            }
        }
        return control == this;
    };
    for (const UIControl* control :
         {static_cast<const UIControl*>(leftShootButton.Get()), static_cast<const UIControl*>(rightShootButton.Get()),
          static_cast<const UIControl*>(zoomButton.Get()), static_cast<const UIControl*>(variableJoypad.Get()),
          static_cast<const UIControl*>(analogJoypad.Get()), static_cast<const UIControl*>(gearPad.Get())})
    {
        if (shownInLayer(control))
        {
            add(control->GetGeometricData().GetUnrotatedRect());
        }
    }
    // The feed's lines and the capture's bars one by one: their boxes are larger than what they show.
    if (shown(battleNotifications.Get()))
    {
        for (const Pelma::RefPtr<UIControl>& line : battleNotifications->GetChildren())
        {
            const auto& parts = line->GetChildren();
            // A line counts only if one of its parts is a visible text that is not empty, so an
            // unused line gives no obstacle.
            const bool says = std::ranges::any_of(parts, [](const Pelma::RefPtr<UIControl>& part) {
                const auto* text = dynamic_cast<const Pelma::UIStaticText*>(part.Get());
                return text != nullptr && part->GetVisible() && !text->GetText().empty();
            });
            if (line->GetVisible() && says)
            {
                add(ShownExtent(line.Get()));
            }
        }
    }
    if (shown(baseCapturePanel.Get()))
    {
        for (const Pelma::RefPtr<UIControl>& bar : baseCapturePanel->GetChildren())
        {
            if (bar->GetVisible())
            {
                add(ShownExtent(bar.Get()));
            }
        }
    }
}

// --- Frames and timers
// ------------------------------------------------------------------------------------------------

void HUDLayer::Update(float /*timeElapsed*/)
{
    // Frames are counted twice because two timers read them at their own intervals, and each
    // resets its own counter.
    ++fpsFrames;
    ++chartFrames;
    if (wheelCollapsed)
    {
        wheelCollapsed = false;
        for (UIControl* control : coveredControls)
        {
            control->SetDisabled(false, true);
        }
        ApplyZoomPeriodRule(false);
        ShowListsUnderWheel();
    }
    if (reloadRing && gameLogic != nullptr)
    {
        if (const VehicleGun* gun = gameLogic->GetVehicleGun())
        {
            const float progress = gun->GetCooldownProgress();
            if (progress >= 0.0f)
            {
                reloadRing->SetProgress(progress);
            }
        }
    }
    if (replayPlayback)
    {
        if (const Pelma::FrameOcclusionQueryManager* queries = Pelma::FrameOcclusionQueryManager::Instance())
        {
            fragmentCount = static_cast<float>(queries->GetFrameStats(Pelma::NMaterial::kTranslucentLayer));
        }
    }
}

void HUDLayer::OnTimer(Timer* timer)
{
    if (timer == &pingTimer)
    {
        // A local server answers faster than the allowance; a negative ping means nothing to the player.
        const float latency = std::max(0.0f, NQWrapper::GetServerConnectionLatency() - kServerLatencyAllowance);
        // The text is rebuilt only for a new figure. The test for an empty label makes the first
        // tick write something even if the figure equals the starting one.
        if (latency != lastShownLatency || pingLabel->GetText().empty())
        {
            lastShownLatency = latency;
            char text[32];
            // The latency is in seconds: 0.1305 measured, less 0.05, is 0.0805, and the cast cuts
            // 80.5 down to 80 milliseconds.
            std::snprintf(text, sizeof(text), "Ping: %d", static_cast<int>(latency * 1000.0f));
            pingLabel->SetText(Widen(text));
        }
    }
    else if (timer == &fpsTimer)
    {
        // Frames since the last tick over the tick's length, so the rate stays right if the
        // interval is changed: 30 frames in half a second would be 60.
        const float rate = static_cast<float>(fpsFrames) / kFpsInterval;
        fpsFrames = 0;
        if (rate != lastShownFps || fpsLabel->GetText().empty())
        {
            lastShownFps = rate;
            char text[32];
            std::snprintf(text, sizeof(text), "FPS: %.0f", rate);
            fpsLabel->SetText(Widen(text));
        }
    }
    else if (timer == &chartTimer)
    {
        RecordChartSecond();
    }
}
