#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

#include <string>

class HangarContext;
class VehicleDescr;
struct CommandResponse;

/// Buys and sells vehicles for the screens that offer them. Each checks the account as it stands, explains a refusal
/// in a dialog over the caller's control, covers the screen while the command runs, and tells the caller only of a
/// success. The account itself changes only when the server's answer comes back as data.
///
/// A new call of one kind drops the callback of an earlier one that is still waiting for its answer.
class UIShoppingAssistant final : public Pelma::BaseObject
{
public:
    explicit UIShoppingAssistant(HangarContext* context);
    ~UIShoppingAssistant() override;

    // TODO(VoduvGameLogic): CanResearchVehicle and ResearchVehicle, over the rules that the constructor makes; a
    // research sends 201 for the paying parent that VoduvTreeInfoCache::GetSuitableRequiredItem chooses.
    // TODO(ModulesGameLogic): ResearchModule and PurchaseModule, each a transaction of its own id that ResearchDialog
    // confirms and CompleteTransaction ends once, with 1 or 0.

    /// `done` gets the bought vehicle's descriptor as its caller data.
    void PurchaseVehicle(const VehicleDescr* vehicle, Pelma::UIControl* where, const Pelma::Message& done);
    void SellVehicle(const VehicleDescr* vehicle, Pelma::UIControl* where, const Pelma::Message& done);

private:
    void ShowError(Pelma::UIControl* where, const char* title, const std::string& text);
    bool HasFreeSlot() const;
    void OnBuySlotsPressed();
    void OnPurchaseConfirmed(ItemCompactDescr vehicle);
    void OnPurchaseResponse(Pelma::BaseObject* sender, void* vehicle, void* result);
    void OnSellConfirmed(const VehicleDescr* vehicle);
    void OnSellResponse(const CommandResponse* response);

    Pelma::Message purchaseMessage;
    Pelma::Message saleMessage;
    Pelma::RefPtr<HangarContext> context;
};

/// Confirms the research of a module: its cost, the vehicle's experience and the free experience, and what is
/// missing when they fall short, in which case only its cancel button remains.
class ResearchDialog final : public Pelma::UIControl
{
public:
    ResearchDialog(const Pelma::Rect& rect, const Pelma::Message& research, const Pelma::Message& cancel, int cost,
                   int vehicleXp, HangarContext* context);

private:
    void OnResearchPressed();
    void OnCancelPressed();
    bool OnSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);

    Pelma::Message researchMessage;
    Pelma::Message cancelMessage;
    Pelma::RefPtr<HangarContext> context;
};
