#include "Classes/Common/Items/Vehicles/Readers/VehicleTypeReader.h"

#include "Classes/Common/Items/Components/Readers/ModuleFinisher.h"
#include "Classes/Common/Items/ItemUnits.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/PlayerEmblems.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Common/Items/Xml/TextSplitting.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
using ItemSet = std::set<ItemCompactDescr>;

/// The sections with elements of their own, besides those read apart (the hull, the speed limits and the assets). In
/// any other section only the repair cost is read.
constexpr std::array<std::string_view, 11> OWN_VOCABULARY_SECTIONS = {
    "crew",    "invisibility", "effects", "camouflage", "emblems", "horns",
    "chassis", "turrets0",     "engines", "fuelVoduv",  "radios"};

/// A crew has one commander and one driver. The others are numbered within each run of their role.
std::vector<const EntityExtra*> SelectCrewExtras(const std::vector<CrewMan>& crew, const CommonConfig& config)
{
    std::vector<const EntityExtra*> extras;
    int32_t number = 0;
    for (size_t i = 0; i < crew.size(); ++i)
    {
        const std::string& role = crew[i].role;
        number = i > 0 && crew[i - 1].role == role ? number + 1 : 1;
        const bool isAlone = role == "commander" || role == "driver";
        if (const EntityExtra* extra =
                ValueOr(config.extrasByName, role + (isAlone ? "" : std::to_string(number)) + "Health"))
        {
            extras.push_back(extra);
        }
    }
    return extras;
}

/// An unknown name gives the id 0.
ItemCompactDescr FindUnlockedItem(Nations::eNationId nation, const UnlockItemSrc& source)
{
    const VehicleCache& cache = *VehicleCache::Instance();
    int32_t id = ValueOr(cache.GetComponentIds(nation, Vehicles::GetComponentType(source.itemType)), source.itemName);
    if (source.itemType == ItemType::Vehicle)
    {
        cache.GetVehicleList().FindIdByName(nation, source.itemName, id);
    }
    return {source.itemType, nation, id};
}

void CollectReqItemsRecursively(ItemSet& result, const ItemSet& start,
                                const std::map<ItemCompactDescr, ItemSet>& requirements)
{
    for (const ItemCompactDescr item : start)
    {
        if (result.insert(item).second)
        {
            CollectReqItemsRecursively(result, ValueOr(requirements, item), requirements);
        }
    }
}

std::vector<UnlockItem> ConvertAndValidateUnlocksDescrs(Nations::eNationId nation,
                                                        const std::vector<UnlockItemSrc>& sources)
{
    std::vector<UnlockItem> unlocks;
    std::map<ItemCompactDescr, ItemSet> requirements;
    for (const UnlockItemSrc& source : sources)
    {
        unlocks.push_back({source.cost, FindUnlockedItem(nation, source), {}});
        requirements[unlocks.back().item] = source.requiredItems;
    }
    for (UnlockItem& unlock : unlocks)
    {
        CollectReqItemsRecursively(unlock.requiredItems, requirements[unlock.item], requirements);
    }
    return unlocks;
}

template <typename Modules>
void CollectComponents(ItemSet& components, const Modules& modules)
{
    for (const auto& module : modules)
    {
        components.insert(module->compactDescr);
    }
}

void CollectDefaultUnlocks(VehicleType& type)
{
    const auto addFirst = [&type](const auto& modules) {
        if (!modules.empty())
        {
            type.defaultUnlocks.push_back(modules.front()->compactDescr);
        }
    };
    addFirst(type.chassis);
    addFirst(type.engines);
    addFirst(type.fuelTanks);
    addFirst(type.radios);
    addFirst(type.turrets);
    if (!type.turrets.empty())
    {
        addFirst(type.turrets.front()->guns);
    }
}
} // namespace

void VehicleTypeReader::OnStart(const std::string& element)
{
    const std::string& section = GetAncestor(1);
    if (GetDepth() == 1 && element == "hull")
    {
        hull.emplace(*this);
    }
    else if (section == "hull")
    {
        hull->OnStart(element);
    }
    else if (section == "camouflage" && element == "tiling")
    {
        type.camouflage.tiling = UNSET_TILING;
    }
    else
    {
        modules.OnStart(element);
    }
}

void VehicleTypeReader::OnEnd(const std::string& element)
{
    const std::string& section = GetAncestor(1);
    if (GetDepth() == 0)
    {
        OnReadVehicleType();
    }
    else if (GetDepth() == 1)
    {
        Take(element, "repairCost", type.repairCost);
    }
    else if (section == "hull")
    {
        hull->OnEnd(element);
    }
    else if (section == "speedLimits")
    {
        Take(element, "forward", type.forwardSpeedLimit) || Take(element, "backward", type.backwardSpeedLimit);
    }
    else if (section == "tarvo")
    {
        ParseAssets(element);
    }
    else
    {
        modules.OnEnd(element);
        if (GetDepth() == 2)
        {
            ParseSimpleSection(section, element);
        }
        if (std::ranges::find(OWN_VOCABULARY_SECTIONS, section) == OWN_VOCABULARY_SECTIONS.end())
        {
            Take(element, "repairCost", type.repairCost);
        }
    }
}

void VehicleTypeReader::ParseSimpleSection(const std::string& section, const std::string& element)
{
    if (section == "crew")
    {
        type.crew.push_back({element, {}});
        split(GetRawText(), "\n", type.crew.back().furtherRoles);
    }
    else if (section == "effects")
    {
        type.effects[element] = GetString();
    }
    else if (section == "camouflage")
    {
        Take(element, "priceFactor", type.camouflage.priceFactor) ||
            Take(element, "exclusionMask", type.camouflage.exclusionMask) ||
            (element == "tiling" && ParseTiling(*type.camouflage.tiling));
    }
    else if (section == "emblems")
    {
        Take(element, "default", defaultEmblemName) || Take(element, "lodDist", emblemLodName) ||
            Take(element, "alpha", type.emblems.alpha);
    }
    else if (section == "horns")
    {
        Take(element, "priceFactor", type.horns.priceFactor) ||
            Take(element, "distanceFactor", type.horns.distanceFactor) ||
            Take(element, "volumeFactor", type.horns.volumeFactor);
    }
    else if (section == "unlocks")
    {
        // Only the unlocks of a module have a cost.
        ownUnlocks.push_back({Unset::INT, element, GetOwnText()});
    }
}

void VehicleTypeReader::ParseAssets(const std::string& element) const
{
    Take(element, "smallIconPath", type.smallIconPath) || Take(element, "bigIconPath", type.bigIconPath) ||
        Take(element, "tarvoModelPath", type.modelPath) ||
        Take(element, "tarvoDestructedModelPath", type.destroyedModelPath) ||
        Take(element, "smokeEffectPath", type.smokeEffectPath) ||
        Take(element, "fireEffectPathAlive", type.fireEffectPathAlive) ||
        Take(element, "fireEffectPathDead", type.fireEffectPathDead) ||
        Take(element, "engineSoundPC", type.engineSoundPC) || Take(element, "engineSoundNPC", type.engineSoundNPC);
}

void VehicleTypeReader::OnReadVehicleType()
{
    type.forwardSpeedLimit *= ItemUnits::METRES_PER_SECOND_PER_KMH;
    type.backwardSpeedLimit *= ItemUnits::METRES_PER_SECOND_PER_KMH;
    ResolveNames();
    if (hull)
    {
        type.hull = hull->Finish();
    }
    FinishModules();
    CollectDefaultUnlocks(type);
}

void VehicleTypeReader::ResolveNames() const
{
    const VehicleCache& cache = *VehicleCache::Instance();
    const CommonConfig& config = *type.commonConfig;

    type.crewExtras = SelectCrewExtras(type.crew, config);
    if (type.tank->tankClass != Tank::UnknownClass)
    {
        type.classBalance = config.GetBalanceByVehicleClass(Vehicles::GetTankClassName(type.tank->tankClass));
    }
    type.damageStickersLodDist = config.damageStickersLodDist;
    type.destructionEffect = ValueOr(cache.GetExplosionEffects(), type.effects["destruction"]);
    type.explosionEffect = ValueOr(cache.GetExplosionEffects(), type.effects["explosion"]);

    type.emblems.lodDist = config.GetLodDist(emblemLodName);
    if (const uint8_t* id = FindValue(cache.GetPlayerEmblems()->ids, defaultEmblemName))
    {
        type.emblems.defaultId = *id;
    }
}

void VehicleTypeReader::FinishModules() const
{
    // The order fixes the positions of the unlocks, by which the server names them.
    ModuleFinisher finisher(type.nation);
    finisher.OnReadUnlocks(type.ownUnlockIndexes, ownUnlocks);
    const auto finish = [&](const auto& list) {
        finisher.OnReadInstallableComponents(list);
        CollectComponents(type.components, list);
    };
    finish(type.chassis);
    finish(type.engines);
    finish(type.fuelTanks);
    finish(type.radios);
    finish(type.turrets);
    for (const auto& turret : type.turrets)
    {
        CollectComponents(type.components, turret->guns);
    }
    type.unlocks = ConvertAndValidateUnlocksDescrs(type.nation, finisher.GetUnlockSources());
}
