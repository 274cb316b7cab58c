/*
 * Feeds base capture reports to the arena sounds controller and checks which state it takes and
 * which sound events play with which parameters. The first fixture has no battle, so captures by
 * either team sound as the allies'; the second enters a battle as team 1, so base 1 gives the
 * enemies' sounds. Reports build on each other: fewer points than in the one before mean that the
 * capture is being thrown back. The sounds have to be loaded before the controller is made.
 */
#include "Classes/Battle/Logic/ArenaSoundsController.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Support/UI/UITest.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gtest/gtest.h>

namespace
{
/// Without a battle attached no base is the player's own, so every capture is the allies' one.
class BaseCaptureSounds : public Testing::UITest
{
protected:
    BaseCaptureSounds()
    {
        sfx.LoadGameSfx();
        // After the sounds are known: the controller looks up the base signals when it is made.
        sounds = std::make_unique<ArenaSoundsController>(nullptr);
    }

    void Update(std::int32_t team, std::int32_t points, bool stopped)
    {
        // The report lives for this call alone, so the controller may read it but must not keep
        // the pointer.
        const BasePointsInfo info{team, 0, points, stopped};
        sounds->OnBasePointsUpdated(&info, true);
    }

    // The result is dereferenced unchecked, so the id must be one that LoadGameSfx has loaded.
    Pelma::SoundEvent& Sound(std::uint32_t id) const { return *sfx.FindSound(id); }
    float Parameter(std::uint32_t id, const Pelma::FastName& name) const { return Sound(id).GetParameterValue(name); }

    MapsList maps;
    GameOptions options;
    SfxSystem sfx;
    std::unique_ptr<ArenaSoundsController> sounds;
};

TEST_F(BaseCaptureSounds, ACaptureThatIsThrownBackSetsBreakingAndSoundsTheDropUnlessItFallsToNothing)
{
    Update(1, 20, false);
    ASSERT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_CAPTURE_BY_ALLY);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_PERCENT), 20.0f);
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_BREAKING), 0.0f);

    Update(1, 60, false);
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_PERCENT), 60.0f);
    EXPECT_FALSE(Sound(SOUND_BASE_CAPTURE_ALLY_DROP).IsActive());

    // Down from 60 to 40: the percent follows, breaking goes from 0 to 1, and the drop sound
    // starts.
    Update(1, 40, false);
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_BREAKING), 1.0f);
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_PERCENT), 40.0f);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ALLY_DROP).IsActive());
    // Stopped by hand, so that the last check can tell whether the fall to 0 started it again.
    Sound(SOUND_BASE_CAPTURE_ALLY_DROP).Stop(true);

    Update(1, 0, false);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_POINTS_DROPPED);
    EXPECT_FALSE(Sound(SOUND_BASE_CAPTURE_ALLY_DROP).IsActive());
}

TEST_F(BaseCaptureSounds, ACaptureThatStopsIsLockedAndOneThatRunsAgainStartsOver)
{
    Update(2, 30, false);
    Update(2, 30, true);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_CAPTURE_LOCKED);
    EXPECT_FALSE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());

    // Going from 30 to 35 after the lock counts as a new capture: the sound starts over instead of
    // staying silent.
    Update(2, 35, false);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_CAPTURE_BY_ALLY);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_PERCENT), 35.0f);
}

TEST_F(BaseCaptureSounds, OnlyTheTwoTeamsBasesCountAndAStoppedCaptureStartsNothing)
{
    // The valid teams are 1 and 2; 0 and 3 are the nearest values outside.
    for (const std::int32_t team : {0, 3})
    {
        Update(team, 50, false);
        EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_NONE) << "team " << team;
    }
    Update(1, 50, true);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_NONE);
    EXPECT_FALSE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());

    // The finish sound needs no running capture, as the state is still BASE_NONE.
    const BaseCapturedInfo captured{1, 0};
    sounds->OnBaseCaptured(&captured, true);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_FINISH).IsActive());
}

/// The player's own team is 1: a capture of base 1 is the enemies'.
class OwnBaseCaptureSounds : public Testing::OwnVehicleBattle
{
protected:
    OwnBaseCaptureSounds()
    {
        sfx.LoadGameSfx();
        sounds = std::make_unique<ArenaSoundsController>(&Context());
        sounds->SetGameLogic(facade.get());
    }

    // The facade comes from the base class and goes later than this body, so the controller lets
    // go of it while both still exist.
    ~OwnBaseCaptureSounds() override { sounds->SetGameLogic(nullptr); }

    void Update(std::int32_t team, std::int32_t points, bool stopped)
    {
        const BasePointsInfo info{team, 0, points, stopped};
        sounds->OnBasePointsUpdated(&info, true);
    }

    Pelma::SoundEvent& Sound(std::uint32_t id) const { return *sfx.FindSound(id); }

    SfxSystem sfx;
    std::unique_ptr<ArenaSoundsController> sounds;
};

// The capture flag tells of a capture that has stopped: a base that begins to fall sounds at once, as the enemies' when
// it is the player's own, and every later step of that capture changes its sound.
TEST_F(OwnBaseCaptureSounds, TheEnemiesTakingThePlayersBaseSoundAsTheirsFromTheFirstPoints)
{
    Update(1, 10, false);
    ASSERT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_CAPTURE_BY_ENEMY);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ENEMY).IsActive());
    EXPECT_FALSE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());
    EXPECT_FLOAT_EQ(Sound(SOUND_BASE_CAPTURE_ENEMY).GetParameterValue(SfxSystem::SOUND_PARAM_PERCENT), 10.0f);

    // Down from 10 to 5, with the enemies' drop sound this time.
    Update(1, 5, false);
    EXPECT_FLOAT_EQ(Sound(SOUND_BASE_CAPTURE_ENEMY).GetParameterValue(SfxSystem::SOUND_PARAM_BREAKING), 1.0f);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ENEMY_DROP).IsActive());

    // This would be an allied capture, but the report ends the running one and leaves no state; it
    // does not start the new one at once.
    Update(2, 20, false);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_NONE) << "the other base's capture breaks it off";
}
} // namespace
