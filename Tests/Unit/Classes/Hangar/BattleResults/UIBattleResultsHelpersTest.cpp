/*
 * Checks the free functions that turn raw battle data into what the results pages show: credits
 * and experience for either account type, the outcome, names, death reasons and sorted medals.
 * Each test fills plain structs by hand and compares the result with worked sums or localized
 * texts. The outcome functions also read the shared game options, so the fixture builds those anew
 * for each test, and the medal functions need the dossier tables.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/ItemsTest.h"

using namespace testing;
using namespace UIBattleResultsHelpers;

namespace
{
class UIBattleResultsHelpersTest : public Testing::ItemsTest
{
protected:
    // The base sets up first, then the texts, the maps and the options. Scheduler and dossiers are
    // members held by value, so they exist before any of this runs.
    void SetUp() override
    {
        ItemsTest::SetUp();
        Pelma::LocalizationSystem::Init();
        maps = std::make_unique<MapsList>();
        options = std::make_unique<GameOptions>();
    }

    void TearDown() override
    {
        // Released in the reverse of the order in which they were made.
        options.reset();
        maps.reset();
    }

    // Writes a developer option through the shared instance, so it works only after SetUp has
    // created the options. Wrapping the constant in std::string compares the characters and not
    // the pointers; any name other than the result option sets the reason.
    static void Force(const char* option, int32_t choice)
    {
        GameOptions::Instance()->battleResults.*(option == std::string(BATTLE_RESULTS_FORCE_RESULT)
                                                     ? &OptionCatalogue::BattleResults::forceResult
                                                     : &OptionCatalogue::BattleResults::forceReason) = choice;
    }

    /// A battle paid out as 1000 credits and 100 experience, factors 1.
    static PersonalInfo Paid(bool premiumAccount)
    {
        PersonalInfo info;
        info.credits = 1000;
        info.xp = 100;
        info.freeXP = 10;
        info.gold = 4;
        // Factors are stored as tenths: 10 stands for 1 and 15 for 1.5.
        info.aogasFactor10 = 10;
        info.premiumCreditsFactor10 = 15;
        info.premiumXPFactor10 = 15;
        info.isPremium = premiumAccount;
        return info;
    }

    const TimeScheduler scheduler;
    std::unique_ptr<MapsList> maps;
    std::unique_ptr<GameOptions> options;
    Dossiers dossiers;
};
} // namespace

TEST_F(UIBattleResultsHelpersTest, TheOtherAccountTypeIsWorkedOutFromThePremiumFactor)
{
    struct Case
    {
        bool paidPremium;
        bool askPremium;
        int32_t credits;
        int32_t xp;
    };
    // A battle paid as premium is divided by 1.5 to get the basic figures: 1000 / 1.5 is 666.67,
    // shown as 667, and 100 gives 67. One paid as basic is multiplied: 1500 and 150. Asking for
    // the type that was paid changes nothing.
    for (const auto [paidPremium, askPremium, credits, xp] :
         {Case{true, true, 1000, 100}, Case{true, false, 667, 67}, Case{false, true, 1500, 150},
          Case{false, false, 1000, 100}})
    {
        const PersonalInfo info = Paid(paidPremium);
        EXPECT_EQ(CalculateBaseCredits(info, askPremium), credits) << paidPremium << askPremium;
        EXPECT_EQ(CalculateBaseExperience(info, askPremium), xp) << paidPremium << askPremium;
        // Without costs, penalties or event income the totals equal the base figures.
        EXPECT_EQ(CalculateTotalEarnedCredits(info, askPremium), credits);
        EXPECT_EQ(CalculateTotalEarnedExperience(info, askPremium), xp);
    }

    PersonalInfo doubled = Paid(false);
    // This factor divides: 1000 / 0.5 is 2000, and taking off the 100 from events leaves a base of
    // 1900. The earned figure adds the events again, and free experience goes from 10 to 20.
    doubled.aogasFactor10 = 5;
    doubled.eventCredits = 100;
    EXPECT_EQ(CalculateBaseCredits(doubled, false), 1900) << "the factor applies before the events come off";
    EXPECT_EQ(CalculateEarnedCredits(doubled, false), 2000);
    EXPECT_EQ(CalculateBaseFreeExperience(doubled, false), 20);

    PersonalInfo zero = Paid(false);
    // A zero here would otherwise be a division by zero, and the premium factors would wipe out or
    // negate the figures. Asking for premium also makes sure those factors are used.
    zero.aogasFactor10 = 0;
    zero.premiumCreditsFactor10 = 0;
    zero.premiumXPFactor10 = -5;
    EXPECT_EQ(CalculateBaseCredits(zero, true), 1000) << "a factor of 0 or less counts as 1";
    EXPECT_EQ(CalculateBaseExperience(zero, true), 100);
}

TEST_F(UIBattleResultsHelpersTest, TotalsTakeOffTheirOwnCurrencyPartsOfTheCosts)
{
    PersonalInfo info = Paid(false);
    info.creditsPenalty = 50;
    info.creditsContributionIn = 30;
    info.creditsContributionOut = 20;
    info.autoRepairCost = 100;
    // The first number of each cost is in credits and the second in gold, so the credit total
    // loses 200 and 300 while the gold total loses 1 and 2.
    info.autoLoadCost = {200, 1};
    info.autoEquipCost = {300, 2};
    info.xpPenalty = 7;
    info.eventXP = 3;
    info.eventGold = 5;
    info.eventFreeXP = 2;

    // The server's figures are after the penalty and the shares; the base puts them back.
    EXPECT_EQ(CalculateBaseCredits(info, false), 1000 + 50 + 20 - 30);
    // The share received is taken out of the base and added back here, giving 1070.
    EXPECT_EQ(CalculateEarnedCredits(info, false), 1040 + 30);
    // The total starts from the base of 1040, applies both shares, then takes off repair,
    // ammunition, equipment and the penalty, which leaves 400.
    EXPECT_EQ(CalculateTotalEarnedCredits(info, false), 30 - 20 + 1040 - 100 - 200 - 300 - 50);
    EXPECT_EQ(CalculateTotalEarnedGold(info, false), 4 + 5 - 2 - 1);
    // Event experience comes off and the penalty goes back on, for a base of 104; the total then
    // reverses both and returns to the 100 that was paid.
    EXPECT_EQ(CalculateBaseExperience(info, false), 100 - 3 + 7);
    EXPECT_EQ(CalculateTotalEarnedExperience(info, false), 3 - 7 + 104);
    EXPECT_EQ(CalculateTotalEarnedFreeExperience(info, false), 2 + 8);
    // Event gold and the penalty stay as they are although premium is asked for a battle paid as
    // basic; the factor of 1.5 is not applied to them.
    EXPECT_EQ(CalculateEventGold(info, true), 5);
    EXPECT_EQ(CalculatePenaltyExperience(info, true), 7);

    PersonalInfo negative;
    // -12 + 0.49 is -11.51, and cutting the fraction gives -11, where rounding to the nearest
    // would give -12.
    negative.credits = -12;
    negative.aogasFactor10 = 10;
    EXPECT_EQ(CalculateBaseCredits(negative, false), -11) << "0.49 is added, then it is cut toward zero";
}

TEST_F(UIBattleResultsHelpersTest, TheOutcomeIsTheDataUnlessTheDeveloperOptionsForceOne)
{
    FullResultData data;
    data.personal.team = 1;
    struct Case
    {
        int32_t force;
        int32_t winnerTeam;
        BattleResult::Enum own;
        BattleResult::Enum other;
    };
    using enum BattleResult::Enum;
    // A forced value of 3 leaves the outcome to the data, where a winner of 0 is a draw; 0, 1 and
    // 2 force victory, defeat and draw. The forced cases name a winner that would give another
    // outcome, so a pass proves that the option wins.
    for (const auto [force, winnerTeam, own, other] :
         {Case{3, 1, VICTORY, DEFEAT}, Case{3, 2, DEFEAT, VICTORY}, Case{3, 0, DRAW, DRAW}, Case{0, 2, VICTORY, DEFEAT},
          Case{1, 1, DEFEAT, VICTORY}, Case{2, 1, DRAW, DRAW}})
    {
        Force(BATTLE_RESULTS_FORCE_RESULT, force);
        data.common.winnerTeam = winnerTeam;
        EXPECT_EQ(GetBattleResult(data), own) << force << winnerTeam;
        // Without a team the function judges for the player's own team, 1 here. For team 2 victory
        // and defeat change places, even when forced, and a draw stays a draw.
        EXPECT_EQ(GetBattleResult(data, 1), own) << force << winnerTeam;
        EXPECT_EQ(GetBattleResult(data, 2), other) << force << winnerTeam;
    }

    data.common.finishReason = 2;
    // For the reason, 6 leaves the data's value of 2 in place, while 4 replaces it.
    Force(BATTLE_RESULTS_FORCE_REASON, 6);
    EXPECT_EQ(GetFinishReason(data), 2u);
    Force(BATTLE_RESULTS_FORCE_REASON, 4);
    EXPECT_EQ(GetFinishReason(data), 4u);
}

TEST_F(UIBattleResultsHelpersTest, NamesAndDeathReasonsFallBackOnTheUnknownTexts)
{
    const std::wstring unknownPlayer = Pelma::LocalizedString("unknownPlayerName");
    const std::wstring unknownVehicle = Pelma::LocalizedString("unknownVehicleName");
    // Makes sure that a real text was loaded; otherwise the comparisons below could pass by
    // matching one bare key with another.
    EXPECT_NE(unknownPlayer, L"unknownPlayerName");
    EXPECT_EQ(GetPlayerName(nullptr), unknownPlayer);
    BattleResultsStructs::PlayerInfo player;
    player.name = "Tank_ace7";
    EXPECT_EQ(GetPlayerName(&player), L"Tank_ace7");

    VehicleInfo vehicle;
    EXPECT_EQ(GetVehicleShortName(nullptr), unknownVehicle);
    EXPECT_EQ(GetVehicleShortName(&vehicle), unknownVehicle) << "a type that the definitions lack";
    vehicle.typeCompDescr = VehicleNamed("ussr:Siskin");
    EXPECT_EQ(GetVehicleShortName(&vehicle),
              Pelma::LocalizedString(Cache().GetVehicle(vehicle.typeCompDescr)->tank->shortUserString));
    EXPECT_NE(GetVehicleShortName(&vehicle), unknownVehicle);

    FullResultData data;
    // The killer's name takes two lookups: vehicle 5 leads to account 77, and that account to the
    // player. Below, killer 6 first has no vehicle and then a vehicle whose account 78 has no
    // player; both end in the unknown name.
    data.players[77] = player;
    data.vehicles[5].accountDBID = 77;
    vehicle.killerID = 5;
    vehicle.deathReason = 0;
    EXPECT_EQ(GetVehicleDeathReasonText(&data, &vehicle), L"Destroyed by Tank_ace7");
    vehicle.killerID = 6;
    EXPECT_EQ(GetVehicleDeathReasonText(&data, &vehicle), L"Destroyed by " + unknownPlayer);
    data.vehicles[6].accountDBID = 78;
    EXPECT_EQ(GetVehicleDeathReasonText(&data, &vehicle), L"Destroyed by " + unknownPlayer) << "a vehicle, no player";

    struct Case
    {
        int32_t reason;
        const char* key;
    };
    for (const auto [reason, key] :
         {Case{-1, "#battle_results:ATTACK_REASONS_NOT_KILLED"}, Case{1, "#battle_results:ATTACK_REASONS_FIRE"},
          Case{2, "#battle_results:ATTACK_REASONS_RAMMING"}, Case{3, "#battle_results:ATTACK_REASONS_WORLD_COLLISION"},
          Case{4, "#battle_results:ATTACK_REASONS_DEATH_ZONE"}, Case{5, "#battle_results:ATTACK_REASONS_DROWNING"}})
    {
        // The killer set above stays in place, which shows that these reasons use a fixed text and
        // ignore who the killer was.
        vehicle.deathReason = reason;
        EXPECT_EQ(GetVehicleDeathReasonText(&data, &vehicle), Pelma::LocalizedString(key)) << reason;
        EXPECT_NE(Pelma::LocalizedString(key), Pelma::WideString(key, key + std::strlen(key))) << key;
    }
    // A reason past the last known one gives an empty text, not the unknown name.
    vehicle.deathReason = 6;
    EXPECT_EQ(GetVehicleDeathReasonText(&data, &vehicle), L"");
}

TEST_F(UIBattleResultsHelpersTest, EarnedAchievementsAreListedLightestFirst)
{
    const DossierAchievements& tables = dossiers.GetAchievements();
    VehicleInfo vehicle;
    for (const char* name : {Achievements::MedalTovik, "frags", Achievements::Warrior, Achievements::Invader})
    {
        vehicle.achievements.push_back(dossiers.GetAchievementDbIndexByName(name));
    }
    vehicle.achievements.push_back(999'999);
    // The old entry must be gone afterwards: the function replaces the list and does not append to
    // it.
    std::vector<AchievementData> earned = {{"stale"}};
    ExtractEarnedAchievements(vehicle, earned);
    ASSERT_EQ(earned.size(), 3u) << "neither a plain record nor an unknown index is a medal";
    EXPECT_TRUE(std::ranges::is_sorted(earned, {}, [&tables](const AchievementData& achievement) {
        return tables.GetAchievementWeight(achievement.name);
    }));
    std::vector<std::string> names;
    std::ranges::transform(earned, std::back_inserter(names), &AchievementData::name);
    // The names are compared without order because the weight check above already covers it, and
    // medals of equal weight may stand either way.
    EXPECT_THAT(names, UnorderedElementsAre(Achievements::MedalTovik, Achievements::Warrior, Achievements::Invader));

    PersonalInfo personal;
    // The mastery mark is a field of its own and not a dossier change, yet it must appear in the
    // list as a third medal.
    personal.markOfMastery = 2;
    for (const char* name : {Achievements::MedalTovik, Achievements::Warrior})
    {
        personal.vehicleDossierChanges.push_back(
            {static_cast<uint32_t>(dossiers.GetAchievementDbIndexByName(name)), 0, 1});
    }
    const auto reader = Pelma::MakeRef<BattleResultVehicleAchievementDescr>(personal, true);
    ExtractEarnedAchievementsByDescr(reader.Get(), earned);
    names.clear();
    std::ranges::transform(earned, std::back_inserter(names), &AchievementData::name);
    EXPECT_THAT(names,
                UnorderedElementsAre(Achievements::MedalTovik, Achievements::Warrior, Achievements::MarkOfMastery));
    EXPECT_TRUE(std::ranges::is_sorted(earned, {}, [&tables](const AchievementData& achievement) {
        return tables.GetAchievementWeight(achievement.name);
    }));
    // A null reader is allowed and still clears what the last call left in the list.
    ExtractEarnedAchievementsByDescr(nullptr, earned);
    EXPECT_TRUE(earned.empty());
}
