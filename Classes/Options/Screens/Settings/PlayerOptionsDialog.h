#pragma once

#include "Classes/Misc/Cheats/CheatListener.h"
#include "Classes/Misc/Cheats/CheatManager.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <memory>

class HangarContext;
class TopPanelController;
class UIBattleControlsLayoutController;
class UIGeneralOptionsController;
class UIMarkerOptionsController;
class UIOptionsTabController;
class UITabSwitcher;
class VehicleType;

namespace Pelma
{
class UIWebView;
}

/// The player's settings: three tabs (general, battle controls, markers), a reset button and the legal notices.
/// Leaving a tab commits it into the store and entering one reloads it, so an edit shows on the other tabs at once;
/// OK saves the device's options and sends the server's sections, then tells the owner, who removes the dialog.
class PlayerOptionsDialog : public Pelma::UIControl, public UITabSwitcherDelegate, public CheatListener
{
public:
    enum ePlayerOptionsTab
    {
        TAB_GENERAL = 0,
        TAB_CONTROLS = 1,
        TAB_MARKERS = 2,
        TAB_COUNT
    };

    /// `vehicle` is the vehicle whose controls the editor shows; null in the garage.
    PlayerOptionsDialog(const VehicleType* vehicle, const Pelma::Rect& rect);

    void SetOkDialogMessage(const Pelma::Message& message) { okMessage = message; }
    void SetHangarContext(HangarContext* context);
    void SwitchToTab(int tab);

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;
    void OnCheat(Cheat* cheat) override;
    void WillAppear() override;

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnResetPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnResetConfirmed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnLegalNoticesPressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    /// Null while no tab is current.
    UIOptionsTabController* GetCurrentTab() const { return currentTab; }
    UIGeneralOptionsController* GetGeneralTab() const { return generalTab.Get(); }
    UIBattleControlsLayoutController* GetControlsTab() const { return controlsTab.Get(); }
    UIMarkerOptionsController* GetMarkersTab() const { return markersTab.Get(); }
    bool IsShowingLegalNotices() const;
    Pelma::UIWebView* GetWebView() const { return webView.Get(); }

protected:
    ~PlayerOptionsDialog() override;

private:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);
    UIOptionsTabController* TabOf(int tab) const;
    void SetUpCheats();

    Pelma::UIControl* content = nullptr; // part of the dialog
    UIOptionsTabController* currentTab = nullptr;
    std::array<Pelma::RefPtr<Pelma::UIControl>, TAB_COUNT> pages;
    Pelma::RefPtr<UIGeneralOptionsController> generalTab;
    Pelma::RefPtr<UIBattleControlsLayoutController> controlsTab;
    Pelma::RefPtr<UIMarkerOptionsController> markersTab;
    Pelma::RefPtr<TopPanelController> header;
    Pelma::RefPtr<UITabSwitcher> tabs;
    Pelma::Message okMessage;
    std::unique_ptr<CheatManager> cheats;
    Pelma::RefPtr<Pelma::UIControl> legalNotices;
    Pelma::RefPtr<Pelma::UIControl> legalNoticesButton;
    Pelma::RefPtr<Pelma::UIControl> resetButton;
    Pelma::RefPtr<Pelma::UIWebView> webView;
};
