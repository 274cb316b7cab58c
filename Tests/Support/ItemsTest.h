#pragma once

#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Tests/Support/EngineTest.h"

namespace Testing
{
/// The fixture for tests that need the shipped item definitions. The test program must link `Items`.
class ItemsTest : public EngineTest
{
public:
    /// By its full name, such as "ussr:Siskin".
    static ItemCompactDescr VehicleNamed(const std::string& fullName)
    {
        ItemId id;
        EXPECT_TRUE(Cache().GetVehicleList().FindIDsByName(fullName, id)) << fullName;
        return {ItemType::Vehicle, id.nation, id.id};
    }

protected:
    /// Override it to lay files over the shipped ones, with `WriteResource`, before they are read.
    void SetUp() override { items.Init(); }

    static VehicleCache& Cache() { return *VehicleCache::Instance(); }

    /// A module or a shell, such as the gun "P42".
    static ItemCompactDescr ComponentNamed(ItemType::eType type, Nations::eNationId nation, const std::string& name)
    {
        return {type, nation, Cache().GetComponentIds(nation, Vehicles::GetComponentType(type)).at(name)};
    }

    Items items;
};
} // namespace Testing
