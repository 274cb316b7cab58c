#include "Classes/Common/Items/Vehicles/Readers/HullSectionReader.h"

#include "Classes/Common/Items/Components/Readers/ArmorParsing.h"
#include "Classes/Common/Items/Components/Readers/ModuleFinisher.h"
#include "Classes/Common/Items/Vehicles/Readers/EmblemSlotParsing.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

void HullSectionReader::OnStart(const std::string& element)
{
    if (element == "fakeTurrets")
    {
        hull.fakeTurrets = {};
    }
    StartEmblemSlot(xml, element, hull.emblemSlots);
}

void HullSectionReader::OnEnd(const std::string& element)
{
    const std::string& parent = xml.GetParentName();
    if (parent == "hull" && element == "maxHealth")
    {
        // Read as a real number, and cut to a whole one.
        hull.maxHealth = static_cast<int32_t>(xml.GetFloat());
    }
    else if (parent == "hull")
    {
        xml.Take(element, "primaryArmor", raw.primaryArmorNames) || xml.Take(element, "weight", hull.weight);
    }
    else if (parent == "averageThickness")
    {
        hull.averageThickness[element] = xml.GetFloat();
    }
    else if (parent == "models")
    {
        hull.models[element] = xml.GetString();
    }
    else if (parent == "ammoBayHealth")
    {
        xml.ParseDeviceHealthParams(hull.ammoBayHealth, element);
    }
    else if (!xml.ReadBbox(element, hull.boundingBox) && !ParseArmor(xml, element, raw) && !ParseMovingParts(element))
    {
        ParseEmblemSlots(xml, element, hull.emblemSlots);
    }
}

bool HullSectionReader::ParseMovingParts(const std::string& element)
{
    const std::string& parent = xml.GetParentName();
    if (parent == "swinging")
    {
        return xml.Take(element, "lodDist", raw.swingingLodName) ||
               xml.Take(element, "pitchParams", hull.swinging.pitchParams) ||
               xml.Take(element, "rollParams", hull.swinging.rollParams) ||
               xml.Take(element, "sensitivityToImpulse", hull.swinging.sensitivityToImpulse);
    }
    if (parent == "exhaust")
    {
        return xml.Take(element, "pixie", hull.exhaust.effect) || xml.Take(element, "nodes", hull.exhaust.nodes) ||
               xml.Take(element, "rates", hull.exhaust.rates);
    }
    if (parent == "fakeTurrets")
    {
        return xml.Take(element, "battle", hull.fakeTurrets.battle) ||
               xml.Take(element, "lobby", hull.fakeTurrets.lobby);
    }
    return parent == "turretPositions" && element == "turret" && xml.ParseVector3(hull.turretPositions.emplace_back());
}

Hull HullSectionReader::Finish()
{
    ModuleFinisher::OnReadHull(hull, raw);
    return std::move(hull);
}
