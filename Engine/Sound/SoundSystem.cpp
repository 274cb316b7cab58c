/*
 * Keeps the list of running playbacks and drives them from Update. Start picks a clip and adds a
 * playback, Stop and MovePlaybacks pass a request to those of one event, and Update advances them,
 * drops those that have ended and only then tells their events. Playbacks leave the list in
 * Update, or all at once when a device is set. Group volumes and suspension are shared state,
 * which ApplyAll hands to the running playbacks.
 */
#include "Engine/Sound/SoundSystem.h"

#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Sound/AudioDevice.h"
#include "Engine/Sound/Playback.h"
#include "Engine/Sound/SoundBank.h"

#include <algorithm>

namespace Pelma
{
namespace
{
/// Each sound-effect quality, from the lowest up, adds this many voices.
constexpr std::size_t kVoicesPerQuality = 32;
constexpr std::size_t kStartedEventsKept = 256;
} // namespace

SoundSystem::SoundSystem()
    : bank(std::make_unique<SoundBank>(false))
    , maxVoices(kVoicesPerQuality)
{
}

SoundSystem::~SoundSystem() = default;

void SoundSystem::SetDevice(std::unique_ptr<AudioDevice> newDevice)
{
    // Playbacks are dropped before the bank and the device that served them. The bank is told
    // whether there is a device before the move below, which leaves `newDevice` null.
    playbacks.clear();
    bank = std::make_unique<SoundBank>(newDevice != nullptr);
    device = std::move(newDevice);
}

void SoundSystem::InitFromQualitySettings()
{
    const Vector<FastName>& qualities = QualitySettingsSystem::GetQualityNames();
    const auto current =
        std::find(qualities.begin(), qualities.end(), QualitySettingsSystem::Instance()->GetCurSFXQuality());
    // The third quality in the list has index 2 and gives 32 * 3 = 96 voices.
    maxVoices = kVoicesPerQuality * std::size_t(current - qualities.begin() + 1);
    bank->LoadDefinitions();
}

RefPtr<SoundEvent> SoundSystem::CreateSoundEventByID(const FastName& eventId, const FastName& group)
{
    return MakeRef<SoundEvent>(bank->GetDefinition(eventId.GetString()), group);
}

RefPtr<SoundEvent> SoundSystem::CreateSoundEventFromFile(const FilePath& path, const FastName& group)
{
    if (!SoundBank::IsPlayable(path))
    {
        return nullptr;
    }
    // This definition is not entered in the bank; `Start` looks the name up there to tell music
    // from defined events.
    auto definition = std::make_shared<SoundDefinition>();
    definition->name = path.GetStringValue();
    definition->files[""] = {path};
    return MakeRef<SoundEvent>(definition, group);
}

void SoundSystem::SetGroupVolume(const FastName& group, float volume)
{
    groupVolumes[group] = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

float SoundSystem::GetGroupVolume(const FastName& group) const
{
    const auto found = groupVolumes.find(group);
    return found == groupVolumes.end() ? 1.0f : found->second;
}

void SoundSystem::PreloadFMODEventGroupData(const String& eventGroup)
{
    bank->PreloadGroup(eventGroup, locale);
}

void SoundSystem::ReleaseFMODEventGroupData(const String& eventGroup)
{
    bank->ReleaseGroup(eventGroup, locale);
}

void SoundSystem::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up)
{
    if (device)
    {
        device->SetListener(position, forward, up);
    }
}

void SoundSystem::Suspend()
{
    suspended = true;
    ApplyAll();
}

void SoundSystem::Resume()
{
    suspended = false;
    ApplyAll();
}

void SoundSystem::Update(float timeElapsed)
{
    // Holds a reference to each event, since the erased playback may have had the last one. An
    // event with two playbacks ending in one frame is listed, and told, twice.
    Vector<RefPtr<SoundEvent>> ended;
    for (const auto& playback : playbacks)
    {
        // A stopping playback advances even while suspended, so that its fade can finish and its
        // end be reported.
        if (!suspended || playback->IsStopping())
        {
            playback->Advance(timeElapsed);
        }
    }
    std::erase_if(playbacks, [&](const auto& playback) {
        const bool hasEnded = playback->HasEnded();
        if (hasEnded)
        {
            ended.emplace_back(&playback->GetEvent());
        }
        return hasEnded;
    });
    ApplyAll();

    // Last, because the handlers trigger and stop other events.
    for (const RefPtr<SoundEvent>& event : ended)
    {
        event->PerformEvent(SoundEvent::EVENT_END);
    }
}

Vector<String> SoundSystem::TakeStartedEvents()
{
    Vector<String> names(startedEvents.begin(), startedEvents.end());
    startedEvents.clear();
    return names;
}

Vector<String> SoundSystem::GetActiveEvents() const
{
    Vector<String> names;
    for (const auto& playback : playbacks)
    {
        if (!playback->IsStopping())
        {
            names.push_back(playback->GetEvent().GetName());
        }
    }
    return names;
}

void SoundSystem::Start(SoundEvent& event)
{
    const auto pick = [&](const Vector<FilePath>& files) -> std::shared_ptr<const SoundClip> {
        if (files.empty())
        {
            return nullptr;
        }
        // Music belongs to no event group, so nobody would ever release it.
        const FilePath& file = files[Random::RandBelow(uint32(files.size()))];
        return bank->IsDefined(event.GetName()) ? bank->GetClip(file) : bank->GetUncachedClip(file);
    };
    const SoundDefinition& definition = event.GetDefinition();
    std::shared_ptr<const SoundClip> clip = pick(definition.GetFiles(locale));
    std::shared_ptr<const SoundClip> startup;
    // An unset parameter reads 0, so the start-up plays unless it was set to 0.5 or more.
    if (clip && event.GetParameterValue(SoundDefinition::kSkipStartup) < 0.5f)
    {
        startup = pick(definition.GetStartupFiles());
    }
    // The voice count is taken before the new playback joins the list: with a limit of 32, it is
    // allowed a voice when 31 are in use and none at 32. It is added even without a voice or a
    // clip, so that its end is still reported.
    playbacks.push_back(std::make_unique<Playback>(event, std::move(startup), std::move(clip), HasFreeVoice()));
    playbacks.back()->Apply(GetGroupVolume(event.GetGroup()), suspended);

    startedEvents.push_back(event.GetName());
    if (startedEvents.size() > kStartedEventsKept)
    {
        startedEvents.pop_front();
    }
}

void SoundSystem::Stop(const SoundEvent& event, bool force)
{
    for (const auto& playback : playbacks)
    {
        // Events are matched by address, so two events made from one id stop separately. The
        // playback stays listed, even when forced, until `Update` finds that it has ended.
        if (&playback->GetEvent() == &event)
        {
            playback->Stop(force);
        }
    }
}

bool SoundSystem::IsActive(const SoundEvent& event) const
{
    return std::any_of(playbacks.begin(), playbacks.end(), [&](const auto& playback) {
        return &playback->GetEvent() == &event && !playback->IsStopping();
    });
}

void SoundSystem::MovePlaybacks(const SoundEvent& event)
{
    for (const auto& playback : playbacks)
    {
        if (&playback->GetEvent() == &event)
        {
            playback->TakeEventPosition();
        }
    }
}

bool SoundSystem::HasFreeVoice() const
{
    const auto hasVoice = [](const auto& playback) { return playback->HasVoice(); };
    // Playbacks without a voice do not count, and without a device no voice is free.
    return device && std::size_t(std::count_if(playbacks.begin(), playbacks.end(), hasVoice)) < maxVoices;
}

void SoundSystem::ApplyAll()
{
    for (const auto& playback : playbacks)
    {
        playback->Apply(GetGroupVolume(playback->GetEvent().GetGroup()), suspended);
    }
}
} // namespace Pelma
