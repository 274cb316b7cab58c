/*
 * Runs the driving lesson on scene objects looked up by name. Start fixes the goal and its radius,
 * gathers the numbered path markers and records where the vehicle stands. Update then shows or
 * hides each marker by the vehicle's progress, and IsDone checks the distance to the goal. A
 * change of options can run Start again midway, so Start has to cope with markers left from its
 * last run.
 */
#include "Classes/Tutorial/Steps/TutorialMoveStep.h"

#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Entity.h"

#include <cmath>

using namespace Pelma;

namespace
{
PlayerOptions* Options()
{
    return GameOptions::Instance() ? GameOptions::Instance()->GetPlayerOptions() : nullptr;
}
} // namespace

TutorialMoveStep::TutorialMoveStep(TutorialController* controller, const KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , pathName(archive->GetString("path"))
    , arrowName(archive->GetString("arrow"))
    , circleName(archive->GetString("circle"))
    , hint(ParseHint(archive->GetString("anim")))
    , hintAsRead(hint)
{
    TakeOptionsSnapshot();
    if (PlayerOptions* options = Options())
    {
        // Registered from construction on, not just while the step runs, so the callback relies on
        // `active` to ignore changes before Start and after Finish.
        options->AddDelegate(this);
    }
}

TutorialMoveStep::~TutorialMoveStep()
{
    if (PlayerOptions* options = Options())
    {
        // Otherwise the options would go on calling a destroyed step.
        options->RemoveDelegate(this);
    }
    HidePathMarkers();
}

TutorialMoveStep::eJoypadHint TutorialMoveStep::ParseHint(const std::string& text)
{
    if (text == "forward")
    {
        return HINT_FORWARD;
    }
    return text == "rotate" ? HINT_ROTATE : HINT_NONE;
}

bool TutorialMoveStep::IsMarkerAhead(const Vector3& direction, const Vector3& start, const Vector3& vehicle,
                                     const Vector3& marker)
{
    // The direction must have length 1 for the lead to be in metres. Only movement along the path
    // counts, not sideways. With the vehicle 10 m along, progress is 14: a marker at 14 m is
    // hidden, one at 15 m still shows.
    const float progress = direction.DotProduct(vehicle - start) + MARKER_LEAD;
    return direction.DotProduct(marker - start) > progress;
}

bool TutorialMoveStep::IsMarkerShown(const Vector3& first, const Vector3& last, const Vector3& start,
                                     const Vector3& vehicle, const Vector3& marker)
{
    const float length = (last - first).Length();
    // A single marker is both first and last, so the length is 0 and the division below must not
    // be reached.
    if (length <= 0.0f)
    {
        return true;
    }
    return IsMarkerAhead((last - first) / length, start, vehicle, marker);
}

Vector3 TutorialMoveStep::GetVehiclePosition() const
{
    BattleContext* context = GetBattleContext();
    const VehicleGameLogic* vehicle = context != nullptr ? context->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
    return vehicle != nullptr ? vehicle->GetPosition() : Vector3();
}

void TutorialMoveStep::TakeOptionsSnapshot()
{
    if (const PlayerOptions* options = Options())
    {
        joypadType = options->joypadType;
        leftHanded = options->leftHanded;
    }
}

void TutorialMoveStep::Start()
{
    GetController()->EnableJoypad();
    startPosition = GetVehiclePosition();
    TakeOptionsSnapshot();
    if (hint == HINT_FORWARD && GetEffectLayer() != nullptr)
    {
        GetEffectLayer()->StartJoypadAnimation();
    }
    GameScene* scene = GetScene();
    if (Entity* arrow = TutorialSceneObjects::Find(scene, arrowName))
    {
        TutorialSceneObjects::SetVisible(arrow, true);
        TutorialSceneObjects::StartEffect(arrow);
    }
    if (Entity* circle = TutorialSceneObjects::Find(scene, circleName))
    {
        TutorialSceneObjects::SetVisible(circle, true);
        targetPoint = TutorialSceneObjects::GetPosition(circle);
        const AABBox3 box = circle->GetWTMaximumBoundingBoxSlow();
        if (!box.IsEmpty())
        {
            // Half the box's width along X is taken as the radius: X from 20 to 32 gives 6, so 36
            // squared, in place of the default 100. An empty box leaves the radius as it was.
            const float radius = std::fabs(box.max.x - box.min.x) * 0.5f;
            radiusSquared = radius * radius;
        }
    }
    active = true;
    AddMinimapMarker(targetPoint, MARKER_GO);

    // On a restart the list still holds the markers of the last run; without this they would be
    // added a second time.
    HidePathMarkers();
    // Numbers count up from 1, so a path "road" looks for "road-1.sc2", then "road-2.sc2". The
    // first one not found ends the path, and markers after a gap are not picked up.
    for (int number = 1; scene != nullptr && !pathName.empty(); ++number)
    {
        Entity* marker = TutorialSceneObjects::Find(scene, Format("%s-%d.sc2", pathName, number));
        if (marker == nullptr)
        {
            break;
        }
        // Out of whatever group the map keeps it in, so that its visibility is its own.
        scene->AddNode(RefPtr<Entity>(marker));
        TutorialSceneObjects::SetVisible(marker, true);
        pathMarkers.push_back(marker);
    }
    if (!pathMarkers.empty())
    {
        firstMarker = TutorialSceneObjects::GetPosition(pathMarkers.front());
        lastMarker = TutorialSceneObjects::GetPosition(pathMarkers.back());
    }
}

void TutorialMoveStep::Update(float /*timeElapsed*/)
{
    ShowDirectionForOffscreenObject(targetPoint);
    if (pathMarkers.empty())
    {
        return;
    }
    const Vector3 vehicle = GetVehiclePosition();
    // Worked out afresh at each update, so a marker already passed shows again if the vehicle
    // backs away from it.
    for (Entity* marker : pathMarkers)
    {
        TutorialSceneObjects::SetVisible(marker, IsMarkerShown(firstMarker, lastMarker, startPosition, vehicle,
                                                               TutorialSceneObjects::GetPosition(marker)));
    }
}

bool TutorialMoveStep::IsDone()
{
    const Vector3 offset = GetVehiclePosition() - targetPoint;
    // Height is left out, so a goal above or below the vehicle's origin still counts. Both sides
    // are squared, which spares a root.
    return offset.x * offset.x + offset.y * offset.y < radiusSquared;
}

void TutorialMoveStep::Finish()
{
    active = false;
    TutorialStep::Finish();
    if (hint != HINT_NONE && GetEffectLayer() != nullptr)
    {
        GetEffectLayer()->StopJoypadAnimation();
    }
    GameScene* scene = GetScene();
    if (Entity* arrow = TutorialSceneObjects::Find(scene, arrowName))
    {
        TutorialSceneObjects::SetVisible(arrow, false);
        TutorialSceneObjects::StopEffect(arrow);
    }
    if (Entity* circle = TutorialSceneObjects::Find(scene, circleName))
    {
        TutorialSceneObjects::SetVisible(circle, false);
    }
    HidePathMarkers();
    RemoveMinimapMarker();
}

void TutorialMoveStep::HidePathMarkers()
{
    for (Entity* marker : pathMarkers)
    {
        TutorialSceneObjects::SetVisible(marker, false);
    }
    pathMarkers.clear();
}

void TutorialMoveStep::OnPlayerOptionsChanged()
{
    const PlayerOptions* options = Options();
    // Start takes a new snapshot, so the same change does not restart the step twice, and changes
    // to other options are ignored.
    if (!active || options == nullptr || (options->joypadType == joypadType && options->leftHanded == leftHanded))
    {
        return;
    }
    hint = hintAsRead;
    if (GetEffectLayer() != nullptr)
    {
        GetEffectLayer()->StopAllAnimations();
    }
    Start();
}
