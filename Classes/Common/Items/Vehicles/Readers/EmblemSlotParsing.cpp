#include "Classes/Common/Items/Vehicles/Readers/EmblemSlotParsing.h"

#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

void StartEmblemSlot(const ItemsXMLParserDelegate& xml, const std::string& element, std::vector<EmblemSlot>& slots)
{
    if (xml.GetParentName() == "emblemSlots")
    {
        slots.emplace_back().type = element;
    }
}

void ParseEmblemSlots(const ItemsXMLParserDelegate& xml, const std::string& element, std::vector<EmblemSlot>& slots)
{
    const std::string& type = xml.GetParentName();
    if (xml.GetGrandparentName() != "emblemSlots" || slots.empty() ||
        (type != "player" && type != "clan" && type != "inscription"))
    {
        return;
    }
    EmblemSlot& slot = slots.back();
    if (element == "hideIfDamaged")
    {
        slot.hideIfDamaged = xml.GetRawText() == "true";
    }
    xml.Take(element, "rayStart", slot.rayStart) || xml.Take(element, "rayEnd", slot.rayEnd) ||
        xml.Take(element, "rayUp", slot.rayUp) || xml.Take(element, "size", slot.size);
}
