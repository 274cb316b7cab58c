/*
 * Turns calls that name several render states at once into changes on one material instance. Flag
 * masks are split into single bits for `SetStateFlag`, and the stencil setters change their own
 * half of the material's stencil. A null material is accepted throughout and left alone.
 */
#include "Engine/Scene/Geometry/NMaterialHelper.h"

#include "Engine/Scene/Geometry/NMaterial.h"

namespace Pelma
{
namespace
{
void SwitchStateFlags(const FastName& pass, NMaterial* material, uint32 flags, bool on)
{
    // Goes through the bits from the lowest: a mask of 17 sets flags 1 and 16 and passes over 2, 4
    // and 8. The test against 0 ends the loop when the top bit is shifted out, as 0 would
    // otherwise stay below `flags` for ever.
    for (uint32 flag = 1; material != nullptr && flag != 0 && flag <= flags; flag <<= 1)
    {
        if ((flags & flag) != 0)
        {
            material->SetStateFlag(pass, flag, on);
        }
    }
}
} // namespace

bool NMaterialHelper::IsOpaque(const NMaterial* material)
{
    return material != nullptr && material->GetEffectiveBlending() == NMaterial::Blending::Opaque;
}

void NMaterialHelper::EnableStateFlags(const FastName& pass, NMaterial* material, uint32 flags)
{
    SwitchStateFlags(pass, material, flags, true);
}

void NMaterialHelper::DisableStateFlags(const FastName& pass, NMaterial* material, uint32 flags)
{
    SwitchStateFlags(pass, material, flags, false);
}

void NMaterialHelper::SetStencilFunc(const FastName&, NMaterial* material, int front, int back, uint8 reference,
                                     uint8 mask)
{
    if (material == nullptr)
    {
        return;
    }
    // Starts from the present stencil so that the operations survive; `SetStencilOp` keeps the
    // functions, reference and mask in the same way, so the two can be called in either order.
    NMaterial::Stencil stencil = material->GetStencil();
    stencil.frontFunction = front;
    stencil.backFunction = back;
    stencil.reference = reference;
    stencil.mask = mask;
    material->SetStencil(stencil);
}

void NMaterialHelper::SetStencilOp(const FastName&, NMaterial* material, int frontFail, int frontDepthFail,
                                   int frontPass, int backFail, int backDepthFail, int backPass)
{
    if (material == nullptr)
    {
        return;
    }
    NMaterial::Stencil stencil = material->GetStencil();
    stencil.operations = {frontFail, frontDepthFail, frontPass, backFail, backDepthFail, backPass};
    material->SetStencil(stencil);
}
} // namespace Pelma
