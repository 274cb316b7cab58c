/*
 * Applies drawing features from code to samples that the layout provides, finding each by its
 * path. The clip and the shaders are set once on load, and the particles are advanced whenever the
 * page appears. The stripes, outline and diagonal are not controls: they are drawn anew in every
 * DrawAfterChilds call, on top of the page's children.
 */
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Gpu/Shader.h"
#include "Engine/Render/Gpu/ShaderCache.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Controls/UIParticles.h"
#include "Engine/UI/UIControl.h"

using namespace Pelma;

/// What no layout can ask for: a polygon clip, other shaders, and shapes drawn by hand; and particles, already going.
class DrawingPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        ClipToThreeQuarters(*FindByPath("sector/sample"));
        FindByPath("added/sample")->GetBackground()->SetShader(RenderSystem2D::TEXTURE_ADD_FLAT_COLOR);

        Shader* grey = ShaderCache::Instance()->Get("~res:/Shaders/grayscale");
        grey->SetUniform("alphaMultiplier", 1.0f);
        FindByPath("grey/sample")->GetBackground()->SetShader(grey);
    }

    void DidAppear() override
    {
        constexpr float kWarmUpSeconds = 1.5f;
        // Advances the effect by 1.5 seconds in one step, so that particles are already in flight
        // in the first picture.
        FindByPath<UIParticles>("particles/glints")->Update(kWarmUpSeconds);
    }

    void DrawAfterChilds(const UIGeometricData& /*geometry*/) override
    {
        constexpr int kStripes = 7;
        // Read at every draw, so the shapes follow the sample if it moves or changes size.
        const Rect area = FindByPath("shapes/sample")->GetRect(true);

        // Translucent stripes of a broken width show every seam and every overlap.
        RenderManager::Instance()->SetColor(Color::White.WithAlpha(0.5f));
        for (int stripe = 0; stripe < kStripes; ++stripe)
        {
            // Each left edge is computed from the area's edge, not from the stripe before, so
            // rounding does not add up. An area 100 wide gives stripes of about 14.29, with the
            // second starting at 14.29.
            RenderHelper::FillRect({area.x + stripe * area.dx / kStripes, area.y, area.dx / kStripes, area.dy / 4});
        }
        // Without this the half transparency would carry over to the outline and the diagonal.
        RenderManager::Instance()->ResetColor();
        const Rect box(area.x, area.y + area.dy / 2, area.dx, area.dy / 2);
        RenderHelper::DrawRect(box);
        RenderHelper::DrawLine(box.GetPosition(), box.GetPosition() + box.GetSize());
    }

private:
    /// Leaves out the top left quarter.
    static void ClipToThreeQuarters(UIControl& control)
    {
        // The shares scale with the control: for 200 by 100 at the origin the points are (100,
        // 50), (100, 0), (200, 0), (200, 100), (0, 100) and (0, 50). Starting at the centre
        // matters, because the shape has an inward corner there and triangles fanned out from that
        // point stay inside it.
        const Rect rect = control.GetRect();
        Polygon2 fan;
        for (const Vector2& share : {Vector2(0.5f, 0.5f), {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5f}})
        {
            fan.points.push_back(rect.GetPosition() + rect.GetSize() * share);
        }
        control.GetBackground()->SetClipPolygon(fan, control.GetLocalGeometricData());
    }
};

PELMA_REGISTER_CLASS(DrawingPage);
