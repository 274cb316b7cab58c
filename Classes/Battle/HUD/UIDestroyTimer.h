#pragma once

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

class UICircleProgress;

namespace Pelma
{
class UIStaticText;
}

/// The warning that the terrain is about to destroy the player's vehicle, as when it drowns: an icon at the warning
/// level, and at the critical level a countdown in minutes and seconds with a ring that fills as it runs out.
class UIDestroyTimer final : public Pelma::UIControl, public GameLogicAware, public VehicleDestroyTimerListener
{
public:
    enum eDestroyReason : int
    {
        DESTROY_REASON_DROWNING = 0
    };
    enum eWarningLevel : int
    {
        WARNING_NONE = 0,
        WARNING_ICON = 1,
        WARNING_COUNTDOWN = 2
    };
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kRaise = -15.0f;

    /// The rectangle is not used: the control takes the size of its sprite.
    explicit UIDestroyTimer(const Pelma::Rect& rect);

    void OnShowDestroyTimer(int reason, int warningLevel, float seconds) override;
    void Update(float timeElapsed) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    int GetLevel() const { return level; }
    Pelma::UIStaticText* GetTimerText() const { return timerText; }
    Pelma::UIControl* GetIcon() const { return icon; }
    float GetProgress() const { return progress; }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    ~UIDestroyTimer() override;

    static double Now();

    Pelma::RefPtr<UICircleProgress> circle;
    Pelma::UIStaticText* timerText = nullptr;
    Pelma::UIControl* icon = nullptr;
    double endTime = 0.0;
    float duration = 0.0f;
    float progress = 0.0f;
    Pelma::Color textColor;
    Pelma::Color shadowColor;
    int level = WARNING_NONE;
};
