/*
 * Draws the picture through the engine's normal path, and when grey is set puts in a grayscale
 * shader for that one call.
 */
#include "Classes/Battle/Equipment/UIEquipmentIcon.h"

#include "Engine/Render/Gpu/Shader.h"
#include "Engine/Render/Gpu/ShaderCache.h"
#include "Engine/UI/UIControlBackground.h"

namespace
{
constexpr float kGreyAlpha = 0.5f;
}

UIEquipmentIcon::UIEquipmentIcon(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , grayscaleShader(Pelma::ShaderCache::Instance()->Get("~res:/Shaders/grayscale"))
    , alphaMultiplierUniform(grayscaleShader ? grayscaleShader->FindUniformIndexByName("alphaMultiplier") : -1)
{
}

void UIEquipmentIcon::Draw(const Pelma::UIGeometricData& geometry)
{
    // Without a sprite or the shader the picture is drawn the usual way.
    if (!grey || !HasSprite() || !grayscaleShader)
    {
        UIControl::Draw(geometry);
        return;
    }
    // The shader takes the colour's alpha from the draw colour already: the uniform only halves it.
    grayscaleShader->SetUniform(alphaMultiplierUniform, kGreyAlpha);
    // The background keeps whatever shader it is given, so the usual one is put back after
    // drawing.
    Pelma::Shader* const usual = GetBackground()->GetShader();
    GetBackground()->SetShader(grayscaleShader.Get());
    UIControl::Draw(geometry);
    GetBackground()->SetShader(usual);
}
