/*
 * Runs a scene inside a control: Update advances it, and Draw lends it the part of the screen that
 * the control covers, then puts viewport and clip back for the 2D drawing that follows. Without a
 * scene both do nothing.
 */
#include "Engine/Scene/Controls/UI3DView.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Scene/Scene.h"

namespace Pelma
{
PELMA_REGISTER_CLASS(UI3DView);

UI3DView::UI3DView(const Rect& rect)
    : UIControl(rect)
{
}

void UI3DView::SetScene(Scene* newScene)
{
    scene = newScene;
}

void UI3DView::Update(float timeElapsed)
{
    if (scene)
    {
        scene->Update(timeElapsed);
    }
}

void UI3DView::Draw(const UIGeometricData& geometry)
{
    if (!scene)
    {
        return;
    }
    RenderSystem2D& drawing2D = *RenderSystem2D::Instance();
    Gpu& gpu = *Gpu::Instance();
    const Rect rect = geometry.GetBoundingRect();
    const PixelRect outerViewport = gpu.GetViewport();

    // The clip keeps the scene from clearing what lies around it.
    drawing2D.PushClip();
    drawing2D.IntersectClipRect(rect);
    // What 2D drawing has queued must go out under the old viewport, or it would be squeezed into
    // the scene's rectangle.
    drawing2D.Flush();
    gpu.SetViewport(drawing2D.ToPixels(rect));
    scene->Draw();
    gpu.SetViewport(outerViewport);
    drawing2D.PopClip();
}

RefPtr<UIControl> UI3DView::CreateBlank() const
{
    return MakeRef<UI3DView>();
}
} // namespace Pelma
