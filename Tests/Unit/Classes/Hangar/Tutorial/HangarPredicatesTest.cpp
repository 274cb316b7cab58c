/*
 * Checks the conditions that HangarTutorial::GetPredicate answers, by bringing the garage into a
 * known state and asking. One test changes credits and mounted equipment through the test server
 * and compares the buying conditions with a table. The other takes a tech tree screen through its
 * life, from no screen through one shown but not built to a finished tree, and asks at each stage
 * whose nation it shows. Both rest on the selected vehicle, which the fixture sets to the Rivet.
 */
#include "Classes/Hangar/Tutorial/HangarTutorial.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTechTreeController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

#include <string>
#include <vector>

using namespace Pelma;

namespace
{
/// The rookie in the garage with the Rivet selected and the Chisel as the tutorial's next vehicle.
class HangarPredicatesTest : public TechTreeTest
{
protected:
    void SetUp() override
    {
        Enter(kRookie, false);
        LoadVehicles();
        Select("Rivet");
        Tutorial().SetCurrentVehicle(VehicleNamed("Chisel"));
    }

    static HangarTutorial& Tutorial() { return *Context()->GetHangarTutorial(); }

    void Select(const std::string& vehicle) const
    {
        Repository().GetHangarVoduvList()->SelectTankByCompDescr(VehicleNamed(vehicle));
    }

    // Declared before the control system, so it is made first and destroyed last.
    RenderServices render;
    UIControlSystem controls;
};

/// What the account holds, and what the conditions on buying say of it.
struct Wallet
{
    const char* what;
    int credits;
    std::vector<std::string> equipment; ///< on the Rivet, slot by slot
    // From here on the answers expected: whether a repair kit, the tutorial device and the
    // tutorial's next vehicle can be bought.
    bool repairKit;
    bool device;
    bool vehicle;
};

TEST_F(HangarPredicatesTest, TheConditionsOnBuyingGoByTheCreditsTheFreeSlotsAndWhatIsMounted)
{
    // Credit-priced repair kits cost 1500, the geared gun drives 40000, the Chisel 3500 and its shells more.
    const std::vector<Wallet> wallets = {
        {"nothing", 0, {}, false, false, false},
        {"a repair kit's price", 1500, {}, true, false, false},
        {"a repair kit of its own", 1500, {"smallRepairKit"}, false, false, false},
        {"the vehicle's price, but not its shells'", 3500, {}, true, false, false},
        {"plenty", 40000, {}, true, true, true},
        {"plenty and no free slot", 40000, {"handExtinguisher", "smallMedkit", "largeMedkit"}, false, true, true},
    };
    // The cases come in pairs that differ in one thing. 1500 credits buy a repair kit, but not
    // when one is already mounted. 3500 pay for the Chisel alone, so the vehicle still counts as
    // too dear. 40000 are enough for all three, and filling the three slots then rules out the
    // repair kit but leaves the device and the vehicle as they were.
    for (const Wallet& wallet : wallets)
    {
        std::string names;
        // Builds the inside of a JSON array, such as "handExtinguisher", "smallMedkit". With no
        // equipment it stays empty and the command carries [], which clears what an earlier case
        // has mounted.
        for (const std::string& name : wallet.equipment)
        {
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        }
        Arrange(Format(R"({"command": "player", "credits": %d})", wallet.credits));
        Arrange(Format(R"({"command": "vehicle", "name": "Rivet", "equipment": [%s]})", names.c_str()));
        Select("Rivet");

        const HangarTutorial& tutorial = Tutorial();
        EXPECT_EQ(tutorial.GetPredicate(PRED_CAN_BUY_REPAIR_KIT), wallet.repairKit) << wallet.what;
        EXPECT_EQ(tutorial.GetPredicate(PRED_CAN_BUY_TUTORIAL_DEVICE), wallet.device) << wallet.what;
        // The opposite condition is asked for as well, since it is a predicate of its own and the
        // two must never agree.
        EXPECT_EQ(tutorial.GetPredicate(PRED_CANNOT_BUY_TUTORIAL_DEVICE), !wallet.device) << wallet.what;
        EXPECT_EQ(tutorial.GetPredicate(PRED_CAN_AFFORD_VEHICLE), wallet.vehicle) << wallet.what;
        EXPECT_EQ(tutorial.GetPredicate(PRED_CANNOT_AFFORD_VEHICLE), !wallet.vehicle) << wallet.what;
    }

    // The last case left 40000 credits, so the answer turns false for want of a vehicle and not of
    // money.
    Tutorial().SetCurrentVehicle(ItemCompactDescr::INVALID_VALUE);
    EXPECT_FALSE(Tutorial().GetPredicate(PRED_CAN_AFFORD_VEHICLE)) << "no vehicle is for sale";
}

TEST_F(HangarPredicatesTest, TheTreeShowsTheSelectedNationOnlyOnceItsTreeIsBuilt)
{
    EXPECT_FALSE(Tutorial().GetPredicate(PRED_TREE_SHOWS_SELECTED_NATION)) << "no tree is shown";
    // The condition for another nation is also true with no tree at all: it means only that the
    // selected nation's tree is not on show.
    EXPECT_TRUE(Tutorial().GetPredicate(PRED_TREE_SHOWS_OTHER_NATION));

    // Screen size, fonts and texts have to be ready before the screen loads its resources.
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    FontManager::Instance()->LoadFontsForLocale("en");
    LocalizationSystem::Init();
    const auto screen = MakeRef<VoduvTreeScreen>();
    UIScreenManager::Instance()->RegisterScreen(SCREEN_VODUV_TREE, screen.Get());
    screen->SetHangarContext(Context());
    screen->LoadResources();
    // Chosen before the screen appears, so that it opens on Germany, the nation of the selected
    // Rivet.
    screen->SetPendingNationAndLevel(Nations::Germany, 1);
    screen->WillAppear();
    screen->DidAppear();
    const UINationContentController& germany = *screen->GetTreeController()->GetNationController(Nations::Germany);
    EXPECT_FALSE(Tutorial().GetPredicate(PRED_TREE_SHOWS_SELECTED_NATION)) << "the tree is not built yet";
    // The tree is built over several updates, even when no time passes in them. The limit of 100
    // lets a tree that never finishes fail at the assertion below instead of hanging the test.
    for (int frame = 0; frame < 100 && !germany.IsLoaded(); ++frame)
    {
        screen->SystemUpdate(0);
    }
    ASSERT_TRUE(germany.IsLoaded());

    EXPECT_TRUE(Tutorial().GetPredicate(PRED_TREE_SHOWS_SELECTED_NATION));
    EXPECT_FALSE(Tutorial().GetPredicate(PRED_TREE_SHOWS_OTHER_NATION));
    // Only the selection changes; the German tree stays on screen, so both answers must turn
    // round.
    Select("Siskin");
    EXPECT_FALSE(Tutorial().GetPredicate(PRED_TREE_SHOWS_SELECTED_NATION)) << "the Siskin is of the ussr";
    EXPECT_TRUE(Tutorial().GetPredicate(PRED_TREE_SHOWS_OTHER_NATION));

    screen->WillDisappear();
    screen->UnloadResources();
}
} // namespace
