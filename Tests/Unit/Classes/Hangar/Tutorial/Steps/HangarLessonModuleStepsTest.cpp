#include "Classes/Hangar/Tutorial/Steps/HangarLessonModuleSteps.h"

#include <gmock/gmock.h>

using namespace Pelma;
using testing::ElementsAre;

TEST(HighlightModuleImprovementsStep, RowsThatTouchInOneColumnOrOneRowBecomeOneFrame)
{
    const auto merged = [](Vector<Rect> rects) { return HighlightModuleImprovementsStep::MergeNeighbours(rects); };
    // One above the other, touching, then one 4 below: the first two merge, the third stays.
    EXPECT_THAT(merged({{0, 0, 100, 20}, {0, 20, 100, 20}, {0, 44, 100, 20}}),
                ElementsAre(Rect(0, 0, 100, 40), Rect(0, 44, 100, 20)));
    // Side by side with a gap of 3, and in another column of another width: never merged with that.
    EXPECT_THAT(merged({{0, 0, 100, 20}, {103, 0, 50, 20}, {300, 50, 80, 20}}),
                ElementsAre(Rect(0, 0, 153, 20), Rect(300, 50, 80, 20)));
    // Overlapping ones merge too, and the order of the rows does not matter.
    EXPECT_THAT(merged({{0, 30, 100, 20}, {0, 10, 100, 30}}), ElementsAre(Rect(0, 10, 100, 40)));
    EXPECT_THAT(merged({{0, 0, 100, 20}}), ElementsAre(Rect(0, 0, 100, 20)));
}
