#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Sound/SoundEvent.h"

#include <deque>
#include <memory>

namespace Pelma
{
class AudioDevice;
class Playback;
class SoundBank;

/// Makes sound events and plays them; see Docs/Sound.md. It is silent until it is given a device, and behaves the
/// same either way: playbacks take their time and report their end. For the main thread and the loading thread.
class SoundSystem final : public Singleton<SoundSystem>
{
public:
    SoundSystem();
    ~SoundSystem() override;

    /// Call it once, before anything plays. Null leaves the system silent.
    void SetDevice(std::unique_ptr<AudioDevice> newDevice);

    /// Picks the files of events that have them by language.
    void SetCurrentLocale(const String& newLocale) { locale = newLocale; }
    const String& GetCurrentLocale() const { return locale; }
    /// Reads the event definitions, and limits how many playbacks are heard at once by the sound-effect quality.
    void InitFromQualitySettings();

    /// Never null: an unknown id is a content problem and gives an event that is silent and ends at once.
    RefPtr<SoundEvent> CreateSoundEventByID(const FastName& eventId, const FastName& group);
    /// A piece of music, played once. Null, and a content problem, when the file cannot be read.
    RefPtr<SoundEvent> CreateSoundEventFromFile(const FilePath& path, const FastName& group);

    /// 0 to 1; 1 until it is set.
    void SetGroupVolume(const FastName& group, float volume);
    float GetGroupVolume(const FastName& group) const;

    /// An event group is an event id up to its last '/'. Its samples are otherwise loaded when they are first played,
    /// and a release leaves them to the playbacks that still use them.
    void PreloadFMODEventGroupData(const String& eventGroup);
    void ReleaseFMODEventGroupData(const String& eventGroup);

    /// Where the scene is heard from, in scene axes.
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up);

    /// Holds every playback where it is.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return suspended; }

    /// Whether the user's own music plays. A desktop does not tell.
    bool IsSystemMusicPlaying() const { return false; }

    /// Advances fades, applies volumes and parameters, and reports the playbacks that have ended.
    void Update(float timeElapsed);

    /// The names of the events that were triggered since the last call, oldest first; only the latest are kept.
    Vector<String> TakeStartedEvents();
    /// The names of those that are active.
    Vector<String> GetActiveEvents() const;

private:
    friend class SoundEvent;

    void Start(SoundEvent& event);
    void Stop(const SoundEvent& event, bool force);
    bool IsActive(const SoundEvent& event) const;
    void MovePlaybacks(const SoundEvent& event);
    bool HasFreeVoice() const;
    void ApplyAll();

    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<SoundBank> bank;
    Vector<std::unique_ptr<Playback>> playbacks;
    Map<FastName, float> groupVolumes;
    std::deque<String> startedEvents;
    String locale;
    std::size_t maxVoices;
    bool suspended = false;
};
} // namespace Pelma
