#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector3.h"

class BattleContext;
class BattleScreen;
class GameScene;
class HUDLayer;
class TutorialController;
class TutorialDialog;
class TutorialHUDEffectLayer;

namespace Pelma
{
class KeyedArchive;
class UIControl;
} // namespace Pelma

/// One step of the battle tutorial. The driver starts it, updates it and asks whether it is done each frame, and
/// finishes it; a step that the tutorial's end cuts short is destroyed without `Finish`, so a step lets go of what it
/// listens to in its destructor as well.
class TutorialStep : public Pelma::BaseObject
{
public:
    /// Sprite of the step's marker on the minimap: frame 0 a place to look at, frame 1 a place to go to.
    static constexpr char MINIMAP_MARKER_SPRITE[] = "~res:/Gfx/UI/Tutorial/markers.txt";
    static constexpr int MARKER_LOOK = 0;
    static constexpr int MARKER_GO = 1;

    TutorialStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    virtual void Start() {}
    /// Hides the direction arrow.
    virtual void Finish();
    virtual void Update(float /*timeElapsed*/) {}
    virtual bool IsDone() { return false; }
    /// A tip over the battle that waits for the player's tap holds the gun, which would otherwise fire unseen behind
    /// it at a key or a gamepad's trigger.
    virtual bool HoldsFire() const { return false; }

    /// The driver saves a checkpoint as the step begins.
    bool IsCheckpoint() const { return checkpoint; }

    /// The distance from the screen's edge at which the direction arrow points to a target that makes the angle
    /// `angle` (radians, 0 to pi) with the view.
    static float ArrowDistanceForAngle(float angle);
    Pelma::UIControl* GetMinimapMarker() const { return minimapMarker.Get(); }

protected:
    ~TutorialStep() override;

    TutorialController* GetController() const { return controller; }
    TutorialDialog* GetTutorialDialog() const;
    TutorialHUDEffectLayer* GetEffectLayer() const;
    GameScene* GetScene() const;
    BattleScreen* GetBattleScreen() const;
    BattleContext* GetBattleContext() const;
    HUDLayer* GetHUD() const;

    /// Moves the one marker of the step when it has one already.
    void AddMinimapMarker(const Pelma::Vector3& worldPosition, int frame);
    void RemoveMinimapMarker();
    /// Points the player to a place outside the view with an arrow at the edge of the screen, and hides the arrow
    /// once the place is in view.
    void ShowDirectionForOffscreenObject(const Pelma::Vector3& worldPosition);

private:
    TutorialController* controller;
    Pelma::RefPtr<Pelma::UIControl> minimapMarker;
    bool checkpoint = false;
};
