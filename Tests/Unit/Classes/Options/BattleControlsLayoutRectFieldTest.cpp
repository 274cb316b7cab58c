/*
 * Places rectangles in a square zone, moves or resizes one of them and checks where it and its
 * neighbours end up. MakeField turns a plain list of rectangles into a field whose indices follow
 * the list. Tests then switch off single flags before calling SetControlPosition or
 * SetControlSize. Nothing is shared between tests, so each case starts from its own geometry.
 */
#include "Classes/Options/BattleControls/BattleControlsLayoutRectField.h"

#include <gtest/gtest.h>

using Pelma::Rect;
using Pelma::Vector2;

namespace
{
// Every control starts visible, movable and avoiding others, so a test has to state just its
// exceptions.
BattleControlsLayoutRectField MakeField(const std::vector<Rect>& controls, const Rect& zone = {0, 0, 400, 400})
{
    BattleControlsLayoutRectField field(controls.size());
    for (std::size_t index = 0; index < controls.size(); ++index)
    {
        field[index] = {.position = controls[index].GetPosition(),
                        .defaultPosition = {},
                        .size = controls[index].GetSize(),
                        .defaultSize = {},
                        .boundingRect = zone,
                        .visible = true,
                        .movable = true,
                        .avoidsOthers = true};
    }
    return field;
}
} // namespace

TEST(BattleControlsLayoutRectField, ADraggedControlLandsOnTheNearestLegalSpot)
{
    // The obstacle covers 150 to 250 on both axes and the dragged control is 40 square. At x = 125
    // it reaches 165, so going back 15 to 110 is the shortest way out. From 180, 180 each side is
    // 70 away.
    const struct
    {
        const char* what;
        Vector2 wanted;
        Vector2 expected;
    } cases[] = {
        {"free", {20, 30}, {20, 30}},
        {"out over a corner", {390, -25}, {360, 0}},
        {"half a unit of overlap is none", {110.5f, 180}, {110.5f, 180}},
        {"into the obstacle from the left", {125, 180}, {110, 180}},
        {"into it from below", {180, 235}, {180, 250}},
        {"dead centre: right wins the tie", {180, 180}, {250, 180}},
    };
    for (const auto& [what, wanted, expected] : cases)
    {
        auto field = MakeField({{0, 0, 40, 40}, {150, 150, 100, 100}});
        field.SetControlPosition(0, wanted);
        EXPECT_EQ(field[0].position, expected) << what;
    }
}

TEST(BattleControlsLayoutRectField, OnlyVisibleControlsThatAvoidOthersAreObstacles)
{
    // Both controls lie where the drag would end, so the drag succeeds only if each of the two
    // flags alone is enough to stop one from being an obstacle.
    auto field = MakeField({{0, 0, 40, 40}, {150, 150, 100, 100}, {150, 150, 100, 100}});
    field[1].visible = false;
    field[2].avoidsOthers = false;
    field.SetControlPosition(0, {180, 180});
    EXPECT_EQ(field[0].position, Vector2(180, 180));

    field.SetControlSize(2, {500, 300}); // too wide for its zone: it stays where growing about its centre put it
    EXPECT_EQ(field.GetControlRect(2), Rect(-50, 50, 500, 300));
    EXPECT_EQ(field[0].position, Vector2(180, 180));
}

TEST(BattleControlsLayoutRectField, GrowingPushesChainsOfNeighboursInEveryDirection)
{
    // Control 0 grows from 180..220 to 160..240. Control 1 moves to 240 and now ends at 280, which
    // pushes control 2 from 270 to 280. Control 5 starts at 245, clear of the new edge, and stays.
    auto field = MakeField({{180, 180, 40, 40},
                            {220, 180, 40, 40},
                            {270, 180, 40, 40},
                            {135, 180, 40, 40},
                            {180, 130, 40, 40},
                            {180, 245, 40, 40}});
    field.SetControlSize(0, {80, 80});
    EXPECT_EQ(field.GetControlRect(0), Rect(160, 160, 80, 80));
    EXPECT_EQ(field[1].position, Vector2(240, 180));
    EXPECT_EQ(field[2].position, Vector2(280, 180));
    EXPECT_EQ(field[3].position, Vector2(120, 180));
    EXPECT_EQ(field[4].position, Vector2(180, 120));
    EXPECT_EQ(field[5].position, Vector2(180, 245));

    // Shrinking is about the centre too, and pushed neighbours do not come back.
    field.SetControlSize(0, {20, 20});
    EXPECT_EQ(field.GetControlRect(0), Rect(190, 190, 20, 20));
    EXPECT_EQ(field[1].position, Vector2(240, 180));
}

TEST(BattleControlsLayoutRectField, GrowthShiftsAwayFromAnEdgeAndStopsBetweenFixedControls)
{
    // Growth about the centre would span -15..65, so the control shifts to 0..80 and pushes its
    // neighbour from 60.
    auto nearEdge = MakeField({{5, 180, 40, 40}, {60, 180, 40, 40}});
    nearEdge.SetControlSize(0, {80, 80});
    EXPECT_EQ(nearEdge.GetControlRect(0), Rect(0, 160, 80, 80));
    EXPECT_EQ(nearEdge[1].position, Vector2(80, 180));

    // The fixed neighbours leave a gap from 175 to 235. The requested 120 by 60 is cut to 60 by
    // 30, which keeps the proportions, and the centre moves from 200 to 205 to fit.
    auto squeezed = MakeField({{180, 190, 40, 20}, {135, 180, 40, 40}, {235, 180, 40, 40}});
    squeezed[1].movable = squeezed[2].movable = false;
    squeezed.SetControlSize(0, {120, 60});
    EXPECT_EQ(squeezed.GetControlRect(0), Rect(175, 185, 60, 30));
    EXPECT_EQ(squeezed[1].position, Vector2(135, 180));
}

TEST(BattleControlsLayoutRectField, GrowingOverAControlThatAlreadyOverlapsEnds)
{
    // The small control lies wholly inside the growing one from the start, so pushing has to
    // finish from an overlap as well as from a touch.
    auto field = MakeField({{150, 150, 100, 100}, {160, 190, 20, 20}});
    field.SetControlSize(0, {110, 110});
    EXPECT_EQ(field[0].size, Vector2(110, 110));
    EXPECT_LE(field.GetControlRect(1).GetRight(), field[0].position.x);
}
