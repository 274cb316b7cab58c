#pragma once

#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Hangar/Carousel/FilterControlHandler.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Lobby/Hangar/HangarBasicController.h"
#include "Classes/NQ/Account/ServerStatsListener.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/Core/Animation/Interpolation.h"
#include "Engine/Core/Math/Vector2.h"

class HangarTutorial;
class UIHangarVoduvListController;

/// A page of the garage that has the carousel. It keeps that, the vehicle list, the 3D view and the tutorial in step.
class HangarCommonController : public HangarBasicController,
                               public ServerStatsListener,
                               public HangarVoduvList::TankSelectedListener,
                               public FilterControlHandler
{
public:
    void Activate(Pelma::UIControl* content) override;
    void Deactivate() override;

    /// True until the filter has slid out of sight.
    bool IsFilterOpen() const override;
    void ShowFilter(bool animated) override;
    void HideFilter(bool animated) override;

    void OnServerStatsReceived(const ServerStatistics& /*statistics*/) override {}
    void OnTankSelected(HangarTank* tank) override;
    /// Also for the side menu's squad page.
    void ShowChat();

protected:
    static constexpr float SHOW_HIDE_ANIMATION_TIME = 0.3f;
    static constexpr auto SHOW_HIDE_INTERPOLATION = Pelma::Interpolation::EasyOut;

    HangarCommonController(LobbyBaseScreen* screen, UIHangarLayout* layout, UIHangarVoduvListController* carousel);
    ~HangarCommonController() override;

    virtual void RefreshTankList();
    virtual void OnFavoritesChanged();

    /// Until `Deactivate`.
    void OnTap(Pelma::UIControl* button, const Pelma::Message& handler, eSoundId sound = SOUND_BUTTON_OPEN);

    void StartOnlineStatsUpdate();
    void CancelOnlineStatsUpdate();

    Pelma::RefPtr<UIHangarVoduvListController> carousel;
    Pelma::RefPtr<HangarVoduvList> vehicles;
    Pelma::RefPtr<HangarTutorial> tutorial;
    Pelma::RefPtr<Pelma::UIControl> tanksPanel; ///< holds the bar and, while that is open, the filter below it
    Pelma::RefPtr<Pelma::UIControl> vehicleBar;
    /// Cleared by `Deactivate`.
    ScopedSubscriptions subscriptions;

private:
    void StopFilterAnimations();
    Pelma::Vector2 GetPanelPosition(float visibleHeight) const;
    void SetFilterIcon(int frame);

    void OnShowVoduvTechTree();
    void OnShowSlotPurchase();
    void OnDisconnected();
    void OnStatsExpired();
    // The premium and the base hangar follow the account.
    void OnAccountTypeUpdated() { UpdateStandardHangar(); }
    void OnNotificationsDataUpdated() { UpdateStandardHangar(); }
    void OnVoduvListRefreshed() { RefreshTankList(); }
    void OnFavoritesChangedInList() { OnFavoritesChanged(); }

    Pelma::RefPtr<Pelma::UIControl> filterPanel;
    Pelma::RefPtr<Pelma::UIControl> fade;
    Timer statsTimer;
};
