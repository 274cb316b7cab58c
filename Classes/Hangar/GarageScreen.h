#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/HangarUISoundsController.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Options/Store/DevOptionsDelegate.h"

#include <memory>

class HangarLoadingController;
class HangarMainController;
class HangarTankInfoController;
class HangarVoduvList;
class RSSReader;
class ScreenShotMaker;
class ScreenTimer;
class UIHangarLayout;
class UIHangarVoduvListController;

/// The player's home between battles. It stays loaded beneath the other lobby screens. See Docs/Garage.md.
class GarageScreen final : public LobbyBaseScreen, public DevOptionsDelegate
{
public:
    GarageScreen();

    // These three are null unless the garage is loaded.
    /// A soft picture of the hangar that covers the screen. There is one, which moves from screen to screen.
    Pelma::UIControl* GetHangarBackgroundArt();
    UIHangarLayout* GetHangarLayout() const { return layout.Get(); }
    UIHangarVoduvListController* GetCarousel() const { return carousel.Get(); }

    /// False when the account has no such vehicle.
    bool SelectTankByCompactDescr(ItemCompactDescr type);
    /// Selects it as soon as the account has it.
    void EnqueVehicleToHighlight(ItemCompactDescr type) { vehicleToHighlight = type; }

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void WillDisappear() override;
    void Update(float timeElapsed) override;
    /// The garage never leaves its group.
    void RemoveFromGroup() override {}

    void OnDevOptionsChanged() override;

private:
    ~GarageScreen() override;

    Pelma::UIControl* LoadUIAndFindHeader() override;
    int GetDefaultMenuIcon() override;

    void CreateControllers();
    void CreateBackgroundArt();
    void RequestNews();

    Pelma::RefPtr<HangarVoduvList> vehicles;
    Pelma::RefPtr<UIHangarLayout> layout;
    Pelma::RefPtr<UIHangarVoduvListController> carousel;
    Pelma::RefPtr<HangarTankInfoController> tankInfoController;
    Pelma::RefPtr<HangarMainController> mainController;
    Pelma::RefPtr<HangarLoadingController> loadingController;

    Pelma::RefPtr<Pelma::UIControl> backgroundArt;
    std::unique_ptr<ScreenShotMaker> screenShotMaker;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    /// The one news reader; it outlives every loading of the garage.
    Pelma::RefPtr<RSSReader> newsReader;
    HangarUISoundsController sounds;
    int frameCounter = 0;
    ItemCompactDescr vehicleToHighlight;
};
