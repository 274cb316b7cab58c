/*
 * Checks which part of the parameters panel the mastery lesson frames. The test builds a panel
 * with a title and a table of two bars and one number row, then compares the frame, and the larger
 * area for the words, with the rows' absolute rectangles. Afterwards it empties the table and asks
 * again, and last tries a control that has no title.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonLayerSteps.h"

#include "Classes/Hangar/Params/UIHangarParamsTable.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class HighlightMasteryParamsStepTest : public Testing::UITest
{
protected:
    HighlightMasteryParamsStepTest() { LocalizationSystem::Init(); }
};
} // namespace

TEST_F(HighlightMasteryParamsStepTest, TheFrameHoldsTheTitleAndTheBarsButNotTheFiguresBelowThem)
{
    // The panel stands away from the origin, so a frame given in the panel's own coordinates would
    // fail the checks below.
    auto* panel = Add<UIControl>(Rect(100, 50, 400, 600));
    const auto title = MakeRef<UIControl>(Rect(10, 0, 200, 30));
    title->SetName("Title");
    panel->AddControl(title);
    const auto content = MakeRef<UIControl>(Rect(0, 40, 400, 560));
    content->SetName("Content");
    panel->AddControl(content);
    const auto table = MakeRef<UIHangarParamsTable>(Rect(0, 0, 380, 560));
    content->AddControl(table);
    table->Clear();
    table->AddBarParam("tank descr Protectability", 50, 50, 60, 100, 0, 100, 0, 0);
    table->AddBarParam("tank descr FirePower", 20, 20, 20, 100, 0, 100, 1, 0);
    table->AddNumberParam("tank descr fire rate", 100, 150, 0, true, false, 0);
    table->RecalcSize();

    const std::vector<UIControl*> bars = table->GetBarRows();
    ASSERT_EQ(bars.size(), 2u);
    const UIControl* figures = table->FindByName("tank descr fire rate");
    ASSERT_NE(figures, nullptr);
    const Rect lastBar = bars.back()->GetRect(true);
    // Without this order, a frame that ends at the last bar would not show that the figures were
    // left out.
    ASSERT_GE(figures->GetRect(true).y, lastBar.y + lastBar.dy) << "the figures' row lies below the bars";

    const std::optional<Rect> frame = HighlightMasteryParamsStep::FrameOf(*panel);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->y, 50) << "from the title's top";
    EXPECT_EQ(frame->y + frame->dy, lastBar.y + lastBar.dy) << "to the last bar's bottom, and no further";
    // The left edge is the panel's 100, where the table begins, not the title's 100 + 10 = 110.
    EXPECT_EQ(frame->x, 100);
    const Rect told = *HighlightMasteryParamsStep::ToldOf(*panel);
    EXPECT_EQ(told.y + told.dy, figures->GetRect(true).y + figures->GetRect(true).dy)
        << "the words stand below the figures too";

    table->Clear();
    // With no bars left, the frame is the title's own rectangle moved by the panel's position: 10
    // + 100 = 110 and 0 + 50 = 50.
    EXPECT_EQ(*HighlightMasteryParamsStep::FrameOf(*panel), Rect(110, 50, 200, 30)) << "the title alone";
    EXPECT_FALSE(HighlightMasteryParamsStep::FrameOf(*content)) << "a panel without a title";
}
