#pragma once

#include "Classes/Battle/Controls/JoypadAnalogState.h"
#include "Classes/Battle/Controls/JoypadBase.h"
#include "Engine/Core/Math/Polygon2.h"

#include <array>
#include <string>

class JoyPadVis;

/// The digital on-screen joypad: seen from a zone centre, its square falls into eight sectors, four corners for the
/// diagonals and four edges for the pure directions, each a full-speed direction. The zones follow the driving: the
/// centre slides down while driving forward and up while reversing, and the side sectors grow while turning, so that
/// the finger tends to stay in its sector. Angles here are screen angles, y down: 0 right, pi / 2 down.
class JoypadVar : public JoypadBase, public JoypadAnalogStateProvider
{
public:
    struct AngleSpan
    {
        float from = 0.0f;
        float to = 0.0f;
        float x = 0.0f; ///< the sector's digital direction
        float y = 0.0f;

        AngleSpan operator+(const AngleSpan& other) const
        {
            return {from + other.from, to + other.to, x + other.x, y + other.y};
        }
        AngleSpan operator-(const AngleSpan& other) const
        {
            return {from - other.from, to - other.to, x - other.x, y - other.y};
        }
        AngleSpan operator*(float factor) const { return {from * factor, to * factor, x * factor, y * factor}; }
    };

    static constexpr int kSpans = 8;

    JoypadVar(const Pelma::Rect& rect, const std::string& spritePath);

    /// The borders and the eight sectors for a zone centre.
    void CalcAnglesCommon(const Pelma::Vector2& centre, bool animate);
    const JoypadAnalogState& GetJoypadAnalogState() override;
    const Pelma::Vector2& GetDigitalPosition();
    bool IsMovingOnCruise() override;
    void SetListener(JoypadListener* newListener) override { listener = newListener; }

    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    // Set by the HUD from its options.
    float topQuantifier = 0.7f;
    float sideQuantifier = 0.8f;
    float centerMovePercent = 0.17f;
    float sideMoveMultiplier = 1.9f;
    float rotateZonesMultiplier = 0.1f;
    float deadArea = 10.0f;
    float sense = 0.5f;
    bool drawZones = true;

    const Pelma::Vector2& GetZoneCentre() const { return zoneCentre; }
    const AngleSpan& GetSpan(int index) const { return spans[index]; }
    JoyPadVis* GetVisual() const { return vis.Get(); }

private:
    static constexpr int kNoTouch = -1;
    static constexpr int kCentreTrack = 0;

    void RecalcUpdateVis();
    void StartNewAnim();
    void OnAnimEnd();
    void CalcJoyPoly();
    void FullReset();
    void UpdateOffset();

    JoypadAnalogState state;
    float columnLeft = 0.0f;
    float columnRight = 0.0f;
    float rowTop = 0.0f;
    float rowBottom = 0.0f;
    std::array<AngleSpan, kSpans> spans{};
    int touchId = kNoTouch;
    bool needsRecalc = true;
    Pelma::Vector2 offset;
    Pelma::Vector2 touchPos;
    Pelma::Vector2 digital;
    Pelma::Vector2 prevDigital;
    Pelma::Polygon2 zonesOutline;
    Pelma::RefPtr<JoyPadVis> vis;
    Pelma::Vector2 zoneCentre;
    Pelma::Vector2 targetCentre;
    bool animating = false;
    float animTime = 0.4f;
    bool cruiseEnabled = false;
    JoypadListener* listener = nullptr;
};
