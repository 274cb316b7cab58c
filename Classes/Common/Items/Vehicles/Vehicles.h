#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Gun;
class VehicleCache;
struct UnlockItem;

/// The vocabulary of the vehicle definitions and the look-ups on them. It owns `VehicleCache`.
class Vehicles final : public Pelma::Singleton<Vehicles>
{
public:
    /// In the order in which a nation's files are read: guns refer to shells, and turrets to guns.
    enum eComponentType : int32_t
    {
        NoComponent = -1,
        ChassisComponent,
        EngineComponent,
        FuelTankComponent,
        RadioComponent,
        ShellComponent,
        GunComponent,
        TurretComponent,
        ComponentTypeCount
    };

    enum class eDeviceType
    {
        Engine,
        AmmoBay,
        FuelTank,
        Radio,
        Track,
        Gun,
        TurretRotator,
        SurveyingDevice
    };

    /// Not the order of `Tankmen::ROLES`.
    enum class eTankmanType
    {
        Commander,
        Driver,
        Radioman,
        Gunner,
        Loader
    };

    static constexpr const char* DEFINITIONS_ROOT = "~res:/XML/items_def/vehicles/";

    static constexpr const char* TANK_CLASS_LIGHT_TANK = "lightTank";
    static constexpr const char* TANK_CLASS_MEDIUM_TANK = "mediumTank";
    static constexpr const char* TANK_CLASS_HEAVY_TANK = "heavyTank";
    static constexpr const char* TANK_CLASS_SPG = "SPG";
    static constexpr const char* TANK_CLASS_AT_SPG = "AT-SPG";

    /// By `Tank::eTankClass`.
    static constexpr std::array<const char*, Tank::CLASS_COUNT> VEHICLE_CLASS_TAGS = {
        TANK_CLASS_LIGHT_TANK, TANK_CLASS_MEDIUM_TANK, TANK_CLASS_HEAVY_TANK, TANK_CLASS_SPG, TANK_CLASS_AT_SPG};

    /// By `eDeviceType` and `eTankmanType`.
    static constexpr std::array<const char*, 8> deviceNames = {"engine", "ammoBay", "fuelTank",      "radio",
                                                               "track",  "gun",     "turretRotator", "surveyingDevice"};
    static constexpr std::array<const char*, 5> tankmanNames = {"commander", "driver", "radioman", "gunner", "loader"};

    /// By `eComponentType`.
    static constexpr std::array<ItemType::eType, ComponentTypeCount> componentItemTypes = {
        ItemType::Chassis, ItemType::Engine, ItemType::FuelTank, ItemType::Radio,
        ItemType::Shell,   ItemType::Gun,    ItemType::Turret};
    static constexpr std::array<const char*, ComponentTypeCount> componentFileNames = {
        "chassis", "engines", "fuelVoduv", "radios", "shells", "guns", "turrets"};

    Vehicles();
    ~Vehicles() override;

    /// Creates the cache and has it read all that is not a single vehicle's.
    void Init();

    /// The nation's definition of a module or shell; null for other items. Of a module that a vehicle's file defines,
    /// only the name and id are known until that vehicle has been asked for. Safe on any thread.
    static const VehicleComponent* GetDictDescr(ItemCompactDescr item);
    static eComponentType GetComponentType(ItemType::eType type);
    /// All bits are set for an unknown type name.
    static ItemCompactDescr MakeIntCompactDescrByID(std::string_view itemTypeName, Nations::eNationId nation,
                                                    int32_t id);

    /// Empty for a value that is no class.
    static std::string GetTankClassName(Tank::eTankClass tankClass);
    /// An unknown name is a light tank.
    static Tank::eTankClass GetTankClassByName(std::string_view name);

    /// The shells with which a new vehicle comes, in whole clips.
    static std::map<ItemCompactDescr, int32_t> GetDefaultAmmoForGun(const Gun* gun);

    static std::set<std::string> GetIntersection(const std::set<std::string>& a, const std::set<std::string>& b);
    static size_t GetIntersectionSize(const std::set<std::string>& a, const std::set<std::string>& b);

    /// The first module with that id, or null.
    template <typename Module>
    static const Module* DescrByID(const std::vector<Pelma::RefPtr<Module>>& modules, int32_t id)
    {
        for (const auto& module : modules)
        {
            if (module->id == id)
            {
                return module.Get();
            }
        }
        return nullptr;
    }

    /// The available module that costs the most experience, the earlier on a tie. The first when none is available,
    /// and null for an empty list.
    template <typename Module>
    static const Module* BestAvailableComponentDescr(const std::vector<UnlockItem>& unlocks,
                                                     const std::vector<Pelma::RefPtr<Module>>& modules,
                                                     const std::set<ItemCompactDescr>& available)
    {
        const Module* best = modules.empty() ? nullptr : modules.front().Get();
        int32_t bestCost = -1;
        for (const auto& module : modules)
        {
            const int32_t cost = GetUnlockCost(unlocks, module->compactDescr);
            if (cost > bestCost && available.contains(module->compactDescr))
            {
                best = module.Get();
                bestCost = cost;
            }
        }
        return best;
    }

private:
    static int32_t GetUnlockCost(const std::vector<UnlockItem>& unlocks, ItemCompactDescr item);

    std::unique_ptr<VehicleCache> cache;
};
