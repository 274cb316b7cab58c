/*
 * Lays out equal items in rows and columns. The constructor fixes the column count and the gap,
 * and positions, heights and dividers are derived from these two.
 */
#include "Classes/Hangar/Profile/AchievementGrid.h"

#include "Engine/UI/UIControl.h"

#include <cmath>
#include <numbers>

using namespace Pelma;

namespace
{
constexpr float kDividerThickness = 2;
} // namespace

// `gap` is computed from `columns`, so `columns` must stay declared before it. A view of 500 with
// items of 120 gives 4 columns and a gap of 20 / 5 = 4; item 5 then stands in row 1 at x = 4 + 124
// = 128.
AchievementGrid::AchievementGrid(float viewWidth, float itemWidth, float itemHeight)
    : itemWidth(itemWidth)
    , itemHeight(itemHeight)
    , columns(std::max(0, static_cast<int>(std::floor(viewWidth / itemWidth))))
    , gap((viewWidth - static_cast<float>(columns) * itemWidth) / static_cast<float>(columns + 1))
{
}

std::size_t AchievementGrid::RowOf(std::size_t index) const
{
    return columns == 0 ? 0 : index / static_cast<std::size_t>(columns);
}

Vector2 AchievementGrid::PositionOf(std::size_t index) const
{
    const std::size_t column = columns == 0 ? index : index % static_cast<std::size_t>(columns);
    return {gap + static_cast<float>(column) * (itemWidth + gap), static_cast<float>(RowOf(index)) * itemHeight};
}

float AchievementGrid::HeightFor(std::size_t count) const
{
    // The row of the last item counts, so 8 items in 4 columns need 2 rows, not 3. Zero is handled
    // apart because `count - 1` would wrap around.
    return static_cast<float>(count == 0 ? 1 : RowOf(count - 1) + 1) * itemHeight;
}

void AchievementGrid::AddDividers(UIControl* grid, UIControl* prototype, std::size_t count, float gridWidth) const
{
    if (!prototype)
    {
        return;
    }
    const float height = HeightFor(count);
    // Lines lie only between rows: two rows get one, a single row none.
    for (float y = itemHeight; y < height; y += itemHeight)
    {
        const RefPtr<UIControl> row = prototype->Clone();
        row->SetSize({gridWidth, kDividerThickness});
        row->SetPosition({0, y});
        grid->AddControl(row.Get());
    }
    for (int k = 1; k < columns; ++k)
    {
        const RefPtr<UIControl> column = prototype->Clone();
        // A vertical line is a horizontal one as long as the grid is high, turned a quarter about
        // its middle. With the pivot there, the position below is the line's centre.
        column->SetSize({height, kDividerThickness});
        column->SetPivotPoint(column->GetSize() / 2.0f);
        column->SetAngle(std::numbers::pi_v<float> / 2);
        column->SetPosition({static_cast<float>(k) * gridWidth / static_cast<float>(columns), height / 2});
        grid->AddControl(column.Get());
    }
}
