/*
 * Plays the sound notifications of a battle by rules read once from a YAML file and kept by sound
 * id. A call to Play is checked against its rule and its category, then either triggered directly
 * or put into the category's queue. The queue is drained from the front when the playing slot is
 * free, and entries that are out of date are thrown away on the way. The end of a sound comes back
 * through a listener, which after a short pause tries the queue again. The battle's camera
 * supplies a view mode that is applied to sounds already running and to those started later.
 */
#include "Classes/Framework/Sound/IngameSoundNotifications.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>

using namespace Pelma;

namespace
{
using eSoundCategory = IngameSoundNotifications::eSoundCategory;

// Ten milliseconds between the end of a sound and the next try, so that the next one starts from
// an animation and not inside the end callback.
constexpr float kHopSeconds = 0.01f;

// An unknown or missing name gives None, which is still a real category with its own slot and
// queue.
eSoundCategory ParseCategory(const std::string& name)
{
    return name == "fx" ? eSoundCategory::Fx : name == "voice" ? eSoundCategory::Voice : eSoundCategory::None;
}

// The file gives seconds, the rules hold milliseconds: 2.5 becomes 2500, a negative value becomes
// 0, and a missing one keeps the default.
std::uint64_t ReadMilliseconds(const YamlNode& seconds, std::uint64_t defaultValue)
{
    return seconds ? std::uint64_t(std::max(seconds.AsFloat(), 0.0f) * 1000.0f) : defaultValue;
}

SoundEvent* FindSound(std::uint32_t id)
{
    return SfxSystem::Instance()->FindSound(id);
}
} // namespace

IngameSoundNotifications::IngameSoundNotifications()
    : hop(MakeRef<AnimatedObject>())
{
    ReadRules();
}

IngameSoundNotifications::~IngameSoundNotifications() = default;

// SfxSystem must know its names by now, because the rules are stored under its ids. The map holds
// pointers into the loaded document, so root has to outlive the loop below.
void IngameSoundNotifications::ReadRules()
{
    // In key order, which decides between two spellings of one name.
    const YamlNode root = YamlParser::Load("~res:/ingame_sound_notifications.yaml");
    std::map<std::string, const YamlNode*> entries;
    for (const YamlNode& entry : root)
    {
        entries[entry.GetKey()] = &entry;
    }

    for (const auto& [name, entry] : entries)
    {
        const YamlNode& node = *entry;
        const std::uint32_t id = SfxSystem::Instance()->StringToIdSound(name);
        if (id == SOUND_NONE || !node.IsMap() || node.GetCount() == 0)
        {
            continue;
        }
        SoundNotificationInfo info;
        // A number above Rule::Last, such as 7, is ignored and the default rule stays. Without
        // this check the cast would produce a value that Play has no case for.
        if (const auto rule = Rule(node["rule"].AsUInt32(std::uint32_t(info.rule))); rule <= Rule::Last)
        {
            info.rule = rule;
        }
        info.category = ParseCategory(node["category"].AsString());
        info.timeoutMs = ReadMilliseconds(node["timeout"], info.timeoutMs);
        info.minTimeBetweenEventsMs = ReadMilliseconds(node["minTimeBetweenEvents"], info.minTimeBetweenEventsMs);
        info.bindToPlayer = node["shouldBindToPlayer"].AsBool(info.bindToPlayer);
        // Out-of-range volumes are pulled back, so 1.4 becomes 1.0.
        info.volume = std::clamp(node["volume"].AsFloat(info.volume), 0.0f, 1.0f);
        rules[id] = info;
    }
}

// A sound without a rule, or in a disabled category, is dropped silently and not kept for later.
void IngameSoundNotifications::Play(std::uint32_t soundId, int vehicleId)
{
    const auto found = rules.find(soundId);
    if (found == rules.end() || !GetCategory(found->second.category).enabled)
    {
        return;
    }
    const SoundNotificationInfo& info = found->second;
    Category& category = GetCategory(info.category);
    if (vehicleId == 0 && info.bindToPlayer)
    {
        // Such a call is about the player's own vehicle, and is dropped without one.
        const VehiclesInBattle* vehicles = gameLogic == nullptr ? nullptr : gameLogic->GetVehiclesInBattle();
        if (vehicles == nullptr || vehicles->playerVehicleId == 0)
        {
            return;
        }
        vehicleId = vehicles->playerVehicleId;
    }

    // With a clock at 10000 and the default timeout of 3000, the item may start up to and
    // including 13000.
    const QueueItem item{soundId, vehicleId, SystemTimer::stampTime + info.timeoutMs, info.minTimeBetweenEventsMs};
    switch (info.rule)
    {
    // Skips the queue and with it the checks of IsStillDue. The event is held in the list so that
    // UpdateViewMode reaches it and OnSoundEnd recognises it.
    case Rule::Immediate:
        if (SoundEvent* event = FindSound(soundId); event && Trigger(*event, info))
        {
            immediate.emplace_back(event);
        }
        break;
    case Rule::Interrupt:
        // The slot is freed when the end of the stopped sound is reported.
        UISounds::StopSound(category.playing);
        category.queue = {item};
        break;
    // The newest goes first: if A and then B arrive under this rule, B plays before A.
    case Rule::Next:
        category.queue.push_front(item);
        break;
    case Rule::Last:
        category.queue.push_back(item);
        break;
    default:
        Logger::Error("Unknown sound rule %d", info.rule);
    }
    // Starts the item at once if the slot is free; otherwise OnSoundEnd comes back for it.
    OnPlayFirstFromQueue(info.category);
}

// Of several queued entries of the same sound, only the one nearest the front goes.
void IngameSoundNotifications::Cancel(std::uint32_t soundId, bool playNext)
{
    const auto found = rules.find(soundId);
    if (found == rules.end())
    {
        return;
    }
    Category& category = GetCategory(found->second.category);
    const auto queued = std::find_if(category.queue.begin(), category.queue.end(),
                                     [&](const QueueItem& item) { return item.soundId == soundId; });
    if (queued != category.queue.end())
    {
        category.queue.erase(queued);
    }
    if (category.playing == soundId)
    {
        // The slot is emptied before the stop, so the late end report of this sound cannot be
        // taken for that of its successor. With playNext the successor starts right here, without
        // the pause.
        UISounds::StopSound(std::exchange(category.playing, SOUND_NONE));
        if (playNext)
        {
            PlayFirstFromQueue(found->second.category);
        }
    }
}

// Enabling starts nothing by itself, as Play keeps nothing while a category is disabled.
void IngameSoundNotifications::EnableCategoryAll(bool enable)
{
    for (Category& category : categories)
    {
        category.enabled = enable;
        if (!enable)
        {
            UISounds::StopSound(std::exchange(category.playing, SOUND_NONE));
            category.queue.clear();
        }
    }
}

void IngameSoundNotifications::UpdateViewMode(float value)
{
    // Remembered for Trigger, which gives it to sounds that start later.
    viewMode = value;
    for (const RefPtr<SoundEvent>& event : immediate)
    {
        event->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, value);
    }
    for (const Category& category : categories)
    {
        // An empty slot finds no event, since SfxSystem never stores one under SOUND_NONE.
        if (SoundEvent* event = FindSound(category.playing))
        {
            event->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, value);
        }
    }
}

void IngameSoundNotifications::OnGameLogicComes()
{
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        for (const int event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
        {
            camera->GetEvents()->AddEvent(event, {this, &IngameSoundNotifications::OnCameraModeChanged});
        }
        // The events tell only of changes, so the mode the camera has now is fetched once.
        UpdateViewMode(SfxSystem::GetViewplayModeParamValue(camera));
    }
}

void IngameSoundNotifications::OnGameLogicLeaves()
{
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        for (const int event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
        {
            camera->GetEvents()->RemoveEvent(event, {this, &IngameSoundNotifications::OnCameraModeChanged});
        }
    }
}

void IngameSoundNotifications::OnCameraModeChanged()
{
    if (const GameCamera* camera = gameLogic == nullptr ? nullptr : gameLogic->GetCamera())
    {
        UpdateViewMode(SfxSystem::GetViewplayModeParamValue(camera));
    }
}

// Checked when an item's turn comes, not when it is queued. A vehicle that is dead or unknown to
// the arena rules it out, as does a missing arena.
bool IngameSoundNotifications::IsStillDue(const QueueItem& item, std::uint64_t now) const
{
    if (now > item.deadlineMs)
    {
        return false;
    }
    if (item.vehicleId != 0)
    {
        const ClientArena* arena = gameLogic == nullptr ? nullptr : gameLogic->GetClientArena();
        const ArenaVehicleInfo* vehicle = arena == nullptr ? nullptr : arena->GetVehicleInfo(item.vehicleId);
        if (vehicle == nullptr || !vehicle->isAlive)
        {
            return false;
        }
    }
    const auto lastStart = lastStartMs.find(item.soundId);
    // A sound that comes too early is dropped, not postponed: last started at 10000 with a gap of
    // 5000, it fails at 12000 and passes from 15000 on.
    return lastStart == lastStartMs.end() || now - lastStart->second >= item.minTimeBetweenEventsMs;
}

bool IngameSoundNotifications::Trigger(SoundEvent& event, const SoundNotificationInfo& info)
{
    // Events are shared and triggered again and again; a second listener would make OnSoundEnd run
    // twice for one end.
    if (!event.HasListeners())
    {
        // Tied to the hop, because the event outlives this object.
        event.AddEvent(SoundEvent::EVENT_END, {hop.Get(), [this, category = info.category](BaseObject* ended) {
                                                   OnSoundEnd(static_cast<SoundEvent*>(ended), category);
                                               }});
    }
    event.SetVolume(info.volume);
    event.SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, viewMode);
    return event.Trigger();
}

void IngameSoundNotifications::PlayFirstFromQueue(eSoundCategory categoryId)
{
    Category& category = GetCategory(categoryId);
    const std::uint64_t now = SystemTimer::stampTime;
    while (category.enabled && !category.queue.empty())
    {
        // A copy, because pop_front destroys the element.
        const QueueItem item = category.queue.front();
        category.queue.pop_front();
        if (!IsStillDue(item, now))
        {
            continue;
        }
        if (SoundEvent* event = FindSound(item.soundId))
        {
            // The lookup cannot fail: items are queued only for sounds that have a rule, and rules
            // are not removed.
            Trigger(*event, rules.at(item.soundId));
            category.playing = item.soundId;
            lastStartMs[item.soundId] = now;
        }
        return;
    }
}

void IngameSoundNotifications::OnSoundEnd(SoundEvent* event, eSoundCategory categoryId)
{
    Category& category = GetCategory(categoryId);
    const auto held = std::find(immediate.begin(), immediate.end(), event);
    if (held != immediate.end())
    {
        immediate.erase(held);
        category.playing = SOUND_NONE;
    }
    // The end of a cancelled sound comes when the next may be playing already, and must not free that one's slot.
    else if (event == FindSound(category.playing) && !event->IsActive())
    {
        category.playing = SOUND_NONE;
    }

    // The slot may be filled by a new Play during the pause, so the callback goes through
    // OnPlayFirstFromQueue, which looks at it again.
    const auto pause = MakeRef<Animation>(hop.Get(), kHopSeconds);
    pause->AddEvent(Animation::EVENT_ANIMATION_END, [this, categoryId] { OnPlayFirstFromQueue(categoryId); });
    pause->Start(int32(categoryId));
}

void IngameSoundNotifications::OnPlayFirstFromQueue(eSoundCategory category)
{
    if (GetCategory(category).playing == SOUND_NONE)
    {
        PlayFirstFromQueue(category);
    }
}
