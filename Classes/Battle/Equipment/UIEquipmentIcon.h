#pragma once

#include "Engine/UI/UIControl.h"

/// A consumable's picture, drawn grey at half its alpha while the consumable cannot be used.
class UIEquipmentIcon final : public Pelma::UIControl
{
public:
    explicit UIEquipmentIcon(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void Draw(const Pelma::UIGeometricData& geometry) override;

    bool grey = false;

private:
    Pelma::RefPtr<Pelma::Shader> grayscaleShader;
    int alphaMultiplierUniform = -1;
};
