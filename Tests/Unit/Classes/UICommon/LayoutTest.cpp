/*
 * Checks where layout containers put their children and how large they become themselves, with
 * children of fixed sizes and positions that can be worked out by hand. One helper fills a
 * container, the other reads back the children's corners along one axis, 0 for x and 1 for y. The
 * cases cover a linear layout with its resize policies, boxes that grow from a pivot, and a row
 * with equal gaps.
 */
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/Layout/UIHorizontalAlign.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace
{
using Containers = Testing::UITest;

void AddChildren(UIControl* parent, std::initializer_list<Vector2> sizes)
{
    for (const Vector2& size : sizes)
    {
        parent->AddControl(MakeRef<UIControl>(Rect({}, size)));
    }
}

std::vector<float> Corners(const UIControl* parent, int axis)
{
    std::vector<float> corners;
    for (const RefPtr<UIControl>& child : parent->GetChildren())
    {
        corners.push_back(child->GetRect().GetPosition()[axis]);
    }
    return corners;
}
} // namespace

TEST_F(Containers, LinearLayoutFollowsItsPolicyOnEachAxisAndIsCloned)
{
    // Two gaps of 10 leave 140 of the width. Resized children get 46.667 each; untouched ones, 60
    // wide in all, share the other 80 as 13.333 on either side of each. A container that resizes
    // itself becomes 60 + 20 = 80 wide and 30 + 2 + 3 = 35 high.
    const struct
    {
        LinearLayout::eResizePolicy policy;
        Vector2 size;
        std::vector<float> xs;
        std::vector<float> ys;
    } cases[] = {
        {LinearLayout::RESIZE_CHILDREN, {160, 55}, {0, 56.667f, 113.333f}, {2, 2, 2}},
        {LinearLayout::RESIZE_NOTHING, {160, 55}, {13.333f, 60, 116.667f}, {22, 12, 17}},
        {LinearLayout::RESIZE_SELF, {80, 35}, {0, 20, 50}, {12, 2, 7}},
    };
    for (const auto& [policy, size, xs, ys] : cases)
    {
        auto* original = Add<UILayoutControl>(Rect(0, 0, 160, 55));
        AddChildren(original, {{10, 10}, {20, 30}, {30, 20}});
        original->SetLayout(std::make_unique<LinearLayout>(LinearLayout::DIRECTION_HORIZONTAL, policy, policy,
                                                           LinearLayout::ALIGN_CENTER, LinearLayout::ALIGN_CENTER));
        original->GetLayout()->spacing = 10;
        original->GetLayout()->margins = {.top = 2, .bottom = 3};

        // Measuring the clone shows that the layout came along with its spacing and margins.
        const RefPtr<UIControl> clone = original->Clone();
        original->RemoveFromParent();
        clone->UpdateLayout();
        EXPECT_EQ(clone->GetSize(), size) << policy;
        EXPECT_THAT(Corners(clone.Get(), 0), Pointwise(FloatNear(0.01f), xs)) << policy;
        EXPECT_THAT(Corners(clone.Get(), 1), Pointwise(FloatNear(0.01f), ys)) << policy;
    }
}

TEST_F(Containers, BoxGrowsAwayFromItsPivotAndNeverShrinksAcross)
{
    auto* box =
        Add<UIHorizontalBox>(Rect(500, 0, 0, 0), 5.0f, UIBox::GROW_LEFT, UIBox::GROW_DOWN, UIBox::FILL_REVERSED);
    box->SetMargins(1, 2);
    AddChildren(box, {{10, 10}, {20, 30}});
    // The width is 1 + 10 + 5 + 20 + 2 = 38, and growing left from 500 puts the box at 462. In
    // reversed order the second child stands at 1 and the first at 1 + 20 + 5 = 26.
    EXPECT_EQ(box->GetRect(), Rect(462, 0, 38, 30));
    EXPECT_THAT(Corners(box, 0), ElementsAre(26, 1));
    EXPECT_THAT(Corners(box, 1), ElementsAre(10, 0));
    EXPECT_THAT(Corners(box->Clone().Get(), 0), ElementsAre(26, 1));

    box->GetChildren().back()->SetVisible(false);
    box->SetLayoutVisibleOnly(true);
    // With the wider child left out, the width is 1 + 10 + 2 = 13 and the right edge stays at 500,
    // while the height keeps the 30 of the hidden child.
    EXPECT_EQ(box->GetRect(), Rect(487, 0, 13, 30));
}

TEST_F(Containers, BoxCountsTheScaleOfItsChildrenButNotThatOfItsAncestors)
{
    screen->SetScale({0.5f, 0.5f});
    auto* box = Add<UIVerticalBox>();
    AddChildren(box, {{10, 10}, {10, 10}});
    box->GetChildren().front()->SetScale({2, 2});
    box->Invalidate();
    // The first child counts as 10 * 2 = 20 high; the screen's half scale does not turn that into
    // 10.
    EXPECT_THAT(Corners(box, 1), ElementsAre(0, 20));
}

TEST_F(Containers, HorizontalAlignLeavesEqualGaps)
{
    auto* row = Add<UIHorizontalAlign>();
    AddChildren(row, {{20, 10}, {30, 10}});
    row->SetSize({110, 10});
    // The free width, 110 - 50 = 60, makes three gaps of 20: before, between and after the
    // children.
    EXPECT_THAT(Corners(row, 0), ElementsAre(20, 60));
}
