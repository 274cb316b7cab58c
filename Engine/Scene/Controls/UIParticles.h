#pragma once

#include "Engine/Scene/Particles/ParticleEffect.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// A particle effect around the middle of a control, in virtual units with y upwards.
/// Layout keys: `effect`, the path of a YAML file, and `autoStart`, which plays it whenever the control appears.
class UIParticles final : public UIControl
{
public:
    explicit UIParticles(const Rect& rect = Rect());

    /// A file that is missing or broken is a content problem, and plays nothing.
    void Load(const FilePath& path);
    void Start() { effect.Start(); }
    void Stop(bool deleteAllParticles = true) { effect.Stop(deleteAllParticles); }
    bool IsStopped() const { return effect.IsStopped(); }

    void WillAppear() override;
    void Update(float timeElapsed) override;
    void Draw(const UIGeometricData& geometry) override;
    void CopyDataFrom(UIControl* source) override;
    void LoadFromYamlNode(const LayoutNode& node, UIYamlLoader& loader) override;

private:
    ParticleEffect effect;
    bool autoStart = false;
};
} // namespace Pelma
