/*
 * Measures how long the player keeps a scene object in the middle of the screen. Start turns the
 * object's box into eight scaled corners; Update projects them through the camera and adds up time
 * while their rectangle covers the screen's centre. Finish hides the eye effect and enables the
 * camera controller.
 */
#include "Classes/Tutorial/Steps/TutorialRotateCameraStep.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Entity.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr float kFarAway = 1000000.0f;
}

TutorialRotateCameraStep::TutorialRotateCameraStep(TutorialController* controller, const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , objectName(archive->GetString("obj name"))
    , eyeName(archive->GetString("eye name"))
    , scale(archive->GetVector3("scale"))
{
}

void TutorialRotateCameraStep::Start()
{
    GameScene* scene = GetScene();
    if (Entity* object = TutorialSceneObjects::Find(scene, objectName))
    {
        AABBox3 box = object->GetWTMaximumBoundingBoxSlow();
        targetPoint = TutorialSceneObjects::GetPosition(object);
        // An object without a box is treated as a point, and scaling leaves a point unchanged.
        if (box.IsEmpty())
        {
            box = AABBox3(targetPoint, targetPoint);
        }
        const Vector3 centre = box.GetCenter();
        // Scaled about its own centre, so the target grows or shrinks in place: 2 to 6 on one axis
        // with a scale of 1.5 has its centre at 4 and becomes 1 to 7.
        box = AABBox3(centre + (box.min - centre) * scale, centre + (box.max - centre) * scale);
        corners = box.GetCorners();
    }
    if (Entity* eye = TutorialSceneObjects::Find(scene, eyeName))
    {
        TutorialSceneObjects::SetVisible(eye, true);
        TutorialSceneObjects::StartEffect(eye);
    }
    AddMinimapMarker(targetPoint, MARKER_LOOK);
}

bool TutorialRotateCameraStep::CoversScreenCentre(const std::array<Vector3, 8>& corners, const GameCamera& camera,
                                                  const Rect& viewport)
{
    const Vector3 position = camera.GetPosition();
    const Vector3 direction = camera.GetDirection();
    // The bounds start inside out, so if no corner is accepted the final test fails, with a
    // minimum of 1000000 and a maximum of -1000000.
    float minX = kFarAway;
    float maxX = -kFarAway;
    float minY = kFarAway;
    float maxY = -kFarAway;
    for (const Vector3& corner : corners)
    {
        Vector2 onScreen;
        // A corner level with the camera or behind it has no meaningful place on the screen and
        // would distort the rectangle.
        if (direction.DotProduct(corner - position) <= 0.0f || !camera.GetOnScreenPosition(corner, viewport, onScreen))
        {
            continue;
        }
        if (onScreen.x >= viewport.x && onScreen.x < viewport.GetRight() && onScreen.y >= viewport.y &&
            onScreen.y < viewport.GetBottom())
        {
            minX = std::min(minX, onScreen.x);
            maxX = std::max(maxX, onScreen.x);
            minY = std::min(minY, onScreen.y);
            maxY = std::max(maxY, onScreen.y);
        }
    }
    const Vector2 centre = viewport.GetCenter();
    // Tests the rectangle around the accepted corners, not the object's outline: x from 300 to 700
    // and y from 200 to 500 cover a centre at 512, 384.
    return minX <= centre.x && centre.x <= maxX && minY <= centre.y && centre.y <= maxY;
}

void TutorialRotateCameraStep::Update(float timeElapsed)
{
    GameScene* scene = GetScene();
    const GameCamera* camera = scene != nullptr ? scene->GetCamera() : nullptr;
    BattleScreen* screen = GetBattleScreen();
    if (camera == nullptr || screen == nullptr)
    {
        return;
    }
    // The time has to be unbroken: one update off the target sets it back to 0. An update without
    // camera or screen returns above and leaves it as it stands.
    centredTime = CoversScreenCentre(corners, *camera, screen->GetRect()) ? centredTime + timeElapsed : 0.0f;
    ShowDirectionForOffscreenObject(targetPoint);
}

void TutorialRotateCameraStep::Finish()
{
    TutorialStep::Finish();
    if (Entity* eye = TutorialSceneObjects::Find(GetScene(), eyeName))
    {
        TutorialSceneObjects::SetVisible(eye, false);
        TutorialSceneObjects::StopEffect(eye);
    }
    GetController()->EnableCameraController();
}
