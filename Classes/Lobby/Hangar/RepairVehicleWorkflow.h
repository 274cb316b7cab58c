#pragma once

#include "Engine/Core/Base/Message.h"

class HangarContext;
class HangarTank;
struct CommandResponse;

namespace Pelma
{
class UIControl;
}

/// Repairs a vehicle at once if the credits suffice, and otherwise offers the way to the exchange.
class RepairVehicleWorkflow final : public Pelma::BaseObject
{
public:
    /// Its dialogs appear on `screen`, which must outlive it.
    RepairVehicleWorkflow(Pelma::UIControl* screen, HangarContext* hangarContext);
    ~RepairVehicleWorkflow() override;

    /// `onAnswered` is sent once the server has answered, even with a refusal; not when the credits fall short.
    void RepairVehicle(const HangarTank* vehicle, const Pelma::Message& onAnswered);

private:
    void OfferExchange(std::int32_t cost, std::int32_t shortfall);
    void OnRepairMessageCallback(const CommandResponse* response);
    void OnRepairGoToShop(Pelma::BaseObject* caller, void* shortfall, void* callerData);

    Pelma::UIControl* screen;
    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::Message doneMessage;
};
