#pragma once

#include "Classes/Lobby/Hangar/HangarCommonController.h"

class UIHangarTankInfoController;
class UIHangarTankParamsController;
class UIPageControl;

namespace Pelma
{
class UIButton;
}

/// The garage's view of the selected vehicle's figures, where it can also be made a favourite.
class HangarTankInfoController final : public HangarCommonController
{
public:
    HangarTankInfoController(LobbyBaseScreen* screen, UIHangarLayout* layout, UIHangarVoduvListController* carousel);
    ~HangarTankInfoController() override;

    void Activate(Pelma::UIControl* content) override;
    void Deactivate() override;
    void HandleBack() override;
    void HandleMenu() override;
    void OnTankSelected(HangarTank* tank) override;

private:
    void OnFavoritesChanged() override;
    void OnFavoriteButtonPressed();
    void UpdateFavouritesButton(const HangarTank* tank);

    Pelma::RefPtr<Pelma::UIControl> paramsPanel; ///< on the screen only while this is active, or fading out
    Pelma::RefPtr<UIPageControl> pages;
    Pelma::RefPtr<Pelma::UIControl> headerRightContent;
    Pelma::RefPtr<Pelma::UIButton> favoriteButton;
    Pelma::RefPtr<UIHangarTankInfoController> infoPanel;
    Pelma::RefPtr<UIHangarTankParamsController> params;
    bool closing = false; ///< by the player's wish, which is worth an animation
};
