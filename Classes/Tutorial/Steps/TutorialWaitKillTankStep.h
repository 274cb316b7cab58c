#pragma once

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Waits until a bot is destroyed, pointing the way to it. After a set number of hits the server is asked to blow the
/// bot up in the player's name, so that a beginner's aim need not be perfect. It may circle the sniper button each
/// time the player goes back to the arcade view.
class TutorialWaitKillTankStep final : public TutorialStep, public HitRicochetListener
{
public:
    static constexpr char EXPLODE_FEATURE[] = "explode";

    TutorialWaitKillTankStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    /// The sniper circle and the arrow stay as they are.
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override { return !targetAlive; }
    void OnHit() override;
    void OnRicochet() override {}

    int GetHitsRemaining() const { return hitsRemaining; }

protected:
    ~TutorialWaitKillTankStep() override;

private:
    VehicleGameLogic* GetTarget() const;
    void OnSniperMode();
    void OnArcadeMode();
    void StopListening();

    std::string targetName;
    std::string markerName;
    bool targetAlive = true;
    bool highlightSniper = false;
    Pelma::Vector3 targetPoint;
    int hitsRemaining = 0;
    VehicleGameLogic* listenedTarget = nullptr;
    bool cameraSubscribed = false;
};
