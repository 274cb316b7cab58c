/*
 * Draws a medal's picture, swapping in a cached grayscale shader for the length of one draw when
 * the icon is disabled. The constructor looks up that shader and its alpha uniform once; without
 * the shader a disabled icon draws as usual.
 */
#include "Classes/Hangar/Profile/UIAchievementIcon.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/Gpu/Shader.h"
#include "Engine/Render/Gpu/ShaderCache.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIAchievementIcon);

namespace
{
constexpr float kDisabledAlpha = 0.5f;
}

UIAchievementIcon::UIAchievementIcon(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , grayscaleShader(ShaderCache::Instance()->Get("~res:/Shaders/grayscale"))
    , alphaMultiplierUniform(grayscaleShader ? grayscaleShader->FindUniformIndexByName("alphaMultiplier") : -1)
{
}

void UIAchievementIcon::Draw(const UIGeometricData& geometry)
{
    if (!disabled || !HasSprite() || !grayscaleShader)
    {
        UIControl::Draw(geometry);
        return;
    }

    // The shader applies the draw colour's alpha itself, so the uniform is the same for every icon in a batch.
    grayscaleShader->SetUniform(alphaMultiplierUniform, kDisabledAlpha);
    Shader* const usual = GetBackground()->GetShader();
    GetBackground()->SetShader(grayscaleShader.Get());
    UIControl::Draw(geometry);
    // The usual shader goes back at once, so an icon that is enabled later draws in its normal
    // colours.
    GetBackground()->SetShader(usual);
}
