#include "Classes/Battle/Equipment/UIEquipmentIcon.h"

#include "Engine/Render/Gpu/Shader.h"
#include "Engine/Render/Gpu/ShaderCache.h"
#include "Engine/UI/UIControlBackground.h"

UIEquipmentIcon::UIEquipmentIcon(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , grayscaleShader(Pelma::ShaderCache::Instance()->Get("~res:/Shaders/grayscale"))
    , alphaMultiplierUniform(grayscaleShader ? grayscaleShader->FindUniformIndexByName("alphaMultiplier") : -1)
{
}

void UIEquipmentIcon::Draw(const Pelma::UIGeometricData& geometry)
{
    if (!grey || !HasSprite() || !grayscaleShader)
    {
        UIControl::Draw(geometry);
        return;
    }
    grayscaleShader->SetUniform(alphaMultiplierUniform, GetBackground()->GetColor().a * 0.5f);
    Pelma::Shader* const usual = GetBackground()->GetShader();
    GetBackground()->SetShader(grayscaleShader.Get());
    UIControl::Draw(geometry);
    GetBackground()->SetShader(usual);
}
