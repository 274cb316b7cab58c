#pragma once

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class UIControl;
}

/// Turns an icon round in twelve steps of 30 degrees a cycle, like a ticking dial.
class ReloadingAnimation final : public Pelma::Animation
{
public:
    static constexpr float ANGLE_STEP = 0.5235988f; ///< π / 6
    static constexpr int STEPS = 12;

    ReloadingAnimation(Pelma::UIControl* layer, float seconds);

    void Update(float timeElapsed) override;

private:
    Pelma::RefPtr<Pelma::UIControl> layer;
};
