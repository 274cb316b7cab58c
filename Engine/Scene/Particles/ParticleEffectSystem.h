#pragma once

namespace Pelma
{
/// What the particle effects of one scene share. While lower detail is allowed, every effect emits at a share of its
/// rate; bursts keep their count. A view that jumps, such as into a sniper's zoom, brings many effects close at once.
class ParticleEffectSystem
{
public:
    static constexpr float kLowerDetailRate = 0.5f;

    void SetAllowLodDegrade(bool allowed) { lodDegradeAllowed = allowed; }
    bool IsLodDegradeAllowed() const { return lodDegradeAllowed; }
    /// What the rates of the scene's effects are multiplied by now.
    float GetRateScale() const { return lodDegradeAllowed ? kLowerDetailRate : 1.0f; }

private:
    bool lodDegradeAllowed = false;
};
} // namespace Pelma
