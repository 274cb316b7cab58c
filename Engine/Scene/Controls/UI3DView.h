#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class Scene;

/// Updates a scene and shows it, through its current camera, in the control's rectangle.
class UI3DView : public UIControl
{
public:
    explicit UI3DView(const Rect& rect = Rect());

    void SetScene(Scene* newScene);
    Scene* GetScene() const { return scene.Get(); }

    void Update(float timeElapsed) override;
    void Draw(const UIGeometricData& geometry) override;

protected:
    RefPtr<UIControl> CreateBlank() const override;

private:
    RefPtr<Scene> scene;
};
} // namespace Pelma
