/*
 * Draws the one background twice at half width, plain on the left and flipped on the right.
 */
#include "Classes/UICommon/Labels/ListItemsDivider.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(ListItemsDivider);

void ListItemsDivider::Draw(const UIGeometricData& geometry)
{
    const Vector2 halfSize(GetSize().x / 2, GetSize().y);
    const auto drawHalfAt = [&](float x) {
        UIGeometricData half;
        half.position = {x, 0};
        half.size = halfSize;
        half.AddGeometricData(geometry);
        GetBackground()->Draw(half);
    };

    drawHalfAt(0);
    GetBackground()->SetModification(ESM_HFLIP);
    drawHalfAt(halfSize.x);
    // The flip stays on the shared background until it is cleared, and would mirror the left half
    // of the next draw.
    GetBackground()->SetModification(ESM_NONE);
}
