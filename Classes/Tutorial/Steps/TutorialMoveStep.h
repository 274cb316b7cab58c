#pragma once

#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Tutorial/TutorialStep.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pelma
{
class Entity;
}

/// Leads the player's vehicle along a line of markers to a circle on the ground. The markers ahead of the vehicle
/// show, those it has passed go; an arrow effect and a pin on the minimap mark the goal.
class TutorialMoveStep final : public TutorialStep, public PlayerOptionsDelegate
{
public:
    /// What the joypad's circle teaches while the vehicle drives.
    enum eJoypadHint : std::int32_t
    {
        HINT_NONE = 0,
        HINT_FORWARD = 1,
        HINT_ROTATE = 2,
    };

    /// The goal counts as reached within this many metres, until its circle says otherwise.
    static constexpr float DEFAULT_RADIUS = 10.0f;
    /// Markers hide this far before the vehicle gets to them.
    static constexpr float MARKER_LEAD = 4.0f;

    TutorialMoveStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;
    /// A change of joypad or hand while the step runs starts it over from where the vehicle is.
    void OnPlayerOptionsChanged() override;

    const Pelma::Vector3& GetTargetPoint() const { return targetPoint; }
    float GetTargetRadiusSquared() const { return radiusSquared; }
    const std::vector<Pelma::Entity*>& GetPathMarkers() const { return pathMarkers; }
    static eJoypadHint ParseHint(const std::string& text);
    /// Whether a marker stays shown: it lies more than the lead beyond the vehicle's progress along the path.
    static bool IsMarkerAhead(const Pelma::Vector3& direction, const Pelma::Vector3& start,
                              const Pelma::Vector3& vehicle, const Pelma::Vector3& marker);
    /// The same for a path that runs from `first` to `last`. A path of one marker has no direction to measure
    /// progress along: its marker stays until the goal is reached.
    static bool IsMarkerShown(const Pelma::Vector3& first, const Pelma::Vector3& last, const Pelma::Vector3& start,
                              const Pelma::Vector3& vehicle, const Pelma::Vector3& marker);

protected:
    ~TutorialMoveStep() override;

private:
    Pelma::Vector3 GetVehiclePosition() const;
    void TakeOptionsSnapshot();
    void HidePathMarkers();

    Pelma::Vector3 targetPoint;
    float radiusSquared = DEFAULT_RADIUS * DEFAULT_RADIUS;
    Pelma::Vector3 firstMarker;
    Pelma::Vector3 lastMarker;
    std::string pathName;
    std::string arrowName;
    std::string circleName;
    eJoypadHint hint = HINT_NONE;
    eJoypadHint hintAsRead = HINT_NONE;
    Pelma::Vector3 startPosition;
    std::vector<Pelma::Entity*> pathMarkers; // owned by the scene
    std::int32_t joypadType = 0;
    bool leftHanded = false;
    bool active = false;
};
