#pragma once

#include "Classes/Common/Items/Equipment/VehicleFilter.h"

class ItemsXMLParserDelegate;

/// Reads the "vehicleFilter" of an item. Both handlers return whether the element is no business of the item's own.
class VehicleFilterReader
{
public:
    bool OnStart(const ItemsXMLParserDelegate& xml, const std::string& element);
    bool OnEnd(const ItemsXMLParserDelegate& xml, const std::string& element, VehicleFilter& filter);

private:
    void ParseNations(const ItemsXMLParserDelegate& xml);

    VehicleFilterRecord record;
};
