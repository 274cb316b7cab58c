/*
 * Plays a chat command's icon over a host control with three layers, which share one sprite and
 * differ by the frame they show. A start attaches them to the host, sets their colours, scales and
 * frames anew and launches the animations. The end event of one animation takes the layers off and
 * then calls the owner's callback; stopping early also takes them off but skips the callback. The
 * layers live on for the next start.
 */
#include "Classes/Battle/Notifications/UIChatCommandAnimation.h"

#include "Classes/Battle/Notifications/BlastAnimation.h"
#include "Classes/Battle/Notifications/ReloadingAnimation.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIControlBackground.h"

namespace
{
constexpr char kGroup[] = "Battle notifications";
constexpr float kGlowScale = 1.5f;

// The pivot in the middle makes scaling and turning work about the centre, and a position then
// says where the centre goes: a 40 by 40 sprite gets its pivot at 20, 20. A null sprite gives a
// layer of zero size.
Pelma::RefPtr<Pelma::UIControl> MakeLayer(Pelma::Sprite* sprite)
{
    const Pelma::Vector2 size = sprite ? sprite->GetSize() : Pelma::Vector2();
    const Pelma::RefPtr<Pelma::UIControl> layer = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(Pelma::Vector2(), size));
    layer->SetSprite(sprite, 0);
    layer->SetPivotPoint(size * 0.5f);
    layer->SetInputEnabled(false);
    layer->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    return layer;
}

// Read at every start, so a changed option counts from the next animation on; without options the
// time is 0.
float FrameTime()
{
    const GameOptions* options = GameOptions::Instance();
    return options ? options->Get<float>({"Animation frame time", kGroup}) : 0.0f;
}
} // namespace

UIChatCommandAnimation::UIChatCommandAnimation(Pelma::Sprite* sprite)
    : mainIcon(MakeLayer(sprite))
    , glow(MakeLayer(sprite))
    , blast(MakeLayer(sprite))
{
}

UIChatCommandAnimation::~UIChatCommandAnimation()
{
    Stop();
}

void UIChatCommandAnimation::ConfigureAnimations(float newMinAlpha, float newGlowMaxAlpha, float newBlastMaxScale)
{
    minAlpha = newMinAlpha;
    glowMaxAlpha = newGlowMaxAlpha;
    blastMaxScale = newBlastMaxScale;
}

void UIChatCommandAnimation::Attach(Pelma::UIControl* newHost)
{
    host = newHost;
    active = true;
    // The layers stand on the host's centre.
    for (Pelma::UIControl* layer : {mainIcon.Get(), glow.Get(), blast.Get()})
    {
        layer->SetPosition(newHost->GetSize() * 0.5f);
    }
}

Pelma::Animation* UIChatCommandAnimation::StartStandardCommandAnimation(Pelma::UIControl* newHost,
                                                                        const AnimationData& data, int repeats)
{
    // Must come first: it sets the host that the next lines add the layers to.
    Attach(newHost);
    host->AddControl(mainIcon.Get());
    host->AddControl(glow.Get());
    host->AddControl(blast.Get());
    mainIcon->GetBackground()->SetColor(Pelma::Color(1.0f, 1.0f, 1.0f, minAlpha));
    mainIcon->SetSpriteFrame(data.frame0);
    glow->GetBackground()->SetColor(Pelma::Color(1.0f, 1.0f, 1.0f, 0.0f));
    glow->SetScale(Pelma::Vector2(kGlowScale, kGlowScale));
    glow->SetSpriteFrame(data.frame1);
    blast->GetBackground()->SetColor(Pelma::Color(1.0f, 1.0f, 1.0f, 0.0f));
    blast->SetScale(Pelma::Vector2(1.0f, 1.0f));
    blast->SetSpriteFrame(data.frame2);

    const float cycle = FrameTime();
    // The icon brightens from `minAlpha` to full and returns: with 0.4 its alpha runs 0.4, 1, 0.4.
    Pelma::Animation* pulse = mainIcon->ColorAnimation(Pelma::Color::White, cycle, Pelma::Interpolation::Linear, 0);
    pulse->EnableReverse();
    pulse->SetRepeatCount(repeats);
    const Pelma::RefPtr<BlastAnimation> burst = Pelma::MakeRef<BlastAnimation>(blast.Get(), cycle, 1.0f, blastMaxScale);
    burst->SetRepeatCount(repeats);
    blast->StartAnimation(burst, 0);
    Pelma::Animation* shine =
        glow->ColorAnimation(Pelma::Color(1.0f, 1.0f, 1.0f, glowMaxAlpha), cycle, Pelma::Interpolation::Linear, 0);
    shine->EnableReverse();
    shine->SetRepeatCount(repeats);
    // Only this animation carries the end event, so the end is handled once although three run
    // with the same cycle and repeat count.
    shine->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, Pelma::Message([this] { OnEnd(); }));
    return shine;
}

void UIChatCommandAnimation::StartReloadAnimation(Pelma::UIControl* newHost, const AnimationData& data, int repeats,
                                                  bool backing)
{
    Attach(newHost);
    host->AddControl(mainIcon.Get());
    if (backing)
    {
        // A still plate behind the ticking dial.
        host->InsertChildBelow(glow.Get(), mainIcon.Get());
        // A pulse played before leaves this layer at the glow's scale of 1.5, so the plate needs
        // its own size again.
        glow->SetScale(Pelma::Vector2(1.0f, 1.0f));
        glow->GetBackground()->SetColor(Pelma::Color::White);
        glow->SetSpriteFrame(data.frame1);
    }
    mainIcon->GetBackground()->SetColor(Pelma::Color::White);
    mainIcon->SetSpriteFrame(data.frame0);
    const Pelma::RefPtr<ReloadingAnimation> dial = Pelma::MakeRef<ReloadingAnimation>(mainIcon.Get(), FrameTime());
    dial->SetRepeatCount(repeats);
    dial->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, Pelma::Message([this] { OnEnd(); }));
    mainIcon->StartAnimation(dial, 0);
}

void UIChatCommandAnimation::Detach()
{
    // No start sets the angle, so an icon left turned by the dial would stay turned in the next
    // pulse.
    mainIcon->SetAngle(0.0f);
    // Only the layers go: the host may carry controls of its own, such as the minimap's flash over an enemy just seen.
    for (Pelma::UIControl* layer : {mainIcon.Get(), glow.Get(), blast.Get()})
    {
        if (host && layer->GetParent() == host.Get())
        {
            host->RemoveControl(layer);
        }
    }
    host.Reset();
    active = false;
}

void UIChatCommandAnimation::OnEnd()
{
    // Detached before the callback, which may start the next animation at once: detaching
    // afterwards would strip the layers off the new host.
    Detach();
    if (onEnd)
    {
        onEnd();
    }
}

void UIChatCommandAnimation::Stop()
{
    // Lets the destructor call this after a run that has already ended.
    if (!active)
    {
        return;
    }
    for (Pelma::UIControl* layer : {mainIcon.Get(), glow.Get(), blast.Get()})
    {
        layer->StopAnimations();
    }
    Detach();
}
