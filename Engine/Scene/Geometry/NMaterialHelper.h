#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Strings/FastName.h"

namespace Pelma
{
class NMaterial;

/// Render states of one pass of a material instance. Only the forward pass is drawn, so every pass names it.
class NMaterialHelper
{
public:
    static bool IsOpaque(const NMaterial* material);
    /// `NMaterial::kStateBlend`, `kStateStencilTest`, `kStateCull`, or several of them.
    static void EnableStateFlags(const FastName& pass, NMaterial* material, uint32 flags);
    static void DisableStateFlags(const FastName& pass, NMaterial* material, uint32 flags);
    /// Compare functions as `eCmpFunc` numbers them: 7 always, 5 not equal (fails where the masked bits equal
    /// `reference`).
    static void SetStencilFunc(const FastName& pass, NMaterial* material, int front, int back, uint8 reference,
                               uint8 mask);
    /// Operations as `eStencilOp` numbers them (2 replaces): front fail, depth fail and pass, then the back's.
    static void SetStencilOp(const FastName& pass, NMaterial* material, int frontFail, int frontDepthFail,
                             int frontPass, int backFail, int backDepthFail, int backPass);
};
} // namespace Pelma
