/*
 * Fills guns from XML, with most fields chosen by the parent of the element. StartGunElement works
 * on opening tags, where it appends a shot or resets the dispersion factors, and ParseBaseGunInfo
 * works on closing tags and stores the values. Pitch limits and dispersion become radians here,
 * while the rotation speed stays as read until ModuleFinisher converts it. Effect and LOD names,
 * and the flags for sections that were present, wait in GunParsingData for that later step.
 */
#include "Classes/Common/Items/Components/Readers/GunsReader.h"

#include "Classes/Common/Items/Components/ParsingData.h"
#include "Classes/Common/Items/ItemUnits.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"

namespace
{
using ItemUnits::RADIANS_PER_DEGREE;

// Expects three numbers in degrees; if they can't be parsed, the sector keeps its old values.
void ParseSector(const ItemsXMLParserDelegate& xml, PitchLimits::Sector& sector)
{
    if (float degrees[3]; xml.ParseFloats(degrees))
    {
        sector = {degrees[0] * RADIANS_PER_DEGREE, degrees[1] * RADIANS_PER_DEGREE, degrees[2] * RADIANS_PER_DEGREE};
    }
}

bool ParseExtraPitchLimits(const ItemsXMLParserDelegate& xml, const std::string& element, PitchLimits& limits)
{
    if (element == "front" || element == "back")
    {
        ParseSector(xml, element == "front" ? limits.front : limits.back);
        return true;
    }
    if (element == "transition")
    {
        limits.transition = xml.GetFloat() * RADIANS_PER_DEGREE;
        return true;
    }
    return false;
}

bool ParseSeries(const ItemsXMLParserDelegate& xml, const std::string& element, ShotSeries& series)
{
    if (element == "rate")
    {
        const int32_t shotsPerMinute = xml.GetInt();
        // Shots a minute become seconds between shots: a rate of 120 gives 0.5. A rate of 0 gives
        // an infinite interval.
        series.interval =
            shotsPerMinute != 0 ? 60.0f / static_cast<float>(shotsPerMinute) : std::numeric_limits<float>::infinity();
        return true;
    }
    return xml.Take(element, "count", series.count);
}

bool ParseShot(const ItemsXMLParserDelegate& xml, const std::string& element, Shot& shot)
{
    if (element == "piercingPower")
    {
        if (float power[2]; xml.ParseFloats(power))
        {
            // Both numbers go to the end of the list. Text that doesn't parse adds nothing, but
            // the element still counts as known.
            shot.piercingPower.insert(shot.piercingPower.end(), std::begin(power), std::end(power));
        }
        return true;
    }
    return xml.Take(element, "defaultPortion", shot.defaultPortion) || xml.Take(element, "speed", shot.speed) ||
           xml.Take(element, "gravity", shot.gravity) || xml.Take(element, "maxDistance", shot.maxDistance);
}

bool ParseOtherElement(const ItemsXMLParserDelegate& xml, const std::string& element, Gun& gun)
{
    if (element == "pitchLimits")
    {
        if (float degrees[2]; xml.ParseFloats(degrees))
        {
            gun.pitchLimits.basicMin = degrees[0] * RADIANS_PER_DEGREE;
            gun.pitchLimits.basicMax = degrees[1] * RADIANS_PER_DEGREE;
        }
        return true;
    }
    if (element == "shotDispersionRadius")
    {
        constexpr float RANGE = 100.0f; // metres at which the radius is given
        // For so small an angle the ratio is close enough to radians: a radius of 0.4 gives 0.004.
        gun.shotDispersionAngle = xml.GetFloat() / RANGE;
        return true;
    }
    // "tiling" is accepted as known, but no value is taken from it here.
    return element == "tiling" || xml.Take(element, "maxAmmo", gun.maxAmmo) ||
           xml.Take(element, "reloadTime", gun.reloadTime) || xml.Take(element, "aimingTime", gun.aimingTime);
}
} // namespace

void GunsReader::StartGunElement(const ItemsXMLParserDelegate& xml, const std::string& element,
                                 Nations::eNationId nation, Gun& gun)
{
    if (xml.GetParentName() == "shots")
    {
        const VehicleCache& cache = *VehicleCache::Instance();
        // The tag itself is the shell's name. The shot has to exist before its children close,
        // because ParseBaseGunInfo writes them to the last shot.
        Shot& shot = gun.shots.emplace_back();
        shot.shellName = element;
        // A name without an id still leaves a shot in the list, with no shell looked up for it.
        if (const int32_t* id = FindValue(cache.GetShellIDs(nation), element))
        {
            shot.shell = cache.FindShell({ItemType::Shell, nation, *id});
        }
    }
    else if (element == "shotDispersionFactors")
    {
        // The section starts from defaults, and the flag makes OnReadGunLocals use this set
        // instead of the shared gun's.
        gun.shotDispersionFactors = {};
        gun.GetParsingData()->hasDispersionFactors = true;
    }
}

bool GunsReader::ParseBaseGunInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Gun& gun)
{
    GunParsingData& raw = *gun.GetParsingData();
    const std::string& parent = xml.GetParentName();
    if (parent == "shotDispersionFactors")
    {
        return xml.Take(element, "turretRotation", gun.shotDispersionFactors.turretRotation) ||
               xml.Take(element, "afterShot", gun.shotDispersionFactors.afterShot) ||
               xml.Take(element, "whileGunDamaged", gun.shotDispersionFactors.whileGunDamaged);
    }
    // Here the tag is a key of the map and can be any word, so this section is settled before the
    // names below are compared.
    if (parent == "models")
    {
        gun.models[element] = xml.GetString();
        return true;
    }
    if (parent == "extraPitchLimits")
    {
        return ParseExtraPitchLimits(xml, element, gun.pitchLimits);
    }
    if (xml.Take(element, "rotationSpeed", gun.rotationSpeed) || xml.Take(element, "effects", raw.effectsName) ||
        xml.Take(element, "impulse", gun.impulse))
    {
        return true;
    }
    if (parent == "clip")
    {
        // Any child of the section sets the flag, which lets OnReadGunLocals prefer this clip to
        // the shared one.
        raw.hasClip = true;
        return ParseSeries(xml, element, gun.clip);
    }
    if (parent == "burst")
    {
        raw.hasBurst = true;
        return ParseSeries(xml, element, gun.burst);
    }
    if (parent == "recoil")
    {
        return xml.Take(element, "lodDist", raw.recoilLodName) ||
               xml.Take(element, "amplitude", gun.recoil.amplitude) ||
               xml.Take(element, "backoffTime", gun.recoil.backoffTime) ||
               xml.Take(element, "returnTime", gun.recoil.returnTime);
    }
    if (xml.GetGrandparentName() == "shots")
    {
        // Elements two levels below "shots" belong to the shot opened last. The check comes first
        // because back() needs a list that isn't empty.
        return !gun.shots.empty() && ParseShot(xml, element, gun.shots.back());
    }
    return ParseOtherElement(xml, element, gun);
}

void GunsReader::OnComponentStart(const std::string& element)
{
    StartGunElement(*this, element, nation, Current<Gun>());
}

void GunsReader::OnComponentEnd(const std::string& element)
{
    auto& gun = Current<Gun>();
    // The chain stops at the first parser that knows the element, so the common fields take
    // precedence over the gun's own.
    ParseVehicleComponent(&gun, element) || ParseDeviceHealthParams(gun, element) ||
        ParseBaseGunInfo(*this, element, gun);
}
