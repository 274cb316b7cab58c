#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"
#include "Classes/Hangar/TechTree/ModuleMounting.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class HangarContext;
class ModulesGameLogic;
class VehicleDescr;
class VoduvGameLogic;
struct CommandResponse;

/// Researches, buys and sells vehicles, and researches and mounts modules, for the screens that offer them. Each checks
/// the account as it stands, explains a refusal in a dialog over the caller's control, covers the screen while the
/// command runs, and tells the caller only of a success. The account itself changes only when the server's answer comes
/// back as data.
///
/// A new vehicle call of one kind drops the callback of an earlier one that is still waiting for its answer. Each
/// module call is a transaction of its own, whose callback is called exactly once, with 1 for success or 0 for
/// anything else as its caller data.
class UIShoppingAssistant final : public Pelma::BaseObject
{
public:
    explicit UIShoppingAssistant(HangarContext* context);
    ~UIShoppingAssistant() override;

    /// Whether a parent route to the vehicle is open; `reason` is emptied, or names what is missing.
    bool CanResearchVehicle(ItemCompactDescr vehicle, std::string& reason) const;
    /// Spends the experience of the parent that pays best; the server decides whether it suffices.
    void ResearchVehicle(ItemCompactDescr vehicle, Pelma::UIControl* where, const Pelma::Message& done);
    /// `done` gets the bought vehicle's descriptor as its caller data.
    void PurchaseVehicle(const VehicleDescr* vehicle, Pelma::UIControl* where, const Pelma::Message& done);
    void SellVehicle(const VehicleDescr* vehicle, Pelma::UIControl* where, const Pelma::Message& done);

    /// Researches the module after a confirmation, and on an owned vehicle then buys and mounts it; a module
    /// researched already is only bought and mounted.
    void ResearchModule(ModulesGameLogic* rules, ItemCompactDescr module, Pelma::UIControl* where,
                        const Pelma::Message& done);
    /// Buys and mounts a researched module on the owned vehicle.
    void PurchaseModule(ModulesGameLogic* rules, ItemCompactDescr module, Pelma::UIControl* where,
                        const Pelma::Message& done);
    /// Why the module cannot be mounted on the rules' vehicle as it stands, as a string key; null when it can. A
    /// vehicle that is not owned is named first, as nothing can be mounted on it.
    const char* MountRefusal(const ModulesGameLogic& rules, ItemCompactDescr module) const;

private:
    struct TransactionData
    {
        ItemCompactDescr module;
        Pelma::RefPtr<ModulesGameLogic> rules;
        Pelma::RefPtr<Pelma::UIControl> where;
        Pelma::Message done;
        /// The research dialog said why the module would not be mounted, so its research is all that is asked.
        bool researchOnly = false;
    };

    void OnResearchResponse(const CommandResponse* response);
    int StartTransaction(ModulesGameLogic* rules, ItemCompactDescr module, Pelma::UIControl* where,
                         const Pelma::Message& done);
    void ResearchModule(int id);
    void BuyAndInstallModule(int id);
    /// Whether the player holds what buying and mounting the module takes.
    bool MayPay(const ModuleMounting& mounting) const;
    void OnModuleResearchConfirmed(Pelma::BaseObject* sender, void* id, void* unused);
    void OnModuleResearchCanceled(Pelma::BaseObject* sender, void* id, void* unused);
    void OnModuleResearchResponse(const CommandResponse* response, int id);
    void OnResponseAfrerInstall(Pelma::BaseObject* sender, void* id, void* result);
    void CompleteTransaction(int id, bool success);
    void ShowError(Pelma::UIControl* where, const char* title, const std::string& text);
    bool HasFreeSlot() const;
    void OnBuySlotsPressed();
    void OnPurchaseConfirmed(ItemCompactDescr vehicle);
    void OnPurchaseResponse(Pelma::BaseObject* sender, void* vehicle, void* result);
    void OnSellConfirmed(const VehicleDescr* vehicle);
    void OnSellResponse(const CommandResponse* response);

    Pelma::RefPtr<VoduvGameLogic> logic;
    Pelma::Message researchMessage;
    Pelma::Message purchaseMessage;
    Pelma::Message saleMessage;
    std::map<int, std::unique_ptr<TransactionData>> transactions;
    int nextId = 0;
    Pelma::RefPtr<HangarContext> context;
};

/// Confirms the research of a module: its cost, the vehicle's experience and the free experience, and what is
/// missing when they fall short, in which case only its cancel button remains.
class ResearchDialog final : public Pelma::UIControl
{
public:
    /// `offered` is what buying and mounting the module right after its research takes and sells; without it the
    /// dialog says nothing of money. `offeredNotMounted`, a string key, is why the module will not be mounted after
    /// its research, and takes the place of the purchase. Neither is shown when experience falls short of the cost.
    ResearchDialog(const Pelma::Rect& rect, const Pelma::Message& research, const Pelma::Message& cancel, int cost,
                   int vehicleXp, HangarContext* context, const std::optional<ModuleMounting>& offered = std::nullopt,
                   const char* offeredNotMounted = nullptr);

private:
    void OnResearchPressed();
    void OnCancelPressed();
    bool OnSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);

    Pelma::Message researchMessage;
    Pelma::Message cancelMessage;
    Pelma::RefPtr<HangarContext> context;
};
