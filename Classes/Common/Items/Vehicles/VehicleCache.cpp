#include "Classes/Common/Items/Vehicles/VehicleCache.h"

#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"
#include "Classes/Common/Items/Effects/EffectFiles.h"
#include "Classes/Common/Items/Effects/GunEffectsParser.h"
#include "Classes/Common/Items/Effects/ShotEffectsParser.h"
#include "Classes/Common/Items/Equipment/EquipmentReader.h"
#include "Classes/Common/Items/Equipment/OptionalDevicesReader.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/PlayerEmblems.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"

namespace
{
Pelma::FilePath CommonFile(const char* name)
{
    return std::string(Vehicles::DEFINITIONS_ROOT) + "common/" + name;
}

template <typename Item>
const Item* FindItem(const std::map<int32_t, Pelma::RefPtr<Item>>& items, int32_t id)
{
    const Pelma::RefPtr<Item>* item = FindValue(items, id);
    return item ? item->Get() : nullptr;
}
} // namespace

VehicleCache::VehicleCache()
{
    OptionalDevicesReader(optionalDeviceIds, optionalDevices).ParseFile(CommonFile("optional_devices.xml"));
    EquipmentReader(equipmentIds, equipments).ParseFile(CommonFile("equipments.xml"));

    ShotEffectsParser(shotEffects).ParseFile(CommonFile("shot_effects.xml"));
    GunEffectsParser(gunEffects).ParseFile(CommonFile("gun_effects.xml"));
    ReadChassisEffectGroups("~res:/XML/chassis_effects.yaml", chassisEffects);
    ReadExplosionEffects("~res:/XML/explosion_effects.yaml", explosionEffects);

    playerEmblems = std::make_unique<PlayerEmblems>(CommonFile("player_emblems.xml"));
    commonConfig = std::make_unique<CommonConfig>(CommonFile("vehicle.xml"));

    for (int32_t nation = 0; nation < Nations::COUNT; ++nation)
    {
        ReadNation(static_cast<Nations::eNationId>(nation));
    }
}

VehicleCache::~VehicleCache() = default;

void VehicleCache::ReadNation(Nations::eNationId nation)
{
    for (int32_t kind = 0; kind < Vehicles::ComponentTypeCount; ++kind)
    {
        const auto reader = ComponentsReader::ReadComponents(static_cast<Vehicles::eComponentType>(kind), nation);
        componentTables[nation][kind] = {reader->GetComponents(), reader->GetIds()};
    }
}

const VehicleType* VehicleCache::GetVehicle(Nations::eNationId nation, int32_t vehicleId)
{
    const Tank* tank = FindItem(vehicleList.GetList(nation), vehicleId);
    if (!tank)
    {
        return nullptr;
    }

    const Pelma::LockGuard lock(vehiclesMutex);
    std::unique_ptr<VehicleType>& type = vehicleTypes[tank->compactDescr];
    if (!type)
    {
        const Pelma::FilePath file = Vehicles::DEFINITIONS_ROOT + Nations::IdToName(nation) + "/" + tank->name + ".xml";
        type = std::make_unique<VehicleType>(nation, tank, file);
    }
    return type.get();
}

const VehicleType* VehicleCache::GetVehicle(ItemCompactDescr vehicle)
{
    return GetVehicle(vehicle.GetNationID(), vehicle.GetItemId());
}

const VehicleCache::ComponentTable& VehicleCache::GetTable(Nations::eNationId nation, int32_t componentType) const
{
    static const ComponentTable none;
    const bool exists = Nations::IsValid(nation) && componentType >= 0 && componentType < Vehicles::ComponentTypeCount;
    return exists ? componentTables[nation][componentType] : none;
}

const ComponentMap& VehicleCache::GetComponentDescrs(Nations::eNationId nation, int32_t componentType) const
{
    return GetTable(nation, componentType).components;
}

const ItemIdMap& VehicleCache::GetComponentIds(Nations::eNationId nation, int32_t componentType) const
{
    return GetTable(nation, componentType).ids;
}

const ComponentMap& VehicleCache::GetChasis(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::ChassisComponent);
}

const ComponentMap& VehicleCache::GetEngines(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::EngineComponent);
}

const ComponentMap& VehicleCache::GetFuelVoduv(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::FuelTankComponent);
}

const ComponentMap& VehicleCache::GetRadios(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::RadioComponent);
}

const ComponentMap& VehicleCache::GetShells(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::ShellComponent);
}

const ComponentMap& VehicleCache::GetGuns(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::GunComponent);
}

const ComponentMap& VehicleCache::GetTurrets(Nations::eNationId nation) const
{
    return GetComponentDescrs(nation, Vehicles::TurretComponent);
}

const ItemIdMap& VehicleCache::GetChasisIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::ChassisComponent);
}

const ItemIdMap& VehicleCache::GetEngineIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::EngineComponent);
}

const ItemIdMap& VehicleCache::GetFuelTankIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::FuelTankComponent);
}

const ItemIdMap& VehicleCache::GetRadioIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::RadioComponent);
}

const ItemIdMap& VehicleCache::GetShellIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::ShellComponent);
}

const ItemIdMap& VehicleCache::GetGunIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::GunComponent);
}

const ItemIdMap& VehicleCache::GetTurretIDs(Nations::eNationId nation) const
{
    return GetComponentIds(nation, Vehicles::TurretComponent);
}

const VehicleComponent* VehicleCache::FindComponent(ItemCompactDescr item) const
{
    const ComponentMap& table = GetComponentDescrs(item.GetNationID(), Vehicles::GetComponentType(item.GetItemType()));
    const VehicleComponent* listed = FindItem(table, item.GetItemId());
    if (!listed)
    {
        return nullptr;
    }

    const Pelma::LockGuard lock(localComponentsMutex);
    const auto [first, end] = localComponents.equal_range(listed->compactDescr);
    return first != end ? std::prev(end)->second.Get() : listed;
}

void VehicleCache::PublishLocalComponent(Pelma::RefPtr<VehicleComponent> component)
{
    const Pelma::LockGuard lock(localComponentsMutex);
    localComponents.emplace(component->compactDescr, component);
}

const Shell* VehicleCache::FindShell(ItemCompactDescr shell) const
{
    return static_cast<const Shell*>(FindItem(GetShells(shell.GetNationID()), shell.GetItemId()));
}

const Equipment* VehicleCache::FindEquipment(int32_t id) const
{
    return FindItem(equipments, id);
}

const OptionalDevice* VehicleCache::FindOptionalDevice(int32_t id) const
{
    return FindItem(optionalDevices, id);
}
