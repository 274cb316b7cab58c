/*
 * Checks how arrows between tree nodes are routed, merged and turned into sprite geometry. Route
 * passes two node centres to TechTreeArrowManager and gets back straight lines, the last of which
 * carries the head. MergeArrows then joins the lines of several arrows into one object, whose
 * pieces list the line bodies first and the heads after them. Positions are in a space where y
 * grows downwards, which also settles the sense of the angles.
 */
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"
#include "Classes/Hangar/TechTree/UITechTreeArrow.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Tests/Support/EngineTest.h"

#include <numbers>

using namespace Pelma;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;
/// Nodes of 100 x 60 on a grid of 200 x 100.
const Vector2 kNode(100, 60);

// Gives the centre of a node, not its corner. Cell(2, 3) is (400, 300), so that node spans 350 to
// 450 across and 270 to 330 down.
Vector2 Cell(int column, int row)
{
    return {200.0f * static_cast<float>(column), 100.0f * static_cast<float>(row)};
}

std::vector<std::pair<Vector2, Vector2>> Lines(const UITechTreeArrow& arrow)
{
    std::vector<std::pair<Vector2, Vector2>> lines;
    for (const ArrowLine& line : arrow.GetLines())
    {
        lines.emplace_back(line.start, line.end);
    }
    return lines;
}

class TechTreeArrowTest : public Testing::EngineTest
{
protected:
    void SetUp() override { VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx"); }

    RefPtr<UITechTreeArrow> Route(const Vector2& from, const Vector2& to) const
    {
        return manager->CreateArrow(from, kNode, to, kNode);
    }

    // Declared before the manager, so it is constructed first and destroyed last.
    RenderServices render;
    RefPtr<TechTreeArrowManager> manager = MakeRef<TechTreeArrowManager>();
};

TEST_F(TechTreeArrowTest, EachDirectionLeavesAndEntersTheNodesByTheFacingSides)
{
    using Line = std::pair<Vector2, Vector2>;
    // A diagonal route leaves sideways and bends halfway between the facing sides. Going right
    // these are at 450 and 550, so it turns at 500; for the two-column step to the left they are
    // at 350 and 50, so it turns at 200.
    const struct
    {
        const char* direction;
        Vector2 to;
        std::vector<Line> lines;
    } cases[] = {
        {"right", Cell(3, 3), {{{450, 300}, {550, 300}}}},
        {"left", Cell(1, 3), {{{350, 300}, {250, 300}}}},
        {"down", Cell(2, 5), {{{400, 330}, {400, 470}}}},
        {"up", Cell(2, 1), {{{400, 270}, {400, 130}}}},
        {"right and up", Cell(3, 2), {{{450, 300}, {500, 300}}, {{500, 300}, {500, 200}}, {{500, 200}, {550, 200}}}},
        {"right and down", Cell(3, 4), {{{450, 300}, {500, 300}}, {{500, 300}, {500, 400}}, {{500, 400}, {550, 400}}}},
        {"left and down", Cell(1, 4), {{{350, 300}, {300, 300}}, {{300, 300}, {300, 400}}, {{300, 400}, {250, 400}}}},
        {"left and up", Cell(0, 1), {{{350, 300}, {200, 300}}, {{200, 300}, {200, 100}}, {{200, 100}, {50, 100}}}},
    };
    for (const auto& [direction, to, lines] : cases)
    {
        const RefPtr<UITechTreeArrow> arrow = Route(Cell(2, 3), to);
        EXPECT_EQ(Lines(*arrow), lines) << direction;
        ASSERT_FALSE(arrow->GetLines().empty()) << direction;
        for (size_t i = 0; i < arrow->GetLines().size(); ++i)
        {
            // Just the last line has a head, so an elbow shows one tip and not three.
            EXPECT_EQ(arrow->GetLines()[i].hasHead, i + 1 == arrow->GetLines().size()) << direction << " " << i;
        }
    }
}

TEST_F(TechTreeArrowTest, AngleIsThePolarAngleWithYDownwards)
{
    // Angles run from 0 up to a full turn and are not negative: straight up is 3/2 pi here, where
    // atan2 would give -1/2 pi.
    const struct
    {
        Vector2 end;
        float angle;
    } cases[] = {{{10, 0}, 0},        {{0, 10}, kPi / 2},       {{-10, 0}, kPi}, {{0, -10}, 3 * kPi / 2},
                 {{10, 10}, kPi / 4}, {{-10, -10}, 5 * kPi / 4}};
    for (const auto& [end, angle] : cases)
    {
        UITechTreeArrow arrow;
        arrow.AddLine({0, 0}, end, false);
        EXPECT_NEAR(arrow.GetLines()[0].angle, angle, 1e-5f) << end.x << ", " << end.y;
        EXPECT_EQ(arrow.GetLines()[0].squaredLength, end.x * end.x + end.y * end.y);
    }
}

TEST_F(TechTreeArrowTest, CentresInOneWholeUnitGiveNoArrowAndNoObject)
{
    // Both centres drop their fractions to (400, 300). Rounding would have given (400, 301) and
    // (401, 300), and so an arrow.
    const RefPtr<UITechTreeArrow> arrow = Route({400.2f, 300.7f}, {400.9f, 300.1f});
    EXPECT_TRUE(arrow->GetLines().empty());
    // With no lines to draw the result is null, so a caller must test it before adding it to a
    // parent.
    EXPECT_EQ(manager->MergeArrows({arrow.Get()}), nullptr);
    EXPECT_EQ(manager->MergeArrows({}), nullptr);
}

TEST_F(TechTreeArrowTest, ElbowsOutOfOneSideShareTheirFirstLegAndKeepBothHeads)
{
    // Two children, above and below on the next column; and a third straight ahead, whose line starts where the
    // elbows do and runs further.
    const RefPtr<UITechTreeArrow> up = Route(Cell(2, 3), Cell(3, 2));
    const RefPtr<UITechTreeArrow> down = Route(Cell(2, 3), Cell(3, 4));
    const RefPtr<UITechTreeArrowObject> merged = manager->MergeArrows({up.Get(), down.Get()});
    ASSERT_NE(merged, nullptr);
    // One first leg, the two upright legs, the two last legs, then two heads.
    ASSERT_EQ(merged->GetPieces().size(), 7u);
    const auto& pieces = merged->GetPieces();
    EXPECT_EQ(pieces[0].second.position, Vector2(450, 300));
    EXPECT_NEAR(pieces[1].second.angle, 3 * kPi / 2, 1e-5f);
    // The rest of the first arrow comes before the rest of the second: pieces 1 and 2 belong to
    // the upper elbow, 3 and 4 to the lower.
    EXPECT_NEAR(pieces[2].second.angle, 0, 1e-5f);
    EXPECT_EQ(pieces[2].second.position, Vector2(500, 200));
    EXPECT_NEAR(pieces[3].second.angle, kPi / 2, 1e-5f);
    EXPECT_EQ(pieces[5].second.position, Vector2(550, 200));
    EXPECT_EQ(pieces[6].second.position, Vector2(550, 400));

    const RefPtr<UITechTreeArrow> straight = Route(Cell(2, 3), Cell(3, 3));
    const RefPtr<UITechTreeArrowObject> withStraight = manager->MergeArrows({up.Get(), straight.Get()});
    ASSERT_EQ(withStraight->GetPieces().size(), 5u) << "the straight line takes the first leg's place";
    // The straight line is 100 long against 50 for the elbow's first leg, so the longer one is
    // kept. It loses the head's 12 less one unit of overlap, which leaves 89.
    EXPECT_EQ(withStraight->GetPieces()[0].second.size.x, 100 - (12 - 1)) << "the longer, short of its head";
}

TEST_F(TechTreeArrowTest, ALineStopsUnderItsHeadWhoseTipIsAtTheEnd)
{
    // The sprites are 8 x 4 (line) and 12 x 12 (head).
    UITechTreeArrow arrow;
    arrow.AddLine({0, 0}, {0, 100}, true);
    const RefPtr<UITechTreeArrowObject> object = manager->MergeArrows({&arrow});
    ASSERT_EQ(object->GetPieces().size(), 2u);
    const UIGeometricData& line = object->GetPieces()[0].second;
    const UIGeometricData& head = object->GetPieces()[1].second;
    // The size is that of the unrotated sprite, so even an upright line has its length in x and is
    // turned by its angle.
    EXPECT_EQ(line.size, Vector2(89, 4));
    EXPECT_EQ(line.pivotPoint, Vector2(0, 2));
    EXPECT_EQ(head.position, Vector2(0, 100));
    // A line turns about the middle of its start, but a head about the middle of its far edge,
    // which keeps the tip on the end point at any angle.
    EXPECT_EQ(head.pivotPoint, Vector2(12, 6));
    EXPECT_NEAR(head.angle, kPi / 2, 1e-5f);
}

TEST_F(TechTreeArrowTest, TheContentMeasuresItsChildrenFromTheOrigin)
{
    const auto content = MakeRef<UIVoduvTreeContent>();
    EXPECT_EQ(content->CalcSelfRect(), Rect(0, 0, 0, 0));
    content->AddControl(MakeRef<UIControl>(Rect(100, 50, 40, 30)));
    content->AddControl(MakeRef<UIControl>(Rect(-20, 200, 10, 10)));
    // The children reach from -20 to 140 across, hence a width of 160. The topmost child starts at
    // 50, yet the rectangle starts at 0 because the origin is included.
    EXPECT_EQ(content->CalcSelfRect(), Rect(-20, 0, 160, 210));
}
} // namespace
