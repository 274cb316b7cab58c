/*
 * Drives a layer's opacity and scale from the second half of each cycle; during the first half the
 * layer keeps what it had.
 */
#include "Classes/Battle/Notifications/BlastAnimation.h"

#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIControlBackground.h"

BlastAnimation::BlastAnimation(Pelma::UIControl* layer, float seconds, float startScale, float maxScale)
    : Animation(layer, seconds, Pelma::Interpolation::Linear)
    , layer(layer)
    , startScale(startScale)
    , maxScale(maxScale)
{
}

void BlastAnimation::Update(float timeElapsed)
{
    Animation::Update(timeElapsed);
    if (normalizedTime <= 0.5f)
    {
        return;
    }
    // Stretches the second half to 0..1: at 0.75 burst is 0.5, so alpha is 0.25 and scale lies
    // midway between its limits.
    const float burst = 2.0f * (normalizedTime - 0.5f);
    Pelma::Color color = layer->GetBackground()->GetColor();
    color.a = (1.0f - burst) * 0.5f;
    layer->GetBackground()->SetColor(color);
    const float scale = startScale + burst * (maxScale - startScale);
    layer->SetScale(Pelma::Vector2(scale, scale));
}
