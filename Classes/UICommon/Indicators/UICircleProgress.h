#pragma once

#include "Engine/UI/UIControlBackground.h"

/// A sector that fills up, for a control to draw over itself. Angle 0 points up, and positive angles run anticlockwise.
/// The centre is measured from the owner's top left corner.
class UICircleProgress : public Pelma::BaseObject
{
public:
    /// `segments` is the number of straight pieces that stand for the arc.
    UICircleProgress(unsigned segments, const Pelma::Vector2& centre, float radius, float startAngle, float endAngle);

    void SetAngles(float newStartAngle, float newEndAngle);
    void SetCenter(const Pelma::Vector2& newCentre);
    /// From 0 to 1.
    void SetProgress(float newProgress);
    /// Takes the owner's geometry.
    void Draw(const Pelma::UIGeometricData& geometry);

    // The owner gives them their sprites and colours.
    const Pelma::RefPtr<Pelma::UIControlBackground> restBackground;
    const Pelma::RefPtr<Pelma::UIControlBackground> progressBackground;

private:
    Pelma::Vector2 GetArcPoint(float fraction) const;
    void BuildPolygons();

    int segments;
    Pelma::Vector2 centre;
    float radius;
    float startAngle;
    float endAngle;
    float progress = 0;
    Pelma::Polygon2 progressPolygon;
    Pelma::Polygon2 restPolygon;
};
