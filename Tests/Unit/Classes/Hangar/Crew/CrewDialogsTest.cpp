/*
 * Checks which congratulation dialog the crew helpers build after a skill level or a vehicle
 * mastery, what it shows, and how it closes. Crew state is set through JSON commands passed to
 * Arrange and read back through the repository, so the dialogs work on the same data as the rest
 * of the hangar. The outcome depends on the class: a skill in training gives a recommendation, all
 * skills at the top give the final congratulation, and anything else gives no dialog.
 */
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/UICrewProgressAchievementDialog.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;

namespace
{
class CrewDialogs : public GarageWidgetTest
{
protected:
    static SkillID Named(const std::string& name) { return Items::Instance()->GetCrew()->GetSkillIDByName(name); }

    /// A part of the dialog's panel, which stands on the dim that covers the screen.
    static UIControl* PartOf(UIControl* dialog, const std::string& path) { return dialog->FindByPath("Panel/" + path); }

    static std::wstring TextOf(UIControl* dialog, const char* path)
    {
        // The path must lead to a static text, since the result of the cast is used without a
        // check.
        return dynamic_cast<UIStaticText*>(PartOf(dialog, path))->GetText();
    }

    static HangarContext* Context() { return Hub().GetHangarContext(); }

    /// Sets the crews of one class: the skill in training (-1 for none) and the levels by skill index.
    void ArrangeCrew(const std::string& tankClass, int active, const std::map<SkillID, int>& levels = {}, int xp = 0)
    {
        // Builds the five levels in index order, with 0 for a skill that is not in the map. Only
        // the index of an id is compared, so the ids passed in should belong to tankClass.
        std::string list;
        for (int index = 0; index < 5; ++index)
        {
            int level = 0;
            for (const auto& [id, value] : levels)
            {
                level = id.index == index ? value : level;
            }
            list += (index ? ", " : "") + std::to_string(level);
        }
        Arrange(R"({"command": "crew", "class": ")" + tankClass + R"(", "xp": )" + std::to_string(xp) +
                R"(, "active": )" + std::to_string(active) + R"(, "levels": [)" + list + "]}");
    }

    static std::map<SkillID, int> AllAt(Tank::eTankClass tankClass, int level)
    {
        std::map<SkillID, int> levels;
        for (const auto& skill : Items::Instance()->GetCrew()->GetVehicleClassSkills(tankClass))
        {
            levels[skill->id] = level;
        }
        return levels;
    }

    static int LevelFrame(UIControl* dialog, const std::string& panel)
    {
        // The icon's frames count from 0, so level 4 shows as frame 3.
        return PartOf(dialog, panel + "/Header/ShortSkillDescription/Icon/Level")->GetBackground()->GetFrame();
    }

    /// The dialog on the root, with a close message that counts.
    template <class Dialog>
    Dialog* Show(const RefPtr<Dialog>& dialog)
    {
        // The message captures the fixture, whose counter keeps running across dialogs until a
        // test resets it.
        dialog->SetCloseMessage(Message([this](BaseObject* caller) {
            closedBy = caller;
            ++closed;
        }));
        // The root keeps the dialog alive once the caller's reference is gone. The returned
        // pointer is good only until the dialog is closed.
        root->AddControl(dialog.Get());
        return dialog.Get();
    }

    BaseObject* closedBy = nullptr;
    int closed = 0;
};

TEST_F(CrewDialogs, ALevelWithASkillInTrainingRecommendsItsNextLevel)
{
    const SkillID trained = Named("smoothRide");
    const SkillID active = Named("steadyHand");
    // The trained skill is at 4 and the active one at 2, so the two panels cannot be mistaken for
    // each other by their level frames.
    ArrangeCrew("mediumTank", active.index, {{trained, 4}, {active, 2}});
    const RefPtr dialog = CrewHelpers::CreateSkillTrainedDialog(Context(), trained);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "SkillTrainedDialog");
    EXPECT_EQ(TextOf(dialog.Get(), "Content/Tip"), LocalizedString("#crew:mastery/congratulation/desc1/mediumTank"));
    EXPECT_EQ(LevelFrame(dialog.Get(), "Content/TrainedSkill"), 3);
    EXPECT_EQ(TextOf(dialog.Get(), "Content/TrainedSkill/Content/SkillDescription"),
              L"Driving spoils the aim 8% less.");
    // Shown one level up: level 3, frame 2.
    EXPECT_EQ(LevelFrame(dialog.Get(), "Content/RecommendedSkill"), 2);
    // The higher level is only for show; the crew itself is still at level 2.
    EXPECT_EQ(Repository().GetInventoryData()->GetAvatarDescr().GetSkillLevel(active), 2);
}

TEST_F(CrewDialogs, WithoutASkillInTrainingThereIsNothingToRecommend)
{
    // With -1 no skill trains, while 2500 experience and skills below the top remain. The class is
    // therefore neither training nor complete, and both kinds of dialog must be refused.
    ArrangeCrew("mediumTank", -1, {{Named("smoothRide"), 3}}, 2500);
    const AvatarDescr& crews = Repository().GetInventoryData()->GetAvatarDescr();
    EXPECT_EQ(crews.GetActiveSkill(Tank::MediumTank), SkillID::INVALID_ID);
    // Experience is kept for the class as a whole, so it is reported for this skill although the
    // skill is not in training.
    EXPECT_EQ(crews.GetSkillUndistributedXP(Named("smoothRide")), 2500u);
    EXPECT_EQ(crews.GetSkillLevel(Named("smoothRide")), 3);
    EXPECT_FALSE(CrewHelpers::IsAllXpDistributed(crews));
    EXPECT_EQ(CrewHelpers::CreateSkillTrainedDialog(Context(), Named("smoothRide")), nullptr);
    EXPECT_EQ(CrewHelpers::CreateSkillTrainedDialog(Context(), SkillID::INVALID_ID), nullptr);
    // A class has five skills, so index 9 names none.
    EXPECT_EQ(CrewHelpers::CreateSkillTrainedDialog(Context(), {Tank::MediumTank, 9}), nullptr);
    EXPECT_EQ(CrewHelpers::CreateMasteryAchievementDialog(Context(), VehicleNamed("Goshawk")), nullptr);
}

TEST_F(CrewDialogs, AClassThatHasLearnedEverythingIsCongratulated)
{
    // Again no skill is in training, but now because none is left to train. That difference turns
    // the missing dialog of the test above into a congratulation.
    ArrangeCrew("heavyTank", -1, AllAt(Tank::HeavyTank, 5));
    const RefPtr dialog = CrewHelpers::CreateSkillTrainedDialog(Context(), {Tank::HeavyTank, 0});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "AllSkillsTrainedDialog");
    EXPECT_EQ(TextOf(dialog.Get(), "labelTop"), LocalizedString("#crew:skills/congratulation/tip1/heavyTank"));
    EXPECT_EQ(TextOf(dialog.Get(), "labelBottom"), LocalizedString("#crew:skills/congratulation/desc/heavyTank"));

    // This command names the class by number and carries only a mastery. The levels set before
    // must survive it, or the mastery dialog would not be the one for a complete class.
    Arrange(R"({"command": "crew", "class": 2, "mastery": {"Bustard": 100}})");
    EXPECT_EQ(Repository().GetInventoryData()->GetAvatarDescr().GetMasteryLevel(VehicleNamed("Bustard")), 100);
    EXPECT_EQ(Repository().GetInventoryData()->GetAvatarDescr().GetSkillLevel({Tank::HeavyTank, 4}), 5);
    const RefPtr mastery = CrewHelpers::CreateMasteryAchievementDialog(Context(), VehicleNamed("Bustard"));
    ASSERT_NE(mastery, nullptr);
    EXPECT_EQ(mastery->GetName(), "MasteryAchievedWithAllSkillsDialog");
    EXPECT_EQ(TextOf(mastery.Get(), "labelTop"),
              L"Vehicle " +
                  LocalizedString(VehicleCache::Instance()->GetVehicle(VehicleNamed("Bustard"))->tank->userString));
}

TEST_F(CrewDialogs, EitherButtonClosesTheDialogAndThenTellsItsOwner)
{
    ArrangeCrew("mediumTank", Named("steadyHand").index);
    for (const char* button : {"Footer/BtnSelectSkill", "Footer/BtnRecommendedSkill"})
    {
        // The counter is shared by both rounds, so it starts again for each button.
        closed = 0;
        UICrewProgressAchievementDialog* dialog =
            Show(CrewHelpers::CreateMasteryAchievementDialog(Context(), VehicleNamed("Goshawk")));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetName(), "MasteryAchievedDialog");
        // The weak pointer tells whether the dialog was destroyed without keeping it alive. After
        // the button event the plain pointer must not be used any more.
        const WeakPtr<UICrewProgressAchievementDialog> watched = dialog;
        PartOf(dialog, button)->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
        EXPECT_EQ(closed, 1) << button;
        EXPECT_FALSE(watched) << button;
        // The dialog has left the root as well, so the next round starts from an empty one.
        EXPECT_TRUE(root->GetChildren().empty());
    }
}
} // namespace
