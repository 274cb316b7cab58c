/*
 * Fills engines from closing XML elements; the common component fields are tried first, then
 * device health, then the engine's own.
 */
#include "Classes/Common/Items/Components/Readers/EnginesReader.h"

#include "Classes/Common/Items/ItemUnits.h"

bool EnginesReader::ParseBaseEngineInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Engine& engine)
{
    if (element == "power")
    {
        // The file gives horsepower, the engine keeps watts.
        engine.power = xml.GetFloat() * ItemUnits::WATTS_PER_HORSEPOWER;
        return true;
    }
    return xml.Take(element, "fireStartingChance", engine.fireStartingChance);
}

void EnginesReader::OnComponentEnd(const std::string& element)
{
    auto& engine = Current<Engine>();
    ParseVehicleComponent(&engine, element) || ParseDeviceHealthParams(engine, element) ||
        ParseBaseEngineInfo(*this, element, engine);
}
