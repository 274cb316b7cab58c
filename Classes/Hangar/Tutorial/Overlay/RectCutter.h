#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Math/Rect.h"

/// Covers a rectangle with plain bands that leave its holes free: the tutorial's shadow, drawn as a few solid fills.
/// Made for one rebuild of the shadow; holes are few, so the sweep may be quadratic in them.
class RectCutter
{
public:
    /// The edge of one hole, as the sweep meets it.
    struct Segment
    {
        float left = 0;
        float right = 0;
        float y = 0; ///< on the device's pixel grid, so that neighbouring bands neither gap nor overlap
        bool isTop = false;
    };

    explicit RectCutter(const Pelma::Rect& rect);

    /// For the holes added afterwards.
    void SetClipRect(const Pelma::Rect& clip) { clipRect = clip; }
    /// Clipped; one that comes out empty is left out.
    void AddHole(const Pelma::Rect& hole);
    /// Fills `out` afresh; the holes stay.
    void Cut(Pelma::Vector<Pelma::Rect>& out) const;

    /// Ordered by height alone.
    static bool CompareSegments(const Segment& a, const Segment& b) { return a.y < b.y; }

private:
    void PrepareSegments(Pelma::Vector<Segment>& segments) const;
    /// The free stretches of the line at `y`.
    void MakeTops(const Pelma::Vector<Segment>& active, float y, Pelma::Vector<Segment>& tops) const;
    float SnapToPixels(float value) const;

    Pelma::Rect rect;
    Pelma::Vector<Pelma::Rect> holes;
    Pelma::Rect clipRect;
    float virtualToPhysical = 1;
    float physicalToVirtual = 1;
};
