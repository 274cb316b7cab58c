/*
 * Reaches the battle's camera through the controller and its scene. The other two functions go
 * through Get, so a missing controller, scene or camera is handled there: the view then counts as
 * not sniper, and setting the override does nothing.
 */
#include "Classes/Tutorial/TutorialCamera.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Tutorial/TutorialController.h"

namespace TutorialCamera
{
GameCamera* Get(const TutorialController* controller)
{
    GameScene* scene = controller != nullptr ? controller->GetScene() : nullptr;
    return scene != nullptr ? scene->GetCamera() : nullptr;
}

bool IsSniperView(const TutorialController* controller)
{
    const GameCamera* camera = Get(controller);
    return camera != nullptr && camera->GetMode() == GameCamera::MODE_SNIPER;
}

void SetFollowAim(const TutorialController* controller, int value)
{
    if (GameCamera* camera = Get(controller))
    {
        camera->SetFollowAimOverride(value);
    }
}
} // namespace TutorialCamera
