/*
 * Gives tutorial steps their common ground: access to the battle through the controller, one
 * marker on the minimap and an arrow at the screen's edge towards a target out of view. The step
 * keeps a reference to its marker between calls, so that it can be moved, redrawn or taken off.
 * The arrow belongs to the dialog and is chosen afresh on each call of
 * ShowDirectionForOffscreenObject, so it must be called repeatedly to follow the camera.
 */
#include "Classes/Tutorial/TutorialStep.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UIMinimap.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Pelma;

namespace
{
/// The arrow stands this far from the edge for a target straight ahead, and this much farther for one behind.
constexpr float kArrowNearest = 50.0f;
constexpr float kArrowSpan = 350.0f;
constexpr float kMarkerScale = 0.5f;
} // namespace

TutorialStep::TutorialStep(TutorialController* controller, const KeyedArchive* archive)
    : controller(controller)
    , checkpoint(archive != nullptr && archive->GetBool("checkpoint"))
{
}

TutorialStep::~TutorialStep()
{
    // Takes the marker off the minimap, which would otherwise still show it after the step is
    // gone.
    RemoveMinimapMarker();
}

void TutorialStep::Finish()
{
    if (TutorialDialog* dialog = GetTutorialDialog())
    {
        // Only the arrow goes here; the minimap marker stays until RemoveMinimapMarker or the
        // destructor.
        dialog->HideArrow();
    }
}

TutorialDialog* TutorialStep::GetTutorialDialog() const
{
    // This getter and those below need a controller that is not null.
    return controller->GetTutorialDialog();
}

TutorialHUDEffectLayer* TutorialStep::GetEffectLayer() const
{
    return controller->GetEffectLayer();
}

GameScene* TutorialStep::GetScene() const
{
    return controller->GetScene();
}

BattleScreen* TutorialStep::GetBattleScreen() const
{
    return controller->GetBattleScreen();
}

BattleContext* TutorialStep::GetBattleContext() const
{
    return controller->GetBattleContext();
}

HUDLayer* TutorialStep::GetHUD() const
{
    return controller->GetHUDLayer();
}

void TutorialStep::AddMinimapMarker(const Vector3& worldPosition, int frame)
{
    HUDLayer* hud = GetHUD();
    UIMinimap* minimap = hud != nullptr ? hud->GetMinimap() : nullptr;
    if (minimap == nullptr)
    {
        return;
    }
    if (minimapMarker)
    {
        // An existing marker is taken off and added again with the new position. Its size is kept
        // from the first picture; only the frame and the pivot change.
        minimap->RemoveCustomMarker(minimapMarker.Get());
        minimapMarker->SetSpriteFrame(frame);
    }
    else
    {
        minimapMarker = MakeRef<UIControl>(Rect());
        minimapMarker->SetName("tutorialMarker");
        minimapMarker->SetInputEnabled(false, true);
        minimapMarker->SetSprite(FilePath(MINIMAP_MARKER_SPRITE), frame);
        minimapMarker->SetSizeFromBg(false);
        minimapMarker->SetScale({kMarkerScale, kMarkerScale});
    }
    // A place to go to stands on its point, like a pin; a place to look at is centred on it.
    const Vector2 size = minimapMarker->GetSize();
    // For a marker of 40 by 60 the pivot is (20, 60) with MARKER_GO and (20, 30) otherwise.
    minimapMarker->SetPivotPoint({size.x * 0.5f, frame == MARKER_GO ? size.y : size.y * 0.5f});
    minimap->AddCustomMarker(worldPosition, minimapMarker.Get());
}

void TutorialStep::RemoveMinimapMarker()
{
    if (!minimapMarker)
    {
        return;
    }
    HUDLayer* hud = controller != nullptr ? controller->GetHUDLayer() : nullptr;
    if (UIMinimap* minimap = hud != nullptr ? hud->GetMinimap() : nullptr)
    {
        minimap->RemoveCustomMarker(minimapMarker.Get());
    }
    // The reference is dropped even when the HUD or minimap no longer exists.
    minimapMarker = nullptr;
}

float TutorialStep::ArrowDistanceForAngle(float angle)
{
    // Takes radians from 0 to pi: 0 gives 50, a right angle 225 and pi 400.
    return angle * kArrowSpan / std::numbers::pi_v<float> + kArrowNearest;
}

void TutorialStep::ShowDirectionForOffscreenObject(const Vector3& worldPosition)
{
    GameScene* scene = GetScene();
    TutorialDialog* dialog = GetTutorialDialog();
    BattleScreen* screen = GetBattleScreen();
    GameCamera* camera = scene != nullptr ? scene->GetCamera() : nullptr;
    if (camera == nullptr || dialog == nullptr || screen == nullptr)
    {
        return;
    }
    const Vector3 view = camera->GetDirection();
    const Vector3 toTarget = worldPosition - camera->GetPosition();
    // A positive product means the target lies in front of the camera; one behind skips the
    // projection and always gets an arrow.
    if (view.DotProduct(toTarget) > 0.0f)
    {
        const Rect rect = screen->GetRect();
        Vector2 onScreen;
        // Only x is tested, so a target above or below the view but within its width shows no
        // arrow.
        if (camera->GetOnScreenPosition(worldPosition, rect, onScreen) && onScreen.x > 0.0f && onScreen.x < rect.dx)
        {
            dialog->HideArrow();
            return;
        }
    }
    // Height is left out, so the angle is the turn needed on the ground plane.
    const Vector2 facing = Vector2(view.x, view.y).Normalized();
    const Vector2 target = Vector2(toTarget.x, toTarget.y).Normalized();
    // Rounding can carry the cosine of two nearly equal directions past 1.
    const float cosine = std::clamp(facing.x * target.x + facing.y * target.y, -1.0f, 1.0f);
    const float distance = ArrowDistanceForAngle(std::acos(cosine));
    // The sign of the cross product gives the side: facing (1, 0) with the target at (0, 1) yields
    // 1, so the arrow goes left at 225. A product of exactly zero, as for a target straight
    // behind, goes right.
    if (facing.x * target.y - facing.y * target.x > 0.0f)
    {
        dialog->ShowLeftArrow(distance);
    }
    else
    {
        dialog->ShowRightArrow(distance);
    }
}
