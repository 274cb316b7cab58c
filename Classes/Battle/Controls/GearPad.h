#pragma once

#include "Classes/Battle/Controls/JoypadAnalogState.h"
#include "Engine/UI/UIControl.h"

/// The "dissected" movement control. A finger lands anywhere in its area and nothing happens until it has slid past an
/// activation length: a first steep slide engages a gear, forward (up) or backward (down); a shallow one turns in
/// place. In gear, sliding sideways steers, sliding along sets the speed, and sliding the other way changes gear. A
/// small pad with an arrow under the finger shows the gear, the steering and the speed.
class GearPad : public Pelma::UIControl, public JoypadAnalogStateProvider
{
public:
    /// The arrow turns this far at full steering, in radians (37 degrees).
    static constexpr float kMaxArrowRotation = 0.6457718f;
    static constexpr float kSteeringArrowScale = 0.7f;

    explicit GearPad(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates = false);

    const JoypadAnalogState& GetJoypadAnalogState() override { return state; }
    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    float GetMoveGear() const { return moveGear; }
    float GetTurnGear() const { return turnGear; }
    bool IsActivated() const { return activated; }

private:
    static constexpr int kNoTouch = -1;

    void SetIdle();
    void OnSlide(const Pelma::Vector2& point);
    void Activate(const Pelma::Vector2& slide);
    void ChangeGear(bool up);
    void FollowWithPad(const Pelma::Vector2& point, const Pelma::Vector2& slide);
    float Steer(const Pelma::Vector2& point);
    void ClampPad();
    void Classify(const Pelma::Vector2& slide, float steering);

    float turnGear = 0.0f;
    float moveGear = 0.0f;
    int touchId = kNoTouch;
    Pelma::Vector2 anchor;
    bool activated = false;
    Pelma::RefPtr<Pelma::UIControl> pad;
    Pelma::RefPtr<Pelma::UIControl> arrow;
    Pelma::RefPtr<Pelma::Sprite> rotateSprite;
    Pelma::RefPtr<Pelma::Sprite> arrowSprite;

    float maxScale = 0.0f;
    float shiftUp = 0.0f;
    float shiftDown = 0.0f;
    float switchLength = 0.0f;
    float uTurnLength = 0.0f;
    float vertLimit = 0.0f;
    float forwardSector = 0.0f;
    float sideSector = 0.0f;
    float backwardSector = 0.0f;
    float turnRange = 0.0f;
    float activationLengthSquared = 0.0f;
    float divisionSlope = 0.0f;
    float centralFraction = 0.0f;
    bool fixedSpeed = false;
    bool moveJoystick = false;
    bool drawSectors = false;
    float arrowTravel = 0.0f;
    float centralTravel = 0.0f;
    Pelma::Rect moveArea;
    JoypadAnalogState state;
};
