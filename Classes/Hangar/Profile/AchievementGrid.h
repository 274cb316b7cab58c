#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <cstddef>

namespace Pelma
{
class UIControl;
}

/// Where the items of an achievement grid go: as many columns of one width as fit, the spare width shared equally
/// between and around them, and rows one item high. A view narrower than an item puts everything in one row.
class AchievementGrid
{
public:
    AchievementGrid(float viewWidth, float itemWidth, float itemHeight);

    int Columns() const { return columns; }
    float Gap() const { return gap; }
    Pelma::Vector2 PositionOf(std::size_t index) const;
    /// At least one row, also for no items.
    float HeightFor(std::size_t count) const;
    /// Rules between the rows and, from two columns on, between the columns, cloned from `prototype`.
    void AddDividers(Pelma::UIControl* grid, Pelma::UIControl* prototype, std::size_t count, float gridWidth) const;

private:
    std::size_t RowOf(std::size_t index) const;

    float itemWidth;
    float itemHeight;
    int columns;
    float gap;
};
