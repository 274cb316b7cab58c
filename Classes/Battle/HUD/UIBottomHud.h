#pragma once

#include "Classes/Battle/Controls/ControlStack.h"
#include "Classes/Battle/DamagedModules/DamagePanelsChangeListener.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Options/Store/DevOptionsDelegate.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

#include <climits>
#include <string>

class TextNotificationControl;
class UIDamagedModules;
class UIHealthBar;

namespace Pelma
{
class UIStaticText;
}

/// The block at the bottom centre of the battle HUD. From the bottom up it stacks the player vehicle's health bar, the
/// speedometer and, while there is damage, the panels of damaged devices and injured crew; the short battle messages
/// stand above it.
class UIBottomHud final : public Pelma::UIControl,
                          public DamagePanelsChangeListener,
                          public DevOptionsDelegate,
                          public GameLogicAware,
                          public TimerListener
{
public:
    static constexpr float kSpeedSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.2f;

    explicit UIBottomHud(bool tutorialBattle);

    void DidAppear() override;
    void WillDisappear() override;
    void OnTimer(Timer* timer) override;
    void OnDevOptionsChanged() override;

    void PlaceDamagedParts(Pelma::UIControl* parts, Pelma::UIControl* crew) override;
    void PlaceDamagedCrew(Pelma::UIControl* parts, Pelma::UIControl* crew) override;
    void RemoveDamagedParts(Pelma::UIControl* parts, Pelma::UIControl* crew) override;
    void RemoveDamagedCrew(Pelma::UIControl* parts, Pelma::UIControl* crew) override;

    /// The text notifications end at `y`, in the HUD's space.
    void SetTextNotificationsBottom(float y);
    void SetTextNotificationsVisibility(bool visible);
    /// When the player's controls are hidden.
    void HideAllExceptTextNotifications();
    void HideAllExceptDamagedModules(bool fade);
    void ShowAllControls(bool fade);
    /// Reads the speed of the player's vehicle, as the timer does.
    void UpdateSpeed();
    /// In whole kilometres an hour; the same figure again leaves the text alone.
    void ShowSpeed(float metresPerSecond);

    UIDamagedModules* GetDamagedModules() const { return damagedModules.Get(); }
    UIHealthBar* GetHealthBar() const { return healthBar.Get(); }
    Pelma::UIControl* GetSpeedometer() const { return speedometer.Get(); }
    Pelma::UIStaticText* GetSpeedText() const { return speedText.Get(); }
    TextNotificationControl* GetTextNotifications() const { return textNotifications.Get(); }
    Pelma::UIControl* GetDamagedModulesArea() const { return damagedArea.Get(); }
    const ControlStack& GetStack() const { return stack; }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    ~UIBottomHud() override;

    static void Fade(Pelma::UIControl* control, bool in, bool fade);
    void PlaceTextNotifications();

    bool tutorialBattle = false;
    Pelma::RefPtr<UIHealthBar> healthBar;
    Pelma::RefPtr<Pelma::UIControl> speedometer;
    Pelma::RefPtr<Pelma::UIStaticText> speedText;
    std::wstring speedUnit;
    int lastSpeed = INT_MAX;
    Pelma::RefPtr<Pelma::UIControl> damagedArea;
    Pelma::RefPtr<UIDamagedModules> damagedModules;
    Pelma::RefPtr<TextNotificationControl> textNotifications;
    float textNotificationsOffset = 0.0f;
    ControlStack stack;
    Timer timer{this};
};
