#pragma once

#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Engine/UI/UIControl.h"

#include <utility>
#include <vector>

/// The strip in which a drag turns the camera freely: a background and eleven cursor marks that slide sideways with
/// a drag that starts inside the strip, fading towards its ends. It takes no touches; it follows the battle's drags.
class UIFreeCameraZone final : public Pelma::UIControl, public DragPinchCapture::DragListener
{
public:
    static constexpr int kMarks = 11;
    static constexpr char BACKGROUND_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/FreeCameraZoneBg";
    static constexpr char CURSOR_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/FreeCameraZoneCursor";

    UIFreeCameraZone();

    void SetDisabled(bool disabled, bool hierarchic = true) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    void OnDragStart(const Pelma::Vector2& position) override;
    void OnDrag(const Pelma::Vector2& position, const Pelma::Vector2& previousPosition, double timeDelta) override;
    void OnDragEnd(const Pelma::Vector2& position) override;

    float GetDragOffset() const { return dragOffset; }
    /// Where the marks of the last drawing were, in screen x, with their alpha.
    const std::vector<std::pair<float, float>>& GetDrawnMarks() const { return drawnMarks; }

protected:
    ~UIFreeCameraZone() override;

private:
    Pelma::RefPtr<Pelma::UIControlBackground> cursorBackground;
    float dragStartX = 0.0f;
    /// How far the current drag has gone sideways from its start; kept between drags.
    float dragOffset = 0.0f;
    bool draggingInside = false;
    std::vector<std::pair<float, float>> drawnMarks;
};
