#pragma once

#include "Classes/Battle/Controls/JoypadAnalogState.h"
#include "Classes/Battle/Controls/JoypadBase.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Options/Player/PlayerOptions.h"

#include "Engine/Core/Math/Polygon2.h"
#include <string>

class JoyPadVis;

/// The analog on-screen joypad. The finger's offset from the centre falls into rectangular zones (forward and
/// backward columns, side zones that turn in place, diagonal corners, a dead square) and its distance gives the
/// strength. The zones are developer options, scaled by the player's joypad sensitivity; the forward column is wider in
/// the sniper view. With cruise on, a finger lifted outside a small circle leaves the vehicle driving.
class JoypadAnalog : public JoypadBase,
                     public JoypadAnalogStateProvider,
                     public PlayerOptionsDelegate,
                     public GameLogicAware
{
public:
    JoypadAnalog(const Pelma::Rect& rect, const std::string& spritePath);
    ~JoypadAnalog() override;

    void SetListener(JoypadListener* newListener) override { listener = newListener; }
    bool IsMovingOnCruise() override;
    const JoypadAnalogState& GetJoypadAnalogState() override { return state; }
    void OnPlayerOptionsChanged() override;

    /// The camera entered arcade or sniper mode.
    void OnArcadeMode();
    void OnSniperMode();

    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    JoyPadVis* GetVisual() const { return vis.Get(); }
    int GetTouchId() const { return touchId; }

protected:
    /// Follows the camera's modes.
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    static constexpr int kNoTouch = -1;

    // The sizes as the sensitivity scales them.
    float ScaledDeadZone() const;
    float ScaledForwardWidth() const { return sensitivityScale * forwardWidth; }
    float ScaledSide(float side) const;

    void UpdateCurrentPosFromTouch();
    void ReleaseTouch();
    void RebuildZones();

    int touchId = kNoTouch;
    float sensitivityScale = 1.0f;
    float deadZone = 20.0f;
    Pelma::Vector2 touchPos;
    Pelma::RefPtr<JoyPadVis> vis;
    bool cruiseEnabled = false;
    JoypadListener* listener = nullptr;
    JoypadAnalogState state;
    Pelma::Vector2 offset;
    Pelma::Vector2 centre;
    bool displayZones = false;
    Pelma::Polygon2 zonesOutline;
    float forwardWidth = 0.0f;
    float sideTop = 0.0f;
    float sideBottom = 0.0f;
    float sideAngle = 0.0f;
    float turnRange = 0.0f;
    Pelma::Rect baseRect;
};
