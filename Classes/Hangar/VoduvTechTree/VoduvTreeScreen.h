#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Classes/Lobby/LobbyBaseScreen.h"

#include <memory>

class ScreenTimer;
class VoduvTechTreeController;

namespace Pelma
{
struct UIEvent;
}

/// The vehicle research tree: one nation at a time, chosen with the buttons at the bottom, with the levels I to X over
/// its columns. A tap on a vehicle opens its module tree.
class VoduvTreeScreen final : public LobbyBaseScreen
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_VODUV_TREE;
    static constexpr char PREMIUM_DIALOG_NAME[] = "PremiumVehicleInfoDialog";
    static constexpr char NODE_PACKAGE[] = "~res:/UI/Screens/Hangar/VehiclesTechTree/VehicleTechTreeNode.yaml";

    VoduvTreeScreen();
    ~VoduvTreeScreen() override;

    /// Where the next showing opens; the screen flow sets it when the player comes from the garage.
    void SetPendingNationAndLevel(Nations::eNationId nation, int32_t level);

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void WillDisappear() override;
    void SystemUpdate(float timeElapsed) override;

    Pelma::UIControl* GetContent() const { return content.Get(); }
    VoduvTechTreeController* GetTreeController() const { return treeController.Get(); }

    void OnShowPremiumVehicleInfo();
    void OnHidePremiumVehicleInfo();

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;

private:
    Pelma::UIControl* GetPremiumVehicleInfoDlg();
    bool InfoDialogCustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);

    Pelma::RefPtr<Pelma::UIControl> premiumInfoDialog;
    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::RefPtr<VoduvTechTreeController> treeController;
    Pelma::RefPtr<ScreenTimer> screenTimer;
};
