#pragma once

#include "Classes/Common/Items/Vehicles/VehicleList.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

/// Reads one nation's list file, in which each child of the root is a vehicle.
class VehicleListReader final : public ItemsXMLParserDelegate
{
public:
    VehicleListReader(Nations::eNationId nation, VehicleList::TankMap& tanks)
        : nation(nation)
        , tanks(tanks)
    {
    }

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;

    const Nations::eNationId nation;
    VehicleList::TankMap& tanks;
    Pelma::RefPtr<Tank> current;
};
