#pragma once

#include "Classes/Common/Items/Components/ComponentMaps.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Effects/Effect.h"
#include "Classes/Common/Items/Effects/GunEffectDict.h"
#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/VehicleList.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Threads/Mutex.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct CommonConfig;
class PlayerEmblems;
class VehicleType;

/// Holds everything read from the vehicle definitions. What it hands out stays valid, and unchanged, for as long as it
/// lives, and every query is safe on any thread.
class VehicleCache final : public Pelma::Singleton<VehicleCache>
{
public:
    /// By the material index of an explosion message.
    static constexpr std::array<const char*, 7> EFFECT_MATERIALS = {"ground", "stone", "wood", "metal",
                                                                    "snow",   "sand",  "water"};

    /// Reads all but the vehicles' own files.
    VehicleCache();
    ~VehicleCache() override;

    /// Reads the vehicle's file on the first request. Null when the nation's list has no such vehicle.
    const VehicleType* GetVehicle(Nations::eNationId nation, int32_t vehicleId);
    const VehicleType* GetVehicle(ItemCompactDescr vehicle);

    const VehicleList& GetVehicleList() const { return vehicleList; }
    const CommonConfig* GetCommonConfig() const { return commonConfig.get(); }
    const PlayerEmblems* GetPlayerEmblems() const { return playerEmblems.get(); }

    /// As the nation's component file has them: a module that a vehicle's file defines has only its name and id here.
    /// Empty for an unknown nation or kind.
    const ComponentMap& GetComponentDescrs(Nations::eNationId nation, int32_t componentType) const;
    const ItemIdMap& GetComponentIds(Nations::eNationId nation, int32_t componentType) const;

    const ComponentMap& GetChasis(Nations::eNationId nation) const;
    const ComponentMap& GetEngines(Nations::eNationId nation) const;
    const ComponentMap& GetFuelVoduv(Nations::eNationId nation) const;
    const ComponentMap& GetRadios(Nations::eNationId nation) const;
    const ComponentMap& GetShells(Nations::eNationId nation) const;
    const ComponentMap& GetGuns(Nations::eNationId nation) const;
    const ComponentMap& GetTurrets(Nations::eNationId nation) const;

    const ItemIdMap& GetChasisIDs(Nations::eNationId nation) const;
    const ItemIdMap& GetEngineIDs(Nations::eNationId nation) const;
    const ItemIdMap& GetFuelTankIDs(Nations::eNationId nation) const;
    const ItemIdMap& GetRadioIDs(Nations::eNationId nation) const;
    const ItemIdMap& GetShellIDs(Nations::eNationId nation) const;
    const ItemIdMap& GetGunIDs(Nations::eNationId nation) const;
    const ItemIdMap& GetTurretIDs(Nations::eNationId nation) const;

    /// The nation's definition of a module or shell, with what the vehicles read so far have defined; or null.
    const VehicleComponent* FindComponent(ItemCompactDescr item) const;
    /// These go by the descriptor's nation and id, and answer null when there is no such item.
    const Shell* FindShell(ItemCompactDescr shell) const;
    const Equipment* FindEquipment(int32_t id) const;
    const OptionalDevice* FindOptionalDevice(int32_t id) const;

    const std::map<int32_t, Pelma::RefPtr<Equipment>>& GetEquipments() const { return equipments; }
    const ItemIdMap& GetEquipmentIDs() const { return equipmentIds; }
    const std::map<int32_t, Pelma::RefPtr<OptionalDevice>>& GetOptionalDevices() const { return optionalDevices; }
    const ItemIdMap& GetOptionalDeviceIDs() const { return optionalDeviceIds; }

    /// By the effects index of a battle message.
    const std::vector<Pelma::RefPtr<ShotEffectDict>>& GetShotEffects() const { return shotEffects; }
    const std::map<std::string, Pelma::RefPtr<GunEffectDict>>& GetGunEffects() const { return gunEffects; }
    const std::map<std::string, Effect>& GetChassisEffects() const { return chassisEffects; }
    const std::map<std::string, std::string>& GetExplosionEffects() const { return explosionEffects; }

private:
    friend class ModuleFinisher;

    struct ComponentTable
    {
        ComponentMap components;
        ItemIdMap ids;
    };

    void ReadNation(Nations::eNationId nation);
    const ComponentTable& GetTable(Nations::eNationId nation, int32_t componentType) const;
    /// Makes a module from a vehicle's file the nation's definition of it.
    void PublishLocalComponent(Pelma::RefPtr<VehicleComponent> component);

    VehicleList vehicleList;
    std::unique_ptr<PlayerEmblems> playerEmblems;
    std::unique_ptr<CommonConfig> commonConfig;
    std::array<std::array<ComponentTable, Vehicles::ComponentTypeCount>, Nations::COUNT> componentTables;

    std::map<int32_t, Pelma::RefPtr<Equipment>> equipments;
    ItemIdMap equipmentIds;
    std::map<int32_t, Pelma::RefPtr<OptionalDevice>> optionalDevices;
    ItemIdMap optionalDeviceIds;

    std::vector<Pelma::RefPtr<ShotEffectDict>> shotEffects;
    std::map<std::string, Pelma::RefPtr<GunEffectDict>> gunEffects;
    std::map<std::string, Effect> chassisEffects;
    std::map<std::string, std::string> explosionEffects;

    Pelma::Mutex vehiclesMutex; ///< held while a vehicle's file is read
    std::map<ItemCompactDescr, std::unique_ptr<VehicleType>> vehicleTypes;

    // Modules from vehicle files arrive while other threads read the tables above, so they are kept apart. A later
    // definition does not replace an earlier one, which someone may still be reading: the last of its key counts.
    mutable Pelma::Mutex localComponentsMutex;
    std::multimap<ItemCompactDescr, Pelma::RefPtr<VehicleComponent>> localComponents;
};
