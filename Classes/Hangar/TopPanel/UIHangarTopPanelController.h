#pragma once

#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/UICommon/Controller/TopPanelController.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Classes/Utils/Timers/Timer.h"

class HangarContext;
class UIStatsInfoControl;

/// The header of the hangar's screens: the player's name and premium time on the left, the money on the right.
class UIHangarTopPanelController final : public TopPanelController, public HangarTutorialListener
{
public:
    UIHangarTopPanelController(Pelma::UIControl* header, HangarContext* context);
    ~UIHangarTopPanelController() override;

    void Refresh();
    /// `expiryTime` is in seconds by the server's clock.
    void SetPremiumExpiryTime(bool isPremium, std::int64_t expiryTime);

    // Each replaces what a tap does. An empty message brings back the default, which opens the shop.
    void SetPremiumButtonCallback(const Pelma::Message& message);
    void SetGoldButtonCallback(const Pelma::Message& message);
    void SetCreditsButtonCallback(const Pelma::Message& message);
    void SetExperienceButtonCallback(const Pelma::Message& message);

    void SwitchLeftContentToAccount() { SwitchLeftContentToCustomControl(accountBlock.Get()); }
    void SwitchRightContentToStats();
    /// For good, whatever the tutorial does.
    void HideShopButton();
    void HidePlayerNameAndAccountButton();

    void OnCompletedTutorialsChanged(HangarTutorial* /*tutorial*/) override { UpdateVisibleParts(); }

private:
    /// What the player wants of the shop, as the shop numbers it.
    enum class Resource
    {
        Gold = 1,
        Credits = 2,
        FreeExperience = 3,
        Premium = 4,
        Anything = 5,
    };

    void SetTapHandler(Pelma::UIControl* control, const Pelma::Message& message, Resource byDefault);
    void OnShopButtonPressed(Pelma::BaseObject* caller, void* resource, void* callerData);
    void OnAccountUpdated();
    void OnPremiumStatusTimer();
    void UpdatePremiumStatus();
    void UpdateVisibleParts();

    Pelma::RefPtr<HangarContext> context;
    Pelma::RefPtr<Pelma::UIControl> accountBlock;
    Pelma::RefPtr<Pelma::UIStaticText> nameLabel;
    Pelma::RefPtr<UIStatsInfoControl> currencyPanel;
    bool mayShowShopButton = true;
    Timer premiumTimer;
    ScopedSubscriptions subscriptions;
};
