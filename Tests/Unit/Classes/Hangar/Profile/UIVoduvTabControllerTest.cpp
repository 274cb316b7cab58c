/*
 * Checks the order of the vehicle table. Sorted runs the controller's comparator over a few rows
 * and turns the result into vehicle names, so each expectation reads as the list from top to
 * bottom.
 */
#include "Classes/Hangar/Profile/UIVoduvTabController.h"

#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/ItemsTest.h"

#include <algorithm>

using namespace Pelma;
using Row = UIVoduvTabController::TankListData;

namespace
{
class UIVoduvTabControllerTest : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        LocalizationSystem::Init();
    }

    // Takes the rows by value, so every call sorts a fresh copy and no expectation depends on the
    // one before.
    static std::vector<std::string> Sorted(std::vector<Row> rows, UIVoduvTabController::eSortMode mode, bool descending)
    {
        std::sort(rows.begin(), rows.end(), UIVoduvTabController::TankListComparator{mode, descending});
        std::vector<std::string> names;
        for (const Row& row : rows)
        {
            names.push_back(Cache().GetVehicle(row.vehicle)->tank->name);
        }
        return names;
    }
};
} // namespace

TEST_F(UIVoduvTabControllerTest, RowsGoByTheKeyThenTheLaterNationThenTheName)
{
    // The nations in their order: ussr, germany, usa. Names compare in full: "LT-1 Siskin" before "MT-3 Goshawk".
    const std::vector<Row> rows = {
        {VehicleNamed("ussr:Siskin"), 10, 50, 100},
        {VehicleNamed("germany:Anvil"), 10, 70, 900},
        {VehicleNamed("usa:Marshal"), 20, 60, 500},
        {VehicleNamed("ussr:Goshawk"), 10, 40, 300},
    };
    using enum UIVoduvTabController::eSortMode;
    // Marshal leads with 20 battles. The other three tie at 10: Anvil's nation is the latest of
    // theirs, and the two ussr tanks follow by name.
    EXPECT_EQ(Sorted(rows, SORT_BY_BATTLES, true), (std::vector<std::string>{"Marshal", "Anvil", "Siskin", "Goshawk"}));
    // Only the key turns round; the tied rows keep their order.
    EXPECT_EQ(Sorted(rows, SORT_BY_BATTLES, false),
              (std::vector<std::string>{"Anvil", "Siskin", "Goshawk", "Marshal"}));
    // Descending starts with the first nation, ussr, and ascending with the last, usa. Siskin
    // stays before Goshawk both ways.
    EXPECT_EQ(Sorted(rows, SORT_BY_NATION, true), (std::vector<std::string>{"Siskin", "Goshawk", "Anvil", "Marshal"}));
    EXPECT_EQ(Sorted(rows, SORT_BY_NATION, false), (std::vector<std::string>{"Marshal", "Anvil", "Siskin", "Goshawk"}));
    EXPECT_EQ(Sorted(rows, SORT_BY_VICTORIES, true),
              (std::vector<std::string>{"Anvil", "Marshal", "Siskin", "Goshawk"}));
}
