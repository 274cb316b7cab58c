/*
 * Checks how item data is packed into numbers, byte strings and archives, and the small sums done
 * on it, with objects that each test builds by hand. VEHICLE and CREWS are shared: tests decode
 * them whole, cut them short or compare written bytes with them, so changing one byte alters the
 * expected values of several tests. Hooks are global state, so the tests that set one use the
 * Hooks fixture, which clears them afterwards.
 */
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Extras/EntityExtraFactory.h"
#include "Classes/Common/Items/Extras/EntityExtraWithSound.h"
#include "Classes/Common/Items/Icon.h"
#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Tests/Support/CapturedLog.h"

#include <gmock/gmock.h>

using namespace std::literals;
using namespace testing;

namespace
{
// Low byte first: a header byte with type 1 and nation 0, vehicle 1, then two bytes each for
// chassis 1, engine 2, fuel tank 3, radio 4, turret 5 and gun 6. The mask 0x05 marks slots 0 and 2
// as filled, and their devices follow from the last slot to the first, 9 before 7. The sv suffix
// keeps the zero bytes, at which a plain C string would end.
constexpr auto VEHICLE = "\x01\x01\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x05\x09\x00\x07\x00"sv;
// After the five header bytes, which end in the class mask, come two counts of one, a mastery with
// progress (id 5, 0x2710 = 10000, level 100), a mastery without it (id 7, level 75) and the record
// of class 0: XP 10, active skill mask 0x02 and five level bytes, the first of them 3.
constexpr auto CREWS = "\x00\x01\x00\x01\x00"
                       "\x01\x00\x01\x00\x05\x10\x27\x64\x07\x4B"
                       "\x0A\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00\x00"sv;

class Hooks : public Test
{
    // The hooks object outlives a test, so a hook left set would change the results of later ones.
    void TearDown() override { ItemHooks::Get() = {}; }
};
} // namespace

TEST(ItemCompactDescr, PacksTypeNationAndId)
{
    // The type takes the low four bits, the nation the next four and the id the rest: 5 * 256 + 2
    // * 16 + 1 = 1313.
    EXPECT_EQ(ItemCompactDescr(ItemType::Vehicle, Nations::USA, 5).GetValue(), 1313);
    // The top byte is no part of the id, which would otherwise come out as 0x7F0005.
    EXPECT_EQ(ItemCompactDescr(0x7F000521).GetItemId(), 5);
    EXPECT_EQ(ItemCompactDescr(ItemCompactDescr(-1).AsVoidPointer()).GetValue(), -1);
    EXPECT_EQ(Items::MakeItemCompactDesc("gun", Nations::Germany, 3).GetValue(), 784);
    // 300 * 256 + 2 * 16 + 4 = 76836, so an id may need more than one byte. This function does not
    // know the bare name "gun" and answers -1.
    EXPECT_EQ(Vehicles::MakeIntCompactDescrByID("vehicleGun", Nations::USA, 300).GetValue(), 76836);
    EXPECT_EQ(Vehicles::MakeIntCompactDescrByID("gun", Nations::USA, 300).GetValue(), -1);
}

TEST(VehicleCompactDescr, WritesAndReadsTheServersBytes)
{
    VehicleCompactDescr descr{};
    descr.nation = Nations::USSR;
    descr.vehicleId = descr.chassisId = 1;
    descr.engineId = 2;
    descr.fuelTankId = 3;
    descr.radioId = 4;
    descr.turretId = 5;
    descr.gunId = 6;
    descr.optionalDevices = {7, 0, 9};
    EXPECT_EQ(descr.GetVehicleStringDescr(), VEHICLE);

    // A slot holding 0 or 0xFFFF is written as empty, with its mask bit clear, so the bytes stay
    // the same. Reading yields 0xFFFF for such a slot, and the comparison needs that value here.
    descr.optionalDevices[1] = 0xFFFF;
    EXPECT_EQ(VehicleCompactDescr(VEHICLE), descr);
    EXPECT_EQ(descr.GetVehicleStringDescr(), VEHICLE);

    std::set<ItemCompactDescr> modules;
    VehicleDescr::GetInstalledModules(VEHICLE, modules);
    // The set is sorted by packed value, so the ids 1 to 6 decide the order; the low digit is the
    // module type, for example 4 for the gun.
    EXPECT_THAT(modules, ElementsAre(ItemCompactDescr(0x102), ItemCompactDescr(0x205), ItemCompactDescr(0x306),
                                     ItemCompactDescr(0x407), ItemCompactDescr(0x503), ItemCompactDescr(0x604)));
    EXPECT_EQ(VehicleDescr::ExtractItemCompDescr("\x51\xC8").GetValue(), 0xC851);
}

TEST(VehicleCompactDescr, AShortStringGivesTheFieldsThatItReaches)
{
    EXPECT_EQ(VehicleCompactDescr("").nation, Nations::Unknown);
    // Five bytes end halfway through the engine id, and half an id is dropped rather than used.
    const VehicleCompactDescr withinEngine(VEHICLE.substr(0, 5));
    EXPECT_EQ(withinEngine.chassisId, 1);
    EXPECT_EQ(withinEngine.engineId, 0);
    // Slot 2 is stored first and is still whole; slot 0 has lost its second byte and stays empty.
    EXPECT_THAT(VehicleCompactDescr(VEHICLE.substr(0, 18)).optionalDevices, ElementsAre(0xFFFF, 0xFFFF, 9));
}

TEST(AvatarDescr, DecodesMasteriesAndSkillsAndKeepsTheClassesThatAnUpdateOmits)
{
    AvatarDescr crews(CREWS);
    // 1281 is 5 * 256 + 1, vehicle 5 of nation 0.
    EXPECT_EQ(crews.GetMasteryLevel(ItemCompactDescr(1281)), 100);
    EXPECT_EQ(crews.GetMasteries().at(ItemCompactDescr(1281)).progress, 10000);
    EXPECT_EQ(crews.GetMasteryLevel(ItemCompactDescr(1793)), 75);
    EXPECT_EQ(crews.GetActiveSkill(Tank::LightTank), (SkillID{Tank::LightTank, 1}));
    EXPECT_EQ(crews.GetSkillUndistributedXP({Tank::LightTank, 0}), 10u);

    // Class 3 has a flag but no record; the mask of class 4 is beyond its skills.
    crews.InitFromCompactDescr("\x00\x00\x00\x18\x00\x07\x00\x00\x00\x20\x00\x00\x00\x00\x00\x00\x00\x04"sv);
    // Masteries are replaced as a whole, so this vehicle drops from 100 to 50, the level given
    // when there is no record.
    EXPECT_EQ(crews.GetMasteryLevel(ItemCompactDescr(1281)), 50);
    // The class mask 0x18 leaves out class 0, whose level from CREWS therefore remains.
    EXPECT_EQ(crews.GetSkillLevel({Tank::LightTank, 0}), 3);
    EXPECT_EQ(crews.GetSkillLevel({Tank::AT_SPG, 4}), 4);
    EXPECT_EQ(crews.GetSkillLevel({Tank::AT_SPG, 5}), 0);
    EXPECT_EQ(crews.GetActiveSkill(Tank::AT_SPG), SkillID::INVALID_ID);
}

TEST(AvatarDescr, AShortStringIsReadToItsEnd)
{
    EXPECT_THAT(AvatarDescr(CREWS.substr(0, 14)).GetMasteries(), SizeIs(1));
    // Both counts claim 65535 entries, yet no bytes follow them.
    EXPECT_THAT(AvatarDescr("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF"sv).GetMasteries(), IsEmpty());
    // Six bytes of the record are left: four give the XP of 10, and the two of the mask are too
    // few to be read.
    EXPECT_THAT(AvatarDescr(CREWS.substr(0, 21)).GetSkillsDescr(Tank::LightTank), FieldsAre(10, 0, Each(0)));
    // A full record takes 4 + 4 + 5 = 13 bytes, one more than it gets here.
    EXPECT_FALSE(SkillsDescr().InitFromCompactDescr(CREWS.substr(15, 12)));
}

TEST(Price, ArithmeticLeavesOutWhatIsNotSoldAndNeverWrapsRound)
{
    EXPECT_THAT(Price(0, 0), FieldsAre(0, Unset::INT));
    // Zero credits beside a gold price mean "not sold for credits", whereas a price of zero in
    // both is free.
    EXPECT_THAT(Price(0, 50) * 2, FieldsAre(Unset::INT, 100));
    EXPECT_THAT(Price(100, 0) + Price(0, 50), FieldsAre(100, 50));
    EXPECT_THAT(Price(10, 0) * 0.55f, FieldsAre(5, Unset::INT));
    // The product of 6,000,000,000 is capped one below Unset::INT, because reaching that value
    // would turn the price into "not sold".
    EXPECT_THAT(Price(2'000'000'000, 0) * 3, FieldsAre(Unset::INT - 1, Unset::INT));
}

TEST(ItemArchive, KeepsTheFieldsOfEachItemUnderItsIndex)
{
    const auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    Price(0, 50).Save(archive.Get(), 2);
    Icon{"shells.png", 3, 4}.Save(archive.Get(), 2);
    DeviceHealth{.maxHealth = 90, .repairCost = 1.5f}.Save(archive.Get(), 2);
    EXPECT_EQ(archive->GetInt32("tank2gold"), 50);
    EXPECT_EQ(archive->GetInt32("tank2index_y"), 4);
    EXPECT_EQ(archive->GetFloat("tank2repairCost"), 1.5f);

    Price price;
    Icon icon;
    EXPECT_TRUE(price.Load(archive.Get(), 2) && icon.Load(archive.Get(), 2));
    EXPECT_EQ(price, Price(0, 50));
    EXPECT_THAT(icon, FieldsAre("shells.png", 3, 4));

    DeviceHealth health;
    // The health fields are already stored, but loading also asks for the id key of that index.
    EXPECT_FALSE(health.Load(archive.Get(), 2)) << "no item of that index";
    archive->SetInt32("tank2id", 1);
    EXPECT_TRUE(health.Load(archive.Get(), 2));
    EXPECT_EQ(health.maxHealth, 90);
}

TEST(ItemArchive, AComponentWritesItsCommonFieldsAndEachTagApart)
{
    const auto gun = Pelma::MakeRef<Gun>();
    gun->name = "P42";
    gun->nation = Nations::Germany;
    gun->id = 3;
    gun->compactDescr = ItemCompactDescr(ItemType::Gun, Nations::Germany, 3);
    gun->tags = {"b", "a"};
    gun->level = 4;
    gun->price = Price(0, 50);
    gun->weight = 1.5f;

    // A module is also its health record, which has a form of its own.
    const VehicleComponent& component = *gun;
    const auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    EXPECT_FALSE(component.Save(nullptr, 2));
    EXPECT_FALSE(component.Save(archive.Get(), 2)) << "the form is not read back";
    EXPECT_EQ(archive->GetString("tank2ItemType::ITEM_TYPE_NAMES[itemType]"), "vehicleGun");
    EXPECT_EQ(archive->GetString("tank2name"), "P42");
    EXPECT_EQ(archive->GetInt32("tank2id.nationID"), Nations::Germany);
    EXPECT_EQ(archive->GetInt32("tank2id.id"), 3);
    EXPECT_EQ(archive->GetInt32("tank2compactDescr"), gun->compactDescr.GetValue());
    EXPECT_EQ(archive->GetInt32("tank2level"), 4);
    EXPECT_FLOAT_EQ(archive->GetFloat("tank2weight"), 1.5f);
    // Tags come out sorted and are numbered by their own position, not by the item index 2.
    EXPECT_EQ(archive->GetString("tank0*tag"), "a");
    EXPECT_EQ(archive->GetString("tank1*tag"), "b");
    EXPECT_TRUE(archive->GetArchive("tank2archiveIcon"));
    ASSERT_TRUE(archive->GetArchive("tank2archivePrice"));
    EXPECT_EQ(archive->GetArchive("tank2archivePrice")->GetInt32("tank2gold"), 50);
}

TEST(Gun, RateOfFireCountsClipsAndBursts)
{
    // With 10 s of reloading, a clip of 4 takes 10 + 3 * 2 = 16 s, or 15 shots a minute. In the
    // last row two bursts of 3 take 10 + 4 + 2 * 0.5 = 15 s for 6 shots, or 24 a minute. The
    // interval of a single shot is ignored, as the 9 in the first row shows.
    const struct
    {
        ShotSeries clip, burst;
        float reloadFactor, perMinute;
    } cases[] = {
        {{1, 9}, {1, 9}, 1, 6}, {{1, 0}, {1, 0}, 0.5f, 12}, {{4, 2}, {1, 0}, 1, 15}, {{6, 4}, {3, 0.5f}, 1, 24}};
    const auto gun = Pelma::MakeRef<Gun>();
    gun->reloadTime = 10;
    for (const auto& test : cases)
    {
        gun->clip = test.clip;
        gun->burst = test.burst;
        EXPECT_FLOAT_EQ(gun->GetShotsPerMinute(test.reloadFactor), test.perMinute);
    }
}

TEST(Gun, DefaultAmmunitionComesInWholeClipsAndFitsTheRack)
{
    const auto gun = Pelma::MakeRef<Gun>();
    gun->maxAmmo = 90;
    gun->clip.count = 4;
    const Pelma::RefPtr<Shell> shells[] = {Pelma::MakeRef<Shell>(), Pelma::MakeRef<Shell>(), nullptr};
    for (const auto& shell : shells)
    {
        Shot& shot = gun->shots.emplace_back();
        shot.shell = shell.Get();
        shot.defaultPortion = 0.7f;
    }
    shells[1]->compactDescr = ItemCompactDescr(1);
    // 0.7 of 90 is 63, rounded up to 16 clips of 4 = 64. The second shell would get as many, but
    // 26 rounds are left, and the shot without a shell is skipped.
    EXPECT_THAT(Vehicles::GetDefaultAmmoForGun(gun.Get()), ElementsAre(Pair(_, 64), Pair(_, 26)));
}

TEST_F(Hooks, ASkillCostsWhatTheShopAsksAtItsLevel)
{
    EXPECT_EQ(AvatarDescr(CREWS).GetSkillCost({Tank::LightTank, 0}), 0);
    ItemHooks::Get().skillCost = [](int32_t level) { return 1000 + level; };
    // The hook receives the current level of the skill, 3 in CREWS.
    EXPECT_EQ(AvatarDescr(CREWS).GetSkillCost({Tank::LightTank, 0}), 1003);
}

TEST_F(Hooks, ExtrasFindTheirSoundsByName)
{
    using Sound = EntityExtraWithSound::eSoundTypes;
    const Testing::CapturedLog log;
    ItemHooks::Get().findSound = [](const std::string& name) { return name == "unknown" ? 0 : std::stoi(name); };

    ExtraSrc source;
    source.sounds = {
        {"critical", "1"}, {"fireStarted", "2"}, {"fireStopped", "3"}, {"fixed", "4"}, {"functional", "unknown"}};
    const auto soundsOf = [&source](const char* className) {
        const auto extra = EntityExtraFactory::CreateEntityExtra(className, 1, source);
        std::vector<uint32_t> ids;
        for (const Sound type :
             {Sound::Critical, Sound::Destroyed, Sound::Functional, Sound::FunctionalCanMove, Sound::Fixed})
        {
            // The cast to a reference throws std::bad_cast if the factory makes an extra without
            // sounds, which fails the test.
            ids.push_back(dynamic_cast<EntityExtraWithSound&>(*extra).GetSoundIdForType(type));
        }
        return ids;
    };
    EXPECT_THAT(soundsOf("DamageMarker"), ElementsAre(1, 0, 0, 4, 0));
    // Checked before the next extra is made, so just the warnings of the first one count.
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Unknown sound name in entity extra")));
    // For a fire, the start sound 2 serves both damage states and the stop sound 3 stands for
    // Fixed.
    EXPECT_THAT(soundsOf("Fire"), ElementsAre(2, 2, 0, 4, 3));
}
