#pragma once

#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Engine.h"
#include "Classes/Common/Items/Components/FuelTank.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Radio.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/FastName.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct CommonConfig;
class EntityExtra;

struct CrewMan
{
    std::string role;
    std::vector<std::string> furtherRoles; ///< what he does besides, in a small crew
};

/// Something that is researched with one vehicle's experience.
struct UnlockItem
{
    int32_t cost = Unset::INT;
    ItemCompactDescr item;
    std::set<ItemCompactDescr> requiredItems; ///< all that must be researched first, directly or not
};

/// The full definition of a vehicle, with every module that it can mount. `VehicleCache` makes and owns these; they
/// never change afterwards and may be read on any thread.
class VehicleType
{
public:
    struct Camouflage
    {
        std::optional<Tiling> tiling;
        std::string exclusionMask;
        float priceFactor = 0.0f;
    };

    struct Emblems
    {
        float lodDist = Unset::FLOAT;
        float alpha = Unset::FLOAT;
        int32_t defaultId = Unset::INT;
    };

    struct Horns
    {
        float priceFactor = Unset::FLOAT;
        float distanceFactor = Unset::FLOAT;
        float volumeFactor = Unset::FLOAT;
    };

    /// Reads the file. One that is missing or broken gives a type from which no vehicle can be built.
    VehicleType(Nations::eNationId nation, const Tank* tank, const Pelma::FilePath& path);

    /// This vehicle's record of a module (of a gun: on the first turret that carries it), or any vehicle's `Tank`.
    /// Null when there is none.
    const VehicleComponent* GetComponent(ItemCompactDescr item) const;
    /// The gun as that turret carries it, or null.
    const Gun* GetGunComponent(ItemCompactDescr gun, ItemCompactDescr turret) const;

    Nations::eNationId nation;
    int32_t id;
    const Tank* tank; ///< name, level, class and price; owned by the vehicle list

    float forwardSpeedLimit = Unset::FLOAT; ///< metres a second
    float backwardSpeedLimit = Unset::FLOAT;
    float repairCost = Unset::FLOAT; ///< credits for each point of health
    float classBalance = Unset::FLOAT;

    Pelma::FilePath smallIconPath;
    Pelma::FilePath bigIconPath;
    std::string modelPath; ///< below "~res:/3d/", like the next
    std::string destroyedModelPath;
    std::string smokeEffectPath;
    std::string fireEffectPathAlive;
    std::string fireEffectPathDead;
    Pelma::FastName engineSoundPC;
    Pelma::FastName engineSoundNPC;
    std::map<std::string, std::string> effects; ///< keys of the explosion effects, by occasion
    std::string destructionEffect;
    std::string explosionEffect;
    float damageStickersLodDist = Unset::FLOAT;
    Camouflage camouflage;
    Emblems emblems;
    Horns horns;

    std::vector<CrewMan> crew;
    std::vector<const EntityExtra*> crewExtras; ///< in crew order
    const CommonConfig* commonConfig = nullptr;

    // Each list is in file order, the stock module first.
    std::optional<Hull> hull;
    std::vector<Pelma::RefPtr<Chassi>> chassis;
    std::vector<Pelma::RefPtr<Turret>> turrets;
    std::vector<Pelma::RefPtr<Engine>> engines;
    std::vector<Pelma::RefPtr<FuelTank>> fuelTanks;
    std::vector<Pelma::RefPtr<Radio>> radios;
    std::set<ItemCompactDescr> components; ///< all of the above and their guns

    std::vector<UnlockItem> unlocks;              ///< the server names an unlock by its position here
    std::vector<int32_t> ownUnlockIndexes;        ///< the unlocks that need no module first
    std::vector<ItemCompactDescr> defaultUnlocks; ///< the stock chassis, engine, fuel tank, radio, turret and gun
};
