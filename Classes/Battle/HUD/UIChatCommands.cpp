/*
 * Runs a quick-chat wheel for the battle screen: pressing it unfolds an inner and an outer sector
 * of command buttons around one of its corners, and lifting a finger on a button sends that
 * command to the team's channel. A button under a finger gets the input first, so a press can
 * slide from one command to another. Opening and closing are chains of scale and fade animations
 * whose end events start the next step. A ring of send times limits how often commands go out and
 * blocks the wheel when the quota is exceeded. The tuning values are shared by the wheels.
 */
#include "Classes/Battle/HUD/UIChatCommands.h"

#include "Classes/Battle/Camera/FollowAimController.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/UICommon/ControlEvents.h"
#include "Classes/UICommon/Indicators/UICircleProgress.h"
#include "Classes/UICommon/Indicators/UISkipableControl.h"
#include "Classes/Utils/Gameplay/RealTimeAnimation.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/UI/PropertyAnimation.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::Vector2;

namespace
{
// Built during static initialisation for its side effect; nothing below reads the variable, hence
// the attribute.
[[maybe_unused]] const auto chatCommandsRegistration = Pelma::ObjectRegistrator::For<UIChatCommands>("UIChatCommands");

constexpr char CHAT_COMMANDS_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ChatCommands";
constexpr char OUTER_BACKGROUND_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ChatCommandsOuterSectorBg";
constexpr char INNER_BACKGROUND_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ChatCommandsInnerSectorBg";
constexpr char OUTER_ICONS_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ChatCommandsOuterSectorIcons";
constexpr char INNER_ICONS_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ChatCommandsInnerSectorIcons";

/// The frames of the wheel's own sprite.
enum eWheelFrame
{
    FRAME_BUTTON = 0,
    // The pie has a separate frame for each hand, chosen in SetIsLeftHanded. The wheel's other
    // frames have one drawing and are flipped horizontally for the left hand.
    FRAME_PIE_RIGHT = 1,
    FRAME_PIE_LEFT = 2,
    FRAME_FIXED = 3,
    FRAME_OPEN = 4,
    FRAME_CLOSED = 5,
};

// The options of the "Chat commands" group.
constexpr char CHAT_COMMANDS_BACKGROUND_ALPHA[] = "Background alpha";
constexpr char CHAT_COMMANDS_BACKGROUND_DISABLED_ALPHA[] = "Background disabled alpha";
constexpr char CHAT_COMMANDS_EXPAND_ANIMATION_TIME[] = "Expand animation time";
constexpr char CHAT_COMMANDS_HIDE_ANIMATION_TIME[] = "Hide animation time";
constexpr char CHAT_COMMANDS_SCALE_INNER[] = "Scale of inner sector";
constexpr char CHAT_COMMANDS_HIDE_INNER_SECTOR_MIN_SCALE[] = "Min scale inner sector";
constexpr char CHAT_COMMANDS_SCALE_OUTER[] = "Scale of outer sector";
constexpr char CHAT_COMMANDS_HIDE_OUTER_SECTOR_MIN_SCALE[] = "Min scale outer sector";
constexpr char CHAT_COMMANDS_EXPAND_SEQUENTIALLY[] = "Sequential expansion";
constexpr char CHAT_COMMANDS_CLOSE_AFTER_COMMAND[] = "Close after command";
constexpr char CHAT_COMMANDS_SHOW_COOLDOWN[] = "Show cooldown";
// The option's name is stored misspelt in players' files.
constexpr char CHAT_COMMANDS_CHOOSEN_COMMAND_ANIM_TIME[] = "Choosen command anim time";
constexpr char CHAT_COMMANDS_CHOOSEN_COMMAND_SCALE[] = "Choosen command scale";
constexpr char CHAT_COMMANDS_DURATION_BACK_TO_BASE[] = "Duration back to base";
constexpr char CHAT_COMMANDS_DURATION_ATTACK[] = "Duration attack";
constexpr char CHAT_COMMANDS_DURATION_HELP_ME[] = "Duration help me";
constexpr char CHAT_COMMANDS_DURATION_RELOAD[] = "Duration reload";
constexpr char CHAT_COMMANDS_DURATION_POSITIVE[] = "Duration positive";
constexpr char CHAT_COMMANDS_DURATION_NEGATIVE[] = "Duration negative";
constexpr char CHAT_COMMANDS_QUOTA_TIME[] = "Quota time";
constexpr char CHAT_COMMANDS_QUOTA_NUMBER[] = "Quota number";
constexpr char CHAT_COMMANDS_QUOTA_COOLDOWN[] = "Quota excess cooldown";
constexpr char CHAT_COMMANDS_HIDE_ON_TAP_ANYWHERE[] = "Hide on tap anywhere";

/// What every wheel shares; these hold until the options are first applied.
struct Settings
{
    float backgroundAlpha = 0.5f;
    float backgroundDisabledAlpha = 0.3f;
    float expandTime = 0.0f;
    float hideTime = 0.0f;
    float innerScale = 1.0f;
    // The scale of a closed sector. Expand and Collapse compare a sector's current scale with its
    // target to decide whether it has to move, so this should differ from the open scale for the
    // sector to animate.
    float innerMinScale = 0.7f;
    float outerScale = 1.0f;
    float outerMinScale = 0.7f;
    bool sequentialExpansion = false;
    bool closeAfterCommand = false;
    bool showCooldown = false;
    float chosenAnimTime = 0.0f;
    float chosenScale = 1.05f;
    float durationBackToBase = 0.0f;
    float durationAttack = 0.0f;
    float durationHelpMe = 0.0f;
    float durationReload = 0.0f;
    float durationPositive = 0.0f;
    float durationNegative = 0.0f;
    // Seconds; IsQuotaExceeded multiplies it by 1000. With a quota time of 10 and a quota number
    // of 3, a fourth send less than 10 s after the first is refused. With the initial 0 no send is
    // ever refused, because no gap is shorter than zero.
    std::int32_t quotaTime = 0;
    std::int32_t quotaNumber = 0;
    // Seconds for which the wheel stays blocked after the quota is exceeded; it is the length of
    // the cooldown animation.
    std::int32_t quotaCooldown = 0;
    bool hideOnTapAnywhere = false;
};
// One object for the whole program: OnDevOptionsChanged on any wheel changes the values that all
// wheels use, while the send history stays with each wheel.
Settings settings;

// White like the visible colour and differing only in alpha, so a fade between the two changes the
// opacity and never the tint.
const Color HIDDEN(1.0f, 1.0f, 1.0f, 0.0f);
const Color COLOR_VISIBLE(1.0f, 1.0f, 1.0f, 1.0f);
const Color PIE_ELAPSED(0.698f, 0.012f, 0.0f, 1.0f);
const Color PIE_REMAINING(0.0f, 0.0f, 0.0f, 1.0f);
constexpr unsigned PIE_SEGMENTS = 8;

// The animation tracks of a command button and of the sectors.
constexpr int TRACK_SECTOR = 0;
constexpr int TRACK_FADE = 1;
// The scale of a pressed button. It is apart from the fades so that letting go can stop the
// scaling without freezing a fade that is still running.
constexpr int TRACK_CHOSEN = 2;
// A bare wait that marks how long a sent command stays unavailable. StopSectorAnimations leaves
// this track alone, because EnableCommand depends on its end.
constexpr int TRACK_COOLDOWN = 3;
// A cooling button fades its normal and its selected look at the same time on the same owner, so
// the two need different tracks.
constexpr int TRACK_SELECTED_FADE = 4;
// Has the same number as TRACK_FADE without a clash: this one runs on the wheel itself, the fades
// on the command buttons and their icons.
constexpr int TRACK_WHEEL_COOLDOWN = 1;

// Each number is the first of two consecutive icon frames: the ready look and, right after it, the
// cooling look. ATTACK, for example, uses 6 and 7. The order here is the order of the buttons
// around the corner.
const std::vector<UIChatCommands::CommandWithSpriteFrame> OUTER_COMMANDS = {
    {ChatCommand::FOLLOWME, 2}, {ChatCommand::HELPME, 10}, {ChatCommand::ATTACK, 6}, {ChatCommand::RELOADINGGUN, 8}};
// These frames index the inner icons sprite, so 2 and 0 here are unrelated to the frames 2 and 0
// of the outer sector.
const std::vector<UIChatCommands::CommandWithSpriteFrame> INNER_COMMANDS = {{ChatCommand::POSITIVE, 2},
                                                                            {ChatCommand::NEGATIVE, 0}};
// The alternative icons of the two buttons whose command changes.
constexpr int kBackToBaseFrame = 0;
// Must equal the FOLLOWME frame in OUTER_COMMANDS, as kAttackFrame must equal the ATTACK one;
// otherwise the icon would change the first time SetIconFrames is applied.
constexpr int kFollowMeFrame = 2;
constexpr int kAttackEnemyFrame = 4;
constexpr int kAttackFrame = 6;
// Negative, because target ids are tested with >= 0 and 0 therefore counts as a real target.
constexpr int kNoTarget = -1;

// Seconds a button cools down after sending. The argument is the command bound when the button was
// created, so a button showing BACKTOBASE still asks for FOLLOWME and one aimed at an enemy asks
// for ATTACK. Each pair must share a case to get the same duration. An unlisted command gives no
// cooldown time.
float DurationOf(int command)
{
    switch (command)
    {
    case ChatCommand::FOLLOWME:
    case ChatCommand::BACKTOBASE:
        return settings.durationBackToBase;
    case ChatCommand::ATTACK:
    case ChatCommand::ATTACKENEMY:
        return settings.durationAttack;
    case ChatCommand::HELPME:
        return settings.durationHelpMe;
    case ChatCommand::RELOADINGGUN:
        return settings.durationReload;
    case ChatCommand::POSITIVE:
        return settings.durationPositive;
    case ChatCommand::NEGATIVE:
        return settings.durationNegative;
    default:
        return 0.0f;
    }
}

// A mask for the setters that accept several states at once. GetStateTextControl is called with
// one state at a time, which is why other code loops over the same three.
constexpr int kIconStates = UIControl::STATE_NORMAL | UIControl::STATE_PRESSED_INSIDE | UIControl::STATE_SELECTED;

/// A command's icon: frame `frame` normally and pressed, the next frame while it cools down.
void SetIconFrames(Pelma::UIButton* button, int frame)
{
    for (const int state : {UIControl::STATE_NORMAL, UIControl::STATE_PRESSED_INSIDE})
    {
        button->GetStateTextControl(state)->GetBackground()->SetFrame(frame);
    }
    button->GetStateTextControl(UIControl::STATE_SELECTED)->GetBackground()->SetFrame(frame + 1);
}

Pelma::Animation* AnimateColor(Pelma::AnimatedObject& owner, UIControlBackground* layer, const Color& to, float seconds,
                               int track)
{
    // The getter and setter run for as long as the animation does, so they hold a reference that
    // keeps the layer alive until then. The owner only supplies the track.
    const RefPtr<UIControlBackground> held(layer);
    return Pelma::AnimateProperty<Color>(
        owner, [held] { return held->GetColor(); }, [held](const Color& value) { held->SetColor(value); }, to, seconds,
        Pelma::Interpolation::Linear, track);
}

/// Drives the cooldown pie on the real clock.
class CooldownAnimation final : public RealTimeAnimation
{
public:
    // The owner is the object the animation runs on, here the wheel. The pie is kept by reference,
    // so it stays valid until the animation is destroyed.
    CooldownAnimation(Pelma::AnimatedObject* owner, UICircleProgress* pie, float seconds)
        : RealTimeAnimation(owner, seconds)
        , pie(pie)
    {
    }

    void Update(float timeElapsed) override
    {
        // The base class must advance first: the pie is drawn from normalizedTime, which would
        // otherwise lag one update behind.
        RealTimeAnimation::Update(timeElapsed);
        pie->SetProgress(normalizedTime);
    }

private:
    RefPtr<UICircleProgress> pie;
};

std::uint64_t NowMS()
{
    // 0 marks an empty slot of the history.
    return std::max<std::uint64_t>(Pelma::SystemTimer::AbsoluteMS(), 1);
}
} // namespace

using Pelma::Animation;

// --- A command button ------------------------------------------------------------------------------------------------

UIChatCommandButton::UIChatCommandButton()
{
    // The input lock is taken only by a button with exclusive input, so without it a finger held
    // on a command does not shut out the other controls.
    SetExclusiveInput(false);
}

// Tests the point against two shapes, the button as currently scaled and the button at its own
// scale of 1, and accepts either. The press animation changes the scale under the finger, and with
// one shape a touch near the edge could drop out while the button resizes. The enlarged form, used
// for a finger already holding the button, adds a margin so that small slips do not end the press.
bool UIChatCommandButton::IsPointInside(const Vector2& point, bool enlarged) const
{
    const float margin = enlarged ? kTouchMargin : 0.0f;
    const Vector2 tested = point;
    const auto inside = [&](const Pelma::UIGeometricData& geometry) {
        const Vector2 local = geometry.ToLocal(tested);
        const Vector2 scale(std::abs(geometry.scale.x), std::abs(geometry.scale.y));
        // The margin is given in screen units while the test is in local ones, so it is divided by
        // the scale: a margin of 10 at scale 0.5 becomes 20 local units. A zero scale gets no
        // margin, which avoids the division by zero.
        const Vector2 pad(scale.x > 0.0f ? margin / scale.x : 0.0f, scale.y > 0.0f ? margin / scale.y : 0.0f);
        return local.x >= -pad.x && local.y >= -pad.y && local.x < geometry.size.x + pad.x &&
               local.y < geometry.size.y + pad.y;
    };
    Pelma::UIGeometricData now = GetGeometricData();
    Pelma::UIGeometricData unscaled = GetLocalGeometricData();
    // Only the button's own scale is reset; the parent's geometry, with the sector's opening
    // scale, is still applied below.
    unscaled.scale = {1.0f, 1.0f};
    if (const UIControl* parent = GetParent())
    {
        unscaled.AddGeometricData(parent->GetGeometricData());
    }
    return inside(now) || inside(unscaled);
}

// Tracks one finger by its id and takes the place of the usual button handling so that fingers can
// slide between commands. A press starts on a touch or on a drag that enters the button, and ends
// when the finger lifts or leaves the enlarged area. Returning false lets the caller offer the
// event elsewhere.
bool UIChatCommandButton::SystemProcessInput(Pelma::UIEvent* event)
{
    const UIControl* exclusiveLocker = Pelma::UIControlSystem::Instance()->GetExclusiveInputLocker();
    if (!GetVisible() || !GetInputEnabled() || GetDisabled() || (exclusiveLocker && exclusiveLocker != this))
    {
        return false;
    }
    // The locker alone is not enough: an extra finger is also locked to this button, but its id
    // differs from the one that made the press.
    const bool own = event->locker == this && event->id == currentInputId;
    switch (event->phase)
    {
    case Pelma::UIEvent::PHASE_BEGAN:
    // A drag is handled like a first touch, so a finger that comes from a neighbouring command
    // presses this one without being lifted.
    case Pelma::UIEvent::PHASE_DRAG:
        if (own)
        {
            if (IsPointInside(event->point, true))
            {
                Input(event);
                return true;
            }
            // The finger left: the press ends as if released outside, and the finger may press another command.
            ReleaseTouch(event, false);
            event->locker = nullptr;
            return false;
        }
        // A finger that another control has claimed is left alone. A new press needs the exact
        // bounds, without the margin, so the enlarged areas of neighbouring buttons do not compete
        // for it.
        if (event->locker != nullptr || !IsPointInside(event->point, false))
        {
            return false;
        }
        // An extra finger on a button that is already pressed is claimed through the locker but
        // not counted, and it raises no events.
        if (currentInputId != 0 && !GetMultiInput())
        {
            event->locker = this;
            return true;
        }
        SetState((GetState() & ~STATE_NORMAL) | STATE_PRESSED_INSIDE);
        ++touchesInside;
        ++totalTouches;
        event->controlState = Pelma::UIEvent::CONTROL_STATE_INSIDE;
        // Reaches OnCommandChosen, which makes this the wheel's held button; from then on
        // SystemInput offers events here first.
        PerformEventWithData(EVENT_TOUCH_DOWN, event);
        currentInputId = event->id;
        event->locker = this;
        if (GetExclusiveInput())
        {
            Pelma::UIControlSystem::Instance()->SetExclusiveInputLocker(this);
        }
        Input(event);
        return true;

    case Pelma::UIEvent::PHASE_ENDED:
        if (!own)
        {
            return false;
        }
        ReleaseTouch(event, IsPointInside(event->point, true));
        event->locker = nullptr;
        return true;

    case Pelma::UIEvent::PHASE_CANCELLED:
        if (own)
        {
            Input(event);
        }
        return false;

    default:
        return false;
    }
}

// Ends a press for both a lift and a slide outside. The state and counters are reset before the
// release event goes out, because its handlers may select the button for a cooldown or close the
// whole wheel, and they must find it already unpressed.
void UIChatCommandButton::ReleaseTouch(Pelma::UIEvent* event, bool inside)
{
    // The handlers run from here can take the sectors apart, so a reference keeps the button alive
    // until the function returns.
    const RefPtr<UIChatCommandButton> self(this);
    Input(event);
    totalTouches = std::max(0, totalTouches - 1);
    touchesInside = 0;
    currentInputId = 0;
    // With several counted touches, only the last one to end restores the normal state and raises
    // the release event.
    if (totalTouches > 0)
    {
        return;
    }
    SetState((GetState() & ~(STATE_PRESSED_INSIDE | STATE_PRESSED_OUTSIDE)) | STATE_NORMAL);
    event->controlState = Pelma::UIEvent::CONTROL_STATE_RELEASED;
    if (inside && GetFocusEnabled())
    {
        Pelma::UIControlSystem::Instance()->SetFocusedControl(this, false);
    }
    // A lift inside sends the command through OnCommandPressed. Sliding off raises the outside
    // event, which only shrinks the button back.
    PerformEventWithData(inside ? EVENT_TOUCH_UP_INSIDE : EVENT_TOUCH_UP_OUTSIDE, event);
    if (Pelma::UIControlSystem::Instance()->GetExclusiveInputLocker() == this)
    {
        Pelma::UIControlSystem::Instance()->SetExclusiveInputLocker(nullptr);
    }
}

// --- The wheel -------------------------------------------------------------------------------------------------------

UIChatCommands::UIChatCommands()
    : innerSector(Pelma::MakeRef<UIControl>())
    , outerSector(Pelma::MakeRef<UIControl>())
    , fixedLayer(Pelma::MakeRef<UIControlBackground>())
    , openStateLayer(Pelma::MakeRef<UIControlBackground>())
    , catcher(Pelma::MakeRef<UISkipableControl>(Pelma::UIControlSystem::GetVirtualScreenRect()))
{
    SetName("UIChatCommands");
    // As for the command buttons, a finger on the wheel does not lock out the other controls, so
    // the player can keep using them.
    SetExclusiveInput(false);

    const RefPtr<Pelma::Sprite> sprite = Pelma::Sprite::Create(Pelma::FilePath(CHAT_COMMANDS_SPRITE));
    const Vector2 size = sprite ? sprite->GetSize() : Vector2();
    fixedLayer->SetSprite(sprite.Get(), FRAME_FIXED);
    openStateLayer->SetSprite(sprite.Get(), FRAME_CLOSED);
    // The pie has the size of the wheel's sprite. Its angles and centre are provisional, as
    // SetIsLeftHanded sets them for the chosen hand at the end of construction.
    cooldownPie = Pelma::MakeRef<UICircleProgress>(PIE_SEGMENTS, size, size.y, 0.0f, -Pelma::kTwoPi);
    cooldownPie->restBackground->SetSprite(sprite.Get(), FRAME_PIE_RIGHT);
    cooldownPie->progressBackground->SetSprite(sprite.Get(), FRAME_PIE_RIGHT);
    cooldownPie->restBackground->SetColor(PIE_REMAINING);
    cooldownPie->progressBackground->SetColor(PIE_ELAPSED);
    SetStateSprite(STATE_ALL, sprite.Get(), FRAME_BUTTON);
    SetSize(size);

    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIChatCommands::OnPressed});

    outerSector->SetName("outerSector");
    // The sectors start at their closed scale, so the first Expand sees a difference and animates
    // them.
    outerSector->SetScale({settings.outerMinScale, settings.outerMinScale});
    FillSectorWithCommands(OUTER_COMMANDS, outerSector.Get(), false);
    innerSector->SetName("innerSector");
    innerSector->SetScale({settings.innerMinScale, settings.innerMinScale});
    FillSectorWithCommands(INNER_COMMANDS, innerSector.Get(), true);

    catcher->AddEvent(EVENT_TAP_CAUGHT, {this, &UIChatCommands::OnSkipableBackgroundClick});
    ResetHistory();
    // Must come after both sectors are filled, because it spreads the existing buttons over the
    // quarter circle, and after the size is set, because the corner is derived from it.
    SetIsLeftHanded(false);
    // Enabled once the team's battle channel is there.
    SetDisabled(true);
}

// The catcher is reference counted and its parent may hold it too, so the handler bound to this
// wheel is removed and the catcher is detached before the wheel goes.
UIChatCommands::~UIChatCommands()
{
    catcher->RemoveEvent(EVENT_TAP_CAUGHT, {this, &UIChatCommands::OnSkipableBackgroundClick});
    RemoveCatcher();
}

RefPtr<UIChatCommandButton> UIChatCommands::CreateButton(float radius, ChatCommand::type command,
                                                         const std::string& backgroundPath)
{
    auto button = Pelma::MakeRef<UIChatCommandButton>();
    const Pelma::FilePath path(backgroundPath);
    button->SetStateSprite(STATE_NORMAL, path, 0);
    button->SetStateSprite(STATE_PRESSED_INSIDE, path, 1);
    button->SetStateSprite(STATE_SELECTED, path, 0);
    button->SetSizeFromBg(false);
    // The pivot is put one radius below the middle of the button's top edge. Turning the button
    // about it swings the button along a ring around the sector's origin, so no position has to be
    // computed. It needs the final size and therefore follows SetSizeFromBg.
    button->SetPivotPoint({button->GetSize().x / 2.0f, radius});
    // The command travels as the press's bound data.
    const Pelma::Message pressed(this, &UIChatCommands::OnCommandPressed,
                                 reinterpret_cast<void*>(static_cast<std::intptr_t>(command)));
    // Sends the command; the handler registered next shrinks the button. If sending closes the
    // wheel, Collapse has already cleared heldButton and the release handler then does nothing.
    button->AddEvent(EVENT_TOUCH_UP_INSIDE, pressed);
    button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIChatCommands::OnCommandReleased});
    button->AddEvent(EVENT_TOUCH_UP_OUTSIDE, {this, &UIChatCommands::OnCommandReleased});
    button->AddEvent(EVENT_TOUCH_DOWN, {this, &UIChatCommands::OnCommandChosen});
    button->SetStateText(kIconStates, L"");
    // The background is drawn with a partial alpha, such as 0.5. By ignoring the parent's colour
    // the icons keep their full strength.
    button->SetStateColorInheritType(kIconStates, UIControlBackground::COLOR_IGNORE_PARENT);
    // FadeSector animates from the current colour, so a button that starts transparent appears
    // gradually at the first opening.
    button->GetCurrentBackground()->SetColor(HIDDEN);
    return button;
}

// Creates one button for each entry and remembers the two whose meaning changes in battle. These
// pointers do not own the buttons; the sector does. Expand, SetFollowMeLook and OnCommandPressed
// use them, so the outer list has to contain both commands.
void UIChatCommands::FillSectorWithCommands(const std::vector<CommandWithSpriteFrame>& commands, UIControl* sector,
                                            bool inner)
{
    const std::string background = inner ? INNER_BACKGROUND_SPRITE : OUTER_BACKGROUND_SPRITE;
    const Pelma::FilePath icons(inner ? INNER_ICONS_SPRITE : OUTER_ICONS_SPRITE);
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        const auto [command, frame] = commands[i];
        RefPtr<UIChatCommandButton> button =
            CreateButton(inner ? INNER_SECTOR_RADIUS : OUTER_SECTOR_RADIUS, command, background);
        if (command == ChatCommand::FOLLOWME || command == ChatCommand::BACKTOBASE)
        {
            followMeButton = button.Get();
            // The tag of this button is the command it will send; SetFollowMeLook switches it. The
            // attack button's tag is instead the id of its target.
            button->SetTag(ChatCommand::FOLLOWME);
        }
        else if (command == ChatCommand::ATTACK)
        {
            attackButton = button.Get();
        }
        for (const int state : {STATE_NORMAL, STATE_PRESSED_INSIDE, STATE_SELECTED})
        {
            Pelma::UIStaticText* icon = button->GetStateTextControl(state);
            icon->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_IGNORE_PARENT);
            icon->SetSprite(icons, state == STATE_SELECTED ? frame + 1 : frame);
            icon->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
            // The icon turns about its own centre, because SetIsLeftHanded rotates it against the
            // button. Putting its position on the pivot keeps it where it was: a 40 by 40 icon has
            // both at (20, 20) and still covers 0 to 40.
            icon->SetPivotPoint(icon->GetSize() / 2.0f);
            icon->SetPosition(icon->GetPivotPoint());
            icon->SetText(L" ");
        }
        button->GetStateTextControl(button->GetState())->GetBackground()->SetColor(HIDDEN);
        button->SetName("command" + std::to_string(i));
        sector->AddControl(button.Get());
    }
}

// Lays the wheel out for one hand: the centre is the bottom left corner for the left hand and the
// bottom right one otherwise. It can be called again at any time, since every angle, frame and
// position is set outright and nothing accumulates.
void UIChatCommands::SetIsLeftHanded(bool left)
{
    leftHanded = left;
    for (UIControl* sector : {innerSector.Get(), outerSector.Get()})
    {
        const auto& buttons = sector->GetChildren();
        // Each button gets an equal share of a quarter circle and sits in the middle of it. Four
        // buttons give steps of 22.5 degrees and angles of 11.25, 33.75, 56.25 and 78.75; two give
        // 22.5 and 67.5. The sign turns them away from the corner for the chosen hand. An empty
        // sector would divide by zero, but the loop would then use nothing of it.
        const float step = (Pelma::kHalfPi) / static_cast<float>(buttons.size());
        for (std::size_t i = 0; i < buttons.size(); ++i)
        {
            auto* button = static_cast<Pelma::UIButton*>(buttons[i].Get());
            const float angle = (step / 2.0f + step * static_cast<float>(i)) * (left ? 1.0f : -1.0f);
            button->SetAngle(angle);
            for (const int state : {STATE_NORMAL, STATE_SELECTED, STATE_PRESSED_INSIDE})
            {
                // The icons stay upright.
                button->GetStateTextControl(state)->SetAngle(-angle);
            }
        }
    }
    const Vector2 size = GetSize();
    const int pieFrame = left ? FRAME_PIE_LEFT : FRAME_PIE_RIGHT;
    cooldownPie->restBackground->SetFrame(pieFrame);
    cooldownPie->progressBackground->SetFrame(pieFrame);
    if (left)
    {
        cooldownPie->SetAngles(-Pelma::kHalfPi, 0.0f);
        cooldownPie->SetCenter({0.0f, size.y});
    }
    else
    {
        // Both hands sweep 90 degrees: here from -270 to -360, for the left hand from -90 to 0.
        cooldownPie->SetAngles(-3.0f * Pelma::kHalfPi, -Pelma::kTwoPi);
        cooldownPie->SetCenter(size);
    }
    const int mirror = left ? Pelma::ESM_HFLIP : Pelma::ESM_NONE;
    SetStateModification(STATE_ALL, mirror);
    fixedLayer->SetModification(mirror);
    openStateLayer->SetModification(mirror);
    const Vector2 corner = left ? Vector2(0.0f, size.y) : size;
    innerSector->SetPosition(corner);
    outerSector->SetPosition(corner);
}

// Copies the options into the shared settings and brings this wheel in line with them. Fades and
// scalings already running keep the values they were started with.
void UIChatCommands::OnDevOptionsChanged(GameOptions* options, bool showDebugRects)
{
    // The second argument serves only to deduce the type to read. Its value is ignored, so it is
    // not a default.
    const auto read = [options]<typename T>(const char* key, T) { return options->Get<T>({key, CHAT_COMMANDS_GROUP}); };
    const std::int32_t oldQuotaTime = settings.quotaTime;
    const std::int32_t oldQuotaNumber = settings.quotaNumber;
    settings.backgroundAlpha = read(CHAT_COMMANDS_BACKGROUND_ALPHA, 0.0f);
    settings.backgroundDisabledAlpha = read(CHAT_COMMANDS_BACKGROUND_DISABLED_ALPHA, 0.0f);
    settings.expandTime = read(CHAT_COMMANDS_EXPAND_ANIMATION_TIME, 0.0f);
    settings.hideTime = read(CHAT_COMMANDS_HIDE_ANIMATION_TIME, 0.0f);
    settings.innerScale = read(CHAT_COMMANDS_SCALE_INNER, 0.0f);
    settings.innerMinScale = read(CHAT_COMMANDS_HIDE_INNER_SECTOR_MIN_SCALE, 0.0f);
    settings.outerScale = read(CHAT_COMMANDS_SCALE_OUTER, 0.0f);
    settings.outerMinScale = read(CHAT_COMMANDS_HIDE_OUTER_SECTOR_MIN_SCALE, 0.0f);
    settings.sequentialExpansion = read(CHAT_COMMANDS_EXPAND_SEQUENTIALLY, false);
    settings.closeAfterCommand = read(CHAT_COMMANDS_CLOSE_AFTER_COMMAND, false);
    settings.showCooldown = read(CHAT_COMMANDS_SHOW_COOLDOWN, false);
    settings.chosenAnimTime = read(CHAT_COMMANDS_CHOOSEN_COMMAND_ANIM_TIME, 0.0f);
    settings.chosenScale = read(CHAT_COMMANDS_CHOOSEN_COMMAND_SCALE, 0.0f);
    settings.durationBackToBase = read(CHAT_COMMANDS_DURATION_BACK_TO_BASE, 0.0f);
    settings.durationAttack = read(CHAT_COMMANDS_DURATION_ATTACK, 0.0f);
    settings.durationHelpMe = read(CHAT_COMMANDS_DURATION_HELP_ME, 0.0f);
    settings.durationReload = read(CHAT_COMMANDS_DURATION_RELOAD, 0.0f);
    settings.durationPositive = read(CHAT_COMMANDS_DURATION_POSITIVE, 0.0f);
    settings.durationNegative = read(CHAT_COMMANDS_DURATION_NEGATIVE, 0.0f);
    settings.quotaTime = read(CHAT_COMMANDS_QUOTA_TIME, std::int32_t());
    // Clamped at 0 so that the history always has at least one slot; IsQuotaExceeded takes a
    // remainder by its size.
    settings.quotaNumber = std::max(0, read(CHAT_COMMANDS_QUOTA_NUMBER, std::int32_t()));
    settings.quotaCooldown = read(CHAT_COMMANDS_QUOTA_COOLDOWN, std::int32_t());
    settings.hideOnTapAnywhere = read(CHAT_COMMANDS_HIDE_ON_TAP_ANYWHERE, false);
    // The size is compared as well because the settings are shared: once another wheel has applied
    // a new quota number, old and new are equal here while this wheel's ring still has its former
    // length.
    if (settings.quotaTime != oldQuotaTime || settings.quotaNumber != oldQuotaNumber ||
        sendHistory.size() != static_cast<std::size_t>(settings.quotaNumber) + 1)
    {
        ResetHistory();
    }
    // An open wheel keeps its scale rather than jumping; its next Collapse goes to the new closed
    // scale.
    if (!IsOpen())
    {
        innerSector->SetScale({settings.innerMinScale, settings.innerMinScale});
        outerSector->SetScale({settings.outerMinScale, settings.outerMinScale});
    }
    SetStateColor(STATE_DISABLED, options->hud.disabledControlColor);
    SetDebugDraw(showDebugRects);
}

// Has one slot more than the quota, so that the newest send and the one made quota-number sends
// earlier are both present. Zero marks a slot without a send.
void UIChatCommands::ResetHistory()
{
    sendHistory.assign(static_cast<std::size_t>(settings.quotaNumber) + 1, 0);
    historyPosition = 0;
}

// Expects gameLogic to be set already. Registers for the battle's events, the chat channels and
// the player's options; OnGameLogicLeaves undoes this in reverse order and needs gameLogic still
// in place.
void UIChatCommands::OnGameLogicComes()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->AddDelegate(this);
    }
    if (ClientChat* chat = gameLogic->GetChat())
    {
        chat->channels.comesLeavesListeners.Add(this);
        // The team's channel is entered while the battle loads, before the wheel is given the battle.
        const int team = chat->channels.GetTeamChannelId();
        if (team != ChatChannels::NO_CHANNEL && chat->channels.GetChannelByID(team) != nullptr)
        {
            SetDisabled(false);
        }
    }
    if (GameOptions* options = GameOptions::Instance())
    {
        options->GetPlayerOptions()->AddDelegate(this);
        // Remembers that the registration took place, so that leaving removes the delegate only if
        // it was added, even if the options did not exist at this point.
        playerOptionsDelegate = true;
    }
}

void UIChatCommands::OnGameLogicLeaves()
{
    if (GameOptions* options = GameOptions::Instance(); options != nullptr && playerOptionsDelegate)
    {
        options->GetPlayerOptions()->RemoveDelegate(this);
    }
    playerOptionsDelegate = false;
    if (ClientChat* chat = gameLogic->GetChat())
    {
        chat->channels.comesLeavesListeners.Remove(this);
    }
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->RemoveDelegate(this);
    }
}

// Without options the wheel falls back to the right-handed layout.
void UIChatCommands::OnPlayerOptionsChanged()
{
    const GameOptions* options = GameOptions::Instance();
    SetIsLeftHanded(options != nullptr && options->GetPlayerOptions()->leftHanded);
}

// Other channels are ignored; the wheel becomes usable only when the team's channel, to which it
// sends, arrives.
void UIChatCommands::OnChannelComes(ChatChannels::Channel& channel)
{
    const ClientChat* chat = gameLogic != nullptr ? gameLogic->GetChat() : nullptr;
    if (chat != nullptr && channel.id == chat->channels.GetTeamChannelId())
    {
        SetDisabled(false);
    }
}

// Reacts only to the player's own base and only when it changes between captured and not. Points
// going from 0 to 5 switch the button, from 5 to 40 do nothing, and back to 0 restore it.
void UIChatCommands::OnBasePointsUpdated(const BasePointsInfo* info, bool /*live*/)
{
    if (gameLogic == nullptr || info == nullptr || info->team != gameLogic->GetPlayerTeamId())
    {
        return;
    }
    const bool underCapture = info->points != 0;
    if (underCapture == baseUnderCapture)
    {
        return;
    }
    baseUnderCapture = underCapture;
    SetFollowMeLook();
}

// Icon and tag change together, as the tag is what OnCommandPressed sends: the player gets the
// command that the icon shows, even if it changes while the wheel is open.
void UIChatCommands::SetFollowMeLook()
{
    SetIconFrames(followMeButton, baseUnderCapture ? kBackToBaseFrame : kFollowMeFrame);
    followMeButton->SetTag(baseUnderCapture ? ChatCommand::BACKTOBASE : ChatCommand::FOLLOWME);
}

// Prefers the vehicle that the camera's aim is following and otherwise takes a living enemy under
// the aim. Returns kNoTarget if there is neither, which makes the attack command a general one.
int UIChatCommands::FindAttackTarget() const
{
    if (gameLogic == nullptr)
    {
        return kNoTarget;
    }
    if (const GameCamera* camera = gameLogic->GetCamera())
    {
        if (const FollowAimController* follow = camera->GetFollowAimController();
            follow != nullptr && follow->IsFollowing() && follow->GetFollowedVehicleId() >= 0)
        {
            return follow->GetFollowedVehicleId();
        }
    }
    if (const PlayerController* player = PlayerController::Instance())
    {
        const VehicleGameLogic* vehicle = player->GetObjectUnderCameraAim().vehicle;
        if (vehicle != nullptr && vehicle->IsAlive() && vehicle->GetTeamId() != gameLogic->GetPlayerTeamId())
        {
            return vehicle->GetEntityId();
        }
    }
    return kNoTarget;
}

// Toggles the wheel. While the quota cooldown runs it refuses to open and queues a notification
// instead.
void UIChatCommands::OnPressed(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (blocked)
    {
        if (NotificationQueue* queue = gameLogic != nullptr ? gameLogic->GetNotificationQueue() : nullptr)
        {
            queue->AddNotification(NotificationQueue::CHAT_COMMANDS_COOLDOWN);
        }
        return;
    }
    if (IsOpen())
    {
        Collapse();
        return;
    }
    Expand();
}

void UIChatCommands::Expand()
{
    UISounds::TriggerSound(SOUND_QCOMMAND_MENU_OPEN);
    SetSelected(true, false);
    // The catcher goes directly below the wheel, so taps on the wheel and its commands still reach
    // them and taps elsewhere close it. The parent check keeps it from being inserted twice.
    if (settings.hideOnTapAnywhere && GetParent() != nullptr && catcher->GetParent() == nullptr)
    {
        GetParent()->InsertChildBelow(catcher.Get(), this);
    }
    AddControl(innerSector.Get());
    AddControl(outerSector.Get());
    innerSector->SetInputEnabled(true, true);
    outerSector->SetInputEnabled(true, true);

    const int target = FindAttackTarget();
    // The target is fixed when the wheel opens. Moving the camera while choosing does not redirect
    // the attack, and the icon keeps matching what will be sent.
    attackButton->SetTag(target);
    SetIconFrames(attackButton, target >= 0 ? kAttackEnemyFrame : kAttackFrame);

    // A wheel reopened while closing still has its closing animations on the same tracks; they are
    // stopped before new ones begin from the current scale and colours.
    StopSectorAnimations();
    // During a sequential close the outer sector shrinks first, so a quick reopening can find the
    // inner one still at full scale. There is then no animation to wait for, and the outer sector
    // starts at once.
    const bool innerMoves = innerSector->GetScale().x != settings.innerScale;
    Animation* innerOpening = nullptr;
    if (innerMoves)
    {
        FadeSector(innerSector.Get(), true);
        innerOpening = innerSector->ScaleAnimation({settings.innerScale, settings.innerScale}, settings.expandTime,
                                                   Pelma::Interpolation::Linear, TRACK_SECTOR);
    }
    if (settings.sequentialExpansion && innerOpening != nullptr)
    {
        innerOpening->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIChatCommands::OnInnerSectorShown});
    }
    else
    {
        OnInnerSectorShown(nullptr, nullptr, nullptr);
    }
    openStateLayer->SetFrame(FRAME_OPEN);
    PerformEvent(EVENT_EXPANDED);
}

// Runs either when the inner sector has finished opening or directly from Expand with null
// arguments, so it must not use them.
void UIChatCommands::OnInnerSectorShown(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    FadeSector(outerSector.Get(), true);
    outerSector->ScaleAnimation({settings.outerScale, settings.outerScale}, settings.expandTime,
                                Pelma::Interpolation::Linear, TRACK_SECTOR);
}

// Fades backgrounds and icons separately, since backgrounds stop at a partial alpha and icons
// become opaque. A cooling button fades both its looks: the selected one is on show, and the
// normal one has to be ready when the cooldown ends in the middle of an opening or afterwards.
void UIChatCommands::FadeSector(UIControl* sector, bool in)
{
    const float seconds = in ? settings.expandTime : settings.hideTime;
    const Color background(1.0f, 1.0f, 1.0f, settings.backgroundAlpha);
    const Color disabledBackground(1.0f, 1.0f, 1.0f, settings.backgroundDisabledAlpha);
    for (const RefPtr<UIControl>& child : sector->GetChildren())
    {
        auto* button = static_cast<Pelma::UIButton*>(child.Get());
        AnimateColor(*button, button->GetStateBackground(STATE_NORMAL), in ? background : HIDDEN, seconds, TRACK_FADE);
        Pelma::UIStaticText* icon = button->GetStateTextControl(STATE_NORMAL);
        AnimateColor(*icon, icon->GetBackground(), in ? COLOR_VISIBLE : HIDDEN, seconds, TRACK_FADE);
        if (button->GetSelected())
        {
            AnimateColor(*button, button->GetStateBackground(STATE_SELECTED), in ? disabledBackground : HIDDEN, seconds,
                         TRACK_SELECTED_FADE);
            Pelma::UIStaticText* cooling = button->GetStateTextControl(STATE_SELECTED);
            AnimateColor(*cooling, cooling->GetBackground(), in ? COLOR_VISIBLE : HIDDEN, seconds, TRACK_SELECTED_FADE);
        }
    }
}

// Stops everything on the sectors but only the fades on the buttons. Stopping all of a button's
// tracks would also end the wait that brings it back from its cooldown.
void UIChatCommands::StopSectorAnimations()
{
    for (UIControl* sector : {innerSector.Get(), outerSector.Get()})
    {
        sector->StopAnimations();
        for (const RefPtr<UIControl>& child : sector->GetChildren())
        {
            auto* button = static_cast<Pelma::UIButton*>(child.Get());
            button->StopAnimations(TRACK_FADE);
            button->GetStateTextControl(STATE_NORMAL)->StopAnimations(TRACK_FADE);
            if (button->GetSelected())
            {
                button->StopAnimations(TRACK_SELECTED_FADE);
                button->GetStateTextControl(STATE_SELECTED)->StopAnimations(TRACK_SELECTED_FADE);
            }
        }
    }
}

void UIChatCommands::RemoveCatcher()
{
    if (catcher->GetParent() != nullptr)
    {
        catcher->RemoveFromParent();
    }
}

// Closes the wheel from any path: a second press, the back key, a tap outside, a sent command or
// an exceeded quota. The outer sector goes first or together with the inner one, depending on the
// option, and the sectors are removed only when the inner one has finished.
void UIChatCommands::Collapse()
{
    // However it closes, nothing is left to close it once more.
    RemoveCatcher();
    UISounds::TriggerSound(SOUND_QCOMMAND_MENU_CLOSE);
    SetSelected(false, false);
    // Input is cut at once, so the buttons cannot be pressed while they fade out.
    innerSector->SetInputEnabled(false, true);
    outerSector->SetInputEnabled(false, true);
    if (heldButton != nullptr)
    {
        heldButton->StopAnimations(TRACK_CHOSEN);
        heldButton->SetScale({1.0f, 1.0f});
        // Out of its pressed look; a command that it has just sent keeps cooling down.
        heldButton->SetState((heldButton->GetState() & ~(STATE_PRESSED_INSIDE | STATE_PRESSED_OUTSIDE)) | STATE_NORMAL);
        // Clearing this returns the input to the usual route in SystemInput and makes a later
        // release event of that button have no effect.
        heldButton = nullptr;
    }
    StopSectorAnimations();
    Animation* outerClosing = nullptr;
    // A sequential opening that is interrupted early may not have reached the outer sector. It is
    // then still at its closed scale, and the inner one closes without waiting.
    if (outerSector->GetScale().x != settings.outerMinScale)
    {
        FadeSector(outerSector.Get(), false);
        outerClosing = outerSector->ScaleAnimation({settings.outerMinScale, settings.outerMinScale}, settings.hideTime,
                                                   Pelma::Interpolation::Linear, TRACK_SECTOR);
    }
    if (settings.sequentialExpansion && outerClosing != nullptr)
    {
        outerClosing->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIChatCommands::OnOuterSectorHidden});
    }
    else
    {
        OnOuterSectorHidden(nullptr, nullptr, nullptr);
    }
    openStateLayer->SetFrame(FRAME_CLOSED);
    PerformEvent(EVENT_COLLAPSED);
}

// The second half of closing, called at the end of the outer animation or directly from Collapse.
// In the direct case both sectors shrink over the same hide time.
void UIChatCommands::OnOuterSectorHidden(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    FadeSector(innerSector.Get(), false);
    Animation* closing = innerSector->ScaleAnimation({settings.innerMinScale, settings.innerMinScale},
                                                     settings.hideTime, Pelma::Interpolation::Linear, TRACK_SECTOR);
    // The inner sector is the last to finish in both orders, so its end is the point at which both
    // sectors can be detached.
    closing->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIChatCommands::OnInnerSectorHidden});
}

void UIChatCommands::OnInnerSectorHidden(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // A wheel opened again meanwhile keeps its sectors.
    if (!IsOpen())
    {
        innerSector->RemoveFromParent();
        outerSector->RemoveFromParent();
    }
}

// Lets the wheel open again and, since Draw tests the same flag, also takes the pie off the
// screen.
void UIChatCommands::OnCooldownEnds(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    blocked = false;
}

// Ends one button's cooldown; the caller has to be that button. The selected fades are stopped
// here because StopSectorAnimations skips those tracks once the button is no longer selected.
void UIChatCommands::EnableCommand(Pelma::BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    if (auto* button = dynamic_cast<UIChatCommandButton*>(caller))
    {
        button->SetSelected(false, false);
        button->StopAnimations(TRACK_SELECTED_FADE);
        button->GetStateTextControl(STATE_SELECTED)->StopAnimations(TRACK_SELECTED_FADE);
    }
}

void UIChatCommands::OnSkipableBackgroundClick(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (IsOpen())
    {
        Collapse();
    }
}

// A touch on a cooling button makes it the held one too, so that the finger can slide on from it,
// but it does not grow because it cannot send.
void UIChatCommands::OnCommandChosen(Pelma::BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    heldButton = dynamic_cast<UIChatCommandButton*>(caller);
    if (heldButton != nullptr && !heldButton->GetSelected())
    {
        heldButton->ScaleAnimation({settings.chosenScale, settings.chosenScale}, settings.chosenAnimTime,
                                   Pelma::Interpolation::Linear, TRACK_CHOSEN);
    }
}

void UIChatCommands::OnCommandReleased(Pelma::BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    auto* button = dynamic_cast<UIChatCommandButton*>(caller);
    // A release counts only for the button currently held. After Collapse has reset it there is
    // nothing left to shrink.
    if (button == nullptr || button != heldButton)
    {
        return;
    }
    button->StopAnimations(TRACK_CHOSEN);
    button->ScaleAnimation({1.0f, 1.0f}, settings.chosenAnimTime, Pelma::Interpolation::Linear, TRACK_CHOSEN);
    heldButton = nullptr;
}

// Records a send and tells whether it breaks the quota, so it must be called exactly once for each
// attempt. With a quota of 3 the ring has 4 slots: the fourth send fills slot 3, the position
// wraps to slot 0, and the first send's time is compared. An empty slot means that too few sends
// were made to break it.
bool UIChatCommands::IsQuotaExceeded()
{
    const std::uint64_t now = NowMS();
    sendHistory[historyPosition] = now;
    historyPosition = (historyPosition + 1) % sendHistory.size();
    // The entry now at the position is the one written quota-number sends ago.
    const std::uint64_t earlier = sendHistory[historyPosition];
    if (earlier == 0 || now - earlier >= static_cast<std::uint64_t>(settings.quotaTime) * 1000)
    {
        return false;
    }
    // Starts afresh, so the sends that led to the block do not count again once the cooldown is
    // over.
    ResetHistory();
    return true;
}

// Handles a finger lifted on a command. A cooling button is dropped before the quota check, so
// tapping it uses up none of the quota. A send that exceeds the quota is not passed on; it blocks
// and closes the wheel instead.
void UIChatCommands::OnCommandPressed(Pelma::BaseObject* caller, void* userData, void* /*callerData*/)
{
    auto* button = dynamic_cast<UIChatCommandButton*>(caller);
    if (button == nullptr || button->GetSelected())
    {
        return;
    }
    if (IsQuotaExceeded())
    {
        blocked = true;
        StopAnimations(TRACK_WHEEL_COOLDOWN);
        Animation* cooldown = StartAnimation(
            Pelma::MakeRef<CooldownAnimation>(this, cooldownPie.Get(), static_cast<float>(settings.quotaCooldown)),
            TRACK_WHEEL_COOLDOWN);
        cooldown->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIChatCommands::OnCooldownEnds});
        Collapse();
        return;
    }

    // Undoes the cast made in CreateButton. This is the command the button was created with; for
    // the two changing buttons the tags below decide what is sent.
    const auto command = static_cast<ChatCommand::type>(reinterpret_cast<std::intptr_t>(userData));
    button->SetSelected(true, false);
    // FadeSector treats the selected look only on buttons that are already selected, so one
    // selected while the wheel is open has to get its visible colours directly.
    button->GetStateBackground(STATE_SELECTED)->SetColor({1.0f, 1.0f, 1.0f, settings.backgroundDisabledAlpha});
    button->GetStateTextControl(STATE_SELECTED)->GetBackground()->SetColor(COLOR_VISIBLE);
    button->WaitAnimation(DurationOf(command), TRACK_COOLDOWN)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &UIChatCommands::EnableCommand});

    if (ClientChat* chat = gameLogic != nullptr ? gameLogic->GetChat() : nullptr)
    {
        const int channel = chat->channels.GetTeamChannelId();
        // With a tag of 17 this sends ATTACKENEMY with 17 as its parameter; with -1 the next
        // branch sends a plain ATTACK.
        if (button == attackButton && attackButton->GetTag() >= 0)
        {
            chat->BaseChannelChatCommand(channel, ChatCommand::ATTACKENEMY, attackButton->GetTag(), 0);
        }
        else if (button == attackButton)
        {
            chat->BaseChannelChatCommand(channel, ChatCommand::ATTACK, 0, 0);
        }
        else if (button == followMeButton)
        {
            chat->BaseChannelChatCommand(channel, static_cast<ChatCommand::type>(followMeButton->GetTag()), 0, 0);
        }
        else
        {
            chat->BaseChannelChatCommand(channel, command, 0, 0);
        }
    }
    // Comes last, since Collapse resets the held button and starts the fades, which should already
    // include the new cooling look.
    if (settings.closeAfterCommand)
    {
        Collapse();
    }
}

// The wheel responds within a quarter disc around its corner, not in its whole rectangle. With a
// 100 by 100 rectangle and the corner at (1000, 700), the point (940, 620) is offset by (-60,
// -80), exactly 100 away, and counts; (920, 620) is about 113 away and does not.
bool UIChatCommands::IsPointInside(const Vector2& point, bool /*enlarged*/) const
{
    const Pelma::UIGeometricData geometry = GetGeometricData();
    const Pelma::Rect rect = geometry.GetUnrotatedRect();
    const Vector2 corner = leftHanded ? Vector2(rect.x, rect.y + rect.dy) : Vector2(rect.x + rect.dx, rect.y + rect.dy);
    const Vector2 offset = point - corner;
    const bool onInnerSide = leftHanded ? offset.x >= 0.0f : offset.x <= 0.0f;
    return onInnerSide && offset.y <= 0.0f && offset.SquareLength() <= rect.dx * rect.dx;
}

// Routes input in order of priority: the back key for an open wheel, then the held command, then
// the usual handling by the children and the wheel.
bool UIChatCommands::SystemInput(Pelma::UIEvent* event)
{
    if (IsOpen() && IsBackKeyEvent(event))
    {
        // The open wheel is the topmost thing on the screen: the back key closes it and goes no further.
        inputVisited = true;
        Collapse();
        return true;
    }
    if (heldButton == nullptr)
    {
        return UIButton::SystemInput(event);
    }
    inputVisited = true;
    // Handling the event may close the wheel and clear heldButton, so a local reference is used
    // for the call.
    const RefPtr<UIChatCommandButton> held(heldButton);
    if (held->SystemProcessInput(event))
    {
        return true;
    }
    // An empty locker after a drag means that the button has just let the finger go or that the
    // finger belongs to nobody, so the children may claim it within the same event.
    if (event->locker == nullptr && event->phase == Pelma::UIEvent::PHASE_DRAG)
    {
        // The finger slid off the held command: the one it slid onto takes it at once.
        return UIButton::SystemInput(event);
    }
    return UIChatCommands::SystemProcessInput(event);
}

bool UIChatCommands::SystemProcessInput(Pelma::UIEvent* event)
{
    if (UIButton::SystemProcessInput(event))
    {
        return true;
    }
    // Only new touches that nobody has claimed are swallowed here. Drags and lifts pass through,
    // as does everything while the wheel is closed.
    if (event->phase != Pelma::UIEvent::PHASE_BEGAN || !IsOpen() || event->locker != nullptr)
    {
        return false;
    }
    // Taps on the open wheel's area never reach the controls beneath.
    const Pelma::Rect rect = GetGeometricData().GetUnrotatedRect();
    const Vector2 corner = leftHanded ? Vector2(rect.x, rect.y + rect.dy) : Vector2(rect.x + rect.dx, rect.y + rect.dy);
    // Uses the radius of the outer sector, which reaches beyond the wheel's own disc, so a tap in
    // a gap between the buttons is stopped as well.
    return (event->point - corner).SquareLength() < OUTER_SECTOR_RADIUS * OUTER_SECTOR_RADIUS;
}

// The layers share the wheel's geometry and are painted from back to front, with the pie on top
// while the quota cooldown lasts.
void UIChatCommands::Draw(const Pelma::UIGeometricData& geometry)
{
    UIButton::Draw(geometry);
    fixedLayer->Draw(geometry);
    openStateLayer->Draw(geometry);
    if (settings.showCooldown && blocked)
    {
        cooldownPie->Draw(geometry);
    }
}
