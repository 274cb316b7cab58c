/*
 * Checks a row of toggle buttons worked by taps and strokes. The buttons take no input themselves;
 * the row handles it and reports each finished change, which the fixture records as a string of x
 * and dots.
 */
#include "Classes/Hangar/Carousel/UICategoryFilter.h"

#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class UICategoryFilterTest : public Testing::UITest
{
protected:
    UICategoryFilterTest()
    {
        for (const float left : {0.0f, 100.0f, 200.0f})
        {
            row->AddControl(MakeRef<UIControl>(Rect(left, 0, 80, 50)))->SetInputEnabled(false);
        }
        row->SetFilterChangedMessage([this] { reported.push_back(State()); });
    }

    std::string State() const
    {
        std::string state;
        for (const RefPtr<UIControl>& button : row->GetChildren())
        {
            state += button->GetSelected() ? 'x' : '.';
        }
        return state;
    }

    UICategoryFilter* row = Add<UICategoryFilter>(Rect(0, 0, 300, 50));
    std::vector<std::string> reported;
};
} // namespace

TEST_F(UICategoryFilterTest, AStrokeSetsAllThatItCrossesToTheOppositeOfTheFirst)
{
    // Buttons span 0-80, 100-180 and 200-280. A tap in a gap goes to the nearer one: 91 is 9 from
    // the second and 11 from the first.
    Tap({91, 25});
    Tap({90, 25});
    Drag({240, 25}, {40, 25});
    Drag({140, 25}, {240, 25});
    row->SetResetAllIfAllSelected(true);
    // Would select all three, so the row resets to none.
    Drag({140, 25}, {240, 25});
    EXPECT_THAT(reported, testing::ElementsAre(".x.", "xx.", "xxx", "x..", "..."));
}

TEST_F(UICategoryFilterTest, LeavingTheRowOrCancellingTakesTheStrokeBack)
{
    Press({40, 25});
    Move({140, 25});
    Move({140, 80});
    EXPECT_EQ(State(), "...");
    Move({140, 25});
    EXPECT_EQ(State(), "xx.");

    UIControlSystem::Instance()->CancelAllInputs();
    EXPECT_EQ(State(), "...");
    EXPECT_THAT(reported, testing::IsEmpty());
}
