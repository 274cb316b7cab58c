#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIStaticText;
}

/// The tutorial overlay's gate for touches. Locked, it lets through only touches that begin in its input areas and
/// reports a tap elsewhere as refused; waiting, it swallows everything and reports the first tap that ends on it.
class UITutorialTapHookControl final : public Pelma::UIControl
{
public:
    enum eEvent
    {
        EVENT_TAP = 11,     ///< the awaited tap
        EVENT_REFUSED = 12, ///< a tap that began and ended outside every input area
    };

    /// Before a hint of a tap that is awaited appears.
    static constexpr float kHintDelay = 5.0f;

    UITutorialTapHookControl();
    ~UITutorialTapHookControl() override;

    void Lock() { inputAreas.clear(); }
    /// Everything passes again; the band in which the vehicle turns is kept.
    void Unlock();
    void AddControlInputArea(const Pelma::Rect& rect);
    /// Leaves only the extra areas.
    void ClearControlInputAreas();
    void SetMenuInputArea(const Pelma::Rect& rect) { UpdateInputArea(menuArea, rect); }
    void SetMenuButtonInputArea(const Pelma::Rect& rect) { UpdateInputArea(menuButtonArea, rect); }
    void SetTankRotationArea(const Pelma::Rect& rect) { UpdateInputArea(tankRotationArea, rect); }
    void SetAllowDrag(bool allow) { allowDrag = allow; }
    const Pelma::Vector<Pelma::Rect>& GetInputAreas() const { return inputAreas; }

    void WaitTap(bool showDescription);
    bool IsWaitingForTap() const { return waitingForTap; }
    void SetDescriptionVisible(bool visible, float delay);

    /// Ends the touches in progress, so that none begun before the lock reaches what lies below.
    void Show(Pelma::UIControl* parent);
    void Hide() { RemoveFromParent(); }

    bool SystemProcessInput(Pelma::UIEvent* event) override;
    void LoadFromYamlNodeCompleted() override;

private:
    /// A rectangle with neither width nor height stands for no area.
    static bool IsEmpty(const Pelma::Rect& rect) { return rect.dx == 0 && rect.dy == 0; }
    void UpdateInputArea(Pelma::Rect& slot, const Pelma::Rect& rect);
    bool IsInInputArea(const Pelma::Vector2& point) const;
    void OnTextAnimationFinished();

    Pelma::UIStaticText* description = nullptr; // owned by the control tree
    bool waitingForTap = false;
    Pelma::Rect menuArea;
    Pelma::Rect menuButtonArea;
    Pelma::Rect tankRotationArea;
    Pelma::Vector<Pelma::Rect> inputAreas;
    bool allowDrag = true;
};
