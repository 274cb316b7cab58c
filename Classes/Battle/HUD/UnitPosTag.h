#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
class Camera;
}

/// The red tag on a circle round the middle of the screen that turns towards an enemy out of view; nearer enemies give
/// it more colour and size. An enemy's UI object owns one and places it each frame.
class UnitPosTag final : public Pelma::UIControl
{
public:
    UnitPosTag();

    /// Re-reads the tag's developer options; a missing one keeps its default.
    void OnDevOptionsChanged();
    /// Shows, hides and turns the tag for an enemy whose marker point is `point`, as `camera` sees it on a screen of
    /// `viewport`. A battle camera in its sniper mode uses the sniper radius.
    void CalcUnitLocation(const Pelma::Camera* camera, const Pelma::Vector3& point, const Pelma::Rect& viewport);

    float GetMaximumDistance() const { return maximumDistance; }
    float GetScreenRadius() const { return screenRadius; }
    float GetSniperScreenRadius() const { return sniperScreenRadius; }

private:
    ~UnitPosTag() override = default;

    float maximumDistance = 300.0f;
    float squaredMaximumDistance = 300.0f * 300.0f;
    float screenRadius = 100.0f;
    float sniperScreenRadius = 100.0f;
    float minimumAlpha = 0.1f;
    float minimumScale = 0.1f;
    bool enabled = true;
};
