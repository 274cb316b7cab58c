/*
 * Files armor values in two maps under the plate's name, so that a thickness and its damage factor
 * can be matched later.
 */
#include "Classes/Common/Items/Components/Readers/ArmorParsing.h"

#include "Classes/Common/Items/Components/ParsingData.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"
#include "Engine/Core/Strings/StringUtils.h"

bool ParseArmor(const ItemsXMLParserDelegate& xml, const std::string& element, ArmorParsingData& armor)
{
    if (xml.GetParentName() == "armor")
    {
        armor.thicknesses[element] = Pelma::LeadingInt(xml.GetOwnText());
        return true;
    }
    // One level deeper the plate is the parent, so its name is the key.
    if (xml.GetGrandparentName() == "armor" && element == "vehicleDamageFactor")
    {
        armor.vehicleDamageFactors[xml.GetParentName()] = xml.GetFloat();
        return true;
    }
    return false;
}
