/*
 * Checks the table of game sounds, the ambience and music that follow the screens, and the queue
 * of spoken notifications. The sound system records which events have started, and the tests
 * compare that record and the active events with what should be heard. Taking the record empties
 * it, so each reading covers only what came after the one before. The plain fixture leaves loading
 * the sounds to each test, since some of them must act before it, while the notifications fixture
 * loads them itself.
 */
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Sound/SoundDefinition.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class GameSoundsTest : public Testing::UITest
{
protected:
    // A new blank screen is registered on each call, so it belongs to no group but the one passed
    // in.
    void Show(ScreenId id, std::optional<ScreenGroup> group = {})
    {
        const auto next = MakeRef<UIScreen>();
        if (group)
        {
            next->AddToGroup(*group);
        }
        UIScreenManager::Instance()->RegisterScreen(id, next.Get());
        UIScreenManager::Instance()->SetScreen(id);
        RunFrames(2);
    }

    /// The last steps of the ids of the events that have started since the last call.
    Vector<String> Started()
    {
        Vector<String> names = sound.TakeStartedEvents();
        for (String& name : names)
        {
            // Turns "gui/menu/button_ok" into "button_ok". A name without a slash stays whole,
            // because npos + 1 wraps round to 0 and nothing is erased.
            name.erase(0, name.rfind('/') + 1);
        }
        return names;
    }

    SoundSystem& sound = *SoundSystem::Instance();
    MapsList maps;
    GameOptions options;
    SfxSystem sfx;
    UISounds ui;
};

class SoundNotificationsTest : public GameSoundsTest
{
protected:
    SoundNotificationsTest()
    {
        // The entries differ on purpose: one name is in lower case, one matches no sound and one
        // has no settings. As the tests below show, rule 0 plays at once, 1 interrupts, 2 goes
        // ahead of waiting calls and 9 waits behind them.
        WriteResource("ingame_sound_notifications.yaml", R"(
qcommand_positive: {category: voice}
QCOMMAND_NEGATIVE: {category: voice, rule: 9}
QCOMMAND_ATTACK: {category: voice, rule: 2}
QCOMMAND_RELOADING: {category: voice, timeout: 0.1}
QCOMMAND_HELP_ME: {category: voice, minTimeBetweenEvents: 5}
VOICE_START_BATTLE: {category: voice, rule: 1}
GUN_RELOAD: {category: fx, rule: 0}
TASK_NEW: {}
NO_SUCH_SOUND: {rule: 0}
)");
        sfx.LoadGameSfx();
        // Held in an optional so that it can be built here, after the settings file is written and
        // the sounds are loaded.
        notifications.emplace();
        notifications->EnableCategoryAll(true);
    }

    /// Lets the queue run dry, and checks that the calls do not talk over each other.
    Vector<String> PlayOut()
    {
        // Runs three seconds of frames. The result also holds calls that started before this one,
        // as long as Started has not taken them yet.
        for (int frame = 0; frame < 3.0f / kFrameSeconds; ++frame)
        {
            RunFrames();
            EXPECT_LE(sound.GetActiveEvents().size(), 1u);
        }
        return Started();
    }

    std::optional<IngameSoundNotifications> notifications;
};
} // namespace

TEST_F(GameSoundsTest, EveryNameHasASoundOfItsOwnThatDoesNotClip)
{
    sfx.LoadGameSfx();
    // The check below works both ways: these four must loop, and no other sound may.
    const Set<uint32> loops = {SOUND_BASE_CAPTURE_ALLY, SOUND_BASE_CAPTURE_ENEMY, SOUND_PREBATTLE_TIMER,
                               SOUND_AMBIENT_LOGIN};
    Set<std::size_t> heard;
    for (uint32 id = 1; id <= 85; ++id)
    {
        const SoundEvent* event = sfx.FindSound(id);
        ASSERT_TRUE(event) << id;
        EXPECT_EQ(event->GetDefinition().loops, loops.contains(id)) << event->GetName();

        constexpr std::size_t kWaveHeaderSize = 44;
        // An event with no file for English makes at(0) throw, which fails the test instead of
        // reading nothing.
        const String wave = FileSystem::ReadFile(event->GetDefinition().GetFiles("en").at(0)).value();
        // What follows the header is read as 16-bit samples; the division drops an odd last byte.
        Vector<int16> samples((wave.size() - kWaveHeaderSize) / sizeof(int16));
        wave.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16), kWaveHeaderSize);
        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        // The minus and the plus both promote to int, which gives std::max two arguments of one
        // type and keeps the negative of -32768 from overflowing. The peak must lie strictly
        // between 3000 and 20000, out of 32767.
        EXPECT_THAT(std::max(-*lowest, +*highest), AllOf(Gt(3000), Lt(20000))) << event->GetName();
        // Equal files have equal hashes, so 85 different hashes prove 85 different files.
        heard.insert(std::hash<String>()(wave));
    }
    EXPECT_EQ(heard.size(), 85u);

    const RefPtr hall = sound.CreateSoundEventByID(FastName("ambient/hangar/hall"), SfxSystem::SFX_SOUNDGROUP_FX);
    EXPECT_TRUE(hall->GetDefinition().loops);
    EXPECT_TRUE(hall->IsParameterExists(SfxSystem::SOUND_PARAM_AMBIENT_HOVER));
    for (const FastName& track : {SfxSystem::AFTERSHOT_MUSIC_WIN, SfxSystem::AFTERSHOT_MUSIC_TIE,
                                  SfxSystem::AFTERSHOT_MUSIC_LOSE, SfxSystem::AFTERSHOT_MUSIC_BUY})
    {
        sfx.PlayMusic(track);
    }
    // Only the music counts here: finding or creating an event does not start it.
    EXPECT_THAT(Started(), SizeIs(4));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(GameSoundsTest, NamesGetIdsOnceLoadedAndAMissingSectionSparesTheOthers)
{
    // Before loading there are no ids to hand out, so the same call that gives 88 further down
    // gives none here.
    EXPECT_EQ(sfx.AddSound("ambient/hangar/hall"), SOUND_NONE);
    // This file has only two of the sections. The missing ones are the two parse errors expected
    // below, and the two that are present must still be read.
    WriteResource("sounds.yaml", R"(
ambient: {karelia: ambient/login/dusk}
sounds: {gun_reload: gui/menu/button_ok, EXTRA: gui/menu/button_buy}
)");
    sfx.LoadGameSfx();

    EXPECT_THAT(log.Errors(), ElementsAre("Not found key for sound \"ambient/hangar/hall\"",
                                          "Error parse sound free data groups", "Error parse music data"));
    EXPECT_EQ(sfx.FindSound(1)->GetName(), "gui/menu/button_ok");
    // The file gives id 2 no sound, so the lookup returns null.
    EXPECT_EQ(sfx.FindSound(2), nullptr);
    // Names are matched without regard to case. A built-in name keeps its id even when the file
    // does not list it, and EXTRA, which is not built in, gets one above 85.
    EXPECT_EQ(sfx.StringToIdSound("Ambient_Login"), 85u);
    EXPECT_EQ(sfx.StringToIdSound("extra"), 87u);
    EXPECT_EQ(sfx.StringToIdSound("other"), 0u);
    EXPECT_EQ(sfx.AddSound("ambient/hangar/hall"), 88u);
    // Adding a name again returns the id it already has.
    EXPECT_EQ(sfx.AddSound("ambient/hangar/hall"), 88u);
    EXPECT_EQ(sfx.GetMapAmbientSoundEventId(FastName("karelia")), FastName("ambient/login/dusk"));
}

TEST_F(GameSoundsTest, TheLoginAmbienceFollowsTheScreens)
{
    sfx.LoadGameSfx();
    const SoundEvent& ambience = *sfx.FindSound(SOUND_AMBIENT_LOGIN);

    Show(SCREEN_INTRO, SCREEN_GROUP_LOGIN);
    EXPECT_EQ(ambience.GetParameterValue(SfxSystem::SOUND_PARAM_AMBIENT_HOVER), 0.0f);
    Show(SCREEN_LOGIN, SCREEN_GROUP_LOGIN);
    EXPECT_EQ(ambience.GetParameterValue(SfxSystem::SOUND_PARAM_AMBIENT_HOVER), 1.0f);
    // These two screens have no group, and the ambience plays on through them.
    Show(SCREEN_VIDEO_SPLASH);
    Show(SCREEN_TUTORIAL_VODUV);
    EXPECT_TRUE(ambience.IsActive());
    // One start over four screens shows that the sound ran on and was not restarted.
    EXPECT_THAT(Started(), ElementsAre("dusk"));

    Show(SCREEN_GARAGE, SCREEN_GROUP_HANGAR);
    EXPECT_FALSE(ambience.IsActive());
}

TEST_F(GameSoundsTest, MusicFadesOutOverTwoSecondsAndOnlyAFadeIsCutShort)
{
    sfx.LoadGameSfx();
    // A track that is not listed starts nothing, so only the victory music is active below.
    sfx.PlayMusic(FastName("unlisted"));
    sfx.PlayMusic(SfxSystem::AFTERSHOT_MUSIC_WIN);
    // With true, only music that is already fading is stopped, so this call leaves the track
    // playing.
    sfx.StopCurrentMusic(true);
    EXPECT_THAT(sound.GetActiveEvents(), ElementsAre("~res:/Music/victory.wav"));

    // Entering the garage starts the fade. The track is still heard after 1.8 seconds and gone
    // after 2.1.
    Show(SCREEN_GARAGE, SCREEN_GROUP_HANGAR);
    Advance(1.8f);
    EXPECT_THAT(sound.GetActiveEvents(), SizeIs(1));
    Advance(0.3f);
    EXPECT_THAT(sound.GetActiveEvents(), IsEmpty());

    sfx.PlayMusic(SfxSystem::AFTERSHOT_MUSIC_BUY);
    // The first call starts a fade, which the second then cuts short at once.
    sfx.StopCurrentMusic(false);
    sfx.StopCurrentMusic(true);
    EXPECT_THAT(sound.GetActiveEvents(), IsEmpty());
}

TEST_F(GameSoundsTest, TheVolumeFollowsThePlayersSetting)
{
    const auto choose = [&](float volume) {
        options.GetPlayerOptions()->Set(PLAYER_OPTIONS_VOLUME, volume);
        options.GetPlayerOptions()->CommitChanges(true);
    };
    // Set before the sounds are loaded, so loading has to pick it up; the later change has to take
    // effect when it is committed.
    choose(0.25f);
    sfx.LoadGameSfx();
    EXPECT_EQ(sound.GetGroupVolume(FastName("FX")), 0.25f);
    choose(0.0f);
    EXPECT_EQ(sound.GetGroupVolume(FastName("FX")), 0.0f);
}

TEST_F(GameSoundsTest, InterfaceSoundsComeFromTheTouchOrTheControlAndStartOver)
{
    sfx.LoadGameSfx();
    const SoundEvent& ok = *sfx.FindSound(SOUND_BUTTON_OK);
    UIControl* button = Add<UIControl>(Rect(156, 0, 200, 100));
    button->SetInputEnabled(true);
    button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {&ui, &UISounds::PlayButtonOk});

    Tap(Vector2(320, 50));
    // The pan is x / 512 - 1. The tap at 320 gives -0.375, while the call below has no touch to go
    // by and takes the button's centre, 156 + 100 = 256, which gives -0.5.
    EXPECT_FLOAT_EQ(ok.GetParameterValue(SfxSystem::SOUND_PARAM_PAN), -0.375f);
    ui.PlayButtonOk(button);
    EXPECT_FLOAT_EQ(ok.GetParameterValue(SfxSystem::SOUND_PARAM_PAN), -0.5f);
    EXPECT_EQ(ok.GetParameterValue(SfxSystem::SOUND_PARAM_HANGAR), 0.0f);
    // The second play restarted the sound and did not add another on top.
    EXPECT_THAT(sound.GetActiveEvents(), SizeIs(1));

    ui.TriggerSwitch(button, nullptr, nullptr);
    Show(SCREEN_GARAGE);
    UISounds::TriggerSound(SOUND_BUTTON_OK, false);
    // Triggered by id there is neither a touch nor a control to take a side from, so the sound is
    // centred. The hangar parameter is 1 now that the garage is up.
    EXPECT_EQ(ok.GetParameterValue(SfxSystem::SOUND_PARAM_PAN), 0.0f);
    EXPECT_EQ(ok.GetParameterValue(SfxSystem::SOUND_PARAM_HANGAR), 1.0f);
    EXPECT_THAT(sound.GetActiveEvents(), SizeIs(2));
    EXPECT_THAT(Started(), ElementsAre("button_ok", "button_ok", "button_ok"));
}

TEST_F(SoundNotificationsTest, CallsTakeTurnsByTheirRulesAndStaleOnesAreDropped)
{
    for (const uint32 id : {SOUND_QCOMMAND_POSITIVE, SOUND_QCOMMAND_RELOADING, SOUND_QCOMMAND_NEGATIVE,
                            SOUND_QCOMMAND_ATTACK, SOUND_TASK_NEW})
    {
        notifications->Play(id);
    }
    // The first call starts at once. Reloading may wait only 0.1 seconds and expires behind it,
    // attack overtakes negative by its rule, and the new task, whose entry is empty, is not heard.
    EXPECT_THAT(PlayOut(), ElementsAre("qcommand_positive", "qcommand_attack", "qcommand_negative"));
}

TEST_F(SoundNotificationsTest, AnInterruptingCallClearsTheWayAndASignalDoesNotWait)
{
    notifications->Play(SOUND_QCOMMAND_POSITIVE);
    notifications->Play(SOUND_QCOMMAND_NEGATIVE);
    notifications->Play(SOUND_VOICE_START_BATTLE);
    notifications->Play(SOUND_QCOMMAND_POSITIVE);
    // The battle call cuts off the first one and throws out the waiting negative, but the positive
    // asked for after it still gets its turn.
    EXPECT_THAT(PlayOut(), ElementsAre("qcommand_positive", "voice_start_battle", "qcommand_positive"));

    notifications->Play(SOUND_GUN_RELOAD);
    notifications->Play(SOUND_GUN_RELOAD);
    // No frame has run since the two calls, so both started without queueing.
    EXPECT_THAT(Started(), ElementsAre("gun_reload", "gun_reload"));
    notifications->UpdateViewMode(1.0f);
    EXPECT_EQ(sfx.FindSound(SOUND_GUN_RELOAD)->GetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE), 1.0f);
}

TEST_F(SoundNotificationsTest, ARepeatThatComesTooSoonIsDroppedNotDelayed)
{
    // PlayOut takes three seconds, so the calls come at about 0, 3 and 6 seconds against a minimum
    // gap of 5. The second is dropped, and were it only delayed it would be heard before the
    // third. The gap counts from the last call played: six seconds for the third.
    for (const std::size_t played : {1, 0, 1})
    {
        notifications->Play(SOUND_QCOMMAND_HELP_ME);
        EXPECT_THAT(PlayOut(), SizeIs(played));
    }
}

TEST_F(SoundNotificationsTest, CancellingMovesOnAndDisablingForgetsEverything)
{
    for (const uint32 id : {SOUND_QCOMMAND_POSITIVE, SOUND_QCOMMAND_NEGATIVE, SOUND_QCOMMAND_HELP_ME})
    {
        notifications->Play(id);
    }
    // Cancelling the call that is playing lets the next one in the queue start, and the rest keep
    // their order.
    notifications->Cancel(SOUND_QCOMMAND_POSITIVE, true);
    EXPECT_THAT(PlayOut(), ElementsAre("qcommand_positive", "qcommand_negative", "qcommand_help_me"));

    notifications->Play(SOUND_QCOMMAND_POSITIVE);
    notifications->Play(SOUND_QCOMMAND_NEGATIVE);
    notifications->EnableCategoryAll(false);
    EXPECT_THAT(sound.GetActiveEvents(), IsEmpty());
    notifications->Play(SOUND_QCOMMAND_ATTACK);
    notifications->EnableCategoryAll(true);
    // The one name left is the call that started before the disabling. The waiting one was
    // forgotten, and the one asked for while disabled was not kept for later.
    EXPECT_THAT(PlayOut(), ElementsAre("qcommand_positive"));
}
