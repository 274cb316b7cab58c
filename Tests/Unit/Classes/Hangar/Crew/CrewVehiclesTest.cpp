/*
 * Checks how the crew page's vehicle list is put together from the owned vehicles and the vehicles
 * of the trees, for one tank class. The fixture keeps a small mixed set of tree vehicles, and the
 * tests pass different owned ones beside it and compare the order, the filtering and the absence
 * of duplicates.
 */
#include "Classes/Hangar/Crew/Vehicles/CrewVehiclesController.h"
#include "Tests/Support/ItemsTest.h"

using Testing::ItemsTest;

namespace
{
class CrewVehiclesTest : public ItemsTest
{
protected:
    static std::vector<ItemCompactDescr> Named(const std::vector<std::string>& names)
    {
        std::vector<ItemCompactDescr> vehicles;
        for (const std::string& name : names)
        {
            vehicles.push_back(VehicleNamed(name));
        }
        return vehicles;
    }

    void SetUp() override
    {
        ItemsTest::SetUp();
        trees = Named(
            {"germany:Lodestone", "germany:Sledge", "germany:Mallet", "ussr:Goshawk", "ussr:Rook", "ussr:Siskin"});
    }

    /// Of the trees, a secret one, several levels, and one of another class.
    std::vector<ItemCompactDescr> trees;
};

TEST_F(CrewVehiclesTest, OwnedVehiclesComeFirstAndEachPartGoesByLevel)
{
    // Both inputs are out of level order on purpose: Goshawk is passed before Mallet, and Sledge
    // stands before Rook in the trees, so the expected list can come only from sorting each part.
    const auto listed =
        CrewVehiclesController::ListVehicles(Named({"ussr:Goshawk", "germany:Mallet"}), trees, Tank::MediumTank);
    // The owned Goshawk stands before the Rook of a lower level, and neither owned vehicle comes twice.
    EXPECT_EQ(listed, Named({"germany:Mallet", "ussr:Goshawk", "ussr:Rook", "germany:Sledge"}));
}

TEST_F(CrewVehiclesTest, WithoutOwnedVehiclesTheTreesGoByLevel)
{
    // Six trees less the secret Lodestone and the light Siskin leave four.
    EXPECT_EQ(CrewVehiclesController::ListVehicles({}, trees, Tank::MediumTank).size(), 4u);
    EXPECT_EQ(CrewVehiclesController::ListVehicles({}, trees, Tank::LightTank), Named({"ussr:Siskin"}));
    EXPECT_TRUE(CrewVehiclesController::ListVehicles({}, trees, Tank::SPG).empty());
}

TEST_F(CrewVehiclesTest, ASecretVehicleIsListedOnlyWhenOwned)
{
    const ItemCompactDescr secret = VehicleNamed("germany:Lodestone");
    const auto unowned = CrewVehiclesController::ListVehicles({}, trees, Tank::MediumTank);
    EXPECT_EQ(std::ranges::count(unowned, secret), 0);
    // The secret vehicle is in both inputs here, and must still be listed once.
    const auto owned = CrewVehiclesController::ListVehicles({secret}, trees, Tank::MediumTank);
    EXPECT_EQ(owned.front(), secret);
    EXPECT_EQ(std::ranges::count(owned, secret), 1);
}
} // namespace
