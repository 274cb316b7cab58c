#pragma once

#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControl.h"

class CooldownInfoInterface;

/// The seconds left of the gun's reload, with one decimal, refreshed ten times a second. Hidden until its owner shows
/// it; it keeps its last text while hidden.
class CooldownTimerControl : public Pelma::UIControl
{
public:
    static constexpr float kRefreshSeconds = 0.1f;

    explicit CooldownTimerControl(const Pelma::Rect& rect = Pelma::Rect(), bool rectInAbsoluteCoordinates = false);
    ~CooldownTimerControl() override;

    void Update(float timeElapsed) override;
    const Pelma::UIStaticText* GetLabel() const { return label.Get(); }

    /// Borrowed; the owner sets it, and a missing one leaves the text as it is.
    const CooldownInfoInterface* cooldown = nullptr;

private:
    float refreshCountdown = kRefreshSeconds;
    Pelma::RefPtr<Pelma::UIStaticText> label;
};
