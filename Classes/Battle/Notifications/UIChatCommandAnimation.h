#pragma once

#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class Animation;
class Sprite;
class UIControl;
} // namespace Pelma

/// One chat command's icon playing over a host control: a pulsing main icon with a glow and a bursting ring, or, for a
/// reload, a ticking dial. Made once and played again over other hosts.
class UIChatCommandAnimation
{
public:
    using AnimationData = ChatCommandsMetaInfo::MetaInfo::AnimationData;

    explicit UIChatCommandAnimation(Pelma::Sprite* sprite);
    ~UIChatCommandAnimation();
    UIChatCommandAnimation(const UIChatCommandAnimation&) = delete;
    UIChatCommandAnimation& operator=(const UIChatCommandAnimation&) = delete;

    /// Returns the glow's animation, whose end is the end of the whole.
    Pelma::Animation* StartStandardCommandAnimation(Pelma::UIControl* host, const AnimationData& data, int repeats);
    void StartReloadAnimation(Pelma::UIControl* host, const AnimationData& data, int repeats, bool backing);
    /// Ends it at once, without an end event.
    void Stop();
    void ConfigureAnimations(float minAlpha, float glowMaxAlpha, float blastMaxScale);

    bool IsActive() const { return active; }
    Pelma::UIControl* GetHost() const { return host.Get(); }
    Pelma::UIControl* GetMainIcon() const { return mainIcon.Get(); }
    Pelma::UIControl* GetGlow() const { return glow.Get(); }
    Pelma::UIControl* GetBlast() const { return blast.Get(); }

    /// Called when the last cycle has ended, not after `Stop`.
    Pelma::Function<void()> onEnd;

private:
    void Attach(Pelma::UIControl* newHost);
    /// Takes the layers off the host and forgets it.
    void Detach();
    void OnEnd();

    Pelma::RefPtr<Pelma::UIControl> host;
    Pelma::RefPtr<Pelma::UIControl> mainIcon;
    Pelma::RefPtr<Pelma::UIControl> glow;
    Pelma::RefPtr<Pelma::UIControl> blast;
    bool active = false;
    float minAlpha = 0.0f;
    float glowMaxAlpha = 0.0f;
    float blastMaxScale = 2.0f;
};
