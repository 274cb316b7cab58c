/*
 * Plays generated tones through the sound system and checks what is heard and when playbacks end.
 * The constructor writes the event definitions and wave files, Create counts ended playbacks in
 * `ends`, and Advance moves time on in small steps. Tests of loudness and direction need the
 * loopback device, whose output Listen measures after UseLoopback has installed it. PlaybackTest
 * runs its cases both with that device and with none, so the timing of ends must not depend on
 * audible output.
 */
#include "Engine/Sound/SoundSystem.h"

#include "Engine/Sound/AudioDevice.h"
#include "Engine/Sound/SoundDefinition.h"
#include "Tests/Support/EngineTest.h"

#include <cmath>
#include <numbers>

using namespace Pelma;
using namespace testing;

namespace
{
const FastName kGroup("FX");
const FastName kPan("pan");
const FastName kHover("hover");

// A curve is a list of points, parameter value first, with straight lines between them: hover at
// 0.5 gives a volume of 0.75. The lengths and loudness of the files named here are set in the
// fixture's constructor, and the tests' times are derived from them.
constexpr char kEvents[] = R"(
test/beep: {files: [tone.wav], parameters: {pan: {pan: [[-1, -1], [1, 1]]}}}
test/hum:
  files: [tone.wav]
  loop: true
  fade: 0.5
  parameters: {hover: {volume: [[0, 1], [1, 0.5]]}, muffle: {treble: [[0, 1], [1, 0.1]]}}
test/engine: {files: [tone.wav], loop: true, range: 10}
test/voice: {files: [tone.wav], locales: {de: [long.wav]}}
test/starter: {files: [tone.wav], startup: [long.wav]}
test/idle: {files: [tone.wav], startup: [quiet.wav], loop: true}
)";

/// A 16-bit mono sine of 6 kHz.
std::string MakeWave(float seconds, float amplitude = 16000)
{
    // Four frames make one period of 6 kHz, so the samples run 0, +amplitude, 0, -amplitude.
    constexpr uint32 kRate = 24000;
    // Copies the value's bytes in the machine's own order; WAV fields are little-endian, so this
    // relies on a little-endian machine.
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
    std::string samples;
    for (uint32 frame = 0; frame < seconds * kRate; ++frame)
    {
        samples += bytes(int16(amplitude * std::sin(frame * std::numbers::pi / 2)));
    }
    // The 36 counts what follows the size field ahead of the samples: 4 bytes of "WAVE", 24 of the
    // format chunk and 8 of the data chunk's header. A frame is one 16-bit sample, hence kRate * 2
    // bytes a second.
    return "RIFF" + bytes(uint32(36 + samples.size())) + "WAVEfmt " + bytes(uint32(16)) + bytes(uint16(1)) +
           bytes(uint16(1)) + bytes(kRate) + bytes(kRate * 2) + bytes(uint16(2)) + bytes(uint16(16)) + "data" +
           bytes(uint32(samples.size())) + samples;
}

class SoundSystemTest : public Testing::EngineTest
{
protected:
    struct Level
    {
        float left = 0;
        float right = 0;
    };

    SoundSystemTest()
    {
        // Members are constructed before this body runs, so `sound` exists before its files do and
        // has to read them later.
        WriteResource("Sfx/events.yaml", kEvents);
        WriteResource("Sfx/tone.wav", MakeWave(0.5f));
        WriteResource("Sfx/long.wav", MakeWave(1.5f));
        // A quarter of the default amplitude, so the start-up and the loop of test/idle can be
        // told apart by level.
        WriteResource("Sfx/quiet.wav", MakeWave(1.0f, 4000));
    }

    void UseLoopback()
    {
        std::unique_ptr<AudioDevice> opened = AudioDevice::OpenLoopback();
        // The sound system takes ownership below. This plain pointer is kept for rendering and is
        // valid only while `sound` holds the device.
        device = opened.get();
        ASSERT_TRUE(device);
        sound.SetDevice(std::move(opened));
    }

    // The handler counts the end of each playback, not of the event, so one event triggered twice
    // adds two.
    RefPtr<SoundEvent> Create(const char* id)
    {
        RefPtr<SoundEvent> event = sound.CreateSoundEventByID(FastName(id), kGroup);
        event->AddEvent(SoundEvent::EVENT_END, [this] { ++ends; });
        return event;
    }

    void Advance(float seconds)
    {
        constexpr float kStep = 0.05f;
        // Rounded to the nearest step, so that an inexact division cannot lose one: 0.3 s is 6
        // steps.
        for (long step = std::lround(seconds / kStep); step > 0; --step)
        {
            if (device)
            {
                // The device plays its share first, so the update that follows sees the playbacks
                // that ran out in this step. Without a device, Update's own time is all there is.
                device->Render(int(kStep * AudioDevice::kLoopbackRate));
            }
            sound.Update(kStep);
        }
    }

    /// The root mean square of each side, once the mixer has glided to the latest settings.
    Level Listen()
    {
        constexpr int kFrames = 2048;
        // Passes new settings to the device without letting any time go by for the sound system.
        sound.Update(0.0f);
        // This first block is thrown away because it may still hold the glide from the old gains.
        // The samples are interleaved, left before right. The call needs a device, and it moves
        // the device on by two blocks.
        device->Render(kFrames);
        const Vector<float> samples = device->Render(kFrames);
        Level sum;
        for (int frame = 0; frame < kFrames; ++frame)
        {
            sum.left += samples[2 * frame] * samples[2 * frame];
            sum.right += samples[2 * frame + 1] * samples[2 * frame + 1];
        }
        return {std::sqrt(sum.left / kFrames), std::sqrt(sum.right / kFrames)};
    }

    int ends = 0;
    SoundSystem sound;
    AudioDevice* device = nullptr;
};

/// What must be the same with a device and without.
class PlaybackTest : public SoundSystemTest, public WithParamInterface<bool>
{
    // With false no device is set, so `device` stays null and Advance drives the system by Update
    // alone.
    void SetUp() override
    {
        if (GetParam())
        {
            UseLoopback();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(SilentAndAudible, PlaybackTest, Bool());

constexpr float kSilence = 1e-4f;
} // namespace

TEST_F(SoundSystemTest, PanPutsTheSoundOnItsSide)
{
    UseLoopback();
    const RefPtr<SoundEvent> beep = Create("test/beep");
    const auto listenAt = [&](float pan) {
        // Ends the previous playback at once; otherwise Listen would measure two beeps with
        // different pans together.
        beep->Stop(true);
        beep->SetParameterValue(kPan, pan);
        beep->Trigger();
        return Listen();
    };

    const Level centre = listenAt(0.0f);
    EXPECT_GT(centre.left, 0.1f);
    EXPECT_NEAR(centre.left, centre.right, 0.001f);

    const Level left = listenAt(-1.0f);
    EXPECT_GT(left.left, 10 * left.right);

    // Halfway to the right both sides must still sound, which a hard switch between the sides
    // would fail.
    const Level halfRight = listenAt(0.5f);
    EXPECT_GT(halfRight.right, 1.5f * halfRight.left);
    EXPECT_GT(halfRight.left, 0.03f);

    const Level right = listenAt(1.0f);
    EXPECT_NEAR(right.right, left.left, 0.001f);
    EXPECT_GT(right.right, 10 * right.left);
}

TEST_F(SoundSystemTest, GroupEventAndParameterVolumesMultiplyWhilePlaying)
{
    UseLoopback();
    // The group's volume is set before any event of the group exists and must still apply to those
    // created later.
    sound.SetGroupVolume(kGroup, 0.0f);
    const RefPtr<SoundEvent> hum = Create("test/hum");
    hum->Trigger();
    EXPECT_LT(Listen().left, kSilence);

    sound.SetGroupVolume(kGroup, 1.0f);
    const float full = Listen().left;
    EXPECT_GT(full, 0.1f);

    hum->SetParameterValue(FastName("muffle"), 1.0f);
    // The tone is high enough for the treble curve to act on it, so a treble of 0.1 takes away
    // more than three quarters of the level.
    EXPECT_LT(Listen().left, full / 4);
    hum->SetParameterValue(FastName("muffle"), 0.0f);

    sound.SetGroupVolume(kGroup, 0.5f);
    hum->SetVolume(0.5f);
    hum->SetParameterValue(kHover, 0.5f);
    // 0.5 for the group, 0.5 for the event and 0.75 from the hover curve give 0.1875 of the full
    // level.
    EXPECT_NEAR(Listen().left / full, 0.5f * 0.5f * 0.75f, 0.005f);

    // Releasing a group's data must not cut off a loop that is playing, and an unknown group is
    // ignored.
    sound.ReleaseFMODEventGroupData("test");
    sound.ReleaseFMODEventGroupData("no/such/group");
    EXPECT_GT(Listen().left, 0.01f);

    sound.Suspend();
    EXPECT_LT(Listen().left, kSilence);
}

TEST_F(SoundSystemTest, APlacedSoundMovesOnlyWhenToldAndFadesWithDistance)
{
    UseLoopback();
    // The listener looks along +y with +z up, so +x is to the right.
    sound.SetListener({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const RefPtr<SoundEvent> engine = Create("test/engine");
    engine->SetPosition({10, 0, 0});
    engine->Trigger();
    const Level near = Listen();
    EXPECT_GT(near.right, 3 * near.left);

    engine->SetPosition({-40, 0, 0});
    // A new position is only noted; the playback stays where it was until UpdateInstancesPosition.
    EXPECT_NEAR(Listen().right, near.right, 0.002f);
    engine->UpdateInstancesPosition();
    // The range is 10 and the distance now 40, so the level falls to 10 / 40 of the near one, and
    // on the other side.
    EXPECT_NEAR(Listen().left, near.right / 4, 0.002f);
}

TEST_F(SoundSystemTest, AStartUpIsHeardOnceBeforeTheLoopUnlessSkippedAtTheTrigger)
{
    UseLoopback();
    const RefPtr<SoundEvent> idle = Create("test/idle");
    // The parameter exists just for events that have a start-up.
    EXPECT_TRUE(idle->IsParameterExists(SoundDefinition::kSkipStartup));
    EXPECT_FALSE(Create("test/hum")->IsParameterExists(SoundDefinition::kSkipStartup));

    idle->Trigger();
    const float startingUp = Listen().left;
    EXPECT_GT(startingUp, kSilence);
    // The start-up lasts 1 s, so after 1.2 s the loop is heard. Its amplitude of 16000 against
    // 4000 gives the ratio of 4.
    Advance(1.2f);
    const float running = Listen().left;
    EXPECT_NEAR(running / startingUp, 4.0f, 0.4f) << "the loop follows the quieter start-up";
    // Two seconds are four rounds of the 0.5 s tone; a start-up repeated in each round would lower
    // the level again.
    Advance(2.0f);
    EXPECT_NEAR(Listen().left, running, 0.01f) << "and goes on looping without it";
    EXPECT_EQ(ends, 0);

    idle->Stop(true);
    idle->SetParameterValue(SoundDefinition::kSkipStartup, 1.0f);
    idle->Trigger();
    EXPECT_NEAR(Listen().left, running, 0.01f) << "skipped, the loop is heard at once";
}

TEST_P(PlaybackTest, EachTriggerPlaysToItsOwnEndAndKeepsTheEventAlive)
{
    RefPtr<SoundEvent> beep = Create("test/beep");
    const WeakPtr<SoundEvent> watch = beep.Get();
    beep->Trigger();
    Advance(0.3f);
    beep->Trigger();
    // The test gives up its reference while both playbacks run, so only the sound system can keep
    // the event alive.
    beep = nullptr;

    Advance(0.3f);
    // At 0.6 s the first beep of 0.5 s is over. The second began at 0.3 s and ends at 0.8 s, so
    // the event is still active.
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(watch.Get());
    EXPECT_TRUE(watch.Get()->IsActive());
    Advance(0.3f);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(watch.Get());
    EXPECT_THAT(sound.TakeStartedEvents(), ElementsAre("test/beep", "test/beep"));
}

TEST_P(PlaybackTest, AStopEndsALoopAfterItsFadeOrInTheNextUpdateWhenForced)
{
    const RefPtr<SoundEvent> hum = Create("test/hum");
    hum->Trigger();
    Advance(2.0f);
    EXPECT_TRUE(hum->IsActive());

    hum->Stop(false);
    // The event is inactive from the call on, although its playback is still fading and has not
    // reported its end.
    EXPECT_FALSE(hum->IsActive());
    // A trigger during the fade starts a playback of its own. The old one ends 0.5 s after its
    // stop, between the two checks, and the new loop goes on.
    hum->Trigger();
    Advance(0.4f);
    EXPECT_EQ(ends, 0);
    Advance(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(hum->IsActive());

    hum->Stop(true);
    // Even a forced stop does not call the handler from within Stop; the end is reported by the
    // next update.
    EXPECT_EQ(ends, 1);
    Advance(0.05f);
    EXPECT_EQ(ends, 2);
}

TEST_P(PlaybackTest, SuspensionHoldsPlaybacksAndTheLocalePicksTheFile)
{
    // The German file lasts 1.5 s and the default one 0.5 s. The end falls between 1.4 s and 1.6 s
    // after resuming, so the long file was chosen and the 3 s of suspension did not count.
    sound.SetCurrentLocale("de");
    Create("test/voice")->Trigger();
    sound.Suspend();
    Advance(3.0f);
    sound.Resume();
    Advance(1.4f);
    EXPECT_EQ(ends, 0);
    Advance(0.2f);
    EXPECT_EQ(ends, 1);
}

TEST_P(PlaybackTest, AnEventWithAStartUpLastsForBothUnlessTheStartUpIsSkipped)
{
    // A start-up of 1.5 s before a clip of 0.5 s.
    for (const float skip : {0.0f, 1.0f})
    {
        SCOPED_TRACE(skip);
        ends = 0;
        const RefPtr<SoundEvent> starter = Create("test/starter");
        starter->SetParameterValue(SoundDefinition::kSkipStartup, skip);
        starter->Trigger();
        // Skipped, only the clip's 0.5 s remain; otherwise it is 1.5 + 0.5 = 2 s. The checks lie
        // 0.1 s before and after that moment.
        const float length = skip > 0.0f ? 0.5f : 2.0f;
        Advance(length - 0.1f);
        EXPECT_EQ(ends, 0);
        Advance(0.2f);
        EXPECT_EQ(ends, 1);
    }
}

TEST_P(PlaybackTest, MorePlaybacksThanVoicesAllEnd)
{
    const RefPtr<SoundEvent> beep = Create("test/beep");
    for (int count = 0; count < 300; ++count)
    {
        beep->Trigger();
    }
    // The beeps last 0.5 s and start together, so those that got no voice must also have ended by
    // now.
    Advance(0.6f);
    EXPECT_EQ(ends, 300);
}

TEST_P(PlaybackTest, MissingContentIsReportedAndStillEnds)
{
    const RefPtr<SoundEvent> unknown = Create("no/such");
    EXPECT_EQ(unknown->GetName(), "no/such");
    EXPECT_FALSE(unknown->IsParameterExists(kPan));
    unknown->Trigger();
    Create("")->Trigger();
    // Replaces the tone before the event below uses it. A hum that could play would loop on and
    // not end by itself.
    WriteResource("Sfx/tone.wav", "not a sound");
    Create("test/hum")->Trigger();
    // Even a playback that cannot start reports its end in the next update, not inside Trigger, so
    // callers see one order of events.
    EXPECT_EQ(ends, 0);
    Advance(0.05f);
    EXPECT_EQ(ends, 3);

    EXPECT_TRUE(sound.CreateSoundEventFromFile("~res:/Sfx/long.wav", kGroup));
    EXPECT_FALSE(sound.CreateSoundEventFromFile("~res:/none.ogg", kGroup));
    EXPECT_THAT(ContentProblems::GetAll(),
                ElementsAre("sound: no/such", "sound file: ~res:/Sfx/tone.wav", "sound file: ~res:/none.ogg"));
}
