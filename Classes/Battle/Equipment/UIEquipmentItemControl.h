#pragma once

#include "Engine/UI/UIControl.h"

class CooldownInfoInterface;
class UIEquipmentIcon;
namespace Pelma
{
class UIStaticText;
}

/// One button of the consumables bar: the consumable's icon on a background frame for its state, a pulsing ring when
/// it is worth using now, a cool-down square with the seconds left, and a short enlarge-and-shrink when pressed. The
/// bar decides what it shows and sets the fields directly.
class UIEquipmentItemControl final : public Pelma::UIControl
{
public:
    static constexpr float ITEM_SIZE = 63.0f;
    static constexpr float ICON_SIZE = 48.0f;

    /// Frames of the button sprite.
    enum eFrame : int
    {
        FRAME_INITIAL = 0,
        FRAME_NOT_USABLE = 1,
        FRAME_READY = 2,
        FRAME_PASSIVE = 3,
        FRAME_PRESSED = 4,
        FRAME_OVERLAY_ACTIVE = 5,
        FRAME_OVERLAY_COOLDOWN = 6,
        FRAME_HIGHLIGHT = 8,
    };

    static constexpr char SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/EquipmentKeys";

    explicit UIEquipmentItemControl(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    /// The frame changes to the next one once the running press animation has ended.
    void ResetBackgroung();
    void PlayOpenAnimation();
    void PlayCloseAnimation();

    void SetDisabled(bool disabled, bool hierarchic = true) override;
    void Update(float timeElapsed) override;

    Pelma::UIControl* GetHighlightOverlay() const { return highlightOverlay; }
    Pelma::UIControl* GetCooldownOverlay() const { return cooldownOverlay; }
    UIEquipmentIcon* GetIcon() const { return icon; }
    Pelma::UIStaticText* GetSecondsText() const { return secondsText; }

    bool enabled = true;
    bool pulse = false;
    float elapsed = 0.0f;
    const CooldownInfoInterface* cooldownSource = nullptr;
    bool cooldownShown = false;
    /// The recovery kit's square grows with its cool-down instead of shrinking.
    bool reversed = false;
    /// Where the cool-down square draws, in the overlay's own coordinates.
    Pelma::Rect clipRect;
    int nextFrame = FRAME_INITIAL;
    int currentFrame = FRAME_INITIAL;
    /// The press animation is in its enlarged half.
    bool opened = false;
    float baseScale = 1.0f;

private:
    void ShowNextFrame();

    Pelma::UIControl* highlightOverlay = nullptr; // owned by the control tree
    Pelma::UIControl* cooldownOverlay = nullptr;  // owned by the control tree
    UIEquipmentIcon* icon = nullptr;              // owned by the control tree
    Pelma::UIStaticText* secondsText = nullptr;   // owned by the control tree
    int shownSeconds = -1;
};
