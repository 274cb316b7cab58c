/*
 * Builds the records of a vehicle filter one at a time while the XML is parsed. `OnStart` clears
 * the shared `record` at each "include" or "exclude", `OnEnd` fills it from the nested elements,
 * and the end of the same element adds it to the filter.
 */
#include "Classes/Common/Items/Equipment/VehicleFilterReader.h"

#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

bool VehicleFilterReader::OnStart(const ItemsXMLParserDelegate& xml, const std::string& element)
{
    if (xml.GetParentName() != "vehicleFilter")
    {
        return false;
    }
    if (element == "include" || element == "exclude")
    {
        // Without this, tags and levels of the previous record would carry over into the next.
        record = {};
    }
    return true;
}

bool VehicleFilterReader::OnEnd(const ItemsXMLParserDelegate& xml, const std::string& element, VehicleFilter& filter)
{
    const std::string& parent = xml.GetParentName();
    // Tested before the parent, so "nations" is taken at whatever depth it stands.
    if (element == "nations")
    {
        ParseNations(xml);
        return true;
    }
    if (parent == "vehicle")
    {
        xml.Take(element, "tags", record.vehicleTags) || xml.Take(element, "minLevel", record.minLevel) ||
            xml.Take(element, "maxLevel", record.maxLevel);
        return true;
    }
    if (parent == "engine" || parent == "gun")
    {
        // Passed on as well: equipment counts these tags among its own.
        xml.ParseTags(parent == "engine" ? record.engineTags : record.gunTags);
        return false;
    }
    // The nested elements have ended by now, so the record is complete. The list gets a copy,
    // which leaves `record` free for reuse.
    if (parent == "vehicleFilter" && (element == "include" || element == "exclude"))
    {
        (element == "include" ? filter.include : filter.exclude).push_back(record);
    }
    return parent == "vehicleFilter";
}

void VehicleFilterReader::ParseNations(const ItemsXMLParserDelegate& xml)
{
    std::set<std::string> names;
    xml.ParseTags(names);
    for (const std::string& name : names)
    {
        // Names that stand for no known nation are dropped.
        if (const Nations::eNationId nation = Nations::NameToId(name); nation != Nations::Unknown)
        {
            record.nations.insert(nation);
        }
    }
}
