#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"

#include <array>
#include <deque>
#include <map>
#include <vector>

namespace Pelma
{
class AnimatedObject;
class SoundEvent;
} // namespace Pelma

/// The calls and signals of a battle, by the rules of "~res:/ingame_sound_notifications.yaml". In each category one
/// plays at a time; the others wait for as long as they are still news. Main thread only.
class IngameSoundNotifications final : public Pelma::Singleton<IngameSoundNotifications>, public GameLogicAware
{
public:
    enum class eSoundCategory
    {
        None = 0,
        Fx = 1,
        Voice = 2,
    };

    /// `SfxSystem` must have loaded. Every category starts disabled.
    IngameSoundNotifications();
    ~IngameSoundNotifications() override;

    /// With a vehicle, the notification is dropped if that is dead when its turn comes.
    void Play(std::uint32_t soundId, int vehicleId = 0);
    /// Takes back the first that waits of this sound, and stops it if it plays.
    void Cancel(std::uint32_t soundId, bool playNext);
    /// Disabling also silences and forgets whatever was queued.
    void EnableCategoryAll(bool enable);
    void UpdateViewMode(float value);

protected:
    /// The battle's camera tells of its modes while the battle lasts.
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void OnCameraModeChanged();

    enum class Rule : std::uint32_t
    {
        Immediate = 0, ///< outside the queue
        Interrupt = 1, ///< in place of all that plays or waits
        Next = 2,
        Last = 3,
    };

    struct SoundNotificationInfo
    {
        eSoundCategory category = eSoundCategory::None;
        Rule rule = Rule::Last;
        std::uint64_t timeoutMs = 3000;
        std::uint64_t minTimeBetweenEventsMs = 0;
        bool bindToPlayer = false;
        float volume = 1.0f;
    };

    struct QueueItem
    {
        std::uint32_t soundId;
        int vehicleId;
        std::uint64_t deadlineMs;
        std::uint64_t minTimeBetweenEventsMs;
    };

    /// The sound id of the queued notification that plays now in a category, `SOUND_NONE` while none does.
    using ActiveSound = std::uint32_t;

    struct Category
    {
        bool enabled = false;
        ActiveSound playing = SOUND_NONE;
        std::deque<QueueItem> queue;
    };

    Category& GetCategory(eSoundCategory category) { return categories[static_cast<std::size_t>(category)]; }
    void ReadRules();
    bool IsStillDue(const QueueItem& item, std::uint64_t now) const;
    bool Trigger(Pelma::SoundEvent& event, const SoundNotificationInfo& info);
    void PlayFirstFromQueue(eSoundCategory category);
    void OnSoundEnd(Pelma::SoundEvent* event, eSoundCategory category);
    void OnPlayFirstFromQueue(eSoundCategory category);

    std::map<std::uint32_t, SoundNotificationInfo> rules;
    std::array<Category, 3> categories;
    std::vector<Pelma::RefPtr<Pelma::SoundEvent>> immediate;
    std::map<std::uint32_t, std::uint64_t> lastStartMs;
    float viewMode = 0.0f;
    Pelma::RefPtr<Pelma::AnimatedObject> hop; ///< owns the pauses between notifications
};
