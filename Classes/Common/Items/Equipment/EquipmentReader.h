/*
 * Reads equipment by overriding the two hooks through which `ArtefactsReader` hands over elements,
 * with helpers for the parameters of the script.
 */
#pragma once

#include "Classes/Common/Items/Equipment/ArtefactsReader.h"
#include "Classes/Common/Items/Equipment/Equipment.h"

class EquipmentReader final : public ArtefactsReader<Equipment>
{
public:
    using ArtefactsReader::ArtefactsReader;

private:
    void OnScriptChild(const std::string& element, Equipment& item) const override;
    void ParseItemElement(const std::string& element, Equipment& item) const override;
    void ParseParameter(const std::string& element, Equipment& item) const;
    /* Leaves `phase` alone unless the element starts with `prefix`. */
    void ParseBerserkPhase(const std::string& element, const std::string& prefix, Equipment::BerserkPhase& phase) const;
};
