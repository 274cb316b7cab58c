/*
 * Receives chat commands, finds the sender's vehicle through its account, and plays the command's
 * animation on the control that the provider answers for it. Commands that name a vehicle start a
 * second animation there. Two structures track such pairs and must agree: enemyId in the sender's
 * pool entry, and targets, which maps the named vehicle to its senders. New commands, deaths and
 * departures go through them to find what else has to stop.
 */
#include "Classes/Battle/Notifications/ChatCommandAnimationManager.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Notifications/ChatCommandAnimatedControlProvider.h"
#include "Classes/Battle/Notifications/UIBattleNotifications.h"
#include "Classes/Battle/Notifications/UIChatCommandAnimation.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/Sprite.h"

namespace
{
constexpr char kGroup[] = "Battle notifications";

/// Commands that name another vehicle, which animates beside the sender.
bool NamesAVehicle(ChatCommand::type command)
{
    return command == ChatCommand::ATTACKENEMY || command == ChatCommand::TURNBACK ||
           command == ChatCommand::HELPMEEX || command == ChatCommand::SUPPORTMEWITHFIRE ||
           command == ChatCommand::STOP;
}
} // namespace

ChatCommandAnimationManager::ChatCommandAnimationManager(ChatCommandAnimatedControlProvider* provider,
                                                         const std::string& spritePath, bool reloadBacking)
    : provider(provider)
    , sprite(Pelma::Sprite::Create(spritePath))
    , reloadBacking(reloadBacking)
    , commandHandler(
          [this](Pelma::BaseObject* caller, void* user, void* data) { OnUserChatCommand(caller, user, data); })
{
}

ChatCommandAnimationManager::~ChatCommandAnimationManager()
{
    // Must happen here: once the base destructor runs, a virtual OnGameLogicLeaves no longer
    // reaches this class.
    SetGameLogic(nullptr);
    // Members are destroyed in reverse order, so without this targets and sprite would go before
    // the animations, whose onEnd callbacks use targets.
    animations.clear();
}

void ChatCommandAnimationManager::ConfigureAnimations(float newMinAlpha, float newGlowMaxAlpha, float newBlastMaxScale)
{
    // The values are kept for animations that TakeFromPool creates later; those already pooled get
    // them now and need no setup on reuse.
    minAlpha = newMinAlpha;
    glowMaxAlpha = newGlowMaxAlpha;
    blastMaxScale = newBlastMaxScale;
    for (auto& [vehicle, entry] : animations)
    {
        entry.animation->ConfigureAnimations(minAlpha, glowMaxAlpha, blastMaxScale);
    }
}

Pelma::Vector2 ChatCommandAnimationManager::GetControlSize() const
{
    return sprite ? sprite->GetSize() : Pelma::Vector2();
}

const UIChatCommandAnimation* ChatCommandAnimationManager::GetPlaying(int vehicleId) const
{
    const auto found = animations.find(vehicleId);
    // An entry outlives its animation's run, so being in the pool does not mean that it is
    // playing.
    return found != animations.end() && found->second.animation->IsActive() ? found->second.animation.get() : nullptr;
}

void ChatCommandAnimationManager::OnGameLogicComes()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->AddDelegate(this);
    }
    if (ClientChat* chat = gameLogic->GetChat())
    {
        chat->callbacks.SubscribeChatAction(ChatAction::USER_CHAT_COMMAND, commandHandler);
    }
}

void ChatCommandAnimationManager::OnGameLogicLeaves()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->RemoveDelegate(this);
    }
    if (ClientChat* chat = gameLogic->GetChat())
    {
        chat->callbacks.UnsubscribeChatAction(ChatAction::USER_CHAT_COMMAND, commandHandler);
    }
}

void ChatCommandAnimationManager::OnVehicleAdded(const ArenaVehicleInfo* info, bool /*live*/)
{
    // emplace leaves an existing entry alone, so an account keeps the first vehicle recorded for
    // it.
    vehicleOfAccount.emplace(UIBattleNotifications::AccountOf(*info), info->vehicleId);
}

void ChatCommandAnimationManager::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* /*killer*/,
                                                  std::uint8_t /*reason*/, bool /*live*/)
{
    AnimationInterrupted(victim->vehicleId, victim->team);
}

void ChatCommandAnimationManager::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    AnimationInterrupted(vehicle->GetEntityId(), vehicle->GetTeamId());
}

bool ChatCommandAnimationManager::IsPlayerVehicle(int vehicleId) const
{
    const VehiclesInBattle* vehicles = gameLogic ? gameLogic->GetVehiclesInBattle() : nullptr;
    return vehicles != nullptr && vehicles->playerVehicleId == vehicleId;
}

// Checks everything that can rule the command out before it takes a pool entry, so a rejected
// command leaves the sender's current animation running.
void ChatCommandAnimationManager::OnUserChatCommand(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    const auto* response = static_cast<const ChatResponse_UserChatCommand*>(callerData);
    if (response == nullptr || provider == nullptr)
    {
        return;
    }
    const ChatCommand::type command = response->command;
    const UIChatCommandAnimation::AnimationData& data = ChatCommandsMetaInfo::Get(command).animation;
    // A negative first frame marks a command without an animation.
    if (data.frame0 < 0)
    {
        return;
    }
    const auto sender = vehicleOfAccount.find(response->originator);
    if (sender == vehicleOfAccount.end())
    {
        return;
    }
    const int senderId = sender->second;
    const GameOptions* options = GameOptions::Instance();
    // Missing options give 0 and leave by the check below, so options is not null after it.
    const float frameTime = options ? options->Get<float>({"Animation frame time", kGroup}) : 0.0f;
    // Without a cycle time nothing can be animated.
    if (frameTime <= 0.0f)
    {
        return;
    }
    const std::int32_t ownFrames = options->Get<std::int32_t>({"Animation on player frames", kGroup});
    // The player's own vehicle uses the configured count unless that is negative; a count of 0
    // shows nothing. Others get the whole cycles that fit: a duration of 5 with a frame time of 2
    // gives 2.
    const int repeats =
        IsPlayerVehicle(senderId) && ownFrames >= 0 ? ownFrames : static_cast<int>(data.duration / frameTime);
    Pelma::UIControl* host = provider->GetChatCommandAnimatedControl(senderId);
    if (host == nullptr || repeats < 1)
    {
        return;
    }
    if (NamesAVehicle(command))
    {
        const int target = static_cast<int>(response->int64Arg);
        Pelma::UIControl* targetHost = provider->GetChatCommandAnimatedControl(target);
        if (targetHost == nullptr)
        {
            return;
        }
        AnimationWithEnemyId& entry = TakeFromPool(senderId);
        entry.animation->onEnd = [this, senderId] { OnAnimationWithEnemyEnd(senderId); };
        // Start before taking the target's entry: TakeFromPool hands out inactive animations and
        // could otherwise move this one to the target.
        entry.animation->StartStandardCommandAnimation(host, data, repeats);
        // Set only after TakeFromPool, which resets enemyId on a known entry.
        entry.enemyId = target;
        targets.emplace(target, senderId);
        UIChatCommandAnimation::AnimationData named = data;
        // The named vehicle shows the picture after the sender's: frame 4 there means 5 here. The
        // change is made on a copy because data refers to the command's shared description.
        named.frame0 += 1;
        AnimationWithEnemyId& targetEntry = TakeFromPool(target);
        // A reused animation may still carry the callback of an earlier command, which would
        // remove that sender's pair when this run ends.
        targetEntry.animation->onEnd = nullptr;
        targetEntry.animation->StartStandardCommandAnimation(targetHost, named, repeats);
        return;
    }
    AnimationWithEnemyId& entry = TakeFromPool(senderId);
    entry.animation->onEnd = nullptr;
    // By now TakeFromPool has ended what the sender was showing; this command starts nothing in
    // its place.
    if (command == ChatCommand::ATTENTIONTOCELL)
    {
        return;
    }
    if (command == ChatCommand::RELOADINGGUN)
    {
        entry.animation->StartReloadAnimation(host, data, repeats, reloadBacking);
    }
    else
    {
        entry.animation->StartStandardCommandAnimation(host, data, repeats);
    }
}

// Prefers the vehicle's own entry, stopped first, then any inactive one, and creates an animation
// only when both fail. With 5 idle and 7 playing, a request for 9 moves the animation of 5 to key
// 9, and the pool stays at two.
ChatCommandAnimationManager::AnimationWithEnemyId& ChatCommandAnimationManager::TakeFromPool(int vehicleId)
{
    if (const auto known = animations.find(vehicleId); known != animations.end())
    {
        StopAnimation(vehicleId, known->second);
        return known->second;
    }
    for (auto idle = animations.begin(); idle != animations.end(); ++idle)
    {
        if (!idle->second.animation->IsActive())
        {
            // Moved out before the erase, which would destroy it along with its entry.
            std::unique_ptr<UIChatCommandAnimation> animation = std::move(idle->second.animation);
            animations.erase(idle);
            AnimationWithEnemyId& entry = animations[vehicleId];
            entry.animation = std::move(animation);
            return entry;
        }
    }
    AnimationWithEnemyId& entry = animations[vehicleId];
    entry.animation = std::make_unique<UIChatCommandAnimation>(sprite.Get());
    entry.animation->ConfigureAnimations(minAlpha, glowMaxAlpha, blastMaxScale);
    return entry;
}

// Stops the picture alone and leaves targets and enemyId as they are, so StopAnimation can call it
// without going on to further vehicles.
void ChatCommandAnimationManager::StopEntry(int vehicleId)
{
    if (const auto entry = animations.find(vehicleId); entry != animations.end())
    {
        entry->second.animation->Stop();
    }
}

// Ends a sender's command and drops its pair from targets. If 3 and 4 both name 9, stopping 3
// leaves 9 showing; stopping 4 as well ends it.
void ChatCommandAnimationManager::StopAnimation(int vehicleId, AnimationWithEnemyId& entry)
{
    if (entry.animation->IsActive())
    {
        entry.animation->Stop();
        if (const int enemy = entry.enemyId; enemy != 0)
        {
            const auto [first, last] = targets.equal_range(enemy);
            for (auto element = first; element != last; ++element)
            {
                if (element->second == vehicleId)
                {
                    targets.erase(element);
                    // The erase invalidates element, so the loop must not advance it.
                    break;
                }
            }
            // The named vehicle stops showing once no command names it.
            if (targets.count(enemy) == 0)
            {
                StopEntry(enemy);
            }
        }
    }
    // Outside the check because an animation that ran out by itself leaves enemyId set:
    // OnAnimationWithEnemyEnd removes only the pair.
    entry.enemyId = 0;
}

// For a vehicle of the player's team, its own command ends, along with its hold on the vehicle it
// named. Without game logic the player's team counts as 0.
void ChatCommandAnimationManager::AnimationInterrupted(int vehicleId, int team)
{
    const std::int32_t playerTeam = gameLogic ? gameLogic->GetPlayerTeamId() : 0;
    if (team == playerTeam)
    {
        if (const auto entry = animations.find(vehicleId); entry != animations.end())
        {
            StopAnimation(vehicleId, entry->second);
        }
        return;
    }
    // A vehicle of the other side is gone: the commands that named it end; its own animation runs out.
    const auto [first, last] = targets.equal_range(vehicleId);
    for (auto element = first; element != last; ++element)
    {
        if (const auto entry = animations.find(element->second); entry != animations.end())
        {
            entry->second.animation->Stop();
            // Cleared so that a later StopAnimation of this sender does not look for the vehicle
            // that is gone.
            entry->second.enemyId = 0;
        }
    }
    // Removes all pairs of this vehicle at once, after the loop, since erasing inside it would
    // invalidate the iterator in use.
    targets.erase(vehicleId);
}

// Searches by value, because targets is keyed by the named vehicle and not by the sender.
void ChatCommandAnimationManager::OnAnimationWithEnemyEnd(int sender)
{
    for (auto element = targets.begin(); element != targets.end(); ++element)
    {
        if (element->second == sender)
        {
            targets.erase(element);
            return;
        }
    }
}
