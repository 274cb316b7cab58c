/*
 * Takes modules and vehicles through research, purchase and mounting with a UIShoppingAssistant,
 * and compares what the dialogs promise with the commands sent and the player's data afterwards. A
 * test calls Begin to enter as a player, arranges money and experience where they matter, and
 * presses a button of the dialog that Shown finds. For modules the outcome lands in results, 1 for
 * success and 0 for a cancelled or refused request. Exact lists of commands are compared, so
 * leftovers have to be taken away first with TakeCommands.
 */
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/UIShoppingAssistant.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

using namespace Pelma;

namespace
{
/// The research and mounting of modules through the shopping assistant, against the development server.
class ModuleResearchTest : public TechTreeTest
{
protected:
    // No player is entered here, since the tests play as different ones; Begin does that. Fonts
    // and strings are loaded before the first dialog is built.
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        LocalizationSystem::Init();
    }

    void Begin(const std::string& login, const std::string& vehicle)
    {
        // Entering comes first because the rules and the assistant are built on its context. The
        // commands sent on the way in are dropped, so that a test counts its own alone.
        Enter(login);
        rules = MakeRef<ModulesGameLogic>(&Type(VehicleNamed(vehicle)), Context());
        assistant = MakeRef<UIShoppingAssistant>(Context());
        TakeCommands();
    }

    // The last child is the newest dialog, so a refusal left open by an earlier step does not get
    // in the way. A null result means that root is empty; Press needs a dialog to be up.
    UIControl* Shown() const { return root->GetChildren().empty() ? nullptr : root->GetChildren().back().Get(); }

    std::wstring ShownText() const
    {
        const auto* text = Shown() ? ControlBinder(Shown()).Find<UIStaticText>("DialogText") : nullptr;
        return text ? text->GetText() : L"";
    }

    void Press(const char* button)
    {
        ControlBinder(Shown()).Get(button)->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
    }

    std::vector<int> Results() const { return results; }

    /// Confirms the module's research in its dialog: the research alone is done, and succeeds, with no refusal after
    /// it, nothing else sent and no money gone.
    void ExpectResearchedAlone(ItemCompactDescr module)
    {
        // Earlier cancellations leave zeros in results, and the wait below ends on the first
        // entry, so the list is emptied beforehand.
        results.clear();
        const int64_t credits = Repository().GetStatsData()->GetCredits();
        assistant->ResearchModule(rules.Get(), module, root.Get(), done);
        Press("researchButton");
        // A failed ASSERT leaves this helper but not the test that called it, so the call belongs
        // at the end of a test.
        ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
        EXPECT_EQ(Results(), std::vector<int>{1});
        EXPECT_EQ(Shown(), nullptr) << ShownText();
        std::vector<int> sent;
        for (const SentCommand& command : TakeCommands())
        {
            sent.push_back(command.id);
        }
        // One command and no other: a mounting tried after the research would stand here as a
        // second entry.
        EXPECT_EQ(sent, std::vector<int>{201});
        Advance(0.5f);
        EXPECT_TRUE(Repository().GetStatsData()->IsItemUnlocked(module));
        EXPECT_FALSE(rules->IsInstalled(module));
        EXPECT_EQ(Repository().GetStatsData()->GetCredits(), credits);
    }

    // Members are destroyed in reverse order, so the assistant, the rules and root, all declared
    // further down, are released before the control system and the render services.
    RenderServices render;
    UIControlSystem controls;
    RefPtr<UIControl> root = MakeRef<UIControl>(Rect(0, 0, 1024, 768));
    RefPtr<ModulesGameLogic> rules;
    RefPtr<UIShoppingAssistant> assistant;
    std::vector<int> results;
    // Each completion adds its value, so the length of results also tells how often done was
    // called.
    Message done{[this](BaseObject*, void*, void* success) { results.push_back(FromMessageData<int>(success)); }};
};

TEST_F(ModuleResearchTest, AConfirmedResearchOnAnOwnedVehicleIsBoughtAndMountedAtOnce)
{
    Begin(kRookie, "Siskin");
    const ItemCompactDescr siskin = VehicleNamed("Siskin");
    // Index 1 is the second gun in the first turret's own list, so it can be mounted without
    // another turret.
    const ItemCompactDescr gun = Type(siskin).turrets.front()->guns.at(1)->compactDescr;
    const ModuleTreeInfo& entry = *rules->GetTreeData()->GetModuleTreeInfoByCompDescr(gun);
    ASSERT_TRUE(entry.unlock);
    // With no free experience the whole cost falls on the vehicle's 1000, which the check of 1000
    // - xpCost further down relies on.
    Arrange(R"({"command": "player", "free_xp": 0, "credits": 1000000, "vehicle_xp": {"Siskin": 1000}})");
    ASSERT_FALSE(rules->IsInstalled(gun));

    assistant->ResearchModule(rules.Get(), gun, root.Get(), done);
    ASSERT_NE(dynamic_cast<ResearchDialog*>(Shown()), nullptr);
    EXPECT_THAT(TakeCommands(), testing::IsEmpty()) << "nothing goes before the confirmation";
    Press("researchButton");
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
    EXPECT_EQ(Results(), std::vector<int>{1});

    const int32_t invId = Repository().GetInventoryData()->GetVehiclePropertyByCompDescr(siskin)->invId;
    const std::vector<SentCommand> sent = TakeCommands();
    // Research goes first and the mounting second. The mounting's first argument is left out of
    // the comparison; the other five are checked.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, 201);
    EXPECT_EQ(sent[0].arguments,
              (std::vector<std::int64_t>{siskin.GetValue(), static_cast<int>(entry.unlock->unlockIndex), 0}));
    EXPECT_EQ(sent[1].id, 308);
    ASSERT_EQ(sent[1].arguments.size(), 6u);
    EXPECT_EQ(std::vector(sent[1].arguments.begin() + 1, sent[1].arguments.end()),
              (std::vector<std::int64_t>{gun.GetValue(), invId, 0, 0, 0}));
    Advance(0.5f);
    EXPECT_TRUE(Repository().GetStatsData()->IsItemUnlocked(gun));
    EXPECT_EQ(Repository().GetStatsData()->GetVehicleXP(siskin), 1000 - entry.unlock->xpCost);
    EXPECT_TRUE(rules->IsInstalled(gun));
}

TEST_F(ModuleResearchTest, TheResearchDialogPromisesAMountOnlyWhereTheVehicleTakesTheModule)
{
    Begin(kRookie, "Siskin");
    Arrange(R"({"command": "vehicle", "name": "Plover", "give": "stock", "researched": true, "xp": 100000})");
    Arrange(R"({"command": "player", "free_xp": 0, "credits": 1000000})");
    const ItemCompactDescr plover = VehicleNamed("Plover");
    // Begin made the rules for the Siskin, before the player was given a Plover, so they are built
    // anew now that it is in the garage.
    rules = MakeRef<ModulesGameLogic>(&Type(plover), Context());
    const ItemCompactDescr bigGun = ModuleNamed(plover, ItemType::Gun, "P47");
    const ItemCompactDescr engine = ModuleNamed(plover, ItemType::Engine, "K6F");
    // The larger turret, which leads to the larger gun, is researched and left in the store.
    const ModuleTreeInfo& bigTurret = *rules->GetTreeData()->GetModuleTreeInfoByCompDescr(TurretOf(plover, 1));
    // The turret is unlocked through the requester, past the assistant, so it is researched but
    // neither bought nor mounted.
    ASSERT_EQ(Await([&](auto& answer) {
                  Repository().GetStatsRequester()->Unlock(plover, bigTurret.unlock->unlockIndex, answer);
              }),
              0);
    Advance(0.5f);
    // The turret's own research must not be counted when ExpectResearchedAlone asks for a single
    // command at the end.
    TakeCommands();

    // The stock turret does not carry the larger gun; the engine fits any turret.
    const struct
    {
        ItemCompactDescr module;
        const char* refusal;
    } cases[] = {{bigGun, "#modules_tech_tree:CantInstallGunConfigErrDescription"}, {engine, nullptr}};
    for (const auto& [module, refusal] : cases)
    {
        assistant->ResearchModule(rules.Get(), module, root.Get(), done);
        ASSERT_NE(dynamic_cast<ResearchDialog*>(Shown()), nullptr) << ShownText();
        const ControlBinder ui(Shown());
        // Exactly one of the two rows is to be shown: the purchase where the module fits, the
        // reason where it does not.
        EXPECT_EQ(ui.Get("purchase")->GetVisible(), refusal == nullptr);
        EXPECT_EQ(ui.Get("notMounted")->GetVisible(), refusal != nullptr);
        if (refusal)
        {
            EXPECT_EQ(ui.Get<UIStaticText>("notMountedText")->GetText(),
                      Format(LocalizedString("RESEARCH_DIALOG_NOT_MOUNTED"), LocalizedString(refusal)));
        }
        Press("cancelButton");
    }
    EXPECT_EQ(Results(), (std::vector<int>{0, 0}));

    // The gun is researched as the dialog says, and nothing is bought: no refusal follows, as it was told before.
    ExpectResearchedAlone(bigGun);
}

TEST_F(ModuleResearchTest, AModuleThatThePlayerCannotPayForIsOfferedForResearchAlone)
{
    Begin(kRookie, "Siskin");
    const ItemCompactDescr siskin = VehicleNamed("Siskin");
    const ItemCompactDescr gun = Type(siskin).turrets.front()->guns.at(1)->compactDescr;
    Arrange(R"({"command": "player", "free_xp": 0, "vehicle_xp": {"Siskin": 1000}})");
    const std::optional<ModuleMounting> mounting = ModuleMounting::OnOwned(gun, rules->GetVehicle());
    ASSERT_TRUE(mounting);
    // Credits is the price less what the sales bring. It has to be above zero, or total - 1 would
    // be negative and there would be no balance too small to pay.
    const int64_t total = mounting->Credits();
    ASSERT_GT(total, 0) << "the gun costs more than the sale of the one taken off brings";

    // The purchase waits for the sales, so the total is all that the player needs to hold.
    for (const int64_t credits : {total, total - 1})
    {
        SCOPED_TRACE(credits);
        Arrange(R"({"command": "player", "credits": )" + std::to_string(credits) + "}");
        assistant->ResearchModule(rules.Get(), gun, root.Get(), done);
        ASSERT_NE(dynamic_cast<ResearchDialog*>(Shown()), nullptr) << ShownText();
        const ControlBinder ui(Shown());
        const bool tooDear = credits < total;
        EXPECT_EQ(ui.Get("purchase")->GetVisible(), !tooDear);
        EXPECT_EQ(ui.Get("total")->GetVisible(), !tooDear);
        EXPECT_EQ(ui.Get("notMounted")->GetVisible(), tooDear);
        if (tooDear)
        {
            EXPECT_EQ(ui.Get<UIStaticText>("notMountedText")->GetText(),
                      L"It will be researched but not mounted. You do not have enough to pay for it.");
        }
        Press("cancelButton");
    }

    // Short of a credit, the research is all that goes, and it is done as the dialog said.
    ExpectResearchedAlone(gun);
}

TEST_F(ModuleResearchTest, TheResearchDialogPromisesNothingAfterAResearchThatExperienceCannotPayFor)
{
    Begin(kRookie, "Siskin");
    const ItemCompactDescr siskin = VehicleNamed("Siskin");
    const ItemCompactDescr gun = Type(siskin).turrets.front()->guns.at(1)->compactDescr;
    const int cost = rules->GetTreeData()->GetModuleTreeInfoByCompDescr(gun)->unlock->xpCost;
    // The shortfall is the same whatever the module costs: 150 missing on the vehicle, less 50 of
    // free experience, leaves the 100 that the dialog names.
    const int vehicleXp = cost - 150;
    Arrange(R"({"command": "player", "free_xp": 50, "vehicle_xp": {"Siskin": )" + std::to_string(vehicleXp) + "}}");
    const std::optional<ModuleMounting> mounting = ModuleMounting::OnOwned(gun, siskin);
    ASSERT_TRUE(mounting);
    // Without a module to take off, a hidden sale row would prove nothing.
    ASSERT_NE(mounting->takenOff, ItemCompactDescr::INVALID_VALUE) << "the mounting would sell the stock gun";
    // The same dialog, with nothing after the research, is what the player is to see.
    const auto bare =
        MakeRef<ResearchDialog>(Rect(0, 0, 1024, 768), Message([] {}), Message([] {}), cost, vehicleXp, Context());
    const float bareHeight = ControlBinder(bare.Get()).Get("DialogControl")->GetSize().y;

    // With the money the purchase and the sale would follow; without it the module would stay unmounted.
    for (const int64_t credits : {int64_t{1000000}, int64_t{0}})
    {
        SCOPED_TRACE(credits);
        Arrange(R"({"command": "player", "credits": )" + std::to_string(credits) + "}");
        assistant->ResearchModule(rules.Get(), gun, root.Get(), done);
        ASSERT_NE(dynamic_cast<ResearchDialog*>(Shown()), nullptr) << ShownText();
        const ControlBinder ui(Shown());
        EXPECT_FALSE(ui.Get("researchButton")->GetVisible());
        EXPECT_TRUE(ui.Get("notEnoughContainer")->GetVisible());
        EXPECT_EQ(ui.Get<UIStaticText>("youNeedText")->GetText(), L"100");
        for (const char* row : {"purchase", "notMounted", "sale", "total"})
        {
            EXPECT_FALSE(ui.Get(row)->GetVisible()) << row;
        }
        // Equal height shows that the hidden rows leave no gap behind.
        EXPECT_FLOAT_EQ(ui.Get("DialogControl")->GetSize().y, bareHeight);
        Press("cancelButton");
    }
    EXPECT_EQ(Results(), (std::vector<int>{0, 0}));
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());
}

TEST_F(ModuleResearchTest, CancellingOrARefusalCompletesWithNothingAndALockedVehicleMountsNothing)
{
    Begin(kVeteran, "Mallet");
    const ItemCompactDescr mallet = VehicleNamed("Mallet");
    const ItemCompactDescr stockGun = Type(mallet).turrets.front()->guns.front()->compactDescr;

    // The Mallet is in battle: a researched module is not mounted.
    assistant->PurchaseModule(rules.Get(), stockGun, root.Get(), done);
    EXPECT_NE(dynamic_cast<ErrorDialog*>(Shown()), nullptr);
    EXPECT_EQ(ShownText(), LocalizedString("#modules_tech_tree:CantInstallLockOnArena"));
    // A refusal still completes, with 0, so whoever waits on done is not left hanging.
    EXPECT_EQ(Results(), std::vector<int>{0});

    // A module of a vehicle not researched has nothing to research from.
    results.clear();
    // These rules are for a vehicle that is not in the player's inventory. Research and purchase
    // are refused for different reasons, each read from the newest dialog.
    const auto lammergeier = MakeRef<ModulesGameLogic>(&Type(VehicleNamed("Lammergeier")), Context());
    const ItemCompactDescr topTurret = TurretOf(VehicleNamed("Lammergeier"), 1);
    assistant->ResearchModule(lammergeier.Get(), topTurret, root.Get(), done);
    EXPECT_EQ(ShownText(), LocalizedString("#hangar_showcase:NeedUnlockPrevModule"));
    assistant->PurchaseModule(lammergeier.Get(), topTurret, root.Get(), done);
    EXPECT_EQ(ShownText(), LocalizedString("#modules_tech_tree:CantInstallTankNotInInventory"));
    EXPECT_EQ(Results(), (std::vector<int>{0, 0}));

    // Cancelled, then refused by the server.
    results.clear();
    const auto crucible = MakeRef<ModulesGameLogic>(&Type(VehicleNamed("Crucible")), Context());
    const ItemCompactDescr crucibleTurret = TurretOf(VehicleNamed("Crucible"), 1);
    // Experience is plentiful, so the failure below comes from the server's refusal and not from
    // the cost.
    Arrange(R"({"command": "player", "free_xp": 1000000})");
    assistant->ResearchModule(crucible.Get(), crucibleTurret, root.Get(), done);
    Press("cancelButton");
    EXPECT_EQ(Results(), std::vector<int>{0});
    Arrange(R"({"command": "refuse_command", "id": 201})");
    assistant->ResearchModule(crucible.Get(), crucibleTurret, root.Get(), done);
    Press("researchButton");
    // The cancellation gave the first result, so the wait is for a second.
    ASSERT_TRUE(RunUntil([this] { return results.size() == 2; }));
    EXPECT_EQ(Results(), (std::vector<int>{0, 0}));
    Advance(0.5f);
    EXPECT_FALSE(Repository().GetStatsData()->IsItemUnlocked(crucibleTurret));
    TakeCommands();
}

TEST_F(ModuleResearchTest, AVehicleIsResearchedFromThePayingParentOnceItsRouteIsOpen)
{
    Begin(kVeteran, "Bustard");
    int researched = 0;
    const Message counted([&] { ++researched; });

    std::string reason;
    const ItemCompactDescr gimlet = VehicleNamed("Gimlet");
    EXPECT_FALSE(assistant->CanResearchVehicle(gimlet, reason));
    EXPECT_EQ(reason, "#hangar_showcase:NeedUnlockPrevModule");
    // The request is held to the same condition as the question above: the reason is shown and
    // nothing is sent.
    assistant->ResearchVehicle(gimlet, root.Get(), counted);
    EXPECT_EQ(ShownText(), LocalizedString("#hangar_showcase:NeedUnlockPrevModule"));
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());

    const ItemCompactDescr lammergeier = VehicleNamed("Lammergeier");
    // The string still holds the Gimlet's refusal, so finding it empty below shows that a positive
    // answer clears it.
    ASSERT_TRUE(assistant->CanResearchVehicle(lammergeier, reason));
    EXPECT_EQ(reason, "");
    Arrange(R"({"command": "player", "free_xp": 1000000})");
    // No button is pressed here: a vehicle's research is sent without a confirmation.
    assistant->ResearchVehicle(lammergeier, root.Get(), counted);
    ASSERT_TRUE(RunUntil([&] { return researched == 1; }));
    const std::vector<SentCommand> sent = TakeCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 201);
    const TreeTankInfo::RequiredTank& parent =
        *Trees().GetSuitableRequiredItem(lammergeier, ItemCompactDescr::INVALID_VALUE);
    // The command names the parent, the Bustard, and the index of the unlock in it, not the
    // vehicle that is gained.
    EXPECT_EQ(sent[0].arguments,
              (std::vector<std::int64_t>{VehicleNamed("Bustard").GetValue(), static_cast<int>(parent.unlockIndex), 0}));
    Advance(0.5f);
    EXPECT_TRUE(Repository().GetStatsData()->IsItemUnlocked(lammergeier));
}
} // namespace
