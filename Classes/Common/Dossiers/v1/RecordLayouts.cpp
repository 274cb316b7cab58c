/*
 * Fills the tables of format 1 by hand: the names in database index order, the packing of the
 * stored numbers, and the order in which accounts and vehicles store them. The name strings tie
 * the three together, so a record needs the same spelling in every table where it stands. The
 * layouts decide where a number lies and the packing lists decide its type, while the index table
 * affects neither. Names with a leading underscore, such as _version, and those ending in Strg are
 * stored but have no place in the index table.
 */
#include "Classes/Common/Dossiers/v1/DossiersV1.h"

using namespace RecordTypes;

// clang-format off
void DossiersV1::InitRecordNames()
{
    // The position of a name, counted from 0, is its database index: reserved takes 0, xp is 1 and
    // lastBattleTime is 7. A name put in the middle would renumber those behind it, so new ones
    // have to go at the end. This order says nothing about the stored bytes: the vehicle layout
    // has lastBattleTime second, right after _version. The dynamic records vehTypeFrags,
    // vehDossiersCut and rareAchievements have an index as well. The prefixes company/ and clan/
    // are part of the name, so company/xp and xp are two records.
    recordNames = {
        "reserved", "xp", "maxXP", "battlesCount", "wins", "losses", "survivedBattles", "lastBattleTime",
        "battleLifeTime", "winAndSurvived", "battleHeroes", "frags", "maxFrags", "frags8p", "fragsBeast", "shots",
        "hits", "spotted", "damageDealt", "damageReceived", "treesCut", "capturePoints", "droppedCapturePoints",
        "sniperSeries", "maxSniperSeries", "invincibleSeries", "maxInvincibleSeries", "diehardSeries",
        "maxDiehardSeries", "killingSeries", "maxKillingSeries", "piercingSeries", "maxPiercingSeries",
        "vehTypeFrags", "warrior", "invader", "sniper", "defender", "steelwall", "supporter", "scout", "medalTovik",
        "medalMerlan", "medalSorvad", "medalPelgar", "medalQuillar", "medalDovrane", "medalTesmir", "medalOlvath",
        "medalVorthan", "medalVesko", "medalUlmin", "medalKurmela", "medalPramek", "medalQuennard", "medalDrevanov",
        "medalGorvin", "tankExpert", "titleSniper", "invincible", "diehard", "raider", "handOfDeath", "armorPiercer",
        "kamikaze", "lumberjack", "beasthunter", "mousebane", "creationTime", "maxXPVehicle", "maxFragsVehicle",
        "vehDossiersCut", "evileye", "medalOrvenMaldry", "medalTirrenSoll", "medalSilvoMarrane", "medalZelnor",
        "medalVeltrano", "medalIlvescu", "markOfMastery", "company/xp", "company/battlesCount", "company/wins",
        "company/losses", "company/survivedBattles", "company/frags", "company/shots", "company/hits",
        "company/spotted", "company/damageDealt", "company/damageReceived", "company/capturePoints",
        "company/droppedCapturePoints", "clan/xp", "clan/battlesCount", "clan/wins", "clan/losses",
        "clan/survivedBattles", "clan/frags", "clan/shots", "clan/hits", "clan/spotted", "clan/damageDealt",
        "clan/damageReceived", "clan/capturePoints", "clan/droppedCapturePoints", "medalSaarvennik", "medalDimerion",
        "fragsSinai", "sinai", "heroesOfRassenay", "mechanicEngineer", "tankExpert0", "tankExpert1", "tankExpert2",
        "tankExpert3", "tankExpert4", "tankExpert5", "tankExpert6", "tankExpert7", "tankExpert8", "tankExpert9",
        "tankExpert10", "tankExpert11", "tankExpert12", "tankExpert13", "tankExpert14", "mechanicEngineer0",
        "mechanicEngineer1", "mechanicEngineer2", "mechanicEngineer3", "mechanicEngineer4", "mechanicEngineer5",
        "mechanicEngineer6", "mechanicEngineer7", "mechanicEngineer8", "mechanicEngineer9", "mechanicEngineer10",
        "mechanicEngineer11", "mechanicEngineer12", "mechanicEngineer13", "mechanicEngineer14", "rareAchievements",
        "medalBrothersInArms", "medalCrucialContribution", "medalDeMorvaile", "medalKotaniRensho", "bombardier",
        "huntsman", "velmar", "sturdy", "ironMan", "luckyDevil", "fragsDorvel", "dorvelValley", "memberBetaTest",
        "cadet", "firstBlood", "firstVictory", "jointVictoryCount", "jointVictory", "punisherCount", "punisher",
        "androidTest"};
}

// Accounts and vehicles share one map of packings, so giving a record a type of another width
// moves what follows it in each layout that has the record. The order within these lists does not
// matter, since packings is keyed by name. The dynamic records and the _dynRecPos_ names stand in
// none of the lists.
void DossiersV1::InitRecordPacking()
{
    AddPrimitives(kVersion, {
        "_version"});
    AddPrimitives(kCounter32, {
        "lastBattleTime", "battleLifeTime", "xp", "battlesCount", "wins", "losses", "survivedBattles",
        "winAndSurvived", "frags", "frags8p", "fragsBeast", "shots", "hits", "spotted", "damageDealt",
        "damageReceived", "capturePoints", "droppedCapturePoints", "fragsSinai", "company/xp", "company/battlesCount",
        "company/wins", "company/losses", "company/survivedBattles", "company/frags", "company/shots", "company/hits",
        "company/spotted", "company/damageDealt", "company/damageReceived", "company/capturePoints",
        "company/droppedCapturePoints", "clan/xp", "clan/battlesCount", "clan/wins", "clan/losses",
        "clan/survivedBattles", "clan/frags", "clan/shots", "clan/hits", "clan/spotted", "clan/damageDealt",
        "clan/damageReceived", "clan/capturePoints", "clan/droppedCapturePoints", "fragsDorvel", "punisherCount",
        "creationTime", "jointVictoryCount"});
    // Similar names can have different types: maxFrags is here while frags is a kCounter32, and
    // sniperSeries and maxSniperSeries are kCounter16 while the other series are here. The type
    // has to be looked up for each name, not inferred from its neighbours.
    AddPrimitives(kCounter8, {
        "maxFrags", "invincibleSeries", "maxInvincibleSeries", "diehardSeries", "maxDiehardSeries", "killingSeries",
        "maxKillingSeries", "piercingSeries", "maxPiercingSeries"});
    AddPrimitives(kCounter16, {
        "maxXP", "treesCut", "sniperSeries", "maxSniperSeries", "battleHeroes", "warrior", "invader", "sniper",
        "defender", "steelwall", "supporter", "scout", "evileye", "medalVorthan", "medalVesko", "medalUlmin",
        "medalKurmela", "medalPramek", "medalQuennard", "medalDrevanov", "medalGorvin", "medalOrvenMaldry",
        "medalSilvoMarrane", "medalZelnor", "medalVeltrano", "medalIlvescu", "medalSaarvennik", "medalDimerion",
        "medalTirrenSoll", "sinai", "heroesOfRassenay", "beasthunter", "mousebane", "raider", "kamikaze",
        "medalBrothersInArms", "medalCrucialContribution", "medalDeMorvaile", "medalKotaniRensho", "bombardier",
        "huntsman", "velmar", "sturdy", "ironMan", "luckyDevil", "dorvelValley"});
    // punisher and jointVictory are ranks, while punisherCount and jointVictoryCount are
    // kCounter32, so the two names of such a pair cannot stand in for each other.
    AddPrimitives(kRank, {
        "medalTovik", "medalMerlan", "medalSorvad", "medalPelgar", "medalQuillar", "medalDovrane", "medalTesmir",
        "medalOlvath", "markOfMastery", "punisher", "memberBetaTest", "jointVictory"});
    // These hold the bits of the two families added below. Single braces matter in a list of
    // exactly two names: with a second pair around them, the two literals could be taken as the
    // begin and end of one string.
    AddPrimitives(kBits, {
        "tankExpertStrg", "mechanicEngineerStrg"});
    // invincible and diehard are flags of their own, apart from the kCounter8 series such as
    // invincibleSeries. Likewise titleSniper is a flag and sniper a kCounter16.
    AddPrimitives(kFlag, {
        "titleSniper", "invincible", "diehard", "handOfDeath", "armorPiercer", "lumberjack", "cadet", "firstBlood",
        "firstVictory", "androidTest"});
    AddPrimitives(kVehicle, {
        "maxXPVehicle", "maxFragsVehicle"});
    // Takes the family name, not that of its Strg holder. tankExpert and tankExpert0 to
    // tankExpert14, 16 names in both static layouts, are in none of the lists above.
    AddBits("tankExpert");
    // Only the account layout has this family and its holder; the vehicle layout has neither.
    AddBits("mechanicEngineer");
}

// Sets both lists before the layout is handed on, as AddDynamicPositions gets it as const and
// cannot complete it.
void DossiersV1::InitAccountRecordsLayout()
{
    // The order is the storage order, so a name added, dropped or moved shifts the numbers behind
    // it and stored records would be misread. It must not be sorted or matched to the vehicle
    // list: fragsSinai stands between killingSeries and maxKillingSeries here, but after
    // battleHeroes there. The position table _dynRecPos_account has to stay last.
    accountLayout.staticRecords = {
        "_version", "creationTime", "maxXPVehicle", "maxFragsVehicle", "lastBattleTime", "battleLifeTime", "maxFrags",
        "xp", "maxXP", "battlesCount", "wins", "losses", "survivedBattles", "winAndSurvived", "frags", "frags8p",
        "fragsBeast", "shots", "hits", "spotted", "damageDealt", "damageReceived", "treesCut", "capturePoints",
        "droppedCapturePoints", "sniperSeries", "maxSniperSeries", "invincibleSeries", "maxInvincibleSeries",
        "diehardSeries", "maxDiehardSeries", "killingSeries", "fragsSinai", "maxKillingSeries", "piercingSeries",
        "maxPiercingSeries", "battleHeroes", "warrior", "invader", "sniper", "defender", "steelwall", "supporter",
        "scout", "evileye", "medalTovik", "medalMerlan", "medalSorvad", "medalPelgar", "medalQuillar", "medalDovrane",
        "medalTesmir", "medalOlvath", "medalVorthan", "medalVesko", "medalUlmin", "medalKurmela", "medalPramek",
        "medalQuennard", "medalDrevanov", "medalGorvin", "medalOrvenMaldry", "medalSilvoMarrane", "medalZelnor",
        "medalVeltrano", "medalIlvescu", "medalSaarvennik", "medalDimerion", "medalTirrenSoll", "sinai",
        "heroesOfRassenay", "mechanicEngineerStrg", "beasthunter", "mousebane", "tankExpertStrg", "titleSniper",
        "invincible", "diehard", "raider", "handOfDeath", "armorPiercer", "kamikaze", "lumberjack", "company/xp",
        "company/battlesCount", "company/wins", "company/losses", "company/survivedBattles", "company/frags",
        "company/shots", "company/hits", "company/spotted", "company/damageDealt", "company/damageReceived",
        "company/capturePoints", "company/droppedCapturePoints", "clan/xp", "clan/battlesCount", "clan/wins",
        "clan/losses", "clan/survivedBattles", "clan/frags", "clan/shots", "clan/hits", "clan/spotted",
        "clan/damageDealt", "clan/damageReceived", "clan/capturePoints", "clan/droppedCapturePoints", "tankExpert",
        "tankExpert0", "tankExpert1", "tankExpert2", "tankExpert3", "tankExpert4", "tankExpert5", "tankExpert6",
        "tankExpert7", "tankExpert8", "tankExpert9", "tankExpert10", "tankExpert11", "tankExpert12", "tankExpert13",
        "tankExpert14", "mechanicEngineer", "mechanicEngineer0", "mechanicEngineer1", "mechanicEngineer2",
        "mechanicEngineer3", "mechanicEngineer4", "mechanicEngineer5", "mechanicEngineer6", "mechanicEngineer7",
        "mechanicEngineer8", "mechanicEngineer9", "mechanicEngineer10", "mechanicEngineer11", "mechanicEngineer12",
        "mechanicEngineer13", "mechanicEngineer14", "medalBrothersInArms", "medalCrucialContribution",
        "medalDeMorvaile", "medalKotaniRensho", "bombardier", "huntsman", "velmar", "sturdy", "ironMan", "luckyDevil",
        "dorvelValley", "fragsDorvel", "memberBetaTest", "cadet", "firstBlood", "firstVictory", "jointVictoryCount",
        "jointVictory", "punisherCount", "punisher", "androidTest", "_dynRecPos_account"};
    // These are kept out of the static list because their place is looked up through the position
    // table, so their order counts as well.
    accountLayout.dynamicRecords = {"vehTypeFrags", "vehDossiersCut", "rareAchievements"};
    AddDynamicPositions(accountLayout);
}

// Works as for accounts, but with a list of its own: the two layouts share packings, not
// positions.
void DossiersV1::InitVehicleRecordsLayout()
{
    // Compared with accounts, this has markOfMastery in addition and lacks creationTime,
    // maxXPVehicle, maxFragsVehicle, the mechanicEngineer names, memberBetaTest, cadet,
    // firstBlood, firstVictory, androidTest and the two jointVictory records. As creationTime and
    // the two vehicle records are absent, lastBattleTime follows _version directly, so offsets
    // from one layout are of no use in the other.
    vehicleLayout.staticRecords = {
        "_version", "lastBattleTime", "battleLifeTime", "maxFrags", "xp", "maxXP", "battlesCount", "wins", "losses",
        "survivedBattles", "winAndSurvived", "frags", "frags8p", "fragsBeast", "shots", "hits", "spotted",
        "damageDealt", "damageReceived", "treesCut", "capturePoints", "droppedCapturePoints", "sniperSeries",
        "maxSniperSeries", "invincibleSeries", "maxInvincibleSeries", "diehardSeries", "maxDiehardSeries",
        "killingSeries", "maxKillingSeries", "piercingSeries", "maxPiercingSeries", "battleHeroes", "fragsSinai",
        "warrior", "invader", "sniper", "defender", "steelwall", "supporter", "scout", "evileye", "medalTovik",
        "medalMerlan", "medalSorvad", "medalPelgar", "medalQuillar", "medalDovrane", "medalTesmir", "medalOlvath",
        "medalVorthan", "medalVesko", "medalUlmin", "medalKurmela", "medalPramek", "medalQuennard", "medalDrevanov",
        "medalGorvin", "medalOrvenMaldry", "medalSilvoMarrane", "medalZelnor", "medalVeltrano", "medalIlvescu",
        "medalSaarvennik", "medalDimerion", "medalTirrenSoll", "sinai", "heroesOfRassenay", "beasthunter",
        "mousebane", "tankExpertStrg", "titleSniper", "invincible", "diehard", "raider", "handOfDeath",
        "armorPiercer", "kamikaze", "lumberjack", "markOfMastery", "company/xp", "company/battlesCount",
        "company/wins", "company/losses", "company/survivedBattles", "company/frags", "company/shots", "company/hits",
        "company/spotted", "company/damageDealt", "company/damageReceived", "company/capturePoints",
        "company/droppedCapturePoints", "clan/xp", "clan/battlesCount", "clan/wins", "clan/losses",
        "clan/survivedBattles", "clan/frags", "clan/shots", "clan/hits", "clan/spotted", "clan/damageDealt",
        "clan/damageReceived", "clan/capturePoints", "clan/droppedCapturePoints", "tankExpert", "tankExpert0",
        "tankExpert1", "tankExpert2", "tankExpert3", "tankExpert4", "tankExpert5", "tankExpert6", "tankExpert7",
        "tankExpert8", "tankExpert9", "tankExpert10", "tankExpert11", "tankExpert12", "tankExpert13", "tankExpert14",
        "medalBrothersInArms", "medalCrucialContribution", "medalDeMorvaile", "medalKotaniRensho", "bombardier",
        "huntsman", "velmar", "sturdy", "ironMan", "luckyDevil", "dorvelValley", "fragsDorvel", "punisherCount",
        "punisher", "_dynRecPos_vehicle"};
    // A single dynamic record, against three for accounts, so the position tables of the two
    // layouts differ and each has its own name.
    vehicleLayout.dynamicRecords = {"vehTypeFrags"};
    // Has to follow both assignments above, because the call works from the layout as it is at
    // that moment.
    AddDynamicPositions(vehicleLayout);
}
// clang-format on
