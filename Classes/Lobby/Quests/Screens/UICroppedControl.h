#pragma once

#include "Engine/Core/Math/Polygon2.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
class Animation;
}

/// Draws its background only on one side of a straight cut: the side to the left of the crop direction, as seen on
/// the screen, of the line through the crop point. Moving the point along the normal sweeps the picture away.
class UICroppedControl final : public Pelma::UIControl
{
public:
    /// Convex outlines only: four corners and one cut make at most five vertices.
    static constexpr int MAX_CLIPPED_VERTICES = 5;

    explicit UICroppedControl(const Pelma::Rect& rect = {});

    const Pelma::Vector2& GetCropPoint() const { return cropPoint; }
    void SetCropPoint(const Pelma::Vector2& point) { cropPoint = point; }
    const Pelma::Vector2& GetCropDirection() const { return cropDirection; }
    void SetCropDirection(const Pelma::Vector2& direction) { cropDirection = direction; }
    /// In the coordinates of the parent, as of the last update.
    const Pelma::Polygon2& GetClippedOutline() const { return clipped; }

    /// Moves the crop point from where it is to `target`; the animation belongs to the engine.
    Pelma::Animation* CropPointAnimation(const Pelma::Vector2& target, float seconds,
                                         Pelma::Interpolation::FuncType interpolation, int track);

    /// The crop point and direction stay those of a new control.
    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void Update(float timeElapsed) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    ~UICroppedControl() override = default;

    void ClipOutline();

    Pelma::Vector2 cropPoint;
    Pelma::Vector2 cropDirection;
    Pelma::Polygon2 outline;
    Pelma::Polygon2 clipped;
};
