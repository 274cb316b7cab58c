/*
 * Keeps the game's sounds under numeric ids and looks after music and ambience. LoadGameSfx gives
 * out the predefined ids, fills the tables from a YAML file and then subscribes to option and
 * screen changes, so it has to run before the rest is of use. Other code reaches a sound by
 * turning its name into an id and the id into an event. Each screen switch is translated into an
 * ambient state, and a change of state stops the old ambience, fades the music and releases the
 * sound data of the state being left.
 */
#include "Classes/Framework/Sound/SfxSystem.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Framework/Sound/VolumeAnimation.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
using AmbientState = SfxSystem::eAmbientSoundState;

// Length of the fade in StopCurrentMusic.
constexpr float kMusicFadeSeconds = 2.0f;

// Compares identity with the screen registered under the id, not its type.
bool IsScreen(const UIScreen* screen, ScreenId id)
{
    return screen == UIScreenManager::Instance()->GetScreen(id);
}

// The group is asked first and single screens after it. The tutorial's vehicle screen counts as
// Login, so the login ambience carries on there; screens not covered get None.
AmbientState GetAmbientStateOf(const UIScreen& screen)
{
    if (screen.GetGroupId() == SCREEN_GROUP_LOGIN)
    {
        return AmbientState::Login;
    }
    if (screen.GetGroupId() == SCREEN_GROUP_HANGAR)
    {
        return AmbientState::Hangar;
    }
    if (IsScreen(&screen, SCREEN_BATTLE))
    {
        return AmbientState::Battle;
    }
    return IsScreen(&screen, SCREEN_TUTORIAL_VODUV) ? AmbientState::Login : AmbientState::None;
}
} // namespace

// The hooks let the item code find and add sounds without depending on this class. They capture
// this object, which is why the destructor has to clear them.
SfxSystem::SfxSystem()
{
    ItemHooks::Get().findSound = [this](const std::string& name) { return StringToIdSound(name); };
    ItemHooks::Get().addSound = [this](const std::string& name) { return AddSound(name); };
}

SfxSystem::~SfxSystem()
{
    ItemHooks::Get().findSound = nullptr;
    ItemHooks::Get().addSound = nullptr;
    // The singletons may be gone already at shutdown, so each is checked before the subscription
    // is taken back.
    if (GameOptions* options = GameOptions::Instance())
    {
        options->GetPlayerOptions()->RemoveDelegate(this);
    }
    if (UIControlSystem* controls = UIControlSystem::Instance())
    {
        controls->RemoveScreenSwitchListener(this);
    }
}

// Predefined names are numbered in list order from SOUND_NONE + 1, and names added later from
// SOUND_FIRST_ADDED. This comes before the file is read, so that ReadSounds attaches its events to
// the fixed ids. Without the file the names keep their ids but have no events, and neither the
// fader nor the subscriptions are set up.
void SfxSystem::LoadGameSfx()
{
    for (std::uint32_t id = SOUND_NONE; std::string_view name : GetPredefinedSoundNames())
    {
        ids[std::string(name)] = ++id;
    }
    nextId = SOUND_FIRST_ADDED;

    const YamlNode root = YamlParser::Load("~res:/sounds.yaml");
    if (!root)
    {
        Logger::Error("Sounds Config file not found!");
        return;
    }

    const struct
    {
        const char* key;
        void (SfxSystem::*read)(const YamlNode&);
        const char* error;
    } sections[] = {
        {"free_data_groups", &SfxSystem::ReadFreeDataGroups, "Error parse sound free data groups"},
        {"music", &SfxSystem::ReadMusic, "Error parse music data"},
        {"ambient", &SfxSystem::ReadAmbient, "Error parse ambient data"},
        {"sounds", &SfxSystem::ReadSounds, "Error parse sounds data"},
    };
    // A missing section is logged and the others are still read.
    for (const auto& [key, read, error] : sections)
    {
        root[key] ? (this->*read)(root[key]) : Logger::Error(error);
    }

    fader = MakeRef<AnimatedObject>();
    GameOptions::Instance()->GetPlayerOptions()->AddDelegate(this);
    UIControlSystem::Instance()->AddScreenSwitchListener(this);
}

// Lists, for battle and hangar, the event groups whose data SetAmbientSoundState releases when
// that state is left.
void SfxSystem::ReadFreeDataGroups(const YamlNode& section)
{
    for (const auto& [key, state] :
         {std::pair("BATTLE_GROUP", AmbientState::Battle), std::pair("HANGAR_GROUP", AmbientState::Hangar)})
    {
        for (const YamlNode& group : section[key])
        {
            dataGroups[state].push_back(group.AsString());
        }
    }
}

void SfxSystem::ReadMusic(const YamlNode& section)
{
    for (const YamlNode& track : section)
    {
        music[FastName(track.GetKey())] = track.AsString();
    }
}

void SfxSystem::ReadAmbient(const YamlNode& section)
{
    for (const YamlNode& map : section)
    {
        ambient[FastName(map.GetKey())] = map.AsFastName();
    }
}

// The key is the name used by the game and the value the id of the sound event. An event that
// cannot be created is passed over by AddSoundInMap.
void SfxSystem::ReadSounds(const YamlNode& section)
{
    for (const YamlNode& sound : section)
    {
        AddSoundInMap(sound.GetKey(),
                      SoundSystem::Instance()->CreateSoundEventByID(sound.AsFastName(), SFX_SOUNDGROUP_FX));
    }
}

std::uint32_t SfxSystem::StringToIdSound(const std::string& name) const
{
    const auto found = ids.find(name);
    return found == ids.end() ? SOUND_NONE : found->second;
}

SoundEvent* SfxSystem::FindSound(std::uint32_t id) const
{
    const auto found = events.find(id);
    return found == events.end() ? nullptr : found->second.Get();
}

// A known name returns its id and creates nothing. For a new one the name itself serves as the
// event id, unlike in ReadSounds, where the file supplies it.
std::uint32_t SfxSystem::AddSound(const std::string& name)
{
    if (const std::uint32_t id = StringToIdSound(name); id != SOUND_NONE)
    {
        return id;
    }
    return AddSoundInMap(name, SoundSystem::Instance()->CreateSoundEventByID(FastName(name), SFX_SOUNDGROUP_FX));
}

// A name that already has an id keeps it and has its event replaced, so ids handed out earlier
// stay valid. A null event registers nothing, not even the name.
std::uint32_t SfxSystem::AddSoundInMap(const std::string& name, const RefPtr<SoundEvent>& event)
{
    if (!event)
    {
        return SOUND_NONE;
    }
    std::uint32_t id = StringToIdSound(name);
    if (id == SOUND_NONE)
    {
        // SOUND_NONE stands for "not found" in the lookups and so must never be given out as an
        // id.
        if (nextId == SOUND_NONE)
        {
            Logger::Error("Not found key for sound \"%s\"", name);
            return SOUND_NONE;
        }
        id = ids[name] = nextId++;
    }
    events[id] = event;
    return id;
}

FastName SfxSystem::GetMapAmbientSoundEventId(const FastName& map) const
{
    const auto found = ambient.find(map);
    return found == ambient.end() ? FastName() : found->second;
}

// 1 for the sniper view and 0 for everything else, a missing camera included.
float SfxSystem::GetViewplayModeParamValue(const GameCamera* camera)
{
    return camera && camera->GetMode() == GameCamera::MODE_SNIPER ? 1.0f : 0.0f;
}

// The track is skipped while the device plays music of its own, and an unknown name is ignored.
// The fader exists by the time a track can be found, because LoadGameSfx creates it in the same
// run that fills the table.
void SfxSystem::PlayMusic(const FastName& track)
{
    const auto file = music.find(track);
    if (SoundSystem::Instance()->IsSystemMusicPlaying() || file == music.end())
    {
        return;
    }
    if (RefPtr event = SoundSystem::Instance()->CreateSoundEventFromFile(file->second, SFX_SOUNDGROUP_FX))
    {
        // Tied to the fader, because the track may play on after this object has gone.
        event->AddEvent(SoundEvent::EVENT_END, {fader.Get(), [this](BaseObject* ended) { OnMusicPlayEnd(ended); }});
        event->Trigger();
        currentMusic = event;
    }
}

void SfxSystem::OnMusicPlayEnd(BaseObject* event)
{
    // An earlier track may end after a newer one has begun; its end must not let go of the newer
    // one.
    if (currentMusic == event)
    {
        currentMusic = nullptr;
    }
}

void SfxSystem::StopCurrentMusic(bool immediately)
{
    if (immediately)
    {
        if (Animation* fade = fader ? fader->FindPlayingAnimation() : nullptr)
        {
            fade->Stop();
        }
    }
    else if (currentMusic)
    {
        // The track is handed over to the animation and currentMusic is emptied at once, so music
        // started during the two seconds is not caught by this fade. It runs from the group's
        // present volume down to 0.
        const float volume = SoundSystem::Instance()->GetGroupVolume(SFX_SOUNDGROUP_FX);
        MakeRef<VolumeAnimation>(fader.Get(), std::exchange(currentMusic, nullptr), volume, 0.0f, kMusicFadeSeconds)
            ->Start();
    }
}

// Switching between screens of the same state changes nothing, so the login ambience does not
// start afresh on each login screen.
void SfxSystem::SetAmbientSoundState(eAmbientSoundState state)
{
    if (state == ambientState)
    {
        return;
    }
    if (ambientEvent)
    {
        ambientEvent->Stop(false);
    }
    StopCurrentMusic(false);
    // ambientState still holds the state being left, so this must come before the assignment
    // below. Going from battle to hangar releases the battle's groups.
    for (const std::string& group : dataGroups[ambientState])
    {
        SoundSystem::Instance()->ReleaseFMODEventGroupData(group);
    }

    // The hangar's and the battle's ambience belong to their scenes.
    ambientState = state;
    // Null for any state but Login, which also keeps OnScreenWillSwitch from setting a parameter.
    ambientEvent = state == AmbientState::Login ? FindSound(SOUND_AMBIENT_LOGIN) : nullptr;
    if (ambientEvent)
    {
        ambientEvent->Trigger();
    }
}

// No next screen, or the video splash, leaves the ambience as it is.
void SfxSystem::OnScreenWillSwitch(UIScreen* next)
{
    if (!next || IsScreen(next, SCREEN_VIDEO_SPLASH))
    {
        return;
    }
    SetAmbientSoundState(GetAmbientStateOf(*next));
    if (ambientEvent && next->GetGroupId() == SCREEN_GROUP_LOGIN)
    {
        // The parameter is 0 on the intro screen and 1 on the other login screens. It is set after
        // the state change, because that is what provides the event.
        ambientEvent->SetParameterValue(SOUND_PARAM_AMBIENT_HOVER, IsScreen(next, SCREEN_INTRO) ? 0.0f : 1.0f);
    }
}

// Music is created in the same group as the sounds, so this one volume governs both.
void SfxSystem::OnPlayerOptionsChanged()
{
    SoundSystem::Instance()->SetGroupVolume(SFX_SOUNDGROUP_FX,
                                            GameOptions::Instance()->GetPlayerOptions()->soundVolume);
}
