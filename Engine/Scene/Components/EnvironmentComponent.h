#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Components/Component.h"

namespace Pelma
{
/// The light and the air of a scene. Colours are red, green and blue.
struct Environment
{
    Vector3 keyDirection{0.0f, -0.6f, 0.8f}; ///< towards the light
    Vector3 keyColor{0.6f, 0.6f, 0.6f};
    Vector3 skyColor{0.6f, 0.6f, 0.6f};
    Vector3 groundColor{0.4f, 0.4f, 0.4f};
    Vector3 fogColor{0.055f, 0.078f, 0.098f}; ///< also the colour of empty space
    float fogDensity = 0.0f;                  ///< per metre
    /// A sky is drawn around the eye before anything else: the fog's colour at the horizon, this overhead, and the
    /// sun's glow towards the key light. Without one, empty space is the fog's colour.
    bool hasSky = false;
    Vector3 zenithColor{0.35f, 0.52f, 0.76f};
    Vector3 sunGlowColor{0.0f, 0.0f, 0.0f}; ///< added at the sun, fading over some forty degrees
};

/// Lights the scene while its entity is in it.
class EnvironmentComponent final : public Component
{
public:
    static constexpr eType kType = ENVIRONMENT_COMPONENT;

    explicit EnvironmentComponent(const Environment& environment = {})
        : Component(kType)
        , environment(environment)
    {
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EnvironmentComponent>(*this); }

    Environment environment;
};
} // namespace Pelma
