#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIStaticText;
}

/// One shell kind on the shell selector: its shell and kind mark, its short name and its count on a plate, over a
/// background that says whether shells are left and a ring for the current kind or a clip reload.
class UIShellItemControl final : public Pelma::UIControl
{
public:
    static constexpr float ITEM_SIZE = 63.0f;

    /// Frames of the button sprite.
    enum eFrame : int
    {
        FRAME_ARROW = 1,
        FRAME_EMPTY = 3,
        FRAME_SHELLS_LEFT = 4,
        FRAME_CURRENT_HIGHLIGHT = 6,
        FRAME_SELECTED_HIGHLIGHT = 7,
        FRAME_CLIP_RELOAD_HIGHLIGHT = 8,
    };

    static constexpr char KEYS_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/AmmoKeys";

    explicit UIShellItemControl(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    /// Nothing once frozen; otherwise the ring and the background follow the flags and the count.
    void UpdateBackground();
    /// Rebuilds the parts that the flags ask for.
    void UpdateIcon();
    void SetCount(int newCount);
    int GetCount() const { return count; }
    void SetIconFrame(int frame);
    int GetIconFrame() const { return iconFrame; }
    void SetShellName(const std::wstring& name);
    void SetDisabled(bool disabled, bool hierarchic = true) override;
    void OnOptionsChanged();

    Pelma::UIControl* GetShellIcon() const { return shellIcon.Get(); }
    Pelma::UIControl* GetHighlight() const { return highlight.Get(); }
    Pelma::UIControl* GetTypeMarker() const { return typeMarker.Get(); }
    Pelma::UIControl* GetArrow() const { return arrow.Get(); }
    Pelma::UIStaticText* GetNameText() const { return nameText.Get(); }
    Pelma::UIStaticText* GetCountText() const { return countText.Get(); }

    bool selected = false;
    /// The background is never updated again: the current item keeps its own frames.
    bool frozen = false;
    bool clipReloadOffered = false;
    bool showShell = true;
    bool showArrow = false;
    bool highlightShown = false;

private:
    void ApplyTextColors(bool disabled);

    int count = 0;
    int iconFrame = 0;
    Pelma::RefPtr<Pelma::UIControl> shellIcon;
    Pelma::RefPtr<Pelma::UIControl> highlight;
    Pelma::RefPtr<Pelma::UIControl> typeMarker;
    Pelma::RefPtr<Pelma::UIControl> arrow;
    Pelma::RefPtr<Pelma::UIStaticText> nameText;
    Pelma::RefPtr<Pelma::UIControl> counterPlate;
    Pelma::RefPtr<Pelma::UIStaticText> countText;
};
