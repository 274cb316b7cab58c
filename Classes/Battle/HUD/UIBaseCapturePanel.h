#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

#include <string>

namespace Pelma
{
class UIStaticText;
}

/// One base's capture: its title, a bar that fills with the points and the points, or a blinking bar while the capture
/// is paused.
class UIBaseCaptureProgressBar final : public Pelma::UIControl
{
public:
    static constexpr float kDimSeconds = 0.48f;
    static constexpr float kLightSeconds = 0.32f;

    UIBaseCaptureProgressBar(bool own, const Pelma::Rect& rect, bool rectInAbsoluteCoordinates = false);

    /// `points` of 100 captured.
    void UpdateBasePoints(int points);
    /// The capture is paused at `points`: the texts go and the bar blinks.
    void StopCapturing(int points);
    void SetBaseCaptured();
    void AnimateStopCapture();

    Pelma::UIStaticText* GetTitle() const { return title.Get(); }
    Pelma::UIStaticText* GetPoints() const { return points.Get(); }
    Pelma::UIControl* GetTrack() const { return track.Get(); }
    Pelma::UIControl* GetFill() const { return fill.Get(); }
    bool IsBlinking() const { return blinking; }

private:
    ~UIBaseCaptureProgressBar() override;

    void SetFillShare(int value);
    void OnColorAnimEnd();

    Pelma::RefPtr<Pelma::UIStaticText> title;
    Pelma::RefPtr<Pelma::UIControl> track;
    Pelma::RefPtr<Pelma::UIControl> fill;
    Pelma::RefPtr<Pelma::UIStaticText> points;
    std::wstring captureTitle;
    std::wstring capturedTitle;
    Pelma::Color fillColor;
    bool blinking = false;
};

/// At the top of the battle HUD: how far the player's base and the enemy's are captured, each bar shown only while it
/// has something to tell, in a place of its own and under a title that names its base.
class UIBaseCapturePanel final : public Pelma::UIControl, public ClientArenaDelegate, public GameLogicAware
{
public:
    UIBaseCapturePanel(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates = false);

    void OnBasePointsUpdated(const BasePointsInfo* info, bool live) override;
    void OnBaseCaptured(const BaseCapturedInfo* info, bool live) override;
    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;

    UIBaseCaptureProgressBar* GetOwnBaseBar() const { return ownBar.Get(); }
    UIBaseCaptureProgressBar* GetEnemyBaseBar() const { return enemyBar.Get(); }
    /// The player's team, as the facade gives it when it comes.
    void SetPlayerTeam(int team) { playerTeam = team; }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    ~UIBaseCapturePanel() override;

    /// Null for a team that is neither 1 nor 2.
    UIBaseCaptureProgressBar* BarOf(int team) const;
    void Show(UIBaseCaptureProgressBar* bar);
    void Hide(UIBaseCaptureProgressBar* bar);

    int playerTeam = 0;
    Pelma::RefPtr<UIBaseCaptureProgressBar> enemyBar;
    Pelma::RefPtr<UIBaseCaptureProgressBar> ownBar;
    ClientArena* listenedArena = nullptr;
};
