/*
 * Finish completes a full definition and then discards its parsing data. Merge takes a module
 * listed by a vehicle and either finishes it under the nation's id or copies the shared definition
 * and puts the vehicle's own values back on top. Turrets lead back into Merge through their guns,
 * so one call can handle a turret and the guns it carries. Unlocks from these paths go to one
 * growing list, unlockSources, and modules keep positions in it, so the order of calls decides the
 * numbers.
 */
#include "Classes/Common/Items/Components/Readers/ModuleFinisher.h"

#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Engine.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/ItemUnits.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/MaterialKinds.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
using ItemUnits::RADIANS_PER_DEGREE;

constexpr float TRACK_FRICTION = 0.6867f;
constexpr float DRIVING_WHEEL_SIZE_PER_RADIUS = 2.2f;
constexpr float FREE_YAW_DEGREES = 179.0f; // limits this wide on both sides are none

/// The element names of unlock entries, by item type.
constexpr std::array UNLOCK_TAGS = {"", "vehicle", "chassis", "turret", "gun", "engine", "fuelTank", "radio"};

// Names without a known material kind are dropped. A missing damage factor counts as 1, and if two
// names lead to the same kind, the first one stays because emplace doesn't overwrite.
ArmorMap OnReadArmor(const ArmorParsingData& raw)
{
    ArmorMap armor;
    for (const auto& [name, thickness] : raw.thicknesses)
    {
        if (const MaterialKind* kind = MaterialKinds::Instance()->GetMaterialKind(name))
        {
            armor.emplace(kind->id, ArmorInfo{thickness, ValueOr(raw.vehicleDamageFactors, name, 1.0f)});
        }
    }
    return armor;
}

// The order in PrimaryArmor is front, side, rear. Without names the plates 1, 3 and 2 are used,
// exactly three names are taken in the order given, and any other number of names leaves the value
// as it was.
void OnReadPrimaryArmor(PrimaryArmor& primary, const std::vector<std::string>& names, ArmorMap& armor)
{
    if (names.empty())
    {
        constexpr int32_t FRONT_PLATE = 1;
        constexpr int32_t REAR_PLATE = 2;
        constexpr int32_t SIDE_PLATE = 3;
        // Indexing adds an entry for a plate that is missing, so the armour map itself can grow
        // here.
        primary = {armor[FRONT_PLATE].thickness, armor[SIDE_PLATE].thickness, armor[REAR_PLATE].thickness};
    }
    else if (names.size() == 3)
    {
        // A plate is named by this prefix and its material kind.
        const auto thickness = [&armor](const std::string& name) {
            constexpr size_t PREFIX = std::string_view("armor_").size();
            // "armor_7" looks up material kind 7. The min keeps substr from throwing when a name
            // is shorter than the prefix.
            const ArmorInfo* plate = FindValue(armor, Pelma::LeadingInt(name.substr(std::min(PREFIX, name.size()))));
            return plate ? plate->thickness : 0;
        };
        primary = {thickness(names[0]), thickness(names[1]), thickness(names[2])};
    }
}

// Takes degrees. Limits of -180 and 180 are wide enough on both sides and are reset to unset,
// while -180 and 90 still limit the turret and become about -3.14 and 1.57 radians.
void ConvertYawLimits(YawLimits& limits)
{
    if (limits.min > -FREE_YAW_DEGREES || limits.max < FREE_YAW_DEGREES)
    {
        limits = {limits.min * RADIANS_PER_DEGREE, limits.max * RADIANS_PER_DEGREE};
    }
    else
    {
        limits = {};
    }
}

// A single shot has no interval, so a count of 1 with 0.5 seconds ends with 0, while a count of 3
// keeps its 0.5. Running it again on the result changes nothing, which OnReadGunLocals relies on.
void Normalise(ShotSeries& series)
{
    series.count = std::max(series.count, 1);
    if (series.count == 1 || series.interval <= 0.0f)
    {
        series.interval = 0.0f;
    }
}

template <typename Number>
void OverrideIfSet(Number& value, Number local)
{
    if (IsSet(local))
    {
        value = local;
    }
}

// The basic limits change only as a pair and each sector only when given, so a vehicle can
// override one part and keep the rest of the shared gun's. Local values are already in radians
// from GunsReader.
void OverridePitchLimits(PitchLimits& limits, const PitchLimits& local)
{
    if (IsSet(local.basicMin) && IsSet(local.basicMax))
    {
        limits.basicMin = local.basicMin;
        limits.basicMax = local.basicMax;
    }
    if (local.front.IsGiven())
    {
        limits.front = local.front;
    }
    if (local.back.IsGiven())
    {
        limits.back = local.back;
    }
    OverrideIfSet(limits.transition, local.transition);
    // Comes last because the limits it works from may just have changed.
    limits.CalculateAbsolute();
}

void MeasureDrivingWheels(Chassi& chassis, const std::vector<std::string>& names)
{
    std::array<float, 2>& sizes = chassis.drivingWheelSizes;
    for (const Wheel& wheel : chassis.wheels.wheels)
    {
        // The position in the names is also the position in the sizes. For a wheel that isn't
        // listed, find returns the end, which gives names.size() and fails the check below.
        const auto position = static_cast<size_t>(std::ranges::find(names, wheel.name) - names.begin());
        if (position < std::min(names.size(), sizes.size()))
        {
            // A radius of 0.4 gives a size of 0.88.
            sizes[position] = wheel.radius * DRIVING_WHEEL_SIZE_PER_RADIUS;
        }
        if (sizes[0] > 0.0f && sizes[1] > 0.0f)
        {
            break;
        }
    }
}

/// "smallMud" has its waves in "smallWave".
std::string GetWaveEffectName(const std::string& mudName)
{
    constexpr size_t SUFFIX = std::string_view("Mud").size();
    // A name shorter than the suffix is kept whole, since the unsigned subtraction would wrap
    // round.
    return (mudName.size() < SUFFIX ? mudName : mudName.substr(0, mudName.size() - SUFFIX)) + "Wave";
}
} // namespace

ModuleFinisher::ModuleFinisher(Nations::eNationId nation)
    : cache(*VehicleCache::Instance())
    , nation(nation)
{
}

void ModuleFinisher::Finish(VehicleComponent& component)
{
    // Finishing frees what was read, so a module that has been finished is left as it is.
    if (!component.GetUnlocksParsingData())
    {
        return;
    }
    switch (component.itemType)
    {
    case ItemType::Shell:
        return;
    case ItemType::Chassis:
        OnReadChassis(static_cast<Chassi&>(component));
        break;
    case ItemType::Turret:
        OnReadTurret(static_cast<Turret&>(component));
        break;
    case ItemType::Gun:
        OnReadGun(static_cast<Gun&>(component));
        break;
    case ItemType::Engine:
        static_cast<Engine&>(component).minFireStartingDamage = cache.GetCommonConfig()->minFireStartingDamage;
        break;
    default:
        break;
    }
    OnReadTags(component);
    // The component's own descriptor becomes the requirement of its unlocks, so it must be set
    // before Finish is called.
    ReadOwnUnlocks(component, component.compactDescr);
    // Freed last, because the type's own step and ReadOwnUnlocks still read from it.
    component.DeleteParsingData();
}

// The module is matched by name against the nation's ids. Without a match, or once its parsing
// data is gone, it is left untouched.
void ModuleFinisher::Merge(VehicleComponent& module)
{
    const ItemIdMap& ids = cache.GetComponentIds(nation, Vehicles::GetComponentType(module.itemType));
    const int32_t* id = FindValue(ids, module.name);
    const VehicleComponent* shared = id ? cache.FindComponent({module.itemType, nation, *id}) : nullptr;
    if (!shared || !module.GetUnlocksParsingData())
    {
        return;
    }

    if (module.status != VehicleComponent::STATUS_SHARED)
    {
        // The module keeps its own data and takes over only the identity of the nation's entry.
        // That has to happen before Finish, which uses the descriptor for the unlocks, and the
        // module is published only when finished.
        module.nation = nation;
        module.id = shared->id;
        module.compactDescr = shared->compactDescr;
        module.status = VehicleComponent::STATUS_LOCAL;
        Finish(module);
        cache.PublishLocalComponent(&module);
    }
    else if (module.itemType == ItemType::Gun)
    {
        OnReadGunLocals(static_cast<Gun&>(module), static_cast<const Gun&>(*shared));
    }
    else if (module.itemType == ItemType::Turret)
    {
        OnReadTurretLocals(static_cast<Turret&>(module), static_cast<const Turret&>(*shared));
    }
    else if (module.itemType != ItemType::Chassis)
    {
        // These types have no local values to put back, so the shared data is taken as it is. A
        // chassis marked as shared is not merged at all.
        OnDefaultLocalRead(module, *shared);
    }
}

void ModuleFinisher::OnReadTags(VehicleComponent& component)
{
    if (!Items::Instance()->GetTypeInfoByName(ItemType::TypeToName(component.itemType)))
    {
        component.tags.clear();
    }
}

void ModuleFinisher::OnReadUnlocks(std::vector<int32_t>& indexes, const std::vector<UnlockDict>& entries,
                                   const std::set<ItemCompactDescr>& required)
{
    for (const UnlockDict& entry : entries)
    {
        // The position in UNLOCK_TAGS serves as the item type, so that array must keep the order
        // of the ItemType values. An unknown tag gives Reserved and is skipped.
        const ItemType::eType type = IndexOfName(UNLOCK_TAGS, entry.tag, ItemType::Reserved);
        if (type != ItemType::Reserved && !entry.name.empty())
        {
            // This is the position the entry is about to take, so it is read before the push: with
            // 4 sources present the new one gets 4. Skipped entries use up no number.
            indexes.push_back(static_cast<int32_t>(unlockSources.size()));
            unlockSources.push_back({entry.cost, type, entry.name, required});
        }
    }
}

void ModuleFinisher::ReadOwnUnlocks(VehicleComponent& module, ItemCompactDescr descr)
{
    OnReadUnlocks(module.unlocks, module.GetUnlocksParsingData()->unlocks, {descr});
}

void ModuleFinisher::OnReadHull(Hull& hull, const HullParsingData& raw)
{
    hull.swinging.lodDist = VehicleCache::Instance()->GetCommonConfig()->GetLodDist(raw.swingingLodName);
    hull.armor = OnReadArmor(raw);
    OnReadPrimaryArmor(hull.primaryArmor, raw.primaryArmorNames, hull.armor);
}

void ModuleFinisher::OnReadChassis(Chassi& chassis) const
{
    const ChassiParsingData& raw = *chassis.GetParsingData();
    // Kept as a cosine, so a steeper permitted climb gives a smaller value: 25 degrees gives about
    // 0.906.
    chassis.climbAngleCos = std::cos(raw.maxClimbAngle * RADIANS_PER_DEGREE);
    chassis.armor = OnReadArmor(raw);
    chassis.specificFriction = TRACK_FRICTION;
    chassis.rotationSpeed *= RADIANS_PER_DEGREE;
    // Factors per km/h and per degree are divided by the unit ratio, where plain speeds are
    // multiplied: 0.2 per degree becomes about 11.46 per radian.
    chassis.movementDispersionFactor /= ItemUnits::METRES_PER_SECOND_PER_KMH;
    chassis.rotationDispersionFactor /= RADIANS_PER_DEGREE;
    chassis.brakeForce *= ItemUnits::GRAVITY;

    const float x = chassis.topRightCarryingPoint.x;
    const float y = chassis.topRightCarryingPoint.y;
    // Two mirrored triangles span the carrying area. A corner at (1.5, 3) gives (-1.5, 0), (1.5,
    // 3), (1.5, -3) and the same shape pointing the other way.
    chassis.carryingTriangles = {{{{-x, 0.0f}, {x, y}, {x, -y}}}, {{{x, 0.0f}, {-x, -y}, {-x, y}}}};
    chassis.traces.centerOffset = x;
    MeasureDrivingWheels(chassis, raw.drivingWheelNames);

    const CommonConfig& config = *cache.GetCommonConfig();
    chassis.traces.lodDist = config.GetLodDist(raw.tracesLodName);
    chassis.tracks.lodDist = config.GetLodDist(raw.tracksLodName);
    chassis.wheels.lodDist = config.GetLodDist(raw.wheelsLodName);
    chassis.effects.lodDist = config.GetLodDist(raw.effectsLodName);

    // FindValue gives null for a name the cache doesn't have.
    chassis.effects.dust = FindValue(cache.GetChassisEffects(), raw.dustEffectName);
    chassis.effects.mud = FindValue(cache.GetChassisEffects(), raw.mudEffectName);
    chassis.effects.mudWave = FindValue(cache.GetChassisEffects(), GetWaveEffectName(raw.mudEffectName));
}

void ModuleFinisher::OnReadTurret(Turret& turret)
{
    const TurretParsingData& raw = *turret.GetParsingData();
    turret.armor = OnReadArmor(raw);
    turret.rotationSpeed *= RADIANS_PER_DEGREE;
    OnReadPrimaryArmor(turret.primaryArmor, raw.primaryArmorNames, turret.armor);
    if (turret.yawLimits.IsLimited() && turret.yawLimits.min <= turret.yawLimits.max)
    {
        ConvertYawLimits(turret.yawLimits);
    }
    // Each gun goes through Merge, so the guns' unlocks are numbered before the turret's own,
    // which Finish reads afterwards.
    OnReadInstallableComponents(turret.guns);
}

void ModuleFinisher::OnReadGun(Gun& gun) const
{
    const GunParsingData& raw = *gun.GetParsingData();
    // Only the rotation speed is still in degrees; GunsReader has already stored the pitch limits
    // and dispersion in radians.
    gun.rotationSpeed *= RADIANS_PER_DEGREE;
    gun.maxAmmo = std::max(gun.maxAmmo, 1);
    gun.effects = ValueOr(cache.GetGunEffects(), raw.effectsName);
    gun.recoil.lodDist = cache.GetCommonConfig()->GetLodDist(raw.recoilLodName);
    gun.armor = OnReadArmor(raw);
    gun.pitchLimits.CalculateAbsolute();
    Normalise(gun.burst);
    Normalise(gun.clip);
}

void ModuleFinisher::OnDefaultLocalRead(VehicleComponent& module, const VehicleComponent& shared)
{
    module.CopyDataFrom(&shared);
    // The server numbers a vehicle's unlocks as we do, and skips these too when nothing was unlocked before them.
    if (!unlockSources.empty())
    {
        ReadOwnUnlocks(module, shared.compactDescr);
    }
}

void ModuleFinisher::OnReadTurretLocals(Turret& turret, const Turret& shared)
{
    // Settled before CopyDataFrom overwrites the turret's own limits. Local ones are still in
    // degrees, and if they are wide enough ConvertYawLimits clears them, which frees a turret
    // whose shared definition is limited.
    YawLimits yawLimits = shared.yawLimits;
    if (turret.yawLimits.IsLimited())
    {
        yawLimits = turret.yawLimits;
        ConvertYawLimits(yawLimits);
    }

    if (turret.guns.empty())
    {
        // The vehicle lists no guns, so the turret refers to the same Gun objects as the shared
        // one and they aren't merged again.
        turret.guns = shared.guns;
    }
    else
    {
        OnReadInstallableComponents(turret.guns);
    }

    turret.CopyDataFrom(&shared);
    turret.yawLimits = yawLimits;
    // Positions count within one finisher's list, so only those added for this vehicle may remain.
    turret.unlocks.clear();
    ReadOwnUnlocks(turret, shared.compactDescr);
}

void ModuleFinisher::OnReadGunLocals(Gun& gun, const Gun& shared)
{
    const GunParsingData& raw = *gun.GetParsingData();
    // Keeps the vehicle's values, which CopyDataFrom is about to replace with the shared gun's.
    const GunProperties local = gun;
    gun.CopyDataFrom(&shared);

    OverridePitchLimits(gun.pitchLimits, local.pitchLimits);
    if (IsSet(local.rotationSpeed))
    {
        // The local speed is still in degrees as read, so it can't be assigned directly like the
        // values below.
        gun.rotationSpeed = local.rotationSpeed * RADIANS_PER_DEGREE;
    }
    OverrideIfSet(gun.reloadTime, local.reloadTime);
    OverrideIfSet(gun.aimingTime, local.aimingTime);
    OverrideIfSet(gun.maxAmmo, local.maxAmmo);
    OverrideIfSet(gun.shotDispersionAngle, local.shotDispersionAngle);

    Gun::ShotDispersionFactors& factors = gun.shotDispersionFactors;
    // The set is taken whole and not mixed with the shared one: a factor that the vehicle's
    // section leaves out has its default.
    factors = raw.hasDispersionFactors ? local.shotDispersionFactors : factors;
    if (!IsSet(factors.afterShotInBurst))
    {
        factors.afterShotInBurst = factors.afterShot;
    }

    gun.burst = raw.hasBurst ? local.burst : gun.burst;
    gun.clip = raw.hasClip ? local.clip : gun.clip;
    // A series from the vehicle is still as read and needs this step.
    Normalise(gun.burst);
    Normalise(gun.clip);

    // A missing or unknown local name keeps the shared gun's effects.
    gun.effects = ValueOr(cache.GetGunEffects(), raw.effectsName, gun.effects);
    if (!local.partName.empty())
    {
        gun.partName = local.partName;
    }
    ReadOwnUnlocks(gun, shared.compactDescr);
}
