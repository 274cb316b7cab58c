#pragma once

#include <cstdint>

namespace Pelma
{
/// Names one `RenderStateData` in the set kept by `RenderState`.
using UniqueHandle = uint32_t;

enum eBlendMode
{
    BLEND_ZERO = 1,
    BLEND_ONE = 2,
    BLEND_DST_COLOR = 3,
    BLEND_ONE_MINUS_DST_COLOR = 4,
    BLEND_SRC_ALPHA = 5,
    BLEND_ONE_MINUS_SRC_ALPHA = 6,
    BLEND_SRC_COLOR = 7
};

enum eCmpFunc
{
    CMP_NEVER = 0,
    CMP_LESS = 1,
    CMP_EQUAL = 2,
    CMP_LEQUAL = 3,
    CMP_GREATER = 4,
    CMP_NOTEQUAL = 5,
    CMP_GEQUAL = 6,
    CMP_ALWAYS = 7
};

enum eStencilOp
{
    STENCILOP_KEEP = 0,
    STENCILOP_ZERO = 1,
    STENCILOP_REPLACE = 2,
    /// Count up or down within the bits of the mask, wrapping round, and leave the others as they are.
    STENCILOP_INCR_WRAP = 3,
    STENCILOP_DECR_WRAP = 4
};

/// The fixed-function settings of a draw call. Front faces wind counter-clockwise; culling drops the back ones.
struct RenderStateData
{
    enum : uint32_t
    {
        STATE_BLEND = 1,
        STATE_DEPTH_TEST = 2,
        STATE_DEPTH_WRITE = 4,
        STATE_STENCIL_TEST = 8,
        STATE_CULL = 16,
        STATE_SCISSOR_TEST = 32, ///< has no effect: a clip rectangle holds for as long as it is set
        STATE_COLORMASK_RED = 64,
        STATE_COLORMASK_GREEN = 128,
        STATE_COLORMASK_BLUE = 256,
        STATE_COLORMASK_ALPHA = 512,

        STATE_COLORMASK_ALL = STATE_COLORMASK_RED | STATE_COLORMASK_GREEN | STATE_COLORMASK_BLUE | STATE_COLORMASK_ALPHA
    };

    uint32_t state = STATE_COLORMASK_ALL;
    eBlendMode sourceFactor = BLEND_SRC_ALPHA;
    eBlendMode destFactor = BLEND_ONE_MINUS_SRC_ALPHA;
    eCmpFunc depthFunc = CMP_LEQUAL;

    eCmpFunc stencilFunc = CMP_ALWAYS;
    uint8_t stencilRef = 0;
    /// Of the bits that are compared, and of those that are written.
    uint8_t stencilMask = 0xFF;
    eStencilOp stencilFail = STENCILOP_KEEP;
    eStencilOp stencilDepthFail = STENCILOP_KEEP;
    eStencilOp stencilPass = STENCILOP_KEEP;
    /// Back faces take the three operations below in place of those above.
    bool stencilTwoSided = false;
    eStencilOp stencilBackFail = STENCILOP_KEEP;
    eStencilOp stencilBackDepthFail = STENCILOP_KEEP;
    eStencilOp stencilBackPass = STENCILOP_KEEP;

    bool operator==(const RenderStateData&) const = default;
};

/// The set of distinct render states; safe on any thread. A game has only a handful, so they are never freed and a
/// handle needs no owner.
class RenderState
{
public:
    static constexpr UniqueHandle RENDERSTATE_2D_BLEND = 0;
    static constexpr UniqueHandle RENDERSTATE_2D_OPAQUE = 1;
    /// Blends, tests and writes depth, culls.
    static constexpr UniqueHandle RENDERSTATE_3D_BLEND = 2;
    static constexpr UniqueHandle RENDERSTATE_3D_OPAQUE = 3;

    static RenderStateData GetData(UniqueHandle handle);
    /// Equal data give the same handle.
    static UniqueHandle Register(const RenderStateData& data);
    static UniqueHandle WithStateWord(UniqueHandle base, uint32_t state);
    static UniqueHandle WithBlendFactors(UniqueHandle base, eBlendMode source, eBlendMode destination);
};
} // namespace Pelma
