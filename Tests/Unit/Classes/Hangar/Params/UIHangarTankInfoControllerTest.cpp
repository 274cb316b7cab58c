/*
 * Checks that the name plate is in the layout only while a vehicle is selected, and that its
 * caption shifts with the wreath and level shown beside it.
 */
#include "Classes/Hangar/Params/UIHangarTankInfoController.h"

#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;

using NamePlateTest = GarageWidgetTest;

TEST_F(NamePlateTest, ComesWithAVehicleAndMakesRoomForItsWreathAndLevel)
{
    LoadVehicles();
    LoadLayout("NamePlateTest.yaml", "import: [UI/Lobby/TankName.yaml]\ntankName (TankName): {}");
    const auto plate = MakeRef<UIHangarTankInfoController>(root.Get());
    // Building the controller already takes the plate out of the tree; SelectTank puts it back.
    EXPECT_FALSE(root->FindByName("tankName"));

    // Frames count from 0, and Siskin uses frame 0, so a hidden wreath needs a value outside that
    // range.
    constexpr int kNoWreath = -1;
    const struct
    {
        const char* vehicle;
        int wreathFrame;
        int levelFrame;
        float nameLeft;
    } cases[] = {{"Firebird", 5, 13, 62}, {"Bustard", kNoWreath, 4, 51}, {"Siskin", 0, 0, 52}};
    for (const auto& [vehicle, wreathFrame, levelFrame, nameLeft] : cases)
    {
        plate->SelectTank(Owned().GetTankByCompDescr(VehicleNamed(vehicle)));
        const UIControl* wreath = root->FindByName("modificator");
        EXPECT_EQ(wreath->GetVisible() ? wreath->GetBackground()->GetFrame() : kNoWreath, wreathFrame) << vehicle;
        EXPECT_EQ(root->FindByName("level")->GetBackground()->GetFrame(), levelFrame) << vehicle;
        EXPECT_EQ(root->FindByName("caption")->GetPosition().x, nameLeft) << vehicle;
    }

    // Selecting null is allowed and removes the plate again.
    plate->SelectTank(nullptr);
    EXPECT_FALSE(root->FindByName("tankName"));
}
