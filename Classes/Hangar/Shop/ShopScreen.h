#pragma once

#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <memory>

class BuyPremiumTab;
class GoldConversionTab;
class LoadingControl;
class ScreenTimer;
class UITabSwitcher;
class XpConversionTab;

/// Where gold is spent inside the game: it buys credits, frees the experience of elite vehicles and buys premium time,
/// a tab each. Every way in says which tab it wants, and how much the player is short of.
class ShopScreen final : public LobbyBaseScreen, public UITabSwitcherDelegate
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_SHOP;

    enum eRequiredResource
    {
        RESOURCE_NONE = 0,
        RESOURCE_GOLD = 1, ///< bought outside the game: the shop shows premium time
        RESOURCE_CREDITS = 2,
        RESOURCE_FREE_XP = 3,
        RESOURCE_PREMIUM = 4,
        RESOURCE_ANY = 5, ///< the header's shop button
    };

    /// The tags of the tabs in the layout.
    enum eTab
    {
        TAB_PREMIUM = 1,
        TAB_CREDITS = 2,
        TAB_FREE_XP = 3,
    };

    ShopScreen();
    ~ShopScreen() override;

    /// The way into the shop: over `returnTo`, which going back leads to, on the tab of the resource.
    static void Open(eRequiredResource resource, int amount, ScreenId returnTo);

    /// An amount below 0 only chooses the tab. Applied at once on a loaded screen, else when it appears.
    void SetRequiredResource(eRequiredResource resource, int amount);

    // Around every command that a tab sends; the indicator stays while any is running.
    void StartProgress();
    void EndProgress();
    bool IsBusy() const;

    /// Centred across the screen, moved by `offset`, which keeps it clear of the experience tab's vehicle list.
    void ShowNotEnoughGoldDialog(int offset);

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void WillDisappear() override;

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;
    void HandleBackKey() override;

private:
    void ProcessResourceRequest();
    void ShowTab(int tag);
    void OnTopPanelPremiumInfoButtonPressed(Pelma::BaseObject* caller);
    void OnTopPanelCreditsButtonPressed(Pelma::BaseObject* caller);
    void OnTopPanelExperienceButtonPressed(Pelma::BaseObject* caller);
    void OnCancelPurchaseGoldPressed();
    void PutTextFieldsBack();
    void OnMoneyUpdated();
    void OnFreeXpUpdated();

    Pelma::RefPtr<Pelma::UIControl> notEnoughGoldDialog;
    eRequiredResource requiredResource = RESOURCE_NONE;
    int requiredAmount = -1;
    Pelma::RefPtr<Pelma::UIControl> goldConversion;
    Pelma::RefPtr<Pelma::UIControl> xpConversion;
    Pelma::RefPtr<Pelma::UIControl> buyPremium;
    Pelma::RefPtr<GoldConversionTab> goldConversionTab;
    Pelma::RefPtr<XpConversionTab> xpConversionTab;
    Pelma::RefPtr<BuyPremiumTab> buyPremiumTab;
    Pelma::UIControl* shownContent = nullptr;
    Pelma::RefPtr<UITabSwitcher> tabs;
    Pelma::RefPtr<LoadingControl> loading;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    int busyCount = 0;
    ScopedSubscriptions statsSubscriptions;
};
