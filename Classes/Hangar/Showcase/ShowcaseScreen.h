#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Lobby/LobbyBaseScreen.h"

class UIHangarShowcaseController;

/// One vehicle, owned or not, in the hangar's 3D view with a deal panel beside it: research, purchase, crew training,
/// sale or the celebration of a purchase. It goes back to whoever opened it, or to the garage after a purchase.
class ShowcaseScreen final : public LobbyBaseScreen
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_SHOWCASE;

    ShowcaseScreen();

    /// Opens the showcase over `previous`, which stays loaded and is where going back leads.
    void StartShowcase(ItemCompactDescr vehicle, ScreenId previous);
    /// The same, for a caller that holds no showcase: nothing when there is none.
    static void Open(ItemCompactDescr vehicle, ScreenId previous, HangarContext* context);

    void SwitchFromShowcaseToHangar();
    void SwitchToPreviousScreen() override;

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;

    ItemCompactDescr GetShowcaseVehicle() const { return showcaseVehicle; }
    /// Null unless the screen is loaded.
    UIHangarShowcaseController* GetController() const { return controller.Get(); }

    void OnPurchaseVehicleComplete(Pelma::BaseObject* caller, void* userData, void* vehicle);
    void OnSellVehicleComplete(Pelma::BaseObject* caller, void* userData, void* callerData);

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;
    void HandleBackKey() override;

private:
    ~ShowcaseScreen() override;

    Pelma::RefPtr<UIHangarShowcaseController> controller;
    ItemCompactDescr showcaseVehicle;
    ScreenId openedFrom = SCREEN_UNKNOWN;
};
