#pragma once

#include "Engine/UI/UIControl.h"

/// A medal's picture, which is faint and grey while the medal is not earned.
class UIAchievementIcon final : public Pelma::UIControl
{
public:
    explicit UIAchievementIcon(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void Draw(const Pelma::UIGeometricData& geometry) override;

    /// A clone does not take this over.
    bool disabled = false;

private:
    Pelma::RefPtr<Pelma::Shader> grayscaleShader;
    int alphaMultiplierUniform = -1;
};
