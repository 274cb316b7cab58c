/*
 * Builds one vehicle's definition from its file and finds modules in it by compact descriptor. The
 * constructor has VehicleTypeReader fill the public lists, and the look-ups then search those
 * lists by id. Both the constructor and the look-up of a vehicle go through the VehicleCache
 * singleton, so the cache must exist before a VehicleType is made.
 */
#include "Classes/Common/Items/Vehicles/VehicleType.h"

#include "Classes/Common/Items/Vehicles/Readers/VehicleTypeReader.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"

// The id is read through the pointer, so the tank must not be null.
VehicleType::VehicleType(Nations::eNationId nation, const Tank* tank, const Pelma::FilePath& path)
    : nation(nation)
    , id(tank->id)
    , tank(tank)
    , commonConfig(VehicleCache::Instance()->GetCommonConfig())
{
    if (!VehicleTypeReader(*this).ParseFile(path))
    {
        // What was read has not been finished: it has no ids, and its units are the file's.
        hull.reset();
        chassis.clear();
        turrets.clear();
        engines.clear();
        fuelTanks.clear();
        radios.clear();
    }
}

const VehicleComponent* VehicleType::GetComponent(ItemCompactDescr item) const
{
    const int32_t itemId = item.GetItemId();
    switch (item.GetItemType())
    {
    case ItemType::Vehicle:
        return VehicleCache::Instance()->GetVehicleList().FindTank(item);
    case ItemType::Chassis:
        return Vehicles::DescrByID(chassis, itemId);
    case ItemType::Turret:
        return Vehicles::DescrByID(turrets, itemId);
    case ItemType::Engine:
        return Vehicles::DescrByID(engines, itemId);
    case ItemType::FuelTank:
        return Vehicles::DescrByID(fuelTanks, itemId);
    case ItemType::Radio:
        return Vehicles::DescrByID(radios, itemId);
    case ItemType::Gun:
        // Guns have no list of their own. Turrets are searched in file order, so a gun that two
        // turrets carry comes back with the first one's values.
        for (const auto& turret : turrets)
        {
            if (const Gun* gun = Vehicles::DescrByID(turret->guns, itemId))
            {
                return gun;
            }
        }
        return nullptr;
    default:
        return nullptr;
    }
}

const Gun* VehicleType::GetGunComponent(ItemCompactDescr gun, ItemCompactDescr turret) const
{
    // DescrByID compares only the id, so the whole descriptor is checked below to keep out another
    // nation or item type with the same number.
    const Turret* carrier = Vehicles::DescrByID(turrets, turret.GetItemId());
    const bool isMatch = carrier && carrier->compactDescr == turret && gun.GetItemType() == ItemType::Gun;
    return isMatch ? Vehicles::DescrByID(carrier->guns, gun.GetItemId()) : nullptr;
}
