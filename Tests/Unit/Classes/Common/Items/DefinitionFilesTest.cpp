/*
 * Checks how XML item definitions become cached vehicles, modules, shells, crew skills and common
 * settings, and pins down unit conversions, defaults and the treatment of duplicate or unknown
 * entries. The fixture lays down a small set of files for the UK nation; a test adds or replaces
 * some with Write, then loads them with items.Init(), directly or through Read. Whatever Init
 * reads must therefore be written before it. Results are looked up through Cache() and items, and
 * problems with files through log.
 */
#include "Classes/Common/Items/Components/Readers/ModuleFinisher.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/PlayerEmblems.h"
#include "Tests/Support/ItemsTest.h"

using namespace testing;

namespace
{
// Radians in one degree, to compare angles given in degrees in the files with the radians held in
// memory.
constexpr float DEGREE = 0.017453292f;

/// Hand-written files, for what the shipped ones do not use. They make a small nation where none is shipped.
class DefinitionFiles : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        // Nothing is loaded here, so a test can still replace or add files before it calls
        // items.Init().
        Write("uk/list.xml", "<A><id>1</id><level>2</level><tags>heavyTank</tags><userString>a</userString>"
                             "<price>1500<gold/></price></A><B><id>2</id><price>0<gold/></price></B>");
        Write("uk/components/chassis.xml", "<ids><tracks>1</tracks></ids>");
        Write("uk/components/turrets.xml", "<ids><dome>1</dome></ids>");
        // motor is listed twice and keeps its first id, 3; stray has no id and so makes no engine.
        Write("uk/components/engines.xml", "<ids><motor>3</motor><motor>5</motor></ids>"
                                           "<shared><motor><power>100</power></motor><stray/></shared>");
        Write("uk/components/shells.xml", R"(<icons><he>shells.png 1 2</he></icons>
            <he><id>7</id><kind>HIGH_EXPLOSIVE</kind><caliber>100</caliber><damage><armor>300</armor></damage></he>)");
        // long has an id but no shared definition, and the shot named none matches no shell; the
        // turret test relies on both.
        Write("uk/components/guns.xml", R"(<ids><short>1</short><long>2</long></ids><shared>
            <short><reloadTime>10</reloadTime><aimingTime>2</aimingTime><pitchLimits>-10 20</pitchLimits>
              <clip><count>4</count><rate>30</rate></clip><shotDispersionFactors><afterShot>3</afterShot></shotDispersionFactors>
              <shots><he><piercingPower>50 40</piercingPower></he><none/></shots></short></shared>)");
    }

    // The hooks are shared by the whole process, so one set by a test must not stay for the next.
    void TearDown() override { ItemHooks::Get() = {}; }

    void Write(const std::string& path, const std::string& content) const
    {
        WriteResource("XML/items_def/vehicles/" + path, "<root>" + content + "</root>");
    }

    // Writes the file of vehicle A, which has id 1 in list.xml, then initialises the items, so
    // files that Init reads must be written first. The cache is expected to give a vehicle even if
    // its file cannot be parsed, because the result is dereferenced unchecked.
    const VehicleType& Read(const std::string& content)
    {
        Write("uk/A.xml", content);
        items.Init();
        return *Cache().GetVehicle(Nations::UK, 1);
    }
};
} // namespace

TEST_F(DefinitionFiles, ListsAndComponentFiles)
{
    items.Init();
    const auto& tanks = Cache().GetVehicleList().GetList(Nations::UK);
    EXPECT_EQ(tanks.at(1)->price, Price(0, 1500));
    EXPECT_EQ(tanks.at(1)->shortUserString, "a");
    EXPECT_EQ(tanks.at(1)->tankClass, Tank::HeavyTank);
    EXPECT_TRUE(tanks.at(1)->IsPremium());
    EXPECT_FALSE(tanks.at(2)->IsPremium());

    ASSERT_THAT(Cache().GetEngines(Nations::UK), ElementsAre(Key(3)));
    // Horsepower becomes watts: 100 * 735.5 = 73550.
    EXPECT_EQ(static_cast<const Engine&>(*Cache().GetEngines(Nations::UK).at(3)).power, 73550);
    EXPECT_NEAR(Cache().FindShell({ItemType::Shell, Nations::UK, 7})->explosionRadius, 1.8002, 1e-4);
    EXPECT_THAT(Cache().GetRadios(Nations::UK), IsEmpty());
    EXPECT_THAT(Cache().GetComponentDescrs(Nations::Common, 0), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty()) << "absent files of a nation are no fault";
}

TEST_F(DefinitionFiles, ItemTypesNumberTheirTagsAndAnUndescribedTypeLosesItsTags)
{
    // The later of two entries with one name wins, and tags are numbered in file order, so b is 0
    // and a is 1.
    WriteResource("XML/items_def/item_types.xml", R"(<root><vehicleGun><userString>old</userString></vehicleGun>
        <vehicleGun><tags><b><userString>tag</userString></b><a/></tags><userString>new</userString></vehicleGun></root>)");
    items.Init();
    const ItemTypeDict& guns = *items.GetTypeInfoByName("vehicleGun");
    EXPECT_EQ(guns.userString, "new");
    EXPECT_THAT(guns.tagNames, ElementsAre("b", "a"));
    EXPECT_THAT(guns.tags.at("b"), FieldsAre("b", 0, "tag", ""));
    EXPECT_EQ(guns.tags.at("a").index, 1);

    EXPECT_FALSE(items.GetTypeInfoByName("vehicle"));
    // Without an entry for vehicle, heavyTank is not a known tag and is dropped; premium comes
    // from the gold price.
    EXPECT_THAT(Cache().GetVehicleList().GetList(Nations::UK).at(1)->tags, ElementsAre("premium"));
}

TEST_F(DefinitionFiles, APlateWithADamageFactorKeepsItsThickness)
{
    const VehicleType& type = Read(R"(<speedLimits><forward>36</forward></speedLimits><hull>
        <armor><armor_1>40<vehicleDamageFactor>0.5</vehicleDamageFactor></armor_1><armor_2>10</armor_2><armor_3>20</armor_3></armor>
        <emblemSlots><clan><size>2</size><rayUp>0 1</rayUp></clan></emblemSlots></hull>)");
    EXPECT_THAT(type.hull->armor.at(1), FieldsAre(40, 0.5f));
    // The three main plates come out as 40, 20, 10, though the file lists them as 40, 10, 20.
    EXPECT_THAT(type.hull->primaryArmor, FieldsAre(40, 20, 10));
    // 36 km/h is converted with the rounded factor 0.27778, hence 10.00008 and not 10 m/s.
    EXPECT_FLOAT_EQ(type.forwardSpeedLimit, 10.00008f);
    ASSERT_THAT(type.hull->emblemSlots, SizeIs(1));
    EXPECT_EQ(type.hull->emblemSlots[0].size, 2);
    // rayUp has two numbers where a vector needs three, so even its first one is not taken.
    EXPECT_FALSE(IsSet(type.hull->emblemSlots[0].rayUp.x));
}

TEST_F(DefinitionFiles, AVehiclesOwnTurretResolvesItsGunsAndOverridesOnlyWhatItGives)
{
    const VehicleType& type = Read(R"(<turrets0><dome><yawLimits>-90 90</yawLimits><price>20<gold/></price><guns>
        <short>shared<reloadTime>8</reloadTime><extraPitchLimits><back>-15 2 30</back></extraPitchLimits></short>
        <long><maxAmmo>0</maxAmmo><rotationSpeed>10</rotationSpeed></long></guns></dome></turrets0>)");
    const Turret& turret = *type.turrets.at(0);
    EXPECT_FLOAT_EQ(turret.yawLimits.max, 90 * DEGREE);
    EXPECT_EQ(turret.price, Price(0, 20));

    // The text shared starts from the gun in guns.xml; the vehicle's reload time of 8 replaces 10,
    // while the aiming time of 2 is kept.
    const Gun& shared = *turret.guns.at(0);
    EXPECT_EQ(shared.compactDescr, ItemCompactDescr(ItemType::Gun, Nations::UK, 1));
    EXPECT_EQ(shared.reloadTime, 8);
    EXPECT_EQ(shared.aimingTime, 2);
    // The clip holds 4 shots, and a rate of 30 a minute becomes 60 / 30 = 2 seconds between them.
    EXPECT_THAT(shared.clip, FieldsAre(4, 2));
    EXPECT_EQ(shared.shotDispersionFactors.afterShotInBurst, 3);
    // The absolute limits take in the extra sectors: back reaches down to -15, past the general
    // -10, while 20 stays the highest.
    EXPECT_FLOAT_EQ(shared.pitchLimits.absoluteMin, -15 * DEGREE);
    EXPECT_FLOAT_EQ(shared.pitchLimits.absoluteMax, 20 * DEGREE);
    EXPECT_EQ(shared.shots.at(0).shell->armorDamage, 300);
    // An unknown shell leaves its shot in place without a shell, so the numbering of the shots is
    // kept.
    EXPECT_FALSE(shared.shots.at(1).shell);

    const Gun& own = *turret.guns.at(1);
    EXPECT_EQ(own.maxAmmo, 1);
    EXPECT_FLOAT_EQ(own.rotationSpeed, 10 * DEGREE);
    // With no shared definition for long, the vehicle's own gun is the one found by its
    // descriptor.
    EXPECT_EQ(Vehicles::GetDictDescr({ItemType::Gun, Nations::UK, 2}), &own);

    // B is written after Init, which works because a vehicle's file is read when the vehicle is
    // asked for. turrets.xml gives dome no more than an id, so the guns B borrows are those read
    // with A.
    Write("uk/B.xml", "<turrets0><dome>shared<yawLimits>-180 180</yawLimits></dome></turrets0>");
    const Turret& borrowed = *Cache().GetVehicle(Nations::UK, 2)->turrets.at(0);
    EXPECT_EQ(borrowed.guns, turret.guns);
    // A full turn from -180 to 180 counts as no limit.
    EXPECT_FALSE(borrowed.yawLimits.IsLimited());
}

TEST_F(DefinitionFiles, AChassisIsConvertedToTheGamesUnits)
{
    WriteResource("XML/chassis_effects.yaml", "smallWave: {archive: {water: {string: spray}, lava: {string: sparks}}}");
    const Chassi& chassis = *Read(R"(<chassis><tracks><maxClimbAngle>60</maxClimbAngle><brakeForce>100</brakeForce>
        <terrainResistance>1 2</terrainResistance><drivingWheels>rear</drivingWheels><effects><mud>smallMud</mud></effects>
        <wheels><lodDist>NEAR</lodDist><wheel><name>front</name><radius>1</radius></wheel>
          <wheel><name>rear</name><radius>0.5</radius></wheel></wheels></tracks></chassis>)")
                                 .chassis.at(0);
    // The angle is kept as its cosine, cos 60 = 0.5, and the brake force is multiplied by 9.81:
    // 100 becomes 981.
    EXPECT_FLOAT_EQ(chassis.climbAngleCos, 0.5f);
    EXPECT_FLOAT_EQ(chassis.brakeForce, 981);
    EXPECT_THAT(chassis.terrainResistance, Each(Unset::FLOAT));
    // One driving wheel is named, so the second size is 0; the first comes from the radius 0.5 of
    // rear, not from front.
    EXPECT_THAT(chassis.drivingWheelSizes, ElementsAre(FloatEq(1.1f), 0));
    EXPECT_EQ(chassis.wheels.lodDist, 50);
    // The effect smallMud finds its wave under smallWave, and the entry for lava ends up under the
    // default material.
    EXPECT_THAT(chassis.effects.mudWave,
                Pointee(ElementsAre(Pair(MaterialIndex::Water, "spray"), Pair(MaterialIndex::Default, "sparks"))));

    // What was read goes with the finishing, and the units are converted only once.
    ModuleFinisher(Nations::UK).Finish(const_cast<Chassi&>(chassis));
    EXPECT_FLOAT_EQ(chassis.brakeForce, 981);
}

TEST_F(DefinitionFiles, UnlocksAreNumberedInOrderAndSurviveCyclesAndUnknownNames)
{
    // motor unlocks tracks and tracks unlocks motor, so the walk through the unlocks has to stop
    // at modules it has already met; horn is no item type and is skipped.
    const VehicleType& type = Read(R"(
        <engines><motor>shared<unlocks><chassis>tracks<cost>5</cost></chassis><horn>x</horn></unlocks></motor></engines>
        <chassis><tracks><unlocks><engine>motor<cost>500</cost></engine><gun>absent</gun></unlocks></tracks></chassis>
        <unlocks><vehicle>B<cost>9</cost></vehicle></unlocks>)");
    const ItemCompactDescr motor(ItemType::Engine, Nations::UK, 3);
    const ItemCompactDescr tracks(ItemType::Chassis, Nations::UK, 1);
    const auto both = UnorderedElementsAre(motor, tracks);
    // The vehicle's own unlocks are numbered first, then those of the chassis, then of the
    // engines. The cost of 9 given for vehicle B is not taken, and a gun with an unknown name
    // keeps its number with id 0.
    EXPECT_THAT(type.unlocks,
                ElementsAre(FieldsAre(Unset::INT, VehicleNamed("uk:B"), IsEmpty()), FieldsAre(500, motor, both),
                            FieldsAre(Unset::INT, ItemCompactDescr(ItemType::Gun, Nations::UK, 0), both),
                            FieldsAre(5, tracks, both)));
    EXPECT_THAT(type.ownUnlockIndexes, ElementsAre(0));
    // Modules hold indexes into type.unlocks, not the entries themselves: motor points at number
    // 3, which is tracks.
    EXPECT_THAT(type.engines.at(0)->unlocks, ElementsAre(3));
}

TEST_F(DefinitionFiles, ABrokenOrMissingVehicleFileIsLoggedAndBuildsNothing)
{
    // hull is closed while chassis is still open, so A cannot be parsed; B is in the list but has
    // no file. Either way the path is logged and no stock vehicle is made.
    EXPECT_THAT(Read("<hull/><chassis><tracks/></hull>").chassis, IsEmpty());
    for (const char* name : {"A", "B"})
    {
        EXPECT_FALSE(VehicleDescr::CreateStock(VehicleNamed(std::string("uk:") + name)));
        EXPECT_THAT(log.Errors(), Contains(HasSubstr(std::string("vehicles/uk/") + name + ".xml")));
    }
}

TEST_F(DefinitionFiles, CommonConfigurationEmblemsAndEffects)
{
    Write("common/vehicle.xml",
          R"(<balance><byVehicleModule><name>uk:A<weight>7</weight></name><name>uk:Z<weight>8</weight></name>
        </byVehicleModule></balance><extras><fire>Fire:more</fire></extras>
        <miscParams><collisionEffectVelocities><hull>2 4</hull></collisionEffectVelocities></miscParams>)");
    // The id is kept in one byte, so 300 becomes 300 - 256 = 44; nameless has no id and is left
    // out.
    Write("common/player_emblems.xml", "<restricted><star><id>300</id><gold>5</gold></star><nameless/></restricted>");
    Write("common/shot_effects.xml", R"(<big><armorHit><targetImpulse>2</targetImpulse>
        <tarvo><soundPC>1</soundPC><sound>2</sound><effect>sparks</effect></tarvo></armorHit></big>)");
    Write("common/gun_effects.xml",
          "<big><tarvo><effect>first</effect></tarvo></big><big><tarvo><effect>second</effect></tarvo></big>");
    // Turns the event name 2 into the number 2, so the sound can be told from the 1 of soundPC. It
    // is set before the effects are loaded.
    ItemHooks::Get().addSound = [](const std::string& event) { return std::stoi(event); };

    EXPECT_EQ(Read("<emblems><default>star</default></emblems>").emblems.defaultId, 44);
    EXPECT_THAT(Cache().GetPlayerEmblems()->emblems, ElementsAre(Pair(44, FieldsAre("star", true, 5, _))));

    const CommonConfig& config = *Cache().GetCommonConfig();
    // uk:Z is in no vehicle list, so its weight is dropped.
    EXPECT_THAT(config.vehicleBalanceWeights, ElementsAre(Pair("uk:A", 7)));
    // Velocities become energies as v * v / 2: 2 gives 2 and 4 gives 8.
    EXPECT_EQ(config.hullCollisionEnergies, Pelma::Vector2(2, 8));
    EXPECT_EQ(config.extras.at(1)->kind, EntityExtra::Kind::Fire);

    EXPECT_EQ(Cache().GetShotEffects().at(0)->targetImpulse, 2);
    EXPECT_THAT(Cache().GetShotEffects().at(0)->hits.at("armorHit"), FieldsAre(0, 2, "sparks", ""));
    // Of two gun effects with one name, the first is kept.
    EXPECT_EQ(Cache().GetGunEffects().at("big")->effect, "first");
}

TEST_F(DefinitionFiles, SkillsKeepTheOrderOfTheirDefinitionsAndJoinTheLastClassThatListsThem)
{
    WriteResource("XML/items_def/tankmen/avatar.xml", R"(<root><skills><a><bonus>0.5</bonus></a><b/><c/><d/></skills>
        <skillsByClasses><lightTank>b c a</lightTank><AT-SPG>c</AT-SPG></skillsByClasses></root>)");
    items.Init();
    const Crew& crew = *items.GetCrew();
    // The class lists b c a, but ids follow the definitions, so a is 0 and b is 1; c goes to the
    // last class that names it and takes no number here.
    EXPECT_EQ(crew.GetSkillIDByName("b"), (SkillID{Tank::LightTank, 1}));
    EXPECT_EQ(crew.GetSkillIDByName("c"), (SkillID{Tank::AT_SPG, 0}));
    EXPECT_EQ(crew.GetSkillIDByName("d"), SkillID::INVALID_ID);
    EXPECT_EQ(crew.GetSkillByID({Tank::LightTank, 0})->parameters.at("bonus"), 0.5f);
    EXPECT_FALSE(crew.GetSkillByID(SkillID::INVALID_ID));
}

TEST_F(DefinitionFiles, DefinitionsBeforeTheirIdsAreLostAndALaterShellTakesTheIdsPlace)
{
    Write("uk/components/radios.xml",
          "<shared><radio><distance>300</distance></radio></shared><ids><radio>4</radio></ids>");
    Write("uk/components/shells.xml", R"(<ap><id>8</id><kind>ARMOR_PIERCING</kind></ap>
        <apcr><id>8</id><kind>ARMOR_PIERCING_CR</kind></apcr>)");
    items.Init();
    const auto& radio = static_cast<const Radio&>(*Cache().GetRadios(Nations::UK).at(4));
    // The shared definition came before the ids, so radio has its id but not its distance.
    EXPECT_EQ(radio.status, "empty");
    EXPECT_FALSE(IsSet(radio.distance));

    const Shell& shell = *Cache().FindShell({ItemType::Shell, Nations::UK, 8});
    EXPECT_EQ(shell.kind, "ARMOR_PIERCING_CR");
    EXPECT_EQ(shell.status, "shared");
    EXPECT_THAT(Cache().GetShellIDs(Nations::UK), ElementsAre(Pair("ap", 8), Pair("apcr", 8)));
}

TEST_F(DefinitionFiles, AHighExplosiveShellWithoutAPositiveRadiusTakesOneFromItsCalibre)
{
    Write("uk/components/shells.xml",
          R"(<a><id>1</id><kind>HIGH_EXPLOSIVE</kind><caliber>100</caliber><explosionRadius>0.5</explosionRadius></a>
        <b><id>2</id><kind>HIGH_EXPLOSIVE</kind><caliber>100</caliber><explosionRadius>0</explosionRadius></b>
        <c><id>3</id><kind>HIGH_EXPLOSIVE</kind><caliber>100</caliber><explosionRadius>-2</explosionRadius></c>
        <d><id>4</id><kind>ARMOR_PIERCING</kind><caliber>100</caliber><explosionRadius>0</explosionRadius></d>)");
    items.Init();
    const auto radius = [](int id) { return Cache().FindShell({ItemType::Shell, Nations::UK, id})->explosionRadius; };
    EXPECT_FLOAT_EQ(radius(1), 0.5f);
    // A radius of 0 or below counts as not given and is worked out from the calibre; an
    // armour-piercing shell keeps its 0.
    EXPECT_NEAR(radius(2), 1.8002, 1e-4);
    EXPECT_NEAR(radius(3), 1.8002, 1e-4);
    EXPECT_EQ(radius(4), 0);
}

TEST_F(DefinitionFiles, SomeFlagsAreTrueOnlyForAnUntrimmedTrue)
{
    // The leading space is the point: these flags are compared with the exact text, unlike
    // notInShop, whose text is trimmed first.
    Write("uk/components/shells.xml",
          "<a><id>1</id><isTracer> true</isTracer></a><b><id>2</id><isTracer>true</isTracer></b>");
    const VehicleType& type = Read(R"(<hull><emblemSlots><player><hideIfDamaged> true</hideIfDamaged></player>
        <clan><hideIfDamaged>true</hideIfDamaged></clan></emblemSlots></hull>
        <turrets0><dome><showEmblemsOnGun> true</showEmblemsOnGun><notInShop> true</notInShop></dome></turrets0>)");
    EXPECT_FALSE(Cache().FindShell({ItemType::Shell, Nations::UK, 1})->isTracer);
    EXPECT_TRUE(Cache().FindShell({ItemType::Shell, Nations::UK, 2})->isTracer);
    ASSERT_THAT(type.hull->emblemSlots, SizeIs(2));
    EXPECT_FALSE(type.hull->emblemSlots[0].hideIfDamaged);
    EXPECT_TRUE(type.hull->emblemSlots[1].hideIfDamaged);
    EXPECT_FALSE(type.turrets.at(0)->showEmblemsOnGun);
    EXPECT_FALSE(type.turrets.at(0)->inShop) << "the common fields trim their text";
}

TEST_F(DefinitionFiles, AHullPlacesItsTurretsAndKeepsItsEmblemSlotsApartFromTheTurrets)
{
    const VehicleType& type = Read(R"(<hull><fakeTurrets><lobby>0 1</lobby><battle>0</battle></fakeTurrets>
        <turretPositions><turret>0 1 2</turret><turret>3 4 5</turret></turretPositions>
        <emblemSlots><player><size>2</size></player></emblemSlots></hull>
        <turrets0><dome><emblemSlots><player><size>3</size></player><clan/></emblemSlots></dome></turrets0>)");
    EXPECT_THAT(type.hull->fakeTurrets.lobby, ElementsAre(0, 1));
    EXPECT_THAT(type.hull->fakeTurrets.battle, ElementsAre(0));
    EXPECT_THAT(type.hull->turretPositions, ElementsAre(Pelma::Vector3(0, 1, 2), Pelma::Vector3(3, 4, 5)));
    // Hull and turret both have emblemSlots; a single slot here shows that the turret's two were
    // not added to the hull.
    ASSERT_THAT(type.hull->emblemSlots, SizeIs(1));
    EXPECT_EQ(type.hull->emblemSlots[0].size, 2);
    const auto& slots = type.turrets.at(0)->emblemSlots;
    ASSERT_THAT(slots, SizeIs(2));
    EXPECT_EQ(slots[0].size, 3);
    EXPECT_EQ(slots[1].type, "clan");
    EXPECT_FALSE(IsSet(slots[1].size));
}

TEST_F(DefinitionFiles, CrewRolesGoOneALineAndAMissingEffectIsEmpty)
{
    const VehicleType& type =
        Read(R"(<chassis><tracks>shared<unlocks><engine>motor</engine></unlocks></tracks></chassis>
        <crew><commander>radioman
            gunner</commander><gunner/><loader/></crew><effects><explosion>x</explosion></effects>)");
    EXPECT_EQ(type.chassis.at(0)->status, "shared") << "the text before the first child";
    ASSERT_THAT(type.crew, SizeIs(3));
    // Roles are split at line ends, and the indentation is trimmed away.
    EXPECT_THAT(type.crew[0], FieldsAre("commander", ElementsAre("radioman", "gunner")));
    EXPECT_THAT(type.crew[1].furtherRoles, IsEmpty());
    // destruction is entered with an empty name even when the file leaves it out.
    EXPECT_THAT(type.effects, ElementsAre(Pair("destruction", ""), Pair("explosion", "x")));
    EXPECT_EQ(type.destructionEffect, "");
}

TEST_F(DefinitionFiles, AListKeepsTheLaterVehicleOfAnIdAndTheHigherIdOfAName)
{
    // B replaces A under id 1; C is listed under 2 and 3, and a search by name finds 3.
    Write("uk/list.xml", "<A><id>1</id></A><B><id>1</id></B><C><id>2</id></C><C><id>3</id></C>");
    items.Init();
    const VehicleList& list = Cache().GetVehicleList();
    EXPECT_THAT(list.GetList(Nations::UK), ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_EQ(list.GetList(Nations::UK).at(1)->name, "B");
    int32_t id = 0;
    EXPECT_TRUE(list.FindIdByName(Nations::UK, "C", id));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(VehicleNamed("uk:C"), ItemCompactDescr(ItemType::Vehicle, Nations::UK, 3));
}

TEST_F(DefinitionFiles, LookupsOutsideTheirTablesAnswerNothing)
{
    items.Init();
    int32_t id = 0;
    // Numbers on either side of the valid nations, cast to the enum to reach the range checks.
    for (const int nation : {-1, 6, 7})
    {
        EXPECT_FALSE(Cache().GetVehicleList().FindIdByName(Nations::eNationId(nation), "A", id)) << nation;
        EXPECT_FALSE(Nations::IsAvailable(Nations::eNationId(nation))) << nation;
        EXPECT_THAT(Cache().GetComponentDescrs(Nations::eNationId(nation), 0), IsEmpty()) << nation;
        EXPECT_FALSE(Cache().GetVehicle(Nations::eNationId(nation), 1)) << nation;
    }
    for (const int row : {-1, 7})
        EXPECT_THAT(Cache().GetComponentDescrs(Nations::UK, row), IsEmpty()) << row;
    EXPECT_EQ(&Cache().GetShells(Nations::UK), &Cache().GetComponentDescrs(Nations::UK, 4));
    for (const int tankClass : {-1, 5})
        EXPECT_THAT(items.GetCrew()->GetVehicleClassSkills(Tank::eTankClass(tankClass)), IsEmpty()) << tankClass;
    EXPECT_EQ(Vehicles::GetTankClassByName("AT-SPG"), Tank::AT_SPG);
    // An unknown class name falls back to the light tank, while an unknown class number has an
    // empty name.
    EXPECT_EQ(Vehicles::GetTankClassByName("tank"), Tank::LightTank);
    EXPECT_EQ(Vehicles::GetTankClassName(Tank::eTankClass(7)), "");
}

TEST_F(DefinitionFiles, ScriptNamesChooseTheKindsAndTheFirstTagTheKit)
{
    // The first tag is the first in alphabetical order, not the first written: medkit comes before
    // trigger and makes a medical kit, but after alpha, which makes none.
    Write("common/equipments.xml", R"(<a><id>1</id><tags>trigger medkit</tags><script>Recoverkit</script></a>
        <b><id>2</id><tags>alpha medkit</tags><script>Berserk<acceleratedReloads>260</acceleratedReloads></script></b>)");
    Write("common/optional_devices.xml", R"(<x><id>1</id><script>StaticAdditiveDevice<factor>2</factor></script></x>
        <y><id>2</id><script>Stereoscope<factor>2</factor></script></y>
        <z><id>3</id><script>Grousers<removable>true</removable></script></z>)");
    items.Init();
    EXPECT_EQ(Cache().FindEquipment(1)->kitKind, Equipment::KitKind::Medical);
    EXPECT_EQ(Cache().FindEquipment(1)->scriptKind, Equipment::ScriptKind::Recoverkit);
    EXPECT_EQ(Cache().FindEquipment(2)->kitKind, Equipment::KitKind::None);
    // 260 does not fit and wraps: 260 - 256 = 4.
    EXPECT_EQ(Cache().FindEquipment(2)->accelerated.reloads, 4) << "a count of a byte";
    EXPECT_EQ(Cache().FindOptionalDevice(1)->kind, OptionalDevice::Kind::StaticAdditiveDevice);
    EXPECT_EQ(Cache().FindOptionalDevice(2)->kind, OptionalDevice::Kind::None);
    EXPECT_EQ(Cache().FindOptionalDevice(3)->kind, OptionalDevice::Kind::None) << "read only before a parameter";
}

TEST_F(DefinitionFiles, AHullsHealthIsAWholeNumberAndTheRepairCostIsReadOutsideTheModules)
{
    const VehicleType& type = Read(R"(<hull><maxHealth>1.25e3</maxHealth></hull>
        <economy><repairCost>2.5</repairCost></economy><chassis><tracks><repairCost>1.5</repairCost></tracks></chassis>)");
    // The exponent is read before the number becomes whole: 1.25e3 is 1250, not 1.
    EXPECT_EQ(type.hull->maxHealth, 1250);
    // The vehicle's cost comes from economy; the 1.5 inside the chassis must not overwrite it.
    EXPECT_FLOAT_EQ(type.repairCost, 2.5f);
    EXPECT_FLOAT_EQ(type.chassis.at(0)->repairCost, 1.5f) << "the chassis' own";
}
