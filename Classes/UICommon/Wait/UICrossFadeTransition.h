#pragma once

#include "Engine/UI/Screens/UIScreenTransition.h"

/// Blends the old screen into the new one.
class UICrossFadeTransition : public Pelma::UIScreenTransition
{
public:
    void Draw(const Pelma::UIGeometricData& geometry) override;
};
