/*
 * Fills radios from closing XML elements; the common component fields are tried first, then the
 * radio's hysteresis health and distance, stored without conversion.
 */
#include "Classes/Common/Items/Components/Readers/RadiosReader.h"

bool RadiosReader::ParseBaseRadioInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Radio& radio)
{
    return xml.Take(element, "hysteresisHealth", radio.radioHysteresisHealth) ||
           xml.Take(element, "distance", radio.distance);
}

void RadiosReader::OnComponentEnd(const std::string& element)
{
    auto& radio = Current<Radio>();
    ParseVehicleComponent(&radio, element) || ParseBaseRadioInfo(*this, element, radio);
}
