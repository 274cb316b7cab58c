#pragma once

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class UIControl;
}

/// A ring that stays hidden for the first half of each cycle, then grows from its start scale to the maximum while it
/// fades out from half opacity.
class BlastAnimation final : public Pelma::Animation
{
public:
    BlastAnimation(Pelma::UIControl* layer, float seconds, float startScale, float maxScale);

    void Update(float timeElapsed) override;

private:
    Pelma::RefPtr<Pelma::UIControl> layer;
    float startScale;
    float maxScale;
};
