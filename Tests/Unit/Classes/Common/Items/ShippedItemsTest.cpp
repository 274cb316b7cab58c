/*
 * Loads the item data that the game ships with and checks that it is complete and consistent, and
 * that vehicles, filters and ratings built from it come out right. The tests reach the data
 * through Cache(), usually by walking the vehicles from AllTanks() and building a VehicleDescr or
 * a ModulesConfiguration for each. The fixture also fails a test that leaves an error or a warning
 * in the log, so a test that provokes one must check it and clear the log itself. Names, ids and
 * numbers written here mirror the data, and a change to the data may need a change here.
 */
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Extras/TrackHealthEntityExtra.h"
#include "Classes/Common/Items/Ratings/HangarTankBaseParams.h"
#include "Classes/Common/Items/Ratings/ModulesConfiguration.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/ItemsTest.h"

#include <thread>

using namespace testing;

namespace
{
class ShippedItems : public Testing::ItemsTest
{
protected:
    // Runs after each test, so loading problems count as failures even where the test itself looks
    // at something else.
    void TearDown() override
    {
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_THAT(log.Warnings(), IsEmpty());
    }

    static std::vector<const Tank*> AllTanks()
    {
        // The plain pointers own nothing; the vehicle lists of the cache hold the objects and must
        // outlive the result.
        std::vector<const Tank*> tanks;
        for (const Nations::eNationId nation : Nations::GetAvailableNations())
        {
            for (const auto& [id, tank] : Cache().GetVehicleList().GetList(nation))
            {
                tanks.push_back(tank.Get());
            }
        }
        return tanks;
    }

    static void ExpectText(const std::string& key)
    {
        // The key is widened byte by byte, which is right for plain ASCII keys only.
        EXPECT_TRUE(Pelma::LocalizationSystem::FindLocalizedString(std::wstring(key.begin(), key.end()))) << key;
    }

    // Takes the path without its extension, since a sprite may be described by a .txt file or be a
    // single .png.
    static void ExpectSprite(const std::string& path)
    {
        EXPECT_TRUE(Pelma::FileSystem::IsFile(path + ".txt") || Pelma::FileSystem::IsFile(path + ".png")) << path;
    }

    // Checks the six mounted modules, the totals of the vehicle and the ammunition of its gun. It
    // serves stock and top vehicles alike, so it may not assume which modules are mounted.
    static void ExpectComplete(const VehicleDescr& vehicle)
    {
        // The element type is spelled out because the six pointers have different types, from
        // which the compiler could not deduce a common one.
        for (const VehicleComponent* module : std::initializer_list<const VehicleComponent*>{
                 vehicle.chassis, vehicle.engine, vehicle.fuelTank, vehicle.radio, vehicle.turret, vehicle.gun})
        {
            ExpectText(module->userString);
            EXPECT_GT(module->weight, 0) << module->name;
            EXPECT_TRUE(module->price.HasCredits()) << module->name;
            // Looking a module up by its packed number must lead back to the same item; a wrong
            // type, nation or id in the number would show here.
            EXPECT_EQ(Vehicles::GetDictDescr(module->compactDescr)->userString, module->userString);
        }
        EXPECT_LE(vehicle.weight, vehicle.maxLoad);
        EXPECT_GT(vehicle.averageThickness, 0);
        EXPECT_GT(vehicle.gun->GetLength(), 1);
        EXPECT_TRUE(vehicle.gun->effects);

        for (const Shot& shot : vehicle.gun->shots)
        {
            // A failed ASSERT leaves just this helper, and the calling test goes on with the next
            // vehicle. It has to come first because the lines below use the shell.
            ASSERT_TRUE(shot.shell) << shot.shellName;
            ExpectText(shot.shell->userString);
            ExpectText(shot.shell->abbreviation);
            // Shells name their effects by string, so the name must occur once in the list: 0
            // would mean a misspelling and 2 an ambiguous entry.
            EXPECT_EQ(std::ranges::count(Cache().GetShotEffects(), shot.shell->effects, &ShotEffectDict::name), 1);
        }
        int32_t rounds = 0;
        for (const auto& [shell, count] : Vehicles::GetDefaultAmmoForGun(vehicle.gun))
        {
            rounds += count;
        }
        // The default portions must fill the rack exactly, whatever rounding to whole clips does
        // to the single counts.
        EXPECT_EQ(rounds, vehicle.gun->maxAmmo);
    }
};
} // namespace

TEST_F(ShippedItems, EveryVehicleBuildsStockAndTop)
{
    // Without a lower bound the loop below would pass on an empty vehicle list.
    ASSERT_GE(AllTanks().size(), 24u);
    for (const Tank* tank : AllTanks())
    {
        SCOPED_TRACE(tank->name);
        const auto stock = VehicleDescr::CreateStock(tank->compactDescr);
        const auto top = VehicleDescr::CreateTop(tank->compactDescr);
        ASSERT_TRUE(stock && top);
        ExpectComplete(*stock);
        ExpectComplete(*top);
        ExpectText(tank->userString);
        ExpectText(tank->shortUserString);

        const VehicleType& type = *stock->type;
        ExpectSprite(type.bigIconPath.c_str());
        ExpectSprite(type.smallIconPath.c_str());
        EXPECT_TRUE(Pelma::FileSystem::IsFile("~res:/3d/" + type.modelPath));
        // Both lists must be equally long to be matched by position.
        EXPECT_EQ(type.crewExtras.size(), type.crew.size());
        EXPECT_NEAR(stock->rotationSpeed, stock->chassis->rotationSpeed, 1e-4);
        // A limited turret traverse and the tank destroyer class must go together in both
        // directions: neither may occur without the other. The same holds for the fake turrets of
        // the hull.
        EXPECT_EQ(stock->turret->yawLimits.IsLimited(), tank->tankClass == Tank::AT_SPG);
        EXPECT_EQ(type.hull->fakeTurrets.battle.empty(), tank->tankClass != Tank::AT_SPG);

        // The top vehicle takes the last entry of each list, and its gun from the last turret, so
        // the order in the data decides what "top" means.
        EXPECT_EQ(top->chassis, type.chassis.back().Get());
        EXPECT_EQ(top->engine, type.engines.back().Get());
        EXPECT_EQ(top->gun, type.turrets.back()->guns.back().Get());
    }
}

// Gathers the unlocks of each vehicle first and judges the vehicles in a second loop, because the
// parent of a vehicle may come later in the list than the vehicle itself.
TEST_F(ShippedItems, EverythingButStartersAndSpecialVehiclesIsResearchedExactlyOncePerVehicle)
{
    std::map<ItemCompactDescr, int> parents;
    for (const Tank* tank : AllTanks())
    {
        const VehicleType& type = *Cache().GetVehicle(tank->compactDescr);
        // Starts with what is researched from the beginning; the unlocks are then added, and the
        // sum must equal the components of the vehicle. A module that is missing, or that is
        // listed twice, breaks the match.
        std::vector<ItemCompactDescr> modules = type.defaultUnlocks;
        for (const UnlockItem& unlock : type.unlocks)
        {
            EXPECT_TRUE(IsSet(unlock.cost) && type.GetComponent(unlock.item)) << tank->name;
            if (unlock.item.GetItemType() == ItemType::Vehicle)
            {
                ++parents[unlock.item];
            }
            else
            {
                modules.push_back(unlock.item);
            }
        }
        EXPECT_THAT(modules, UnorderedElementsAreArray(type.components)) << tank->name;
    }
    for (const Tank* tank : AllTanks())
    {
        // contains() is used because operator[] would add an entry for the vehicle asked about.
        // Level 1, premium and unsold vehicles must have no parent; the others need at least one.
        EXPECT_EQ(parents.contains(tank->compactDescr), tank->level > 1 && tank->inShop && !tank->IsPremium())
            << tank->name;
    }
    // A vehicle may be reached from more than one parent, and this one has two.
    EXPECT_EQ(parents[VehicleNamed("germany:Anvil")], 2);
}

TEST_F(ShippedItems, TheVehiclesThatTheGameNamesByIdExistAndEveryStarterCanBeTaughtOn)
{
    // These ids are fixed outside the data, so renumbering a vehicle must fail here.
    const std::pair<Nations::eNationId, std::vector<int32_t>> namedById[] = {
        {Nations::USSR, {2, 14, 26}}, {Nations::Germany, {2, 5, 6, 27}}, {Nations::USA, {6, 15, 28}}};
    for (const auto& [nation, ids] : namedById)
    {
        SCOPED_TRACE(Nations::IdToName(nation));
        for (const int32_t id : ids)
        {
            EXPECT_TRUE(Cache().GetVehicle(nation, id)) << id;
        }

        // The garage tutorial has the player research a turret, a gun and the next vehicle.
        const VehicleType& starter = *Cache().GetVehicle(nation, 1);
        EXPECT_EQ(starter.tank->level, 1);
        std::vector<ItemType::eType> researched;
        for (const UnlockItem& unlock : starter.unlocks)
        {
            researched.push_back(unlock.item.GetItemType());
        }
        // A superset is enough: the starter may offer more, and a kind may occur more than once.
        EXPECT_THAT(researched, IsSupersetOf({ItemType::Turret, ItemType::Gun, ItemType::Vehicle}));

        const ModulesConfiguration stock(VehicleDescr::CreateStock(starter.tank->compactDescr).Get(), false);
        const ModulesConfiguration top(VehicleDescr::CreateTop(starter.tank->compactDescr).Get(), false);
        // Compares the first shell of each gun at its first piercing value; the top gun must be a
        // real gain, not an equal one.
        EXPECT_GT(top.gun->shots.at(0).piercingPower.at(0), stock.gun->shots.at(0).piercingPower.at(0));
    }
}

// Guards the variety of the data: if the last vehicle, gun or shell of some kind were removed, the
// code for that kind would no longer be tried by the tests that walk the shipped vehicles.
TEST_F(ShippedItems, EverySpecialKindOfVehicleGunAndShellOccurs)
{
    std::set<std::string> seen;
    // A kind that does not occur adds an empty string, which the superset check at the end
    // ignores.
    const auto note = [&seen](bool occurs, const std::string& what) { seen.insert(occurs ? what : ""); };
    for (const Tank* tank : AllTanks())
    {
        note(tank->IsPremium(), "premium");
        note(tank->IsSecret(), "secret");
        note(!tank->inShop, "not in shop");
        for (const auto& turret : Cache().GetVehicle(tank->compactDescr)->turrets)
        {
            note(turret->yawLimits.IsLimited(), "casemate");
            for (const auto& gun : turret->guns)
            {
                note(gun->clip.count > 1, "clip");
                note(gun->burst.count > 1, "burst");
                for (const Shot& shot : gun->shots)
                {
                    seen.insert(shot.shell->kind);
                    note(shot.shell->price.HasGold(), "shell for gold");
                }
            }
        }
    }
    EXPECT_THAT(seen, IsSupersetOf({"premium", "secret", "not in shop", "casemate", "clip", "burst", "shell for gold",
                                    Shell::HOLLOW_CHARGE, Shell::HIGH_EXPLOSIVE, Shell::ARMOR_PIERCING,
                                    Shell::ARMOR_PIERCING_HE, Shell::ARMOR_PIERCING_CR}));
}

TEST_F(ShippedItems, AGunThatFitsOnlyTheSecondTurretNeedsItFirst)
{
    const VehicleType& rook = *Cache().GetVehicle(Nations::USSR, 14);
    const ItemCompactDescr gun = ComponentNamed(ItemType::Gun, Nations::USSR, "P60");
    const ItemCompactDescr first = rook.turrets[0]->compactDescr;
    const ItemCompactDescr second = rook.turrets[1]->compactDescr;
    // The pair of gun and turret decides: the gun exists, but the first turret cannot carry it.
    // The next line shows that the order of the arguments matters.
    EXPECT_FALSE(rook.GetGunComponent(gun, first));
    EXPECT_FALSE(rook.GetGunComponent(second, gun));

    const Gun* mounted = rook.GetGunComponent(gun, second);
    ASSERT_TRUE(mounted);
    // The unlocks of a module are positions in the unlock list of the vehicle, not item numbers,
    // so they have to be looked up there.
    const UnlockItem& successor = rook.unlocks.at(mounted->unlocks.at(0));
    EXPECT_EQ(successor.item, VehicleNamed("ussr:Goshawk"));
    // The first turret is required too, although the gun does not fit it, since the list holds the
    // whole path to the gun.
    EXPECT_THAT(successor.requiredItems, UnorderedElementsAre(gun, second, first));
}

TEST_F(ShippedItems, AVehicleIsBoughtWithItsBestResearchedModulesExceptAtLevelOne)
{
    const ItemCompactDescr gun = ComponentNamed(ItemType::Gun, Nations::USSR, "P42");
    const ItemCompactDescr engine = ComponentNamed(ItemType::Engine, Nations::USSR, "D8M");
    // The researched P42 is ignored at level one, and the vehicle comes with its stock gun P37.
    EXPECT_EQ(VehicleDescr::CreateServerBoughtConfig(VehicleNamed("ussr:Siskin"), {gun})->gun->name, "P37");
    EXPECT_EQ(VehicleDescr::CreateServerBoughtConfig(VehicleNamed("ussr:Goshawk"), {engine})->engine->name, "D8M");
    // A vehicle that does not exist gives null here and an invalid descriptor from
    // CreateStockDescr, in both cases without a log entry, or TearDown would fail.
    EXPECT_FALSE(VehicleDescr::CreateServerBoughtConfig({ItemType::Vehicle, Nations::UK, 1}, {}));
    EXPECT_EQ(VehicleDescr::CreateStockDescr({ItemType::Vehicle, Nations::Unknown, 1}),
              VehicleCompactDescr::INVALID_VALUE);
}

TEST_F(ShippedItems, AnUnknownModuleGivesTheStockVehicleAndAnUnknownDeviceAnEmptySlot)
{
    VehicleCompactDescr descr;
    ASSERT_TRUE(VehicleDescr::MakeDescrWithTopItems(VehicleNamed("ussr:Rook"), descr));
    // Three cases in one: an unknown id, the 0 of an empty slot and a real device. Only 999 may
    // cause a warning.
    descr.optionalDevices = {999, 0, 1};
    const auto fitted = VehicleDescr::Create(descr.GetVehicleStringDescr());
    EXPECT_THAT(fitted->optionalDevices, ElementsAre(nullptr, nullptr, Cache().FindOptionalDevice(1)));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Can't find device for odID = 999")));
    // The warning was expected, and TearDown would count it as a failure if it stayed in the log.
    log.Clear();

    // One unknown module is enough to drop the whole set: the turret, which was the top one, falls
    // back to the first as well. The bad device id is still in the descriptor, but no device
    // warning may follow.
    descr.gunId = 999;
    const auto stock = VehicleDescr::Create(descr.GetVehicleStringDescr());
    EXPECT_EQ(stock->turret, stock->type->turrets[0].Get());
    EXPECT_FALSE(VehicleDescr::Create(""));
}

TEST_F(ShippedItems, DevicesChangeWeightLoadAndEffects)
{
    // at() throws on a device name that the data lacks, so a renamed device fails the test instead
    // of yielding id 0, an empty slot. The cast matches the 16-bit slots of the descriptor.
    const auto idOf = [](const char* name) { return static_cast<uint16_t>(Cache().GetOptionalDeviceIDs().at(name)); };
    VehicleCompactDescr descr = VehicleDescr::CreateStockDescr(VehicleNamed("usa:Marshal"));
    const auto bare = VehicleDescr::Create(descr.GetVehicleStringDescr());
    descr.optionalDevices = {idOf("spallLiner"), idOf("springs"), idOf("ventilation")};
    const auto fitted = VehicleDescr::Create(descr.GetVehicleStringDescr());

    // One part of the added weight is a share of the vehicle, 2 percent, and the other a fixed 80,
    // so a bare weight of 10000 would become 10280.
    EXPECT_FLOAT_EQ(fitted->weight, bare->weight * 1.02f + 80);
    EXPECT_FLOAT_EQ(fitted->maxLoad, bare->maxLoad * 1.1f);
    EXPECT_LT(fitted->rotationSpeed, bare->rotationSpeed);
    EXPECT_FLOAT_EQ(fitted->deviceEffects.splashProtectionFactor, 1.2f);
    EXPECT_FLOAT_EQ(fitted->deviceEffects.chassisHealthFactor, 1.3f);
    EXPECT_EQ(fitted->deviceEffects.crewLevelIncrease, 5);
    // ModulesConfiguration counts the fixed 80 but leaves out the 2 percent, so the two weights of
    // the same vehicle differ.
    EXPECT_FLOAT_EQ(ModulesConfiguration(fitted.Get(), false).GetWeight(), bare->weight + 80);
    // Level 4 weighs 8 and level 3 weighs 5; all of this vehicle's stock modules are of level 3.
    EXPECT_FLOAT_EQ(bare->balanceWeight, 8 + 5 * 0.4f + 1);
}

TEST_F(ShippedItems, SuppliesAndSkillsHaveKindsTextsAndIcons)
{
    const auto expectShown = [](const Artefact& item) {
        ExpectText(item.userString);
        ExpectText(item.description);
        ExpectSprite("~res:/Gfx/UI/InventoryIcons/Big/" + item.iconName);
        // Artefacts carry 15 in the place of the nation. With id 5, the number is 5 * 256 + 15 *
        // 16 = 1520 plus the item type.
        EXPECT_EQ(item.compactDescr.GetValue(), item.itemType + 15 * 16 + item.id * 256);
        // Exactly one currency is allowed: an item with both prices fails here, and so does one
        // with none.
        EXPECT_NE(item.price.HasCredits(), item.price.HasGold()) << item.name;
    };
    std::set<int> kinds;
    for (const auto& [id, item] : Cache().GetEquipments())
    {
        expectShown(*item);
        kinds.insert(static_cast<int>(item->scriptKind));
    }
    // The set must hold these numbers and no others, so a kind without an item fails, and so does
    // an item whose kind lies outside 1 to 8.
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The same set serves the devices next, whose kinds are numbered separately from 1.
    kinds.clear();
    for (const auto& [id, item] : Cache().GetOptionalDevices())
    {
        expectShown(*item);
        kinds.insert(static_cast<int>(item->kind));
    }
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(Cache().FindOptionalDevice(0)) << "that id marks an empty slot";
    EXPECT_EQ(Cache().FindOptionalDevice(Cache().GetOptionalDeviceIDs().at("aimDrives"))->tarvoId, 25);

    for (const Tank::eTankClass tankClass : {Tank::LightTank, Tank::MediumTank, Tank::HeavyTank, Tank::AT_SPG})
    {
        EXPECT_THAT(items.GetCrew()->GetVehicleClassSkills(tankClass), SizeIs(5));
        for (const auto& skill : items.GetCrew()->GetVehicleClassSkills(tankClass))
        {
            ExpectText(skill->effectDescription);
            ExpectSprite(skill->icon.c_str());
        }
    }
}

TEST_F(ShippedItems, EquipmentKnowsItsParametersAndWhatItExcludes)
{
    const auto named = [](const char* name) { return Cache().FindEquipment(Cache().GetEquipmentIDs().at(name)); };
    EXPECT_FALSE(named("refinedFuel")->CheckCompatibilityWithEquipment(named("racingFuel")));
    // An item excludes itself, so it cannot be carried twice, while an empty place, passed as
    // null, excludes nothing.
    EXPECT_FALSE(named("hotRations")->CheckCompatibilityWithEquipment(named("hotRations")));
    EXPECT_TRUE(named("refinedFuel")->CheckCompatibilityWithEquipment(nullptr));
    // Two separate rules: these items may be carried together but may not be active at the same
    // time.
    EXPECT_TRUE(named("berserk")->CheckCompatibilityWithEquipment(named("afterburning")));
    EXPECT_FALSE(named("berserk")->CheckCompatibilityWithActiveEquipment(named("afterburning")));

    EXPECT_EQ(named("smallMedkit")->kitKind, Equipment::KitKind::Medical);
    EXPECT_EQ(named("smallRecoverKit")->GetEquipmentID(), 20);
    EXPECT_EQ(named("smallRecoverKit")->cooldownTime, 90);
    EXPECT_EQ(named("fieldWorkshop")->GetEquipmentID(), 19);
    EXPECT_TRUE(named("fieldWorkshop")->reusable);
    EXPECT_EQ(named("fieldWorkshop")->cooldownTime, 150);
    EXPECT_EQ(named("berserk")->accelerated.timeFactor, 0.75f);
    EXPECT_EQ(named("berserk")->decelerated.duration, 8);

    const auto fits = [&named](const char* item, const char* vehicle) {
        // The temporary vehicle lives until the end of the full expression, so it still exists
        // while Fits reads it.
        return named(item)->vehicleFilter.Fits(VehicleDescr::CreateTop(VehicleNamed(vehicle)).Get());
    };
    EXPECT_TRUE(fits("openGovernor", "ussr:Rook"));
    EXPECT_FALSE(fits("openGovernor", "usa:Drover"));
    EXPECT_TRUE(fits("berserk", "ussr:Rook"));
    EXPECT_FALSE(fits("berserk", "usa:Drover"));
}

// The result is -1 when the vehicle fits, otherwise a number that tells which test failed. The
// vehicle stays the same in all rows and the filter varies.
TEST_F(ShippedItems, AFilterTellsWhichOfItsTestsFailed)
{
    const auto rook = VehicleDescr::CreateTop(VehicleNamed("ussr:Rook")); // a level 3 medium tank with a diesel engine
    VehicleFilterRecord petrol, petrolMedium, american, fromLevel3, upToLevel2;
    petrol.engineTags = petrolMedium.engineTags = {"petrol"};
    petrolMedium.vehicleTags = {"mediumTank"};
    american.nations = {Nations::USA};
    fromLevel3.minLevel = 3;
    upToLevel2.maxLevel = 2;

    // Each filter holds the records to include, then those to exclude. With petrolMedium the
    // vehicle tag passes and the engine tag fails, giving 1; with petrol alone the engine is the
    // first test, giving 0. Of several included records one match is enough, so upToLevel2 beside
    // fromLevel3 gives -1. Excluding petrol does not touch a diesel vehicle.
    const std::pair<VehicleFilter, int32_t> cases[] = {{{{}, {}}, -1},
                                                       {{{petrolMedium}, {}}, 1},
                                                       {{{petrol}, {}}, 0},
                                                       {{{american}, {}}, 0},
                                                       {{{upToLevel2, fromLevel3}, {}}, -1},
                                                       {{{upToLevel2}, {}}, 0},
                                                       {{{}, {fromLevel3}}, 1},
                                                       {{{fromLevel3}, {petrolMedium}}, 0},
                                                       {{{}, {petrol}}, -1}};
    for (const auto& test : cases)
    {
        // The difference of the pointers is the row number, printed when a row fails.
        EXPECT_EQ(test.first.CheckCompatibilityWithVehicle(rook.Get()), test.second) << &test - cases;
    }
}

TEST_F(ShippedItems, ExtrasAndShotEffectsLieWhereTheProtocolExpectsThem)
{
    const CommonConfig& config = *Cache().GetCommonConfig();
    // The positions are fixed by the protocol, so an extra that is added or removed must not move
    // the others. For example, afterburning9 at 127 and engineHealth at 128 lie side by side with
    // no room between them.
    const std::pair<const char*, int32_t> positions[] = {
        {"_NoneExtra", 0},        {"handExtinguisher0", 26}, {"largeRecoverKit0", 38},      {"largeRepairKit0", 60},
        {"berserk0", 107},        {"afterburning9", 127},    {"engineHealth", 128},         {"leftTrackHealth", 132},
        {"commanderHealth", 137}, {"loader2Health", 144},    {"surveyingDeviceHealth", 136}};
    for (const auto& [name, position] : positions)
    {
        EXPECT_EQ(config.extrasByName.at(name)->type, position) << name;
    }
    // The EXTRA_ constants index the list of extras and are also the keys of the device and crew
    // tables, so all three must agree on the numbering.
    EXPECT_TRUE(dynamic_cast<const TrackHealthEntityExtra&>(*config.extras[EXTRA_LEFT_TRACK]).IsLeft());
    EXPECT_EQ(config.deviceTypes.at(EXTRA_RIGHT_TRACK), Vehicles::eDeviceType::Track);
    EXPECT_EQ(config.tankmanTypes.at(EXTRA_GUNNER_2), Vehicles::eTankmanType::Gunner);

    // Asserted before the two lines that index the list, which would otherwise read past the end
    // of a shorter one.
    ASSERT_THAT(Cache().GetShotEffects(), SizeIs(18));
    EXPECT_EQ(Cache().GetShotEffects()[1]->name, "autoHardCore");
    EXPECT_EQ(Cache().GetShotEffects()[16]->name, "hugeHollowCharge");
}

TEST_F(ShippedItems, RatingsStayWithinTheirBars)
{
    const HangarTankBaseParams params;
    for (const Tank* tank : AllTanks())
    {
        for (const bool stock : {true, false})
        {
            SCOPED_TRACE(tank->name);
            // The top vehicle is passed both times; the flag alone switches the configuration
            // between its stock modules and the mounted ones.
            const ModulesConfiguration modules(VehicleDescr::CreateTop(tank->compactDescr).Get(), stock);
            // The bounds are strict, so a vehicle lying exactly on the end of a bar fails as well.
            EXPECT_THAT(params.GetProtectability(&modules),
                        AllOf(Gt(params.GetMinProtectability()), Lt(params.GetMaxProtectability())));
            EXPECT_THAT(params.GetFirePower(&modules),
                        AllOf(Gt(params.GetMinFirePower()), Lt(params.GetMaxFirePower())));
            EXPECT_THAT(params.GetShotEfficiency(&modules),
                        AllOf(Gt(params.GetMinShotEfficiency()), Lt(params.GetMaxShotEfficiency())));
            EXPECT_THAT(params.GetMobility(&modules), AllOf(Gt(params.GetMinMobility()), Lt(params.GetMaxMobility())));
        }
    }
}

TEST_F(ShippedItems, ReplacingTheTurretTakesTheGunAsThatTurretCarriesIt)
{
    const auto siskin = VehicleDescr::CreateStock(VehicleNamed("ussr:Siskin"));
    ModulesConfiguration modules(siskin.Get(), false);
    const HangarTankBaseParams params;
    // 42 * 60 / 3.6 = 700. Both ratings are taken before the turret is replaced, since
    // ReplaceModule changes the configuration in place.
    EXPECT_FLOAT_EQ(params.GetFirePower(&modules), 42 * 60 / 3.6f);
    // The two weighted parts are 14 and about 12.316, together about 26.316.
    EXPECT_NEAR(params.GetShotEfficiency(&modules), 40 * 0.35 + 3600.0 / 190 * 0.65, 1e-3);

    const Turret* second = siskin->type->turrets[1].Get();
    modules.ReplaceModule(second);
    // A gun is a separate object for each turret that carries it, so the configuration must switch
    // to the one belonging to the new turret and not keep the old pointer.
    EXPECT_EQ(modules.gun, second->guns[0].Get());
    EXPECT_EQ(modules.GetMaxHealth(), 190 + 60);
    // Only the weights of the turrets are exchanged, so the gun must weigh the same on both.
    EXPECT_EQ(modules.GetWeight(), siskin->weight - siskin->turret->weight + second->weight);
}

TEST_F(ShippedItems, VehiclesLoadOnAnotherThreadWhileTheirModulesAreLookedUp)
{
    const std::vector<const Tank*> tanks = AllTanks();
    std::vector<const VehicleType*> loaded;
    // The thread shares the finished vehicle list, which nobody changes any more, and writes to
    // its own result vector. The main thread loads the same vehicles and looks up turrets
    // meanwhile.
    std::thread loader([&] {
        for (const Tank* tank : tanks)
        {
            loaded.push_back(Cache().GetVehicle(tank->compactDescr));
        }
    });
    std::vector<const VehicleType*> loadedHere;
    for (const Tank* tank : tanks)
    {
        for (const auto& [id, turret] : Cache().GetTurrets(tank->nation))
        {
            EXPECT_EQ(Vehicles::GetDictDescr(turret->compactDescr)->name, turret->name);
        }
        loadedHere.push_back(Cache().GetVehicle(tank->compactDescr));
    }
    // The join must come before the comparison, because until then the thread may still be adding
    // to its vector.
    loader.join();
    // Compares pointers: both threads must be given the same object for each vehicle, not two
    // copies loaded side by side.
    EXPECT_EQ(loaded, loadedHere);
}
