/*
 * Drives the hangar's inventory panel through a real layout and the account's own vehicle data.
 * One test changes a vehicle's settings and desired shells, pushes them through the tank into the
 * panel and reads the glow; the other completes tutorial lessons and reads which sections are
 * visible.
 */
#include "Classes/Hangar/Inventory/UIHangarTankInventoryController.h"

#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;

using InventoryPanelTest = GarageWidgetTest;

TEST_F(InventoryPanelTest, TheShellsGlowWhileAutomaticResupplyLacksGoldOnes)
{
    constexpr int kStandardShell = 0;
    constexpr int kGoldShell = 1;

    LoadVehicles();
    LoadLayout("InventoryTest.yaml", "import: [UI/Lobby/TankInventory.yaml]\ntankInventory (TankInventory): {}");
    const auto panel = MakeRef<UIHangarTankInventoryController>(root.Get(), Hub().GetHangarContext());
    const UIControl* glow = root->FindByName("ammoGlowBg");

    HangarTank* tank = Owned().GetTankByCompDescr(VehicleNamed("Bustard"));
    VehicleProperties& properties =
        *Repository().GetInventoryData()->GetVehiclePropertyByCompDescr(VehicleNamed("Bustard"));
    // Each call starts the desired layout afresh from the shells owned and asks for one more of
    // the given kind, so exactly one shell is lacking and earlier calls leave no trace. The tank
    // must take the new properties before the panel is refreshed from it.
    const auto glowsWithout = [&](int shell, std::uint32_t settings) {
        properties.settings = settings;
        for (ShellLayoutInfo& layout : properties.shellsLayout)
        {
            layout.shells = properties.shells;
            ++layout.shells[shell].count;
        }
        tank->UpdateData(properties);
        panel->RefreshInterfaceForTank(tank);
        return glow->GetVisible();
    };
    EXPECT_FALSE(glowsWithout(kStandardShell, VehicleProperties::AUTO_LOAD));
    EXPECT_FALSE(glowsWithout(kGoldShell, VehicleProperties::AUTO_REPAIR));
    EXPECT_TRUE(glowsWithout(kGoldShell, VehicleProperties::AUTO_LOAD));

    int tab = -1;
    panel->SetInventoryPressedMessage([&](BaseObject*, void*, void* data) { tab = FromMessageData<int>(data); });
    root->FindByName("tankDevices")->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(tab, 2);
    // The last call above left the glow on, so it is the press that puts it out.
    EXPECT_FALSE(glow->GetVisible());

    panel->RefreshInterfaceForTank(nullptr);
    EXPECT_FALSE(root->FindByName("tankInventory")->GetVisible());
}

TEST_F(InventoryPanelTest, EachSectionAppearsWithItsLesson)
{
    LoadVehicles();
    LoadLayout("InventoryLessons.yaml", "import: [UI/Lobby/TankInventory.yaml]\ntankInventory (TankInventory): {}");
    const auto panel = MakeRef<UIHangarTankInventoryController>(root.Get(), Hub().GetHangarContext());
    panel->RefreshInterfaceForTank(Owned().GetTank(0));

    const std::pair<TutorialIds::Enum, std::vector<std::string>> steps[] = {
        {TutorialIds::LESSON_GUN_UNLOCK, {}},
        {TutorialIds::LESSON_AMMO, {"tankInventory", "tankAmmo"}},
        {TutorialIds::LESSON_EQUIPMENT, {"tankInventory", "tankAmmo", "tankEquipment"}},
        {TutorialIds::LESSON_OPTIONAL_DEVICES, {"tankInventory", "tankAmmo", "tankEquipment", "tankDevices"}}};
    // The panel got its tank once, before the loop, so the sections have to follow the lessons
    // without another refresh.
    for (const auto& [lesson, shown] : steps)
    {
        ReachLesson(lesson);
        EXPECT_EQ(Shown({"tankInventory", "tankAmmo", "tankEquipment", "tankDevices"}), shown) << lesson;
    }
}
