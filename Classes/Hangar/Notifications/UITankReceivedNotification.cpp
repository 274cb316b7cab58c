/*
 * Names a vehicle the player has received and offers a jump to it in the garage. Setup keeps the
 * vehicle's compact descriptor for the button and OnClosed resets it, so the value belongs to the
 * notification on show.
 */
#include "Classes/Hangar/Notifications/UITankReceivedNotification.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UITankReceivedNotification);

void UITankReceivedNotification::LoadFromYamlNodeCompleted()
{
    OnButton("ToTankButton", {this, &UITankReceivedNotification::OnToTankButton});
}

void UITankReceivedNotification::CopyDataFrom(UIControl* source)
{
    UIHangarTextNotification::CopyDataFrom(source);
    // A copy needs handlers bound to itself, so the button is set up again after the base's
    // copying.
    LoadFromYamlNodeCompleted();
}

int UITankReceivedNotification::Setup(HangarNotification* notification)
{
    ClearContent();
    vehicle = static_cast<TankReceivedNotification*>(notification)->GetVehicle();
    CenterInContent(UITarvoFormat(LocalizedString("HANGAR_NOTIFICATION_RECEIVED_VEHICLE"), "vehicle:TankType",
                                  VehicleCache::Instance()->GetVehicle(vehicle)));
    return SETUP_SHOW;
}

void UITankReceivedNotification::OnClosed()
{
    vehicle = ItemCompactDescr::INVALID_VALUE;
    ClearContent();
}

void UITankReceivedNotification::OnToTankButton()
{
    // Selects the vehicle before asking for the garage, so the choice is made ahead of the switch.
    // Without a garage object the tap still leads there, just with no selection.
    if (auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE))
    {
        garage->SelectTankByCompactDescr(vehicle);
    }
    // When the garage is already current, selecting is enough.
    if (Screens::GetCurrentId() != SCREEN_GARAGE)
    {
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
    }
    Close();
}
