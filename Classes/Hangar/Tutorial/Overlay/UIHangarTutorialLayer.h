#pragma once

#include "Engine/Core/Math/Vector4.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <map>
#include <memory>

class HangarTutorial;
class UIHangarMenuController;
class UITutorialTapHookControl;

namespace Pelma
{
class UIStaticText;
}

/// The hangar tutorial's full-screen layer: a shadow with holes, highlight frames, one speech-bubble dialog, arrows,
/// and a lock that lets touches reach only chosen controls. It is the topmost child of whichever hangar screen is
/// shown, and its frames are what drive the tutorial.
class UIHangarTutorialLayer final : public Pelma::UIControl
{
public:
    /// The sides of the anchor where a dialog may stand.
    enum Side : int
    {
        SIDE_RIGHT = 1,
        SIDE_LEFT = 2,
        SIDE_ABOVE = 4,
        SIDE_BELOW = 8,
        SIDE_ANY = SIDE_RIGHT | SIDE_LEFT | SIDE_ABOVE | SIDE_BELOW,
    };

    struct DialogSettings
    {
        /// The shadow comes with the dialog, which then stands as white text on it, with no bubble.
        bool withShadow = false;
        int sides = SIDE_ANY;
        /// Added to the text's width for a locale; "default" for those without their own.
        std::map<std::string, float> extraWidthByLocale{};
    };

    static constexpr Pelma::Vector2 kHighlightInitScale{1.3f, 1.3f};
    /// How far steps keep their own markers from an arrow's end.
    static constexpr float kArrowDistance = 115;
    static constexpr float kShadowAlpha = 0.8f;
    static constexpr float kShadowFadeSeconds = 0.6f;

    UIHangarTutorialLayer(const Pelma::Rect& rect, HangarTutorial* tutorial);
    ~UIHangarTutorialLayer() override;

    /// In absolute coordinates. A highlight that follows a control moves with it; one that cuts a hole keeps the
    /// shadow off it.
    Pelma::UIControl* HighlightRect(const Pelma::Rect& rect, bool cutsHole, Pelma::UIControl* followed);
    /// Lights the control's child "highlight", in place or, cloned, above the shadow. Nothing without such a child.
    void HighlightControl(Pelma::UIControl* control, bool clone, const Pelma::Vector4& holeMargins);
    /// Brings highlights that live inside the screen's controls above the shadow.
    void BringHighlightsFront();
    void TurnOffHighlights();

    void ShowShadow();
    bool IsShadowShown() const { return !shadowRects.empty(); }
    float GetShadowAlpha() const { return shadowAlpha; }
    const Pelma::Vector<Pelma::Rect>& GetShadowRects() const { return shadowRects; }
    /// How often the shadow has been worked out anew, for those who watch its cost.
    int GetShadowRebuildCount() const { return shadowRebuilds; }
    /// Takes effect at the next rebuild of the shadow.
    void AddShadowHole(const Pelma::Rect& rect) { shadowHoles.push_back(rect); }
    /// Later highlights, and every hole, stay inside it.
    void SetClipRect(const Pelma::Rect& absolute);

    void ShowDialog(const std::wstring& text, Pelma::UIControl* anchor, const DialogSettings& settings);
    void ShowDialogWithTitle(const std::wstring& text, const std::wstring& title, int iconFrame,
                             Pelma::UIControl* anchor, const DialogSettings& settings);
    /// Centred on a point, wholly on the layer.
    void ShowDialog(const std::wstring& text, const Pelma::Vector2& position, const DialogSettings& settings);
    /// A control of the caller's, placed as the dialog is.
    void ShowCustomDialog(Pelma::UIControl* custom, Pelma::UIControl* anchor, const DialogSettings& settings);
    Pelma::UIControl* GetDialog() const { return dialog.Get(); }

    /// From one point to another, distinct one.
    void AddArrow(const Pelma::Vector2& from, const Pelma::Vector2& to);

    /// Nothing can be touched.
    void LockInterface();
    /// Nothing but this control, those locked before and, in the garage, the menu and the band that turns the vehicle.
    void AddLockControl(Pelma::UIControl* control);
    /// Whether drags that begin elsewhere still reach the screen.
    void SetAllowDrag(bool allow);
    /// Until the next tap anywhere; with the hint, it says so after a while.
    void WaitTap(bool showHint);
    void UnlockInterface();
    UITutorialTapHookControl* GetTapHook() const { return tapHook.Get(); }

    /// Takes everything off the layer.
    void ClearLayer();

    Pelma::Vector2 GetHighlightInitScale() const { return kHighlightInitScale; }
    float GetArrowDistance() const { return kArrowDistance; }

    bool SystemProcessInput(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

private:
    struct Highlight
    {
        Pelma::RefPtr<Pelma::UIControl> control;
        Pelma::RefPtr<Pelma::UIControl> followedControl;
        Pelma::Vector2 offset;
        bool cutsHole = false;
        int repeatCount = 1; ///< blinks after the first
        float animationTime = 0.6f;
        Pelma::Vector4 holeMargins;
    };
    using HighlightPtr = std::shared_ptr<Highlight>;

    struct LockControl
    {
        Pelma::RefPtr<Pelma::UIControl> control;
        Pelma::Rect rect;
    };

    /// Where the highlights' frames and clones go.
    Pelma::UIControl* GetHighlightParent();
    void RecreateShadowRects();
    void AnimateHighlight(const HighlightPtr& highlight, bool appear);
    void OnHighlightAnimationFinished(const std::weak_ptr<Highlight>& highlight);
    void ClearHighlights();

    /// A rectangle of the screen's, in the layer's own coordinates, in which the dialog is placed.
    Pelma::Rect ToLayer(const Pelma::Rect& absolute) const;
    /// The part of the layer that is on the screen, in its own coordinates: dialogs keep to it.
    Pelma::Rect GetDialogArea() const;
    void ChooseDialogDirection(const Pelma::UIControl* dialogControl, const Pelma::UIControl* anchor,
                               const DialogSettings& settings);
    void UpdateDialogPosition(Pelma::UIControl* dialogControl);
    void InitDialogCommon(const std::wstring& title, int iconFrame, bool withShadow);
    void SetDialogDescription(const std::wstring& text, const DialogSettings& settings);
    float EnsureDialogFits(int sides, float width, bool withShadow) const;
    /// Gives the dialog clear room around its bubble on the two sides across the one it stands on, and room for its
    /// tail on the side towards its anchor, or none.
    void SetBubbleMargin(float margin, float tailRoom);
    void AttachDialog(Pelma::UIControl* dialogControl);

    UIHangarMenuController* FindGarageMenu() const;
    /// Whether the garage's side menu is open over the control.
    bool IsUnderSideMenu(const Pelma::UIControl* control) const;
    void SetAdditionalInputAreas();
    void AddTankRotationArea();
    void OnMenuShown();
    void OnMenuHidden();
    void RemoveMenuHandlers();
    void LockControlTapped();
    void ReleaseLockControls();
    void OnTapHookSuccess();
    void OnTapHookFailure();

    Pelma::Vector<HighlightPtr> highlights;
    Pelma::Vector<HighlightPtr> clonedHighlights;
    Pelma::RefPtr<Pelma::UIControl> dialog;
    float iconLeftAlign = 0;
    float titleLeftAlign = 0;
    /// The distances of the dialog's "content" from its edges, left, top, right and bottom, as its layout gives them.
    std::array<float, 4> contentInsets{};
    Pelma::RefPtr<Pelma::UIControl> customDialog;
    Pelma::RefPtr<Pelma::UIControl> dialogAnchor;
    Pelma::Vector<LockControl> lockControls;
    Pelma::RefPtr<Pelma::UIControl> clipControl;
    int dialogDirection = 0;
    /// How far the dialog may stand beyond the layer's edge: a bubble's margin, and nothing for bare text.
    float dialogOverhang = 0;
    Pelma::Vector<Pelma::Rect> shadowRects;
    Pelma::Vector<Pelma::Rect> shadowHoles;
    float shadowAlpha = 0;
    int shadowRebuilds = 0;
    HangarTutorial* tutorial; // owns this
    Pelma::RefPtr<UITutorialTapHookControl> tapHook;
    /// Refused taps left before only the locked controls can be touched.
    int tapFailuresLeft = 0;
};
