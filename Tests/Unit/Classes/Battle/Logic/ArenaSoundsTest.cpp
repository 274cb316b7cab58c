#include "Classes/Battle/Logic/ArenaSoundsController.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Sound/SoundEvent.h"
#include "Tests/Support/UI/UITest.h"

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
        const BasePointsInfo info{team, 0, points, stopped};
        sounds->OnBasePointsUpdated(&info, true);
    }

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

    Update(1, 40, false);
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_BREAKING), 1.0f);
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_PERCENT), 40.0f);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ALLY_DROP).IsActive());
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

    Update(2, 35, false);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_CAPTURE_BY_ALLY);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());
    EXPECT_FLOAT_EQ(Parameter(SOUND_BASE_CAPTURE_ALLY, SfxSystem::SOUND_PARAM_PERCENT), 35.0f);
}

TEST_F(BaseCaptureSounds, OnlyTheTwoTeamsBasesCountAndAStoppedCaptureStartsNothing)
{
    for (const std::int32_t team : {0, 3})
    {
        Update(team, 50, false);
        EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_NONE) << "team " << team;
    }
    Update(1, 50, true);
    EXPECT_EQ(sounds->GetBaseState(), ArenaSoundsController::BASE_NONE);
    EXPECT_FALSE(Sound(SOUND_BASE_CAPTURE_ALLY).IsActive());

    const BaseCapturedInfo captured{1, 0};
    sounds->OnBaseCaptured(&captured, true);
    EXPECT_TRUE(Sound(SOUND_BASE_CAPTURE_FINISH).IsActive());
}
} // namespace
