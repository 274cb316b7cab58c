/*
 * Checks how a rectangle with holes is cut into the bands that remain around them. Rectangles are
 * given as x, y, width and height. Most cases go through a helper that cuts the whole screen under
 * a chosen clip; the last sets up its own cutter, whose rectangle starts lower than the clip.
 */
#include "Classes/Hangar/Tutorial/Overlay/RectCutter.h"

#include <gmock/gmock.h>

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace
{
const Rect kScreen(0, 0, 1024, 768);

Vector<Rect> Cut(const Vector<Rect>& holes, const Rect& clip = kScreen)
{
    RectCutter cutter(kScreen);
    cutter.SetClipRect(clip);
    for (const Rect& hole : holes)
    {
        cutter.AddHole(hole);
    }
    Vector<Rect> bands;
    cutter.Cut(bands);
    return bands;
}
} // namespace

TEST(RectCutter, OneHoleLeavesTheBandsAboveBesideAndBelowIt)
{
    // The hole spans x 100 to 300 and y 100 to 200, so the right band is 1024 - 300 = 724 wide and
    // the lower one 768 - 200 = 568 high.
    EXPECT_THAT(Cut({{100, 100, 200, 100}}), ElementsAre(Rect(0, 0, 1024, 100), Rect(0, 100, 100, 100),
                                                         Rect(300, 100, 724, 100), Rect(0, 200, 1024, 568)));
    EXPECT_THAT(Cut({}), ElementsAre(kScreen));
    EXPECT_THAT(Cut({{-50, -50, 2000, 2000}}), IsEmpty()) << "a hole over everything";
}

TEST(RectCutter, HolesSideBySideKeepTheStripBetweenThemAndThinStripsAreLeftOut)
{
    // Between the holes, x 200 to 300 stays as a band of its own.
    EXPECT_THAT(Cut({{100, 100, 100, 100}, {300, 100, 100, 100}}),
                UnorderedElementsAre(Rect(0, 0, 1024, 100), Rect(0, 100, 100, 100), Rect(200, 100, 100, 100),
                                     Rect(400, 100, 624, 100), Rect(0, 200, 1024, 568)));
    // A unit between two holes, one above the other: not worth a band, so it stays unshaded.
    EXPECT_THAT(Cut({{100, 100, 100, 100}, {100, 201, 100, 100}}),
                ElementsAre(Rect(0, 0, 1024, 100), Rect(0, 100, 100, 100), Rect(200, 100, 824, 100),
                            Rect(0, 201, 100, 100), Rect(200, 201, 824, 100), Rect(0, 301, 1024, 467)));
}

TEST(RectCutter, HolesAreCutBackToTheClipAndThoseOutsideItAddNothing)
{
    const Rect clip(0, 0, 512, 768);
    // The clip ends at x 512 and the hole begins at 600, so nothing of it is left. The clip limits
    // the holes, not the bands, which still cover the full width.
    EXPECT_THAT(Cut({{600, 100, 100, 100}}, clip), ElementsAre(kScreen));
    // The hole runs from x 400 to 700 but is cut at 512, where the right band then begins.
    EXPECT_THAT(Cut({{400, 100, 300, 100}}, clip), ElementsAre(Rect(0, 0, 1024, 100), Rect(0, 100, 400, 100),
                                                               Rect(512, 100, 512, 100), Rect(0, 200, 1024, 568)));
    EXPECT_THAT(Cut({{100, 100, 100, 0}}), ElementsAre(kScreen)) << "a hole of no height";
}

TEST(RectCutter, AHoleThatBeginsAboveTheRectangleIsOpenFromItsTop)
{
    // The rectangle starts at y 100 and the hole at 0, so only y 100 to 200 is open and no band
    // lies above it.
    RectCutter cutter({0, 100, 1024, 668});
    cutter.SetClipRect(kScreen);
    cutter.AddHole({0, 0, 512, 200});
    Vector<Rect> bands;
    cutter.Cut(bands);
    EXPECT_THAT(bands, ElementsAre(Rect(512, 100, 512, 100), Rect(0, 200, 1024, 568)));
}
