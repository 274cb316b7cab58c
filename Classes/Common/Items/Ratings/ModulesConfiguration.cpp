/*
 * Gathers pointers to a vehicle's modules for the ratings to read, and lets single modules be
 * exchanged. It owns none of them, so the definitions must outlive it. The speed limit and the
 * devices' weight are taken once from the descriptor and do not follow later exchanges.
 */
#include "Classes/Common/Items/Ratings/ModulesConfiguration.h"

#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"

// Members are initialised in the order in which the class declares them. `gun` reads `turret`, and
// `hasRotatingTurret` reads `hull`, so `turret` and `hull` must stay declared before them. The
// first entry of each list serves as the stock module.
ModulesConfiguration::ModulesConfiguration(const VehicleDescr* descr, bool stock)
    : hull(descr->hull)
    , chassis(stock ? descr->type->chassis.front().Get() : descr->chassis)
    , engine(stock ? descr->type->engines.front().Get() : descr->engine)
    , fuelTank(stock ? descr->type->fuelTanks.front().Get() : descr->fuelTank)
    , radio(stock ? descr->type->radios.front().Get() : descr->radio)
    , turret(stock ? descr->type->turrets.front().Get() : descr->turret)
    , gun(stock ? turret->guns.front().Get() : descr->gun)
    , forwardSpeedLimit(descr->forwardSpeedLimit)
    , hasRotatingTurret(hull->fakeTurrets.battle.empty())
{
    for (const OptionalDevice* device : descr->optionalDevices)
    {
        // An empty slot is null and weighs nothing. Installed devices count for a stock set too.
        devicesWeight += device ? device->GetWeightOnVehicle(descr).weight : 0.0f;
    }
}

void ModulesConfiguration::ReplaceModule(const VehicleComponent* module)
{
    switch (module->itemType)
    {
    case ItemType::Chassis:
        chassis = static_cast<const Chassi*>(module);
        return;
    case ItemType::Engine:
        engine = static_cast<const Engine*>(module);
        return;
    case ItemType::Turret:
        turret = static_cast<const Turret*>(module);
        // Goes on to the gun, which has to be matched to the new turret.
        break;
    case ItemType::Gun:
        gun = static_cast<const Gun*>(module);
        break;
    default:
        return;
    }

    // One gun reloads and aims differently in different turrets.
    if (const Gun* mounted = Vehicles::DescrByID(turret->guns, gun->id); mounted && hasRotatingTurret)
    {
        // A gun that the turret does not list stays as it was, as does any gun on a vehicle
        // without a rotating turret.
        gun = mounted;
    }
}

float ModulesConfiguration::GetWeight() const
{
    return hull->weight + chassis->weight + engine->weight + fuelTank->weight + radio->weight + turret->weight +
           gun->weight + devicesWeight;
}

int32_t ModulesConfiguration::GetMaxHealth() const
{
    // A part without a health value adds 0; adding the marker itself could overflow.
    return OrZero(hull->maxHealth) + OrZero(turret->maxHealth);
}
