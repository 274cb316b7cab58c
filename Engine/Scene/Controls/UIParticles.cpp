/*
 * Plays a particle effect in a control. The effect lives in a space of its own, with the origin at
 * the control's middle; Update advances it there, and only Draw turns its quads into the control's
 * coordinates and hands them to the 2D renderer as triangles. Load and CopyDataFrom put a new
 * effect in place of the running one.
 */
#include "Engine/Scene/Controls/UIParticles.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Layout/LayoutNode.h"

namespace Pelma
{
PELMA_REGISTER_CLASS(UIParticles);

UIParticles::UIParticles(const Rect& rect)
    : UIControl(rect)
{
    UIControl::SetInputEnabled(false);
}

void UIParticles::Load(const FilePath& path)
{
    const YamlNode root = YamlParser::Load(path);
    if (!root.IsMap())
    {
        ContentProblems::Report("particle effect", path.GetStringValue());
    }
    // After a report the effect is still replaced, so the one loaded before does not play on.
    effect = ParticleEffect(ParticleEffectDefinition::Read(root));
}

void UIParticles::WillAppear()
{
    if (autoStart)
    {
        Start();
    }
}

void UIParticles::Update(float timeElapsed)
{
    effect.Update(timeElapsed, Matrix4::Identity);
}

void UIParticles::Draw(const UIGeometricData& geometry)
{
    const UniqueHandle alphaBlend = RenderState::RENDERSTATE_2D_BLEND;
    const UniqueHandle additive = RenderState::WithBlendFactors(alphaBlend, BLEND_SRC_ALPHA, BLEND_ONE);
    const Vector2 middle = geometry.size / 2.0f;
    const Color tint = GetBackground()->GetDrawColor();

    // With these axes as right and up the quads lie flat in the plane of the control.
    effect.ForEachQuad(
        {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, [&](const ParticleLayer& layer, const ParticleQuad& quad) {
            std::array<Vertex2D, std::size(ParticleQuad::kTriangles)> vertices;
            for (std::size_t i = 0; i < vertices.size(); ++i)
            {
                const auto& [point, texCoord] = quad.corners[ParticleQuad::kTriangles[i]];
                // The effect's y points up and the control's down: in a control of 200 by 100 the
                // point (10, 20) goes to (100 + 10, 50 - 20), which is (110, 30).
                vertices[i] = {geometry.ToOuter(middle + Vector2(point.x, -point.y)), texCoord, quad.color * tint};
            }
            RenderSystem2D::Instance()->DrawTriangles(vertices, layer.sprite->GetTexture(),
                                                      layer.additive ? additive : alphaBlend);
        });
}

void UIParticles::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* particles = dynamic_cast<UIParticles*>(source))
    {
        // Built from the definition alone, so the copy does not take over the source's live
        // particles.
        effect = ParticleEffect(particles->effect.GetDefinition());
        autoStart = particles->autoStart;
    }
}

void UIParticles::LoadFromYamlNode(const LayoutNode& node, UIYamlLoader& /*loader*/)
{
    if (const auto path = node.Find("effect"))
    {
        Load(path->AsString());
    }
    if (const auto starts = node.Find("autoStart"))
    {
        autoStart = starts->AsBool();
    }
}
} // namespace Pelma
