#pragma once

#include "Engine/Render/Gpu/RenderState.h"

/// The render states that the game adds to the engine's.
class RenderStateUtils
{
public:
    /// Once, at start-up.
    static void InitRenderStates();

    /// Writes colour and does nothing else, so that debug lines show through the scene.
    static inline Pelma::UniqueHandle debugRenderState = Pelma::RenderState::RENDERSTATE_2D_OPAQUE;
};
