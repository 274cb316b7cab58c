/*
 * Fills a chassis from XML elements, mostly as they end. When a wheel or wheel group starts, an
 * empty entry is appended, and the children that end later write into the last entry. Each ended
 * element goes to a parser chosen by the section around it, which returns false for a name it does
 * not know. Plain values land in the chassis itself, while names that still have to be looked up
 * go to its parsing data.
 */
#include "Classes/Common/Items/Components/Readers/ChassisReader.h"

#include "Classes/Common/Items/Components/ParsingData.h"
#include "Classes/Common/Items/Components/Readers/ArmorParsing.h"

namespace
{
/// A chassis lies as deep in a component file as in a vehicle's, so its sections do too.
constexpr size_t SECTION_DEPTH = 3;

bool ParseDirectChild(const ItemsXMLParserDelegate& xml, const std::string& element, Chassi& chassis)
{
    if (element == "terrainResistance")
    {
        return xml.ParseFloats(chassis.terrainResistance);
    }
    // Stored only when the element is present. Chassi::CopyDataFrom relies on the empty state to
    // keep an earlier limit.
    if (element == "rotationSpeedLimit")
    {
        chassis.rotationSpeedLimit = xml.GetFloat();
        return true;
    }
    ChassiParsingData& raw = *chassis.GetParsingData();
    // The chain stops at the first name that matches. "bulkHealthFactor" counts as known, but its
    // value is not stored.
    return element == "bulkHealthFactor" || xml.Take(element, "drivingWheels", raw.drivingWheelNames) ||
           xml.Take(element, "hullPosition", chassis.hullPosition) ||
           xml.Take(element, "topRightCarryingPoint", chassis.topRightCarryingPoint) ||
           xml.Take(element, "maxClimbAngle", raw.maxClimbAngle) ||
           xml.Take(element, "navmeshGirth", chassis.navmeshGirth) || xml.Take(element, "weight", chassis.weight) ||
           xml.Take(element, "maxLoad", chassis.maxLoad) || xml.Take(element, "brakeForce", chassis.brakeForce) ||
           xml.Take(element, "rotationIsAroundCenter", chassis.rotationIsAroundCenter) ||
           xml.Take(element, "rotationSpeed", chassis.rotationSpeed);
}

bool ParseWheels(const ItemsXMLParserDelegate& xml, const std::string& element, Chassi& chassis)
{
    const std::string& parent = xml.GetParentName();
    // The entry was opened by StartChassisElement. Without the check for an empty list, back()
    // would be undefined behaviour if that call had been left out.
    if (parent == "group" && !chassis.wheels.groups.empty())
    {
        WheelGroup& group = chassis.wheels.groups.back();
        return xml.Take(element, "isLeft", group.isLeft) || xml.Take(element, "template", group.nameTemplate) ||
               xml.Take(element, "radius", group.radius) || xml.Take(element, "startIndex", group.startIndex) ||
               xml.Take(element, "count", group.count);
    }
    if (parent == "wheel" && !chassis.wheels.wheels.empty())
    {
        Wheel& wheel = chassis.wheels.wheels.back();
        return xml.Take(element, "isLeft", wheel.isLeft) || xml.Take(element, "name", wheel.name) ||
               xml.Take(element, "radius", wheel.radius);
    }
    // The end of a "group" or "wheel" element itself also arrives here, since its parent is
    // "wheels", and yields false.
    return parent == "wheels" && xml.Take(element, "lodDist", chassis.GetParsingData()->wheelsLodName);
}
} // namespace

void ChassisReader::StartChassisElement(const ItemsXMLParserDelegate& xml, const std::string& element, Chassi& chassis)
{
    // Only direct children of "wheels" open an entry, so an element of the same name elsewhere
    // adds none.
    if (xml.GetParentName() != "wheels")
    {
        return;
    }
    if (element == "group")
    {
        chassis.wheels.groups.emplace_back();
    }
    else if (element == "wheel")
    {
        chassis.wheels.wheels.emplace_back();
    }
}

bool ChassisReader::ParseBaseChassisInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Chassi& chassis)
{
    ChassiParsingData& raw = *chassis.GetParsingData();
    // For shared/X/tracks/lodDist below the root this is "tracks". A direct child of X, such as
    // "weight", has no ancestor at that level, so the section is empty and the element is a
    // property of the chassis itself.
    const std::string& section = xml.GetAncestor(SECTION_DEPTH);
    if (section.empty())
    {
        return ParseDirectChild(xml, element, chassis);
    }
    if (section == "wheels")
    {
        return ParseWheels(xml, element, chassis);
    }
    if (section == "armor")
    {
        return ParseArmor(xml, element, raw);
    }
    if (section == "traces")
    {
        return xml.Take(element, "lodDist", raw.tracesLodName) ||
               xml.Take(element, "bufferPrefs", chassis.traces.bufferPrefs) ||
               xml.Take(element, "textureSet", chassis.traces.textureSet) ||
               xml.Take(element, "size", chassis.traces.size);
    }
    if (section == "tracks")
    {
        return xml.Take(element, "lodDist", raw.tracksLodName) ||
               xml.Take(element, "leftMaterial", chassis.tracks.leftMaterial) ||
               xml.Take(element, "rightMaterial", chassis.tracks.rightMaterial) ||
               xml.Take(element, "textureScale", chassis.tracks.textureScale);
    }
    if (section == "effects")
    {
        return xml.Take(element, "lodDist", raw.effectsLodName) || xml.Take(element, "dust", raw.dustEffectName) ||
               xml.Take(element, "mud", raw.mudEffectName);
    }
    if (section == "shotDispersionFactors")
    {
        return xml.Take(element, "vehicleMovement", chassis.movementDispersionFactor) ||
               xml.Take(element, "vehicleRotation", chassis.rotationDispersionFactor);
    }
    return false;
}

void ChassisReader::OnComponentStart(const std::string& element)
{
    StartChassisElement(*this, element, Current<Chassi>());
}

void ChassisReader::OnComponentEnd(const std::string& element)
{
    auto& chassis = Current<Chassi>();
    // Short-circuiting lets the first parser that knows the element take it, so the order decides
    // who gets a name that two of them know. The result is dropped: an element unknown to all
    // three is skipped without an error.
    ParseVehicleComponent(&chassis, element) || ParseDeviceHealthParams(chassis, element) ||
        ParseBaseChassisInfo(*this, element, chassis);
}
