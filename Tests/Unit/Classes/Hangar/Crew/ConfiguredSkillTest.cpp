/*
 * Checks how a skill definition joined with packed crew state reports its level, cost, progress
 * and texts, and how the distribution variant climbs levels as experience is handed to it. The
 * fixture installs a cost hook, and the tests then pack levels, experience and a training bit into
 * an AvatarDescr whose address goes to the skill under test. Definitions come either from the
 * shipped crew data or from a skill built inside the test. The last two tests turn to CrewHelpers:
 * when experience counts as distributed, and which skill ids yield an object at all.
 */
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Unit/Classes/Hangar/Crew/PackedCrews.h"

#include <array>

using namespace Pelma;
using namespace std::string_literals;
using Testing::ClassCrew;

namespace
{
class ConfiguredSkillTest : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        // The cost doubles from 500 at level 0 to 8000 at level 4. Level 5 costs 0, because
        // nothing follows it.
        ItemHooks::Get().skillCost = [](int32_t level) { return level < 5 ? 500 << level : 0; };
    }

    // The hook sits in the object that ItemHooks::Get() hands to all callers, so it is cleared
    // here to keep this cost curve out of other tests.
    void TearDown() override { ItemHooks::Get().skillCost = nullptr; }

    const Crew& Definitions() const { return *items.GetCrew(); }
    const Skill* SkillNamed(const std::string& name) const
    {
        return Definitions().GetSkillByID(Definitions().GetSkillIDByName(name));
    }

    /// A skill of our own, so that its parameters and texts are what the test says.
    RefPtr<Skill> MadeUp(std::map<std::string, float> parameters, const std::string& effect)
    {
        auto skill = MakeRef<Skill>();
        // Index 1 matters: a test that wants this skill at some level must put that level second
        // in the packed array.
        skill->id = {Tank::HeavyTank, 1};
        skill->name = "madeUp";
        skill->effectDescription = "#test:effect";
        skill->parameters = std::move(parameters);
        // The text file is written before Init, and Init runs on every call, so each case reads
        // its own effect text and not the one of the case before.
        WriteResource("Texts/en.yaml", "\"#test:effect\": \"" + effect + "\"\n");
        LocalizationSystem::SetDirectory("~res:/Texts/");
        LocalizationSystem::Init();
        return skill;
    }
};

TEST_F(ConfiguredSkillTest, ParametersAreShownScaledByLevelAndAsPerCent)
{
    struct Case
    {
        std::string name;
        float value;
        int level;
        std::wstring shown;
    };
    // The name picks the scaling. PerLevel in any letter case shows 20 for each level whatever the
    // value, so 0.01 at level 3 gives 60, and level 0 counts as level 1. Factor and Fraction show
    // the value times 100, so -0.125 becomes -12.5 and rounds away from zero to -13. Other names
    // show the plain value rounded, so 2.5 gives 3 and 0.49 gives 0.
    const Case cases[] = {
        {"chancePerLevel", 0.01f, 3, L"60"}, {"slowFactor", -0.125f, 2, L"-13"}, {"amount", 2.5f, 1, L"3"},
        {"amount", 0.49f, 1, L"0"},          {"amount", 4.6f, 4, L"5"},          {"PERLEVEL", 1.0f, 0, L"20"},
        {"PerLevel", 1.0f, 1, L"20"},        {"perLevel", 1.0f, 5, L"100"},      {"lossFraction", 0.5f, 3, L"50"},
    };
    for (const Case& c : cases)
    {
        const auto skill = MadeUp({{c.name, c.value}}, "v=%(" + c.name + ")");
        const AvatarDescr avatar(Testing::PackCrews({{Tank::HeavyTank, 0, 0, {0, uint8_t(c.level)}}}));
        const auto configured = MakeRef<ConfiguredSkill>(skill.Get(), &avatar);
        EXPECT_EQ(configured->GetEffectDescr(), L"v=" + c.shown) << c.name << " " << c.value << " at " << c.level;
    }
}

TEST_F(ConfiguredSkillTest, AShippedSkillDescribesItsLevel)
{
    const Skill* smoothRide = SkillNamed("smoothRide");
    ASSERT_NE(smoothRide, nullptr);
    std::array<uint8_t, 5> levels = {};
    // Packed levels are ordered by skill index, so the level has to go to the slot of this skill's
    // own id.
    levels[smoothRide->id.index] = 3;
    const AvatarDescr avatar(Testing::PackCrews({{Tank::MediumTank, 0, 0, levels}}));
    const auto configured = MakeRef<ConfiguredSkill>(smoothRide, &avatar);
    EXPECT_EQ(configured->GetEffectDescr(), L"Driving spoils the aim 6% less.");
    EXPECT_FALSE(configured->GetFeatureDescr().empty());
    EXPECT_FALSE(configured->GetTipDescr().empty());
    EXPECT_EQ(configured->GetName(), "smoothRide");
}

TEST_F(ConfiguredSkillTest, AnOverrideChangesTheLevelAndTextsButNotWhatTheCrewHas)
{
    const Skill* smoothRide = SkillNamed("smoothRide");
    std::array<uint8_t, 5> levels = {};
    levels[smoothRide->id.index] = 2;
    // The bit at the skill's index marks it as the one in training, which is what makes IsActive
    // true below.
    const AvatarDescr avatar(Testing::PackCrews({{Tank::MediumTank, 700, 1u << smoothRide->id.index, levels}}));
    const auto configured = MakeRef<ConfiguredSkill>(smoothRide, &avatar);
    EXPECT_EQ(configured->GetLevel(), 2);
    EXPECT_EQ(configured->GetCost(), 2000);
    // 700 of the 2000 that level 2 costs.
    EXPECT_FLOAT_EQ(configured->GetProgress(), 0.35f);
    EXPECT_TRUE(configured->IsActive());

    configured->OverrideLevel(3);
    EXPECT_EQ(configured->GetLevel(), 3);
    EXPECT_EQ(configured->GetEffectDescr(), L"Driving spoils the aim 6% less.");
    // Cost still belongs to the crew's real level 2. Had it followed the override to level 3, it
    // would be 4000.
    EXPECT_EQ(configured->GetCost(), 2000);
    EXPECT_EQ(configured->GetUndistributedXP(), 700);
    EXPECT_TRUE(configured->IsActive());
}

TEST_F(ConfiguredSkillTest, ALevelWithoutACostHasNoProgress)
{
    // Removes the hook that SetUp installed, so every level costs 0. Progress must then be 0 and
    // not 900 divided by zero.
    ItemHooks::Get().skillCost = nullptr;
    const Skill* smoothRide = SkillNamed("smoothRide");
    const AvatarDescr avatar(Testing::PackCrews({{Tank::MediumTank, 900, 1u << smoothRide->id.index}}));
    const auto configured = MakeRef<ConfiguredSkill>(smoothRide, &avatar);
    EXPECT_EQ(configured->GetCost(), 0);
    EXPECT_EQ(configured->GetProgress(), 0.0f);
}

TEST_F(ConfiguredSkillTest, ADistributionSkillRaisesItsOwnLevel)
{
    const Skill* smoothRide = SkillNamed("smoothRide");
    // The crew holds 5000 experience but has no training bit, so none of it may show up as
    // assigned to the skill.
    const auto at = [&](uint8_t level) {
        std::array<uint8_t, 5> levels = {};
        levels[smoothRide->id.index] = level;
        return AvatarDescr(Testing::PackCrews({{Tank::MediumTank, 5000, 0, levels}}));
    };
    struct Case
    {
        uint8_t level;
        std::vector<int32_t> handed;
        int32_t reached;
        int32_t assigned;
    };
    // Costs: 500, 1000, 2000, 4000 and 8000 from levels 0 to 4.
    const Case cases[] = {
        {4, {9000}, 5, 0},     {4, {700}, 4, 700}, {3, {4500}, 4, 500},
        {0, {400, 100}, 1, 0}, {0, {0}, 0, 0},     {2, {2000, 4000, 8000}, 5, 0},
    };
    // Handed amounts add up, and the level rises once its cost is covered. From level 3, 4500 pays
    // 4000 and leaves 500 at level 4; 400 and then 100 together pay the 500 of level 0. At level 5
    // the rest is dropped, so 9000 at level 4 ends with 0 assigned, not 1000.
    for (const Case& c : cases)
    {
        const AvatarDescr avatar = at(c.level);
        const auto skill = MakeRef<DistributionConfiguredSkill>(smoothRide, &avatar);
        EXPECT_EQ(skill->GetLevel(), c.level);
        EXPECT_FALSE(skill->IsActive());
        for (const int32_t amount : c.handed)
        {
            skill->AddUndistributedXp(amount);
        }
        EXPECT_EQ(skill->GetLevel(), c.reached) << int(c.level);
        EXPECT_EQ(skill->GetUndistributedXP(), c.assigned) << int(c.level);
        // For this variant, being active means holding assigned experience, not having the
        // training bit.
        EXPECT_EQ(skill->IsActive(), c.assigned > 0);
        // The climb stays inside the skill object; the crew data it started from keeps its level.
        EXPECT_EQ(avatar.GetSkillLevel(smoothRide->id), c.level);
    }

    const AvatarDescr avatar = at(4);
    const auto skill = MakeRef<DistributionConfiguredSkill>(smoothRide, &avatar);
    // 2000 of the 8000 that level 4 costs is a quarter, and the effect text stays that of level 4.
    skill->AddUndistributedXp(2000);
    EXPECT_FLOAT_EQ(skill->GetProgress(), 0.25f);
    EXPECT_EQ(skill->GetEffectDescr(), L"Driving spoils the aim 8% less.");
    skill->Reset();
    EXPECT_EQ(skill->GetLevel(), 4);
    EXPECT_EQ(skill->GetUndistributedXP(), 0);
}

TEST_F(ConfiguredSkillTest, ExperienceWaitsForDistributionOnlyWhereItCanGoNowhere)
{
    const std::array<uint8_t, 5> full = {5, 5, 5, 5, 5};
    struct Case
    {
        std::vector<ClassCrew> classes;
        bool distributed;
    };
    // Experience waits only if a class has some, has no skill in training and has a skill below
    // level 5. One such class is enough: in the last row the light tanks train a skill, but the
    // single point of the AT_SPG class could still go to its level 4 skill.
    const Case cases[] = {
        {{}, true},
        {{{Tank::MediumTank, 2500, 0}}, false},
        {{{Tank::MediumTank, 2500, 1}}, true},
        {{{Tank::MediumTank, 0, 0}}, true},
        {{{Tank::MediumTank, 2500, 0, full}}, true},
        {{{Tank::LightTank, 1, 4}, {Tank::AT_SPG, 1, 0, {5, 5, 5, 5, 4}}}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CrewHelpers::IsAllXpDistributed(AvatarDescr(Testing::PackCrews(c.classes))), c.distributed)
            << &c - cases;
    }
}

TEST_F(ConfiguredSkillTest, OnlyAKnownSkillIsConfigured)
{
    const AvatarDescr avatar;
    EXPECT_EQ(CrewHelpers::CreateConfiguredSkill(&avatar, &Definitions(), SkillID::INVALID_ID), nullptr);
    // Index 7 lies beyond the five skills of a class.
    EXPECT_EQ(CrewHelpers::CreateConfiguredSkill(&avatar, &Definitions(), {Tank::HeavyTank, 7}), nullptr);
    EXPECT_EQ(CrewHelpers::CreateConfiguredSkill(&avatar, nullptr, {Tank::HeavyTank, 1}), nullptr);
    const auto skill = CrewHelpers::CreateConfiguredSkill(&avatar, &Definitions(), {Tank::HeavyTank, 1});
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->GetID(), (SkillID{Tank::HeavyTank, 1}));
    // The returned reference is the only owner, so the skill goes away with it.
    EXPECT_EQ(skill->GetRetainCount(), 1);
}
} // namespace
