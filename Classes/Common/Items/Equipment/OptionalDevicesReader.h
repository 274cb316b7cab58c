/*
 * Reads optional devices through the two hooks of `ArtefactsReader`, one for the script's kind and
 * one for the device's values.
 */
#pragma once

#include "Classes/Common/Items/Equipment/ArtefactsReader.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"

class OptionalDevicesReader final : public ArtefactsReader<OptionalDevice>
{
public:
    using ArtefactsReader::ArtefactsReader;

private:
    void OnScriptChild(const std::string& element, OptionalDevice& device) const override;
    void ParseItemElement(const std::string& element, OptionalDevice& device) const override;
};
