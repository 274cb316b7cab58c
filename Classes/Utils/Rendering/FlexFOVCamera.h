#pragma once

#include "Engine/Scene/Camera.h"

/// A camera that sees more to the sides on a screen wider than the game was designed for.
/// Its callers give and get the field of view as on a screen of the design's proportions.
class FlexFOVCamera : public Pelma::Camera
{
public:
    FlexFOVCamera();

    void SetFOV(const float& degrees) override;
    float GetFOV() const override { return fov; }

private:
    float fovScale;
    float fov = 0.0f;
};
