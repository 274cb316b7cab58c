#pragma once

#include "Classes/Framework/Screens/NavigatedScreen.h"
#include "Classes/Lobby/LobbyBasePackageLoader.h"
#include "Classes/Lobby/NotificationMask.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/Controller/ControllerStack.h"

class HangarContext;
class LobbyBaseController;
class UIHangarTopPanelController;

namespace Pelma
{
class UIPackagesCache;
}

/// The frame of every screen between log-in and battle: a header, a stack of `LobbyBaseController`s below it, the
/// hangar's picture behind, and one rule for going back. See Docs/Garage.md.
class LobbyBaseScreen : public NavigatedScreen, public LobbyBasePackageLoader, public ControllerStackListener
{
public:
    /// Half of the battle's, which spares the battery.
    static constexpr int FRAME_RATE = 30;

    /// Shows `target` over `returnTo`, which stays loaded and is where going back leads.
    static void Open(ScreenId target, ScreenId returnTo);

    /// The screen flow does this before each showing. The screen lets go of it when it unloads.
    void SetHangarContext(HangarContext* context);
    HangarContext* GetHangarContext() const { return hangarContext.Get(); }
    ControllerStack* GetControllerStack() { return &controllers; }
    virtual void SetPrevScreenId(ScreenId id) { previousScreen = id; }

    Pelma::RefPtr<Pelma::UIPackage> LoadPackage(const Pelma::FilePath& path) override;
    bool CachePackage(const Pelma::FilePath& path) override;

    // The header, while the screen is loaded.
    void SetMenuIconFrame(int frame);
    void ResetMenuIconFrame() { SetMenuIconFrame(GetDefaultMenuIcon()); }
    void SetHeaderTitle(const std::wstring& title);
    void SetHeaderTitleLocalizeKey(const std::string& key);
    void SwitchHeaderLeftContentToAccount();
    void SwitchHeaderLeftContentToCustomControl(Pelma::UIControl* control);
    void SwitchHeaderRightContentToStats();
    void SwitchHeaderRightContentToCustomControl(Pelma::UIControl* control);
    void HideHeaderRightContent();
    void RefreshHeader();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void DidDisappear() override;

    void OnPushController() override;
    void OnPopController() override;
    void OnActivateController() override;

protected:
    LobbyBaseScreen();
    ~LobbyBaseScreen() override;

    /// Builds the screen's controls, and returns the header among them.
    virtual Pelma::UIControl* LoadUIAndFindHeader() = 0;
    virtual Pelma::UIControl* GetContentControl() const;
    virtual int GetDefaultMenuIcon();
    /// Going back when no controller is left to do it.
    virtual void HandleBackKey() { SwitchToPreviousScreen(); }
    virtual void SwitchToPreviousScreen();

    UIHangarTopPanelController* GetTopPanel() const { return topPanel.Get(); }
    LobbyBaseController* GetActiveController() const;
    bool HasNestedController() const { return controllers.GetControllers().size() > 1; }

    bool showHangarArt = true;
    /// Holds while no controller is active.
    NotificationMask activeNotifications = NOTIFICATIONS_DEFAULT;

private:
    void CreateTopPanelController(Pelma::UIControl* header);
    void OnBackButtonPressed();
    void OnMenuButtonPressed();

    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<Pelma::UIPackagesCache> packagesCache;
    Pelma::RefPtr<UIHangarTopPanelController> topPanel;
    ControllerStack controllers{this};
    ScreenId previousScreen = SCREEN_UNKNOWN;
    bool hasAppeared = false;
};
