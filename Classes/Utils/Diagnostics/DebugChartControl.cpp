/*
 * Keeps the samples in a ring of columns, one per whole point of width, and draws a polyline per
 * series. `AddData` stores a column scaled to points and moves the write index on; `Draw` starts
 * at that index, where the oldest column is, so the newest ends up at the right. Each change of
 * rect goes through `ResizeColumns`.
 */
#include "Classes/Utils/Diagnostics/DebugChartControl.h"

#include "Engine/Core/Math/Polygon2.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/UIGeometricData.h"

namespace
{
const Pelma::Color kOutlineColor(0.0f, 1.0f, 0.0f, 1.0f);
}

DebugChartControl::DebugChartControl(unsigned count, const Pelma::Color* seriesColors, const Pelma::Rect& rect,
                                     bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , seriesCount(count)
    , colors(seriesColors, seriesColors + count)
{
    SetInputEnabled(false);
    // A virtual call from the base constructor would not reach this class's `SetRect`, so the
    // columns are sized here.
    ResizeColumns();
}

void DebugChartControl::SetRect(const Pelma::Rect& rect, bool absolute)
{
    UIControl::SetRect(rect, absolute);
    ResizeColumns();
}

void DebugChartControl::ResizeColumns()
{
    const float width = GetSize().x;
    columns.resize(width > 0.0f ? static_cast<unsigned>(width) : 0u);
    // After a cut from 100 columns to 50, index 70 goes back to 0, while 30 stays.
    if (writeIndex >= columns.size())
    {
        writeIndex = 0;
    }
}

void DebugChartControl::AddData(const Pelma::Vector<float>& values)
{
    // Without columns the modulo below would divide by zero. Values beyond the series count are
    // ignored.
    if (columns.empty() || values.size() < seriesCount)
    {
        return;
    }
    const float height = GetSize().y;
    Pelma::Vector<float>& column = columns[writeIndex];
    column.assign(values.begin(), values.begin() + seriesCount);
    for (float& value : column)
    {
        // Uses the height of this moment; columns stored earlier are not rescaled when it changes.
        value *= height;
    }
    writeIndex = (writeIndex + 1) % static_cast<unsigned>(columns.size());
}

void DebugChartControl::Draw(const Pelma::UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    const Pelma::Rect rect = geometry.GetUnrotatedRect();
    Pelma::Vector<Pelma::Polygon2> polylines(seriesCount);
    const std::size_t count = columns.size();
    for (std::size_t visited = 0; visited < count; ++visited)
    {
        // With 4 columns and a write index of 1 the order is 1, 2, 3, 0. Until the ring has
        // filled, the unfilled columns come first and are skipped, so the line grows from the
        // right edge.
        const Pelma::Vector<float>& column = columns[(writeIndex + visited) % count];
        if (column.empty())
        {
            continue;
        }
        const float x = rect.x + static_cast<float>(visited) + 1.0f;
        for (unsigned series = 0; series < seriesCount; ++series)
        {
            // Screen y runs downwards, so the value is taken off the bottom edge.
            polylines[series].AddPoint(Pelma::Vector2(x, rect.y + GetSize().y - column[series]));
        }
    }
    Pelma::RenderManager* renderer = Pelma::RenderManager::Instance();
    for (unsigned series = 0; series < seriesCount; ++series)
    {
        renderer->SetColor(colors[series]);
        Pelma::RenderHelper::DrawPolygon(polylines[series], false);
    }
    renderer->SetColor(kOutlineColor);
    Pelma::RenderHelper::DrawRect(rect);
    renderer->ResetColor();
}
