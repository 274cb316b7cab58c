/*
 * Tests the overlay that prints gun and aiming figures in two panels, the current state on the
 * right and the one before it on the left. A report, whether of reload time, aiming data or a
 * skill, turns the right state into the left one and builds a new right one from it. A line whose
 * value differs between the two states is green on both panels. The tests feed reports and then
 * read the lines by control name, so renaming a line breaks them.
 */
#include "Classes/Battle/HUD/UIDebugInfoOverlay.h"

#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

namespace
{
class GunInfo : public Testing::UITest
{
protected:
    GunInfo()
    {
        items.Init();
        overlay = Add<UIDebugInfoOverlay>(Pelma::Rect(0.0f, 0.0f, 1024.0f, 768.0f));
    }

    const Pelma::UIStaticText* Line(const Pelma::UIControl* panel, const char* name) const
    {
        return panel->FindByName<Pelma::UIStaticText>(name);
    }

    /// The names of the panel's green lines.
    std::vector<std::string> Green(const Pelma::UIControl* panel) const
    {
        std::vector<std::string> names;
        for (const auto& child : panel->GetChildren())
        {
            // The cast is unchecked, so each child of a panel has to be a static text; a child of
            // another kind would need a type test here first.
            if (static_cast<const Pelma::UIStaticText*>(child.Get())->GetTextColor() == UIDebugInfoOverlay::CHANGED)
            {
                names.push_back(child->GetName());
            }
        }
        return names;
    }

    // The values that are checked sit at 2 to 6: multiplier, turret rotation, movement, vehicle
    // rotation and aiming time. They differ from each other, so a swapped index shows, and they
    // are exact in binary, so three decimals print them without rounding.
    static constexpr float kReport[7] = {0.0f, 0.0f, 1.5f, 0.25f, 0.125f, 0.5f, 2.75f};

    Items items;
    UIDebugInfoOverlay* overlay = nullptr;
};

TEST_F(GunInfo, TheFirstReportShowsOnTheRightAndTheSecondMovesItLeft)
{
    EXPECT_FALSE(overlay->GetRightPanel()->GetVisible());
    EXPECT_FALSE(overlay->GetLeftPanel()->GetVisible());
    overlay->OnGunReloadTimeUpdated(3.2f);
    EXPECT_TRUE(overlay->GetRightPanel()->GetVisible());
    EXPECT_FALSE(overlay->GetLeftPanel()->GetVisible());
    EXPECT_EQ(Line(overlay->GetRightPanel(), "gunReloadTimeText")->GetText(), L"Time to reload gun: 3.200");
    EXPECT_THAT(Green(overlay->GetRightPanel()), testing::ElementsAre("gunReloadTimeText"));

    // The first report's state moves left with its aiming time still at 0, while the new right
    // state keeps the 3.2 s reload and adds the aiming data.
    overlay->OnAimingInfoUpdated(kReport);
    EXPECT_TRUE(overlay->GetLeftPanel()->GetVisible());
    const Pelma::UIControl* right = overlay->GetRightPanel();
    EXPECT_EQ(Line(right, "shotDispMultiplierFactorText")->GetText(), L"Dispersion Multiplier: 1.500");
    EXPECT_EQ(Line(right, "gunShotDispersionFactorsTurretRotationText")->GetText(),
              L"Dispersion by Turret Rotation: 0.250");
    EXPECT_EQ(Line(right, "chassisShotDispersionFactorsMovementText")->GetText(),
              L"Dispersion by Vehicle Movement: 0.125");
    EXPECT_EQ(Line(right, "chassisShotDispersionFactorsRotationText")->GetText(),
              L"Dispersion by Vehicle Rotation: 0.500");
    EXPECT_EQ(Line(right, "aimingTimeText")->GetText(), L"Aiming time: 2.750");
    EXPECT_EQ(Line(right, "gunReloadTimeText")->GetText(), L"Time to reload gun: 3.200") << "kept from before";
    EXPECT_EQ(Line(overlay->GetLeftPanel(), "aimingTimeText")->GetText(), L"Aiming time: 0.000");
    // The reload line is missing here because 3.200 stands on both sides.
    EXPECT_THAT(Green(right), testing::UnorderedElementsAre(
                                  "shotDispMultiplierFactorText", "gunShotDispersionFactorsTurretRotationText",
                                  "chassisShotDispersionFactorsMovementText",
                                  "chassisShotDispersionFactorsRotationText", "aimingTimeText"));
    EXPECT_EQ(Green(overlay->GetLeftPanel()), Green(right)) << "both panels mark what changed";
}

TEST_F(GunInfo, ThePanelsKeepClearOfTheSidesAndTheirLinesCarryAShadow)
{
    const Pelma::Rect left = overlay->GetLeftPanel()->GetGeometricData().GetUnrotatedRect();
    const Pelma::Rect right = overlay->GetRightPanel()->GetGeometricData().GetUnrotatedRect();
    EXPECT_GE(left.x, 16.0f);
    // The right edge is x plus the width dx, and may reach 1008 at most.
    EXPECT_LE(right.x + right.dx, 1024.0f - 16.0f);
    for (const auto& child : overlay->GetRightPanel()->GetChildren())
    {
        EXPECT_GT(static_cast<const Pelma::UIStaticText*>(child.Get())->GetShadowColor().a, 0.5f) << child->GetName();
    }
}

TEST_F(GunInfo, ARepeatedReportLeavesEveryLineWhite)
{
    overlay->OnAimingInfoUpdated(kReport);
    // The first report differs from the initial state and marks its lines; this one equals it, so
    // the marks have to go again.
    overlay->OnAimingInfoUpdated(kReport);
    EXPECT_THAT(Green(overlay->GetRightPanel()), testing::IsEmpty());
    EXPECT_THAT(Green(overlay->GetLeftPanel()), testing::IsEmpty());
}

TEST_F(GunInfo, ASkillThatTheOverlayDoesNotTrackOnlyMovesTheStateOn)
{
    const Crew* crew = items.GetCrew();
    ASSERT_NE(crew, nullptr);
    const SkillID skill = crew->GetSkillIDByName("keenEye");
    // A skill missing from the crew data might be ignored for that reason alone, so its id is
    // checked first.
    ASSERT_NE(skill, SkillID::INVALID_ID);
    overlay->OnGunReloadTimeUpdated(1.0f);
    overlay->OnSkillStateUpdated(skill, true);
    EXPECT_TRUE(overlay->GetCurrentState().activeSkills.empty());
    // The reload report and the skill report both count, even though the second changed no line.
    EXPECT_EQ(overlay->GetCurrentState().updateCount, 2);
    EXPECT_THAT(Green(overlay->GetRightPanel()), testing::IsEmpty());
    EXPECT_EQ(Line(overlay->GetLeftPanel(), "gunReloadTimeText")->GetText(), L"Time to reload gun: 1.000");
    EXPECT_EQ(Line(overlay->GetRightPanel(), "activeSkillsText")->GetText(), L"Skills: ");
}

TEST_F(GunInfo, TrackedSkillsOfTheShippedCrewListOnTheSkillsLineWhileActive)
{
    const Crew* crew = items.GetCrew();
    ASSERT_NE(crew, nullptr);
    const SkillID repair = crew->GetSkillIDByName("repair");
    const SkillID desperado = crew->GetSkillIDByName("desperado");
    ASSERT_NE(repair, SkillID::INVALID_ID);
    ASSERT_NE(desperado, SkillID::INVALID_ID);
    for (const char* name :
         {"surrounded_by_enemy", "battle_rage", "close_combat_master", "fire_fighting", "deadly_accuracy"})
    {
        EXPECT_NE(crew->GetSkillIDByName(name), SkillID::INVALID_ID) << name;
    }

    overlay->OnSkillStateUpdated(repair, true);
    overlay->OnSkillStateUpdated(desperado, true);
    const std::wstring both = Line(overlay->GetRightPanel(), "activeSkillsText")->GetText();
    // The order of the names is left open, so each is searched for with its separator.
    EXPECT_NE(both.find(L"repair, "), std::wstring::npos) << both;
    EXPECT_NE(both.find(L"desperado, "), std::wstring::npos) << both;
    EXPECT_THAT(Green(overlay->GetRightPanel()), testing::ElementsAre("activeSkillsText"));

    overlay->OnSkillStateUpdated(repair, false);
    // The separator follows each name, the last one included.
    EXPECT_EQ(Line(overlay->GetRightPanel(), "activeSkillsText")->GetText(), L"Skills: desperado, ");
    EXPECT_EQ(Line(overlay->GetLeftPanel(), "activeSkillsText")->GetText(), both) << "the state before";
}
} // namespace
