/*
 * Keeps a button's look and one of two stored follow-aim options in step with the camera mode.
 * Camera events set sniperMode, which picks the option that a tap flips, the announcement it
 * queues and the sprite frame. A tap writes the option, commits it, has the camera update its
 * follow-aim options and then refreshes the button. UpdateLook alone derives visibility and frame,
 * so changes of mode, player options and developer options all end there.
 */
#include "Classes/Battle/HUD/UIFollowAimSwitchButton.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

namespace
{
Pelma::RefPtr<Pelma::BaseObject> CreateUIFollowAimSwitchButton()
{
    return Pelma::MakeRef<UIFollowAimSwitchButton>();
}

[[maybe_unused]] const Pelma::ObjectRegistrator followAimSwitchRegistration("UIFollowAimSwitchButton",
                                                                            &CreateUIFollowAimSwitchButton,
                                                                            typeid(UIFollowAimSwitchButton));

// Null while there is no GameOptions instance, so callers check the result before using it.
PlayerOptions* Options()
{
    GameOptions* options = GameOptions::Instance();
    return options != nullptr ? options->GetPlayerOptions() : nullptr;
}

/// What a tap in each camera mode switches, and how the change is announced.
struct ModeSwitch
{
    const char* option;
    NotificationQueue::eNotificationId turnedOff;
    NotificationQueue::eNotificationId turnedOn;
};

constexpr ModeSwitch SNIPER_SWITCH{PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_SNIPER,
                                   NotificationQueue::FOLLOW_AIM_IN_SNIPER_DISABLED,
                                   NotificationQueue::FOLLOW_AIM_IN_SNIPER_ENABLED};
constexpr ModeSwitch ARCADE_SWITCH{PLAYER_OPTIONS_FOLLOW_AIM_MANUAL_MODE_ARCADE,
                                   NotificationQueue::FOLLOW_AIM_IN_ARCADE_DISABLED,
                                   NotificationQueue::FOLLOW_AIM_IN_ARCADE_ENABLED};
} // namespace

UIFollowAimSwitchButton::UIFollowAimSwitchButton()
{
    SetName("UIFollowAimSwitchButton");
    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIFollowAimSwitchButton::OnPress});
    SetStateDrawType(STATE_ALL, Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    // Gives the button a sprite and a visibility before a battle is attached; sniperMode is still
    // false, so the arcade option decides both.
    UpdateLook();
}

UIFollowAimSwitchButton::~UIFollowAimSwitchButton()
{
    RemoveEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIFollowAimSwitchButton::OnPress});
}

void UIFollowAimSwitchButton::OnGameLogicComes()
{
    if (PlayerOptions* options = Options())
    {
        options->AddDelegate(this);
    }
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &UIFollowAimSwitchButton::OnSniperMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &UIFollowAimSwitchButton::OnArcadeMode});
    }
}

void UIFollowAimSwitchButton::OnGameLogicLeaves()
{
    // The subscriptions are undone while gameLogic is still set, since the camera is reached
    // through it.
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &UIFollowAimSwitchButton::OnSniperMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &UIFollowAimSwitchButton::OnArcadeMode});
    }
    if (PlayerOptions* options = Options())
    {
        options->RemoveDelegate(this);
    }
}

void UIFollowAimSwitchButton::OnSniperMode(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    sniperMode = true;
    UpdateLook();
}

void UIFollowAimSwitchButton::OnArcadeMode(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    sniperMode = false;
    UpdateLook();
}

void UIFollowAimSwitchButton::OnPlayerOptionsChanged()
{
    UpdateLook();
}

void UIFollowAimSwitchButton::OnOptionsChanged()
{
    UpdateLook();
}

void UIFollowAimSwitchButton::OnPress(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    PlayerOptions* options = Options();
    if (options == nullptr)
    {
        return;
    }
    const ModeSwitch& mode = sniperMode ? SNIPER_SWITCH : ARCADE_SWITCH;
    // The old value is kept because it also picks the announcement: an option that was true is
    // stored as false, and turnedOff is queued.
    const bool wasOn = options->Get<bool>(mode.option);
    options->Set<bool>(mode.option, !wasOn);
    options->CommitChanges(false);
    // The camera is told after the option is written, so that it can pick up the new value. With
    // no battle attached there is no camera to tell, but the option has still changed.
    if (GameCamera* camera = gameLogic != nullptr ? gameLogic->GetCamera() : nullptr)
    {
        camera->UpdateFollowAimOptions();
    }
    UpdateLook();
    if (NotificationQueue* queue = gameLogic != nullptr ? gameLogic->GetNotificationQueue() : nullptr)
    {
        // Only the latest announcement stays queued.
        const NotificationQueue::eNotificationId id = wasOn ? mode.turnedOff : mode.turnedOn;
        // Either one may still be waiting from an earlier tap. Turning the option off and quickly
        // on again leaves turnedOn alone in the queue.
        queue->RemoveNotification(mode.turnedOff);
        queue->RemoveNotification(mode.turnedOn);
        queue->AddNotification(id);
    }
}

void UIFollowAimSwitchButton::UpdateLook()
{
    const GameOptions* game = GameOptions::Instance();
    const PlayerOptions* options = Options();
    // The player's manual mode and the developer setting for the current camera mode must both
    // allow the button; missing options count as a refusal.
    const bool manual = options != nullptr && options->followAimMode == PlayerOptions::FOLLOW_AIM_MODE_MANUAL;
    const bool shown =
        game != nullptr && (sniperMode ? game->followAimSwitch.showInSniper : game->followAimSwitch.showInArcade);
    SetVisible(manual && shown);
    const bool on = options != nullptr && (sniperMode ? options->followAimInSniper : options->followAimInArcade);
    // Sniper mode with follow aim on gives frame 0, arcade mode with it off gives frame 3. The
    // frame is set even while the button is hidden, so it is already right when the button
    // appears.
    const int frame =
        sniperMode ? (on ? FRAME_SNIPER_ON : FRAME_SNIPER_OFF) : (on ? FRAME_ARCADE_ON : FRAME_ARCADE_OFF);
    SetStateSprite(STATE_ALL, Pelma::FilePath(SPRITE), frame);
}
