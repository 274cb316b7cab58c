/*
 * Runs a feed of lines filled from kills in the arena, chat commands and chat channel messages. A
 * handler finds the killer or sender, picks a colour, takes a line from AddNewMessage, fills it
 * and refreshes the alphas. The line then goes on by events: a wait, a fade, and hiding, which
 * also hides the feed once the newest line is done. Child 0 is the newest line, and AddNewMessage
 * keeps it so by moving the last child to the front when it takes that one over. Chat names
 * senders by account, so its messages depend on the map that OnVehicleAdded fills.
 */
#include "Classes/Battle/Notifications/UIBattleNotifications.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Notifications/UIBattleNotification.h"
#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/ObsceneLangFilter/ObsceneLangFilterService.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/UIGeometricData.h"

namespace
{
constexpr char kGroup[] = "Battle notifications";
constexpr char kKillSprite[] = "~res:/Gfx/UI/BattleScreenHUD/ChatKills";
constexpr char kCommandSprite[] = "~res:/Gfx/UI/BattleScreenHUD/NotificationsOnChat";
constexpr float kLineGap = 10.0f;
constexpr int kWaitTrack = 0;

/// The in-battle sound of a chat command; 0 for none.
std::uint32_t CommandSound(ChatCommand::type command)
{
    switch (command)
    {
    case ChatCommand::HELPME:
        return 36;
    case ChatCommand::FOLLOWME:
        return 37;
    case ChatCommand::ATTACK:
        return 39;
    case ChatCommand::BACKTOBASE:
        return 38;
    case ChatCommand::POSITIVE:
        return 33;
    case ChatCommand::NEGATIVE:
        return 34;
    case ChatCommand::ATTACKENEMY:
        return 40;
    case ChatCommand::RELOADINGGUN:
        return 35;
    default:
        return 0;
    }
}

/// Commands that only animate over the markers: the feed shows no line for them.
bool ShowsNoLine(ChatCommand::type command)
{
    // None of these five has a sound in CommandSound either, so OnUserChatCommand shows and plays
    // nothing for them.
    return command == ChatCommand::ATTENTIONTOCELL || command == ChatCommand::TURNBACK ||
           command == ChatCommand::HELPMEEX || command == ChatCommand::SUPPORTMEWITHFIRE ||
           command == ChatCommand::STOP;
}
} // namespace

UIBattleNotifications::UIBattleNotifications(const Pelma::Vector2& position)
    : UIVerticalBox(Pelma::Rect(position, Pelma::Vector2()), kLineGap, GROW_HCENTER, GROW_DOWN, FILL_REVERSED,
                    ALIGNMENT_CENTER, true, true)
    , killSprite(Pelma::Sprite::Create(kKillSprite))
    , commandSprite(Pelma::Sprite::Create(kCommandSprite))
{
    SetName("UIBattleNotifications");
    SetInputEnabled(false);
    // The feed stays hidden until AddNewMessage takes a line, and OnMessageHidden hides it again.
    SetVisible(false);
}

UIBattleNotifications::~UIBattleNotifications()
{
    // The arena, the chat and its channels may hold this object as a listener. It has to leave
    // them here, since virtual calls made from a base destructor no longer reach
    // OnGameLogicLeaves.
    SetGameLogic(nullptr);
}

std::int64_t UIBattleNotifications::AccountOf(const ArenaVehicleInfo& info)
{
    // The seventh field of the arena's vehicle record is its player's account.
    return static_cast<std::int64_t>(info.tupleNumber7);
}

UIBattleNotification* UIBattleNotifications::GetLine(std::size_t index) const
{
    // Null past the end, so GetLine(0) doubles as the test for a feed without lines. The cast
    // relies on the children being those AddNewControl makes.
    return index < GetChildren().size() ? static_cast<UIBattleNotification*>(GetChildren()[index].Get()) : nullptr;
}

void UIBattleNotifications::OnDevOptionsChanged(const GameOptions* options)
{
    alphaFall = options->Get<float>({"Alpha fall per level", kGroup});
    green = options->Get<Pelma::Color>({"Color green", kGroup});
    red = options->Get<Pelma::Color>({"Color red", kGroup});
    teamkill = options->Get<Pelma::Color>({"Color teamkill", kGroup});
    squad = options->Get<Pelma::Color>({"Color squad", kGroup});
    // This changes only where the lines stand; child 0 is the newest in either direction.
    SetFillDirection(options->Get<bool>({"From top to bottom", kGroup}) ? FILL_IN_ORDER : FILL_REVERSED);
    hideTime = options->Get<float>({"Text message hide time", kGroup});
    waitTime = options->Get<float>({"Text message wait time", kGroup});
    // A negative option counts as 0, because the cast would turn it into a huge number of lines.
    const std::size_t count =
        static_cast<std::size_t>(std::max(0, options->Get<std::int32_t>({"Text messages count", kGroup})));
    backgroundAlpha = options->Get<float>({"Background alpha", kGroup});
    // The oldest places are at the back, so they are given up first.
    while (GetChildren().size() > count)
    {
        RemoveControl(GetChildren().back().Get());
    }
    while (GetChildren().size() < count)
    {
        AddNewControl();
    }
    // Runs once the count is right, so that lines just added also get their font and sizes;
    // without a font they cannot measure a text.
    for (std::size_t index = 0; index < GetLineCount(); ++index)
    {
        GetLine(index)->OnDevOptionsChanged(options);
    }
    Invalidate();
}

void UIBattleNotifications::SetArena(ClientArena* newArena)
{
    // Kept as well as handed out, because AddNewControl gives it to lines made later.
    arena = newArena;
    for (std::size_t index = 0; index < GetLineCount(); ++index)
    {
        GetLine(index)->SetArena(newArena);
    }
}

void UIBattleNotifications::AddNewControl()
{
    const Pelma::RefPtr<UIBattleNotification> line = Pelma::MakeRef<UIBattleNotification>();
    line->SetVisible(false);
    // A line made now has missed what OnGameLogicChange and SetArena handed out earlier, so it
    // gets both here.
    line->SetGameLogic(gameLogic);
    line->SetArena(arena.Get());
    AddControl(line.Get());
}

void UIBattleNotifications::UpdateLayout()
{
    UIVerticalBox::UpdateLayout();
    // The alpha goes by a line's place among the children, so it is set again whenever the places
    // are worked out.
    ApplyAlphas();
}

void UIBattleNotifications::ApplyAlphas()
{
    // The newest line, always the first child, is opaque; each older one a step fainter, hidden ones counted.
    float alpha = 1.0f;
    for (std::size_t index = 0; index < GetLineCount(); ++index)
    {
        // With a fall of 0.25, four lines get 1, 0.75, 0.5 and 0.25.
        GetLine(index)->SetAlpha(alpha);
        alpha -= alphaFall;
    }
}

void UIBattleNotifications::Draw(const Pelma::UIGeometricData& geometry)
{
    if (backgroundAlpha > 0.0f)
    {
        Pelma::RenderManager* renderer = Pelma::RenderManager::Instance();
        // The renderer's colour is shared, so it is put back afterwards; otherwise later drawing
        // could come out in this translucent black.
        const Pelma::Color previous = renderer->GetColor();
        renderer->SetColor(Pelma::Color(0.0f, 0.0f, 0.0f, backgroundAlpha));
        Pelma::RenderHelper::FillRect(geometry.GetUnrotatedRect());
        renderer->SetColor(previous);
    }
}

bool UIBattleNotifications::DoesTextFitAsAction(const std::wstring& text) const
{
    // Without lines there is nowhere to show a text.
    const UIBattleNotification* first = GetLine(0);
    return first != nullptr && first->DoesTextFitAsAction(text);
}

UIBattleNotification* UIBattleNotifications::AddNewMessage()
{
    UIBattleNotification* line = GetLine(0);
    if (line == nullptr)
    {
        // Callers have to check for null and show nothing.
        return nullptr;
    }
    SetVisible(true);
    if (line->GetVisible())
    {
        // The oldest line is taken over and becomes the newest.
        line = GetLine(GetLineCount() - 1);
        BringChildBack(line);
        Invalidate();
        // Two stops are needed, because the wait runs on the line and the fade on its texts. An
        // old wait left running would end too soon and start fading the new message.
        line->StopAnimations();
        line->StopAnimationsForChildren();
    }
    line->SetVisible(true);
    // The end of this wait starts the fade. With a wait of 5 seconds and a fade of 1, the line is
    // hidden after 6.
    line->WaitAnimation(waitTime, kWaitTrack)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, Pelma::Message(this, [this, line] { OnTimeToHide(line); }));
    return line;
}

void UIBattleNotifications::OnTimeToHide(UIBattleNotification* line)
{
    // The fade is started by an event and not queued behind the wait, because the two run on
    // different controls.
    line->HideWithAnimation(0.0f, hideTime)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END,
                   Pelma::Message(this, [this, line] { OnMessageHidden(line); }));
}

void UIBattleNotifications::OnMessageHidden(UIBattleNotification* line)
{
    line->SetVisible(false);
    // Lines share the same times and the newest started last, so while those times stay unchanged
    // the older ones have run out by the time it hides. The feed then goes too, and its background
    // with it.
    if (const UIBattleNotification* first = GetLine(0); first && !first->GetVisible())
    {
        SetVisible(false);
    }
}

const ArenaVehicleInfo* UIBattleNotifications::PlayerInfo() const
{
    // Null without an arena or without a record of the player's vehicle; the colour methods then
    // cannot pick the squad colour.
    return arena ? arena->GetVehicleInfo(arena->GetPlayerVehicleId()) : nullptr;
}

Pelma::Color UIBattleNotifications::SenderColor(const ArenaVehicleInfo* sender) const
{
    const ArenaVehicleInfo* player = PlayerInfo();
    // A prebattle id of 0 is left out, or two players who both have 0 would count as one squad.
    // The sender is read without a check, so callers pass a record that exists.
    if (player && (sender->vehicleId == player->vehicleId ||
                   (sender->prebattleId != 0 && sender->prebattleId == player->prebattleId)))
    {
        return squad;
    }
    return green;
}

Pelma::Color UIBattleNotifications::KillColor(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer) const
{
    const ArenaVehicleInfo* player = PlayerInfo();
    const std::int32_t team = arena ? arena->GetPlayerTeamId() : 0;
    Pelma::Color color;
    if (player && (killer->vehicleId == player->vehicleId ||
                   (killer->prebattleId != 0 && killer->prebattleId == player->prebattleId)))
    {
        color = squad;
    }
    else
    {
        // Judged from the player's side: the loss of an ally is red and that of an enemy green. A
        // vehicle that destroys itself follows the same rule, unless it belongs to the player or
        // his squad.
        color = victim->team == team ? red : green;
    }
    // Comes last so that it overrides the squad colour, for instance when the player himself
    // destroys an ally. A vehicle that destroys itself does not count, nor does a kill within the
    // other team, which stays green.
    if (victim->vehicleId != killer->vehicleId && victim->team == killer->team && victim->team == team)
    {
        color = teamkill;
    }
    return color;
}

void UIBattleNotifications::OnVehicleAdded(const ArenaVehicleInfo* info, bool /*live*/)
{
    // emplace keeps the first vehicle stored for an account and ignores a later one with the same
    // account.
    vehiclesByAccount.emplace(AccountOf(*info), info->vehicleId);
}

void UIBattleNotifications::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer,
                                            std::uint8_t /*reason*/, bool live)
{
    // Both records are read below, so a kill that lacks either is dropped, as is one not flagged
    // live.
    if (!live || victim == nullptr || killer == nullptr)
    {
        return;
    }
    const Pelma::Color color = KillColor(victim, killer);
    UIBattleNotification* line = AddNewMessage();
    if (line == nullptr)
    {
        return;
    }
    line->PrepareControl(true, killer->vehicleId, color, UIBattleNotification::nickWidth);
    if (victim->vehicleId == killer->vehicleId)
    {
        // The closing 0 means no second player: that half of the line is hidden and the text gets
        // the wider room.
        line->ConfigureAction(
            killSprite.Get(), FRAME_SELF_DESTRUCTION,
            Pelma::LocalizationSystem::GetLocalizedString(std::string_view("battle_notification_destroyed")), true,
            color, 0);
    }
    else
    {
        // The empty text keeps the action at the width of its icon and leaves the whole nickWidth
        // to the victim.
        line->ConfigureAction(killSprite.Get(), FRAME_KILL, L"", true, color, victim->vehicleId);
    }
    ApplyAlphas();
}

void UIBattleNotifications::OnUserChatCommand(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    // The handler is subscribed to USER_CHAT_COMMAND alone, and the untyped data is read as that
    // action's response.
    const auto* response = static_cast<const ChatResponse_UserChatCommand*>(callerData);
    if (response == nullptr || arena == nullptr)
    {
        return;
    }
    const ChatCommand::type command = response->command;
    const ChatCommandsMetaInfo::MetaInfo& meta = ChatCommandsMetaInfo::Get(command);
    // A number that names no command has neither text nor icon: it shows nothing.
    if (meta.name.empty())
    {
        return;
    }
    const auto sender = vehiclesByAccount.find(response->originator);
    // The account leads to a vehicle id and that to a record. A sender lost at either step is
    // dropped before any sound is played.
    const ArenaVehicleInfo* info = sender == vehiclesByAccount.end() ? nullptr : arena->GetVehicleInfo(sender->second);
    if (info == nullptr)
    {
        return;
    }
    const Pelma::Color color = SenderColor(info);
    // Comes before a line is asked for, so a command is heard even when the feed has no lines.
    if (const std::uint32_t sound = CommandSound(command); sound != 0)
    {
        if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
        {
            // An earlier playing of the same sound is cancelled first, so that repeats of a
            // command do not pile up.
            sounds->Cancel(sound, true);
            sounds->Play(sound);
        }
    }
    if (ShowsNoLine(command))
    {
        return;
    }
    UIBattleNotification* line = AddNewMessage();
    if (line == nullptr)
    {
        return;
    }
    // With a frame0 of 7 and a frame1 of 9, RELOADINGGUN shows frame 9, ATTACKENEMY frame 8 and
    // the other commands frame 7.
    int frame = meta.animation.frame0;
    if (command == ChatCommand::RELOADINGGUN)
    {
        frame = meta.animation.frame1;
    }
    else if (command == ChatCommand::ATTACKENEMY)
    {
        frame = meta.animation.frame0 + 1;
    }
    // For ATTACKENEMY the argument is used as the id of the vehicle shown as second player. For
    // the others 0 leaves that place empty.
    const int target = command == ChatCommand::ATTACKENEMY ? static_cast<int>(response->int64Arg) : 0;
    line->PrepareControl(true, info->vehicleId, color, UIBattleNotification::nickWidth);
    line->ConfigureAction(commandSprite.Get(), frame,
                          Pelma::LocalizationSystem::GetLocalizedString(std::string_view(meta.shortcutKey)), false,
                          color, target);
    ApplyAlphas();
}

void UIBattleNotifications::MessageReceived(int channelId, const ChatChannels::ChatMessage& message)
{
    ClientChat* chat = gameLogic ? gameLogic->GetChat() : nullptr;
    const auto sender = vehiclesByAccount.find(message.originator);
    const ArenaVehicleInfo* info =
        sender == vehiclesByAccount.end() || arena == nullptr ? nullptr : arena->GetVehicleInfo(sender->second);
    // The chat is needed too, since its channel ids decide the icon and the sound below.
    if (info == nullptr || chat == nullptr)
    {
        return;
    }
    UIBattleNotification* line = AddNewMessage();
    if (line == nullptr)
    {
        return;
    }
    const bool own = info->vehicleId == arena->GetPlayerVehicleId();
    int frame = FRAME_COMMON_MESSAGE;
    // These defaults stand for a channel that is neither the team's nor the squad's.
    std::uint32_t sound = own ? SOUND_CHAT_TO_ALL : SOUND_CHAT_FROM_ALL;
    if (channelId == chat->channels.GetTeamChannelId())
    {
        frame = FRAME_TEAM_MESSAGE;
        sound = own ? SOUND_CHAT_TO_ALLIES : SOUND_CHAT_FROM_ALLIES;
    }
    else if (channelId == chat->channels.GetSquadChannelId())
    {
        frame = FRAME_SQUAD_MESSAGE;
        sound = own ? SOUND_CHAT_TO_SQUAD : SOUND_CHAT_FROM_SQUAD;
    }
    // Played only once a line has been found, so without lines a chat message makes no sound,
    // unlike a command.
    UISounds::TriggerSound(sound, true);
    // SenderColor tells only squad from green, so a sender of the other team has to be picked out
    // before it is asked.
    const Pelma::Color color = info->team == arena->GetPlayerTeamId() ? SenderColor(info) : red;
    line->PrepareControl(true, info->vehicleId, color, UIBattleNotification::nickWidth);
    std::wstring text = message.text;
    const ObsceneLangFilterService* filter = ObsceneLangFilterService::Instance();
    if (filter && GameOptions::Instance()->Get<bool>({"Obscene lang. filter", "XChat"}))
    {
        // The filter takes UTF-8, so the wide text is converted there and back. This happens
        // before ConfigureAction, which measures the text that is really shown.
        text =
            UnicodeUtils::WideStringFromUTF8(filter->FilterString(UnicodeUtils::UTF8FromWideString(text), true, true));
    }
    line->ConfigureAction(killSprite.Get(), frame, text, true, color, 0);
    ApplyAlphas();
}

void UIBattleNotifications::ListenTo(int channelId, bool listen)
{
    ClientChat* chat = gameLogic ? gameLogic->GetChat() : nullptr;
    ChatChannels::Channel* channel =
        chat && channelId != ChatChannels::NO_CHANNEL ? chat->channels.GetChannelByID(channelId) : nullptr;
    // A channel that is not there yet is passed over; OnChannelComes adds the feed when it
    // arrives.
    if (channel == nullptr)
    {
        return;
    }
    if (listen)
    {
        channel->messageListeners.Add(this);
    }
    else
    {
        channel->messageListeners.Remove(this);
    }
}

void UIBattleNotifications::OnChannelComes(ChatChannels::Channel& channel)
{
    ClientChat* chat = gameLogic ? gameLogic->GetChat() : nullptr;
    // A squad's channel may come after the feed, as the others do: its messages would be lost otherwise.
    if (chat && (channel.id == chat->channels.GetTeamChannelId() || channel.id == chat->channels.GetCommonChannelId() ||
                 channel.id == chat->channels.GetSquadChannelId()))
    {
        channel.messageListeners.Add(this);
    }
}

void UIBattleNotifications::OnGameLogicChange(GameLogicFacade* facade)
{
    for (std::size_t index = 0; index < GetLineCount(); ++index)
    {
        // Covers the lines that exist now; AddNewControl does the same for later ones.
        GetLine(index)->SetGameLogic(facade);
    }
}

void UIBattleNotifications::OnGameLogicComes()
{
    // Comes before the feed registers with the arena, because the handlers and the lines look up
    // their records through it.
    SetArena(gameLogic->GetClientArena());
    if (arena)
    {
        arena->AddDelegate(this);
    }
    if (ClientChat* chat = gameLogic->GetChat())
    {
        chat->channels.comesLeavesListeners.Add(this);
        chat->callbacks.SubscribeChatAction(ChatAction::USER_CHAT_COMMAND,
                                            Pelma::Message(this, &UIBattleNotifications::OnUserChatCommand));
        // The channels are entered while the battle loads, before the feed comes: listen to those already there.
        ListenTo(chat->channels.GetTeamChannelId(), true);
        ListenTo(chat->channels.GetCommonChannelId(), true);
        ListenTo(chat->channels.GetSquadChannelId(), true);
    }
}

void UIBattleNotifications::OnGameLogicLeaves()
{
    if (arena)
    {
        arena->RemoveDelegate(this);
    }
    if (ClientChat* chat = gameLogic->GetChat())
    {
        // Names the same object and method as the subscription in OnGameLogicComes.
        chat->callbacks.UnsubscribeChatAction(ChatAction::USER_CHAT_COMMAND,
                                              Pelma::Message(this, &UIBattleNotifications::OnUserChatCommand));
        chat->channels.comesLeavesListeners.Remove(this);
        // Takes back what OnGameLogicComes and OnChannelComes added; a channel already gone is
        // passed over.
        ListenTo(chat->channels.GetTeamChannelId(), false);
        ListenTo(chat->channels.GetCommonChannelId(), false);
        ListenTo(chat->channels.GetSquadChannelId(), false);
    }
}
