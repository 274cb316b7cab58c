/*
 * Fills a `CommonConfig` from its XML file in two phases. While elements end, `OnEnd` sends each
 * to the handler of its top-level section; plain values go straight into the configuration, and
 * whatever refers to something else by name is collected in the reader. When the root ends,
 * `OnReadCommonConfig` resolves those names, so the sections may stand in any order. The material
 * kinds and the vehicle list must be loaded beforehand, as names are looked up in both.
 */
#include "Classes/Common/Items/Vehicles/Readers/CommonConfigReader.h"

#include "Classes/Common/Items/Extras/EntityExtraFactory.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/MaterialKinds.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"

#include <utility>

void CommonConfigReader::OnEnd(const std::string& element)
{
    const std::string& section = GetAncestor(1);
    if (GetDepth() == 0)
    {
        OnReadCommonConfig();
    }
    else if (section == "balance")
    {
        ParseBalance(element);
    }
    else if (section == "miscParams")
    {
        ParseMiscParams(element);
    }
    else if (section == "extras")
    {
        ParseExtra(element);
    }
    else if (section == "lodLevels")
    {
        config.lodLevels[element] = GetFloat();
    }
    else if (section == "materialDevices")
    {
        materialDevices[element] = GetString();
    }
    else if (section == "deviceExtras" && (GetAncestor(2) == "devices" || GetAncestor(2) == "tankmen"))
    {
        (GetAncestor(2) == "devices" ? devices : tankmen).emplace_back(element, GetString());
    }
}

void CommonConfigReader::ParseBalance(const std::string& element)
{
    const std::string& table = GetAncestor(2);
    // The ancestors do not include the element itself, so this is empty for a direct child of
    // `balance`.
    if (table.empty())
    {
        Take(element, "byComponentLevels", config.componentLevelBalance) ||
            Take(element, "bySquadSize", config.squadSizeBalance);
    }
    else if (table == "byVehicleClasses")
    {
        config.classBalance[element] = GetFloat();
    }
    else if (table == "modulesWeightMultipliers")
    {
        config.modulesWeightMultipliers[element] = GetFloat();
    }
    else if (table == "byVehicleModule" && !Take(element, "weight", currentBalanceWeight) && element == "name")
    {
        // The weight has to end before the name does. Taking it out here, before the lookup, keeps
        // the weight of an unknown vehicle from passing to the next one; a name without a weight
        // gets 0.
        const float weight = std::exchange(currentBalanceWeight, 0.0f);
        if (ItemId id; VehicleCache::Instance()->GetVehicleList().FindIDsByName(GetOwnText(), id))
        {
            config.vehicleBalanceWeights[GetOwnText()] = weight;
        }
    }
}

void CommonConfigReader::ParseMiscParams(const std::string& element)
{
    if (GetDepth() == 2)
    {
        // This parameter holds the name of a level of detail, whose distance may not have been
        // read yet.
        Take(element, "damageStickersLodDist", damageStickersLodName) ||
            Take(element, "projectileSpeedFactor", config.projectileSpeedFactor) ||
            Take(element, "window", config.window) ||
            Take(element, "clientWindowExpansion", config.clientWindowExpansion) ||
            Take(element, "minFireStartingDamage", config.minFireStartingDamage) ||
            Take(element, "maxSignals", config.maxSignals);
    }
    else if (Pelma::Vector2 speeds; GetAncestor(2) == "collisionEffectVelocities" && ParseVector2(speeds))
    {
        // Turns speeds into energies for a unit of mass, half the square: speeds of 2 and 10 give
        // 2 and 50. The values for water contact below stay speeds.
        const Pelma::Vector2 energies{speeds.x * speeds.x * 0.5f, speeds.y * speeds.y * 0.5f};
        if (element == "hull" || element == "track")
        {
            (element == "hull" ? config.hullCollisionEnergies : config.trackCollisionEnergies) = energies;
        }
        Take(element, "waterContact", config.waterContactSpeeds);
    }
}

void CommonConfigReader::ParseExtra(const std::string& element)
{
    if (GetDepth() == 2)
    {
        // The extra itself ends after its children, so its fields are complete by now. The
        // exchange then leaves a blank source, so that nothing carries over to the next extra.
        currentExtra.script = GetOwnText();
        extras.emplace_back(element, std::exchange(currentExtra, {}));
    }
    else if (element == "chanceToHit")
    {
        currentExtra.chanceToHit = GetFloat();
    }
    else if (GetParentName() == "sounds")
    {
        currentExtra.sounds[element] = GetString();
    }
    else
    {
        Take(element, "deviceUserString", currentExtra.deviceUserString) ||
            Take(element, "isLeft", currentExtra.isLeft) || Take(element, "tankmanRole", currentExtra.tankmanRole) ||
            Take(element, "indexInRole", currentExtra.indexInRole);
    }
}

void CommonConfigReader::OnReadCommonConfig()
{
    config.damageStickersLodDist = config.GetLodDist(damageStickersLodName);
    // Must run before the two steps below, which find extras through `extrasByName`.
    OnReadExtras();
    OnReadDeviceTypes();
    OnReadMaterialDevices();
}

void CommonConfigReader::OnReadExtras()
{
    // Takes index 0, so the extras from the file are numbered from 1 in file order.
    extras.insert(extras.begin(), {"_NoneExtra", {}});
    for (const auto& [name, source] : extras)
    {
        // The class name is the part before the colon: "Name:arguments" gives "Name". Without a
        // colon `find` returns `npos`, and the whole script is the name.
        const std::string className = source.script.substr(0, source.script.find(':'));
        // The size before the insertion is the position that the new extra will have, which keeps
        // its index and its place in the vector equal.
        const auto index = static_cast<int32_t>(config.extras.size());
        config.extras.push_back(EntityExtraFactory::CreateEntityExtra(className, index, source));
        // This pointer stays valid while the vector grows, because only the owning `unique_ptr`
        // moves, not the extra.
        config.extrasByName[name] = config.extras.back().get();
    }
}

void CommonConfigReader::OnReadDeviceTypes()
{
    for (const auto& [extraName, device] : devices)
    {
        if (const EntityExtra* extra = ValueOr(config.extrasByName, extraName))
        {
            // A device name that is not in the table gets the enumeration's value 0. An extra that
            // does not exist was skipped above.
            config.deviceTypes[extra->index] = IndexOfName(Vehicles::deviceNames, device, Vehicles::eDeviceType{});
        }
    }
    for (const auto& [extraName, role] : tankmen)
    {
        if (const EntityExtra* extra = ValueOr(config.extrasByName, extraName))
        {
            config.tankmanTypes[extra->index] = IndexOfName(Vehicles::tankmanNames, role, Vehicles::eTankmanType{});
        }
    }
}

void CommonConfigReader::OnReadMaterialDevices()
{
    for (const auto& [material, device] : materialDevices)
    {
        const MaterialKind* kind = MaterialKinds::Instance()->GetMaterialKind(material);
        const bool isArmor = device == "armor";
        const EntityExtra* extra = isArmor ? nullptr : ValueOr(config.extrasByName, device);
        // Null in the map stands for armour, so a device whose extra is not found must be left out
        // instead of being stored as null. Materials of unknown kind have no id to file them
        // under.
        if (kind && (isArmor || extra))
        {
            config.materialDevices[kind->id] = extra;
        }
    }
}
