/*
 * Builds vehicles from compact ids and works out the figures that depend on the whole
 * configuration. The factories first get a VehicleCompactDescr, decoded from bytes or filled with
 * the best modules out of a given set, and pass it to Build. There
 * MakeConfigFromVehicleCompactDescr swaps the ids for the definitions in VehicleCache and turns
 * down incomplete configurations; only then does the constructor run and call UpdateAttributes.
 * The order inside that method matters: the optional devices work on figures already set, and the
 * rotation is computed from what they leave.
 */
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"

#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/PackedReader.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Core/Base/Logger.h"

#include <algorithm>

namespace
{
template <typename Module>
uint16_t IdOf(const Module* module)
{
    // Zero stands for no module, and the cast fits the descriptor's 16-bit id fields.
    return module ? static_cast<uint16_t>(module->id) : 0;
}

// The first request for a vehicle reads its file, so this can be slow once; later calls find it
// loaded.
const VehicleType* FindType(ItemCompactDescr vehicle)
{
    return VehicleCache::Instance()->GetVehicle(vehicle);
}

const OptionalDevice* FindDevice(const VehicleCompactDescr& descr, size_t slot)
{
    // Both marks of an empty slot, 0 and NO_DEVICE, end here without a warning.
    if (!descr.HasDevice(slot))
    {
        return nullptr;
    }
    const int32_t id = descr.optionalDevices[slot];
    const OptionalDevice* device = VehicleCache::Instance()->FindOptionalDevice(id);
    // An unknown device only leaves its slot empty. Unlike an unknown module, it does not make the
    // configuration fail.
    if (!device)
    {
        Pelma::Logger::Warning("[VehicleDescr::ExtractCompactDescr] Can't find device for odID = %d", id);
    }
    return device;
}
} // namespace

// Needs a configuration that MakeConfigFromVehicleCompactDescr has accepted, since the hull is
// dereferenced here and the modules in UpdateAttributes, all without a check.
VehicleDescr::VehicleDescr(const VehicleConfig& config)
    : type(config.type)
    , hull(&*config.type->hull)
    , chassis(config.chassis)
    , engine(config.engine)
    , fuelTank(config.fuelTank)
    , radio(config.radio)
    , turret(config.turret)
    , gun(config.gun)
    , optionalDevices(config.optionalDevices)
{
    UpdateAttributes();
}

Pelma::RefPtr<VehicleDescr> VehicleDescr::Build(const VehicleCompactDescr& descr)
{
    VehicleConfig config;
    if (!MakeConfigFromVehicleCompactDescr(descr, config))
    {
        return nullptr;
    }
    return Pelma::RefPtr<VehicleDescr>::Adopt(new VehicleDescr(config));
}

Pelma::RefPtr<VehicleDescr> VehicleDescr::Create(std::string_view compactDescr)
{
    const VehicleCompactDescr descr(compactDescr);
    const Pelma::RefPtr<VehicleDescr> vehicle = Build(descr);
    // The stock fallback keeps only nation and vehicle id from the string, so the optional devices
    // are dropped along with the modules. If the vehicle itself is unknown, the second attempt
    // gives null as well.
    return vehicle ? vehicle : CreateStock(descr.GetVehicleItemCompDescr());
}

Pelma::RefPtr<VehicleDescr> VehicleDescr::CreateStock(ItemCompactDescr vehicle)
{
    return Build(CreateStockDescr(vehicle));
}

Pelma::RefPtr<VehicleDescr> VehicleDescr::CreateTop(ItemCompactDescr vehicle)
{
    VehicleCompactDescr descr;
    return MakeDescrWithTopItems(vehicle, descr) ? Build(descr) : nullptr;
}

Pelma::RefPtr<VehicleDescr> VehicleDescr::CreateServerBoughtConfig(ItemCompactDescr vehicle,
                                                                   const std::set<ItemCompactDescr>& unlockedItems)
{
    return Build(CreateServerBoughtConfigDescr(vehicle, unlockedItems));
}

VehicleCompactDescr VehicleDescr::CreateStockDescr(ItemCompactDescr vehicle)
{
    VehicleCompactDescr descr;
    // The result can be ignored: on failure the descriptor keeps its initial values, which equal
    // INVALID_VALUE, and Build answers null for it.
    MakeDescrWithStockItems(vehicle, descr);
    return descr;
}

VehicleCompactDescr VehicleDescr::CreateServerBoughtConfigDescr(ItemCompactDescr vehicle,
                                                                const std::set<ItemCompactDescr>& unlockedItems)
{
    // At level 1 the unlocked items are not looked at. An unknown vehicle passes this test and
    // ends as an unfilled descriptor below.
    if (const VehicleType* type = FindType(vehicle); type && type->tank->level == 1)
    {
        return CreateStockDescr(vehicle);
    }
    VehicleCompactDescr descr;
    MakeDescrWithBestAvailableItems(vehicle, unlockedItems, descr);
    return descr;
}

// Stock is the best choice among what is unlocked from the start, so it follows from the unlock
// data and not from the order of the module lists.
bool VehicleDescr::MakeDescrWithStockItems(ItemCompactDescr vehicle, VehicleCompactDescr& result)
{
    const VehicleType* type = FindType(vehicle);
    return type &&
           MakeDescrWithBestAvailableItems(vehicle, {type->defaultUnlocks.begin(), type->defaultUnlocks.end()}, result);
}

bool VehicleDescr::MakeDescrWithTopItems(ItemCompactDescr vehicle, VehicleCompactDescr& result)
{
    const VehicleType* type = FindType(vehicle);
    if (!type)
    {
        return false;
    }
    // With each item of the unlock list counted as available, the common selection yields the top
    // modules.
    std::set<ItemCompactDescr> everything;
    for (const UnlockItem& unlock : type->unlocks)
    {
        everything.insert(unlock.item);
    }
    return MakeDescrWithBestAvailableItems(vehicle, everything, result);
}

bool VehicleDescr::MakeDescrWithBestAvailableItems(ItemCompactDescr vehicle,
                                                   const std::set<ItemCompactDescr>& available,
                                                   VehicleCompactDescr& result)
{
    const VehicleType* type = FindType(vehicle);
    if (!type)
    {
        return false;
    }
    const auto best = [&](const auto& modules) {
        return Vehicles::BestAvailableComponentDescr(type->unlocks, modules, available);
    };

    result.nation = type->nation;
    result.vehicleId = static_cast<uint16_t>(type->id);
    result.chassisId = IdOf(best(type->chassis));
    result.engineId = IdOf(best(type->engines));
    result.fuelTankId = IdOf(best(type->fuelTanks));
    result.radioId = IdOf(best(type->radios));

    // The turret has to be chosen before the gun, because guns are listed per turret: the best gun
    // is the best one that this turret carries.
    const Turret* turret = best(type->turrets);
    result.turretId = IdOf(turret);
    if (turret)
    {
        result.gunId = IdOf(best(turret->guns));
    }
    return true;
}

bool VehicleDescr::MakeConfigFromVehicleCompactDescr(const VehicleCompactDescr& descr, VehicleConfig& config)
{
    // Clears what an earlier use left behind. After a failure the configuration may be partly
    // filled, so callers must go by the return value.
    config = {};
    const VehicleType* type = config.type = VehicleCache::Instance()->GetVehicle(descr.nation, descr.vehicleId);
    // Every configuration is measured against the stock one, so that must be complete too.
    if (!type || !type->hull || type->turrets.empty() || type->turrets.front()->guns.empty())
    {
        return false;
    }

    config.chassis = Vehicles::DescrByID(type->chassis, descr.chassisId);
    config.engine = Vehicles::DescrByID(type->engines, descr.engineId);
    config.fuelTank = Vehicles::DescrByID(type->fuelTanks, descr.fuelTankId);
    config.radio = Vehicles::DescrByID(type->radios, descr.radioId);
    config.turret = Vehicles::DescrByID(type->turrets, descr.turretId);
    // The gun is looked up in the chosen turret, so a gun that only another turret carries is
    // rejected. Without a turret the gun is null too, which is why the check below leaves the
    // turret out.
    config.gun = config.turret ? Vehicles::DescrByID(config.turret->guns, descr.gunId) : nullptr;
    // Finding each module also proves that its list is not empty, and ComputeRotation relies on
    // that when it takes the first engine, fuel tank and radio.
    if (!config.chassis || !config.engine || !config.fuelTank || !config.radio || !config.gun)
    {
        return false;
    }

    for (size_t slot = 0; slot < config.optionalDevices.size(); ++slot)
    {
        config.optionalDevices[slot] = FindDevice(descr, slot);
    }
    return true;
}

// Bytes 0x21 and 0x05 give 0x0521: type 1 in the lowest four bits, nation 2 in the next four, and
// id 5 above them. Bytes missing from a short string count as zero.
ItemCompactDescr VehicleDescr::ExtractItemCompDescr(std::string_view compactDescr)
{
    // The first two bytes are those of the item's descriptor.
    uint8_t header = 0;
    uint8_t id = 0;
    PackedReader(compactDescr).Read(header, id);
    return ItemCompactDescr(header | id << 8);
}

void VehicleDescr::GetInstalledModules(std::string_view compactDescr, InstalledModules& modules)
{
    const VehicleCompactDescr descr(compactDescr);
    // The string holds the nation once, and it applies to all six modules. The order here must
    // match the members of InstalledModules; they share one type, so a swap would still compile.
    modules = {{ItemType::Chassis, descr.nation, descr.chassisId},   {ItemType::Engine, descr.nation, descr.engineId},
               {ItemType::FuelTank, descr.nation, descr.fuelTankId}, {ItemType::Radio, descr.nation, descr.radioId},
               {ItemType::Turret, descr.nation, descr.turretId},     {ItemType::Gun, descr.nation, descr.gunId}};
}

void VehicleDescr::GetInstalledModules(std::string_view compactDescr, std::set<ItemCompactDescr>& modules)
{
    InstalledModules installed;
    GetInstalledModules(compactDescr, installed);
    // Adds to the set and keeps what it already held, so modules of several vehicles can be
    // gathered in one.
    modules.insert(
        {installed.chassis, installed.engine, installed.fuelTank, installed.radio, installed.turret, installed.gun});
}

const EntityExtra* VehicleDescr::GetExtraByIndex(uint32_t index) const
{
    const auto& extras = type->commonConfig->extras;
    return index < extras.size() ? extras[index].get() : nullptr;
}

const EntityExtra* VehicleDescr::GetExtraByName(const std::string& name) const
{
    return ValueOr(type->commonConfig->extrasByName, name);
}

// Runs once, from the constructor. Weight, engine power and speed limits must be set before the
// devices get the vehicle, or their changes would be overwritten.
void VehicleDescr::UpdateAttributes()
{
    maxHealth = OrZero(hull->maxHealth) + OrZero(turret->maxHealth);
    averageThickness = hull->GetAverageThickness(turret->partName);
    balanceWeight = ComputeBalanceWeight();
    weight = ComputeWeight(maxLoad);
    enginePower = engine->power;
    forwardSpeedLimit = type->forwardSpeedLimit;
    backwardSpeedLimit = type->backwardSpeedLimit;

    for (const OptionalDevice* device : optionalDevices)
    {
        if (device)
        {
            device->UpdateVehicleDescr(this);
        }
    }
    // Comes last because it reads weight and engine power, which must be final by then.
    ComputeRotation();
}

// Fractions of several devices add up and apply to hull and modules, not to the devices' own
// weight. With a base of 30000, fractions 0.05 and 0.10 and one device of 500, the result is 500 +
// 30000 * 1.15 = 35000.
float VehicleDescr::ComputeWeight(float& loadLimit) const
{
    loadLimit = chassis->maxLoad;
    float fractions = 0.0f;
    float devices = 0.0f;
    for (const OptionalDevice* device : optionalDevices)
    {
        if (device)
        {
            const OptionalDevice::WeightOnVehicle added = device->GetWeightOnVehicle(this);
            fractions += added.weightFraction;
            devices += added.weight;
            loadLimit += added.maxLoadIncrease;
        }
    }
    const float base = hull->weight + chassis->weight + engine->weight + fuelTank->weight + radio->weight +
                       turret->weight + gun->weight;
    return devices + base * (1.0f + fractions);
}

// Sums one share per module, its level's balance times the multiplier of its kind, and the
// vehicle's own share. The fuel tank has no part in it, and the class balance is added without a
// multiplier.
float VehicleDescr::ComputeBalanceWeight() const
{
    const CommonConfig& config = *type->commonConfig;
    const auto share = [&config](const VehicleComponent* module, const char* kind) {
        return config.GetBalanceByLevel(module->level) * config.GetModuleWeightMultiplier(kind);
    };
    // A weight listed under the vehicle's full name takes precedence over the one for its level.
    const float own = ValueOr(config.vehicleBalanceWeights, VehicleList::GetFullName(*type->tank),
                              config.GetBalanceByLevel(type->tank->level));
    return own * config.GetModuleWeightMultiplier("vehicle") + share(gun, "gun") + share(turret, "turret") +
           share(engine, "engine") + share(chassis, "chassis") + share(radio, "radio") + OrZero(type->classBalance);
}

void VehicleDescr::ComputeRotation()
{
    // The chassis' own figure holds for the stock vehicle. More power turns it faster, and more weight slower.
    const Engine& stockEngine = *type->engines.front();
    const Turret& stockTurret = *type->turrets.front();
    // The reference weight has the installed chassis, whose rotation speed is the starting point,
    // but otherwise first-listed modules and no devices.
    const float stockWeight = hull->weight + chassis->weight + stockEngine.weight + type->fuelTanks.front()->weight +
                              type->radios.front()->weight + stockTurret.weight + stockTurret.guns.front()->weight;
    const float resistance = chassis->terrainResistance[0];

    // For a chassis that turns around its centre, resistance cancels out of the final speed. An
    // engine with 1.25 times the stock power at 1.1 times the stock weight then gives 1.25 / 1.1,
    // about 1.14 times the chassis' speed.
    rotationFactor = stockEngine.power * (weight / stockWeight) / (resistance * chassis->rotationSpeed);
    if (!chassis->rotationIsAroundCenter)
    {
        rotationFactor -= weight * chassis->topRightCarryingPoint.x * chassis->specificFriction / resistance;
    }

    rotationSpeed = enginePower / (rotationFactor * resistance);
    // A missing limit and one holding the unset value both mean no cap. The cap changes only the
    // speed; rotationFactor stays as computed.
    if (const float limit = chassis->rotationSpeedLimit.value_or(Unset::FLOAT); IsSet(limit))
    {
        rotationSpeed = std::min(rotationSpeed, limit);
    }
}
