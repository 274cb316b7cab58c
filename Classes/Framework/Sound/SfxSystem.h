#pragma once

#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"

#include <array>
#include <unordered_map>

class GameCamera;

namespace Pelma
{
class AnimatedObject;
class YamlNode;
} // namespace Pelma

/// The game's sounds by name and id, its music, and the ambience of the login screens, as "~res:/sounds.yaml" sets
/// them out. Main thread only.
class SfxSystem final : public Pelma::Singleton<SfxSystem>,
                        public PlayerOptionsDelegate,
                        public Pelma::ScreenSwitchListener
{
public:
    enum class eAmbientSoundState
    {
        None = 0,
        Login = 1,
        Hangar = 2,
        Battle = 3,
    };

    /// The volume group of everything that the game plays, music included.
    static inline const Pelma::FastName SFX_SOUNDGROUP_FX{"FX"};

    static inline const Pelma::FastName AFTERSHOT_MUSIC_WIN{"aftershot_victory"};
    static inline const Pelma::FastName AFTERSHOT_MUSIC_TIE{"aftershot_draw"};
    static inline const Pelma::FastName AFTERSHOT_MUSIC_LOSE{"aftershot_defeat"};
    static inline const Pelma::FastName AFTERSHOT_MUSIC_BUY{"aftershot_bought_module"};

    static inline const Pelma::FastName SOUND_PARAM_COLLISION_HARDNESS{"hardness"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_LOAD{"load"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_SPEED{"speed"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_HIGHRPM{"highrpm"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_DAMAGED{"damaged"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_DESTROYED{"destroyed"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_AFTERBURN{"furious"};
    static inline const Pelma::FastName SOUND_PARAM_ENGINE_START{"start"};
    static inline const Pelma::FastName SOUND_PARAM_TRACK_SPEED{"speed"};
    static inline const Pelma::FastName SOUND_PARAM_TRACK_TRANSMISSION{"transmission"};
    static inline const Pelma::FastName SOUND_PARAM_TRACK_FLY{"fly"};
    static inline const Pelma::FastName SOUND_PARAM_TRACK_ROUGHNESS{"roughness"};
    static inline const Pelma::FastName SOUND_PARAM_VIEWMODE{"viewplayMode"};
    static inline const Pelma::FastName SOUND_PARAM_PERCENT{"percent"};
    static inline const Pelma::FastName SOUND_PARAM_BREAKING{"breaking"};
    static inline const Pelma::FastName SOUND_PARAM_AMBIENT_HOVER{"hover"};
    static inline const Pelma::FastName SOUND_PARAM_HANGAR{"hangar"};
    static inline const Pelma::FastName SOUND_PARAM_PAN{"pan"};
    static inline const std::array<Pelma::FastName, 6> SOUND_PARAM_SURFACE{
        Pelma::FastName("ground"), Pelma::FastName("snow"),  Pelma::FastName("sand"),
        Pelma::FastName("stone"),  Pelma::FastName("water"), Pelma::FastName("")};

    SfxSystem();
    ~SfxSystem() override;

    /// Once, after the engine's sound system has its quality settings. Until then there are no sounds.
    void LoadGameSfx();

    /// Letter case does not matter; `SOUND_NONE` for an unknown name.
    std::uint32_t StringToIdSound(const std::string& name) const;
    /// Null when the id has no event.
    Pelma::SoundEvent* FindSound(std::uint32_t id) const;
    /// The id of a known name; otherwise the name is taken as an event id and registered.
    std::uint32_t AddSound(const std::string& name);
    /// Binds the event to the name's id, which is new if the name is. `SOUND_NONE` before loading.
    std::uint32_t AddSoundInMap(const std::string& name, const Pelma::RefPtr<Pelma::SoundEvent>& event);
    /// Empty for a map that has no ambience.
    Pelma::FastName GetMapAmbientSoundEventId(const Pelma::FastName& map) const;
    /// The value of the sound events' view parameter: 1 while the camera is in sniper mode, otherwise 0.
    static float GetViewplayModeParamValue(const GameCamera* camera);

    /// Does not stop a track that is playing, and stays quiet while the user plays music of their own.
    void PlayMusic(const Pelma::FastName& track);
    /// Starts to fade the current track out; `immediately` only cuts short a fade that has begun.
    void StopCurrentMusic(bool immediately);

    void SetAmbientSoundState(eAmbientSoundState state);
    void OnScreenWillSwitch(Pelma::UIScreen* next) override;
    void OnPlayerOptionsChanged() override;

private:
    void ReadFreeDataGroups(const Pelma::YamlNode& section);
    void ReadMusic(const Pelma::YamlNode& section);
    void ReadAmbient(const Pelma::YamlNode& section);
    void ReadSounds(const Pelma::YamlNode& section);
    void OnMusicPlayEnd(Pelma::BaseObject* event);

    std::map<std::uint32_t, Pelma::RefPtr<Pelma::SoundEvent>> events;
    std::map<std::string, std::uint32_t, Pelma::StringNoCaseCompare> ids;
    std::uint32_t nextId = SOUND_NONE;
    /// The event groups whose samples are freed when a state is left.
    std::map<eAmbientSoundState, std::vector<std::string>> dataGroups;
    std::unordered_map<Pelma::FastName, Pelma::FilePath> music;
    std::unordered_map<Pelma::FastName, Pelma::FastName> ambient;

    eAmbientSoundState ambientState = eAmbientSoundState::None;
    Pelma::RefPtr<Pelma::SoundEvent> ambientEvent;
    Pelma::RefPtr<Pelma::SoundEvent> currentMusic;
    Pelma::RefPtr<Pelma::AnimatedObject> fader;
};
