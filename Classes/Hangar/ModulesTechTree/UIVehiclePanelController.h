/*
 * Declares a state panel whose nine parts, five buttons, two costs and two descriptions, sit in
 * one array indexed by Part. The five setters store the messages, one for each button.
 */
#pragma once

#include "Classes/Hangar/ModulesTechTree/UIStatePanelController.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/Core/Base/Message.h"

class HangarContext;

namespace Pelma
{
class UIButton;
}

/// For a vehicle of the module tree: the way to its own tree, or what can be done with the tree's own vehicle
/// (research, buy, sell or repair it), with its costs.
class UIVehiclePanelController final : public UIStatePanelController
{
public:
    UIVehiclePanelController(Pelma::UIControl* panel, UIModuleStateController* owner, HangarContext* context);

    // Each setter simply overwrites its stored message, so the last one given counts.
    void SetResearchMessage(const Pelma::Message& message) { researchMessage = message; }
    void SetBuyMessage(const Pelma::Message& message) { buyMessage = message; }
    void SetSellMessage(const Pelma::Message& message) { sellMessage = message; }
    void SetRepairMessage(const Pelma::Message& message) { repairMessage = message; }
    void SetOpenModulesMessage(const Pelma::Message& message) { openModulesMessage = message; }

    void Init() override;

protected:
    // Not public, so code outside the class can neither delete the controller nor put it on the
    // stack.
    ~UIVehiclePanelController() override;

private:
    enum Part
    {
        MODULES_BUTTON,
        RESEARCH_BUTTON,
        BUY_BUTTON,
        SELL_BUTTON,
        REPAIR_BUTTON,
        XP_COST,
        CREDIT_PRICE,
        SELL_DESCRIPTION,
        REPAIR_DESCRIPTION,
        // Not a part: it gives the size of the parts array, so it has to stay last.
        PART_COUNT
    };

    void Put(Part part);
    void ResetPrice();
    void OnShopSynced();

    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::Message researchMessage;
    Pelma::Message buyMessage;
    Pelma::Message sellMessage;
    Pelma::Message repairMessage;
    Pelma::Message openModulesMessage;
    Pelma::RefPtr<Pelma::UIControl> buttonContainer;
    Pelma::RefPtr<Pelma::UIControl> descriptionContainer;
    Pelma::RefPtr<Pelma::UIControl> parts[PART_COUNT];
    // Declared last and so destroyed first, while the context, messages and parts above still
    // exist.
    ScopedSubscriptions subscriptions;
};
