#pragma once

#include "Classes/Lobby/LobbyBasePackageLoader.h"
#include "Classes/Lobby/NotificationMask.h"
#include "Classes/UICommon/Controller/AbstractController.h"

#include <string>

class HangarContext;
class LobbyBaseScreen;

/// One page of a lobby screen. Only the active one listens: whatever `Activate` subscribes to, `Deactivate` leaves.
class LobbyBaseController : public AbstractController, public LobbyBasePackageLoader
{
public:
    explicit LobbyBaseController(LobbyBaseScreen* screen);
    ~LobbyBaseController() override;

    LobbyBaseScreen* GetScreen() const { return screen; }
    /// The screen's, as it was when this was made.
    HangarContext* GetHangarContext() const { return hangarContext.Get(); }

    void ScreenDidAppear() override;
    /// The header's button; by default it goes back.
    virtual void HandleMenu();

    Pelma::RefPtr<Pelma::UIPackage> LoadPackage(const Pelma::FilePath& path) override;
    bool CachePackage(const Pelma::FilePath& path) override;

    /// The busy overlay, which takes all input until it is hidden.
    void ShowLoadingControl(const std::wstring& text = {});
    void HideLoadingControl();

    void SetHeaderTitle(const std::wstring& title);
    void SetHeaderTitleLocalizeKey(const std::string& key);
    void SwitchHeaderLeftContentToAccount();
    void SwitchHeaderRightContentToStats();
    void SwitchHeaderRightContentToCustomControl(Pelma::UIControl* control);
    void HideHeaderRightContent();

protected:
    NotificationMask activeNotifications = NOTIFICATIONS_DEFAULT;

private:
    LobbyBaseScreen* screen; // lives as long as the application
    Pelma::RefPtr<HangarContext> hangarContext;
};
