/*
 * Decides between paying for a repair and offering an exchange of currency. `RepairVehicle`
 * compares the cost with the credits: if they suffice, it raises the fading overlay and sends the
 * request, whose answer lowers the overlay and sends the stored message. Otherwise a dialog names
 * the missing amount, and its OK message carries that amount on to the shop.
 */
#include "Classes/Lobby/Hangar/RepairVehicleWorkflow.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>
#include <limits>

using namespace Pelma;

RepairVehicleWorkflow::RepairVehicleWorkflow(UIControl* screen, HangarContext* hangarContext)
    : screen(screen)
    , hangarContext(hangarContext)
{
}

RepairVehicleWorkflow::~RepairVehicleWorkflow() = default;

void RepairVehicleWorkflow::RepairVehicle(const HangarTank* vehicle, const Message& onAnswered)
{
    // One message is held at a time, so a further call replaces it.
    doneMessage = onAnswered;
    const AccountRepository& account = *hangarContext->GetAccountRepository();
    const int32 cost = vehicle->GetRepairCost();
    // A debt is part of what is missing.
    const int64 shortfall = int64{cost} - account.GetStatsData()->GetCredits();
    // Exactly enough credits leave 0 and repair. A cost of 5000 with 4200 credits lacks 800; with
    // a debt of 200 it lacks 5200.
    if (shortfall > 0)
    {
        // The difference is taken in 64 bits because a debt can push it past the 32-bit range; it
        // is capped there before it is narrowed for the dialog and the shop.
        OfferExchange(cost, static_cast<int32>(std::min<int64>(shortfall, std::numeric_limits<int32>::max())));
        return;
    }
    // Raised only after the credits check, so it does not cover the exchange dialog.
    // `OnRepairMessageCallback` takes it down.
    ScreensFlow::Instance()->StartFading({});
    account.GetInventoryRequester()->Repair(static_cast<int32>(vehicle->GetVehicleInventoryID()),
                                            {this, &RepairVehicleWorkflow::OnRepairMessageCallback});
}

void RepairVehicleWorkflow::OfferExchange(int32 cost, int32 shortfall)
{
    const auto dialog = MakeRef<WarningDialog>(screen->GetRect());
    dialog->SetDialogText(StringFormat(LocalizedString("hangar repair no credits message"), "cost:Currency", cost,
                                       "credits:Currency", shortfall));
    dialog->SetOkText(LocalizedString("Yes"));
    dialog->SetCancelText(LocalizedString("No"));
    // The shortfall travels inside the message's pointer argument, and `OnRepairGoToShop` unpacks
    // it as the same 32-bit type.
    dialog->SetOkMessage({this, &RepairVehicleWorkflow::OnRepairGoToShop, ToMessageData(shortfall)});
    dialog->Show(screen);
}

void RepairVehicleWorkflow::OnRepairMessageCallback(const CommandResponse* response)
{
    ScreensFlow::Instance()->StopFading();
    if (response->result < AccountResults::RES_SUCCESS)
    {
        Logger::Debug("hangar repair error: %s", response->errorText);
        const auto dialog = MakeRef<ErrorDialog>(screen->GetRect());
        dialog->SetDialogText(LocalizedString("hangar repair error message"));
        dialog->Show(screen);
    }
    // Reached after success and refusal alike; on a refusal the error dialog is already up.
    doneMessage(this);
}

void RepairVehicleWorkflow::OnRepairGoToShop(BaseObject* /*caller*/, void* shortfall, void* /*callerData*/)
{
    ShopScreen::Open(ShopScreen::RESOURCE_CREDITS, FromMessageData<int32>(shortfall), Screens::GetCurrentId());
}
