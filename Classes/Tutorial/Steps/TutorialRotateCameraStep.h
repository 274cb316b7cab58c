#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include "Engine/Core/Math/Rect.h"

#include <array>
#include <string>

class GameCamera;

/// Waits until the player has turned the camera so that an object of the map covers the middle of the screen for a
/// moment; an effect marks the object meanwhile.
class TutorialRotateCameraStep final : public TutorialStep
{
public:
    /// The object must cover the screen's centre this long without a break.
    static constexpr float CENTRED_SECONDS = 0.3f;

    TutorialRotateCameraStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override { return centredTime > CENTRED_SECONDS; }

    /// Whether the visible corners of the box, as the camera shows them in `viewport`, surround its centre.
    static bool CoversScreenCentre(const std::array<Pelma::Vector3, 8>& corners, const GameCamera& camera,
                                   const Pelma::Rect& viewport);
    const std::array<Pelma::Vector3, 8>& GetCorners() const { return corners; }

private:
    std::array<Pelma::Vector3, 8> corners{};
    Pelma::Vector3 targetPoint;
    std::string objectName;
    std::string eyeName;
    float centredTime = 0.0f;
    Pelma::Vector3 scale;
};
