#pragma once

#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/UI/UITest.h"

namespace Testing
{
/// A scene in a view, with a camera at the origin that looks along +y and has a zoom factor of 1.
class SceneViewTest : public UITest
{
protected:
    SceneViewTest()
    {
        camera->SetupPerspective(90.0f, 1.0f, 0.5f, 500.0f);
        scene->SetCurrentCamera(camera.Get());
        Add<Pelma::UI3DView>(Pelma::Rect(0, 0, 400, 200))->SetScene(scene.Get());
    }

    Pelma::Gpu::Counters DrawFrame()
    {
        RunFrames();
        return Pelma::Gpu::Instance()->GetCounters();
    }

    Pelma::RefPtr<Pelma::Scene> scene = Pelma::MakeRef<Pelma::Scene>();
    Pelma::RefPtr<Pelma::Camera> camera = Pelma::MakeRef<Pelma::Camera>();
    Pelma::RefPtr<Pelma::NMaterial> paint =
        Pelma::MakeRef<Pelma::NMaterial>(Pelma::FastName("paint"), Pelma::NMaterial::Surface());
};
} // namespace Testing
