/*
 * Checks how the class chips are laid out in rows in a dialog's description, and when the dialog's
 * height changes for them. The layout gives four dialogs, a wide and a narrow one with room for
 * one row and for two. Each is laid out once with the same chip, then its rows are counted and its
 * height is read.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonCrewSteps.h"

#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class ShowTrainedSkillStepTest : public Testing::UITest
{
protected:
    ShowTrainedSkillStepTest() { LocalizationSystem::Init(); }

    /// The chips of each row of the dialog's description.
    std::vector<std::size_t> Rows(std::string_view dialog) const
    {
        // Counts each child of the description as a row, and that row's children as its chips.
        std::vector<std::size_t> rows;
        for (const RefPtr<UIControl>& row : Find(dialog)->FindByName("Description")->GetChildren())
        {
            rows.push_back(row->GetChildren().size());
        }
        return rows;
    }
};
} // namespace

TEST_F(ShowTrainedSkillStepTest, TheDialogGrowsOnlyWhenItsDescriptionCannotHoldTheRowsOfClasses)
{
    // Dialogs as the lessons' own: the description 56 below the top and 16 above the bottom, chips 32 high.
    LoadLayout(R"(
prototypes:
  Dialog (UIControl):
    Title (UIStaticText): {left: 20, right: 20, top: 14, height: 32, font: 21}
    Description (UIControl): {left: 20, right: 20, top: 56, bottom: 16}
wideRoomForTwo (Dialog): {rect: [0, 0, 640, 150]}
wideRoomForOne (Dialog): {rect: [0, 0, 640, 104]}
narrowRoomForOne (Dialog): {rect: [0, 0, 300, 104]}
narrowRoomForTwo (Dialog): {rect: [0, 0, 300, 150]}
chip (UIControl):
  rect: [0, 0, 140, 32]
  icon (UIControl): {left: 0, vcenter: 0, size: [28, 28]}
  name (UIStaticText): {font: 21, right: 0, vcenter: 0, size: [100, 28]}
)");
    // The description is 72 less than the dialog's height. At 104 that leaves 32, one row of
    // chips; two rows need 64, so the dialog grows by 32 to 136. At 150 it leaves 78, which holds
    // both rows.
    const struct
    {
        const char* dialog;
        std::vector<std::size_t> rows;
        float height;
    } cases[] = {
        {"wideRoomForTwo", {4}, 150}, // it keeps its height
        {"wideRoomForOne", {4}, 104},
        {"narrowRoomForOne", {3, 1}, 136}, // one chip higher
        {"narrowRoomForTwo", {3, 1}, 150},
    };
    for (const auto& [name, rows, height] : cases)
    {
        UIControl* dialog = Find(name);
        // Changes the dialog in place, so every case names a dialog of its own.
        ShowTrainedSkillStep::LayOutClasses(*dialog, *Find("chip"));
        EXPECT_EQ(Rows(name), rows) << name;
        EXPECT_EQ(dialog->GetSize().y, height) << name;
    }
}
