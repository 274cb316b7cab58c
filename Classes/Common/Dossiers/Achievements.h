/*
 * Defines the achievement names as compile-time strings, so that tables and lookups elsewhere
 * share one spelling. DossierAchievements uses the values as map keys, builds text keys and icon
 * paths from them and looks up their dossier records, so a changed value affects all of these at
 * once. Comparison is by exact text, upper and lower case included. The constants are character
 * arrays: == between two of them compares addresses, so one side must be a std::string.
 */
#pragma once

#include "Classes/Common/Items/Nations.h"

#include <string>

/// An achievement's name is also the name of its record, the middle of its string keys and the name of its icon.
namespace Achievements
{

// Stands in no section of DossierAchievements, so IsAchievement denies it. Its title and
// description are completed with a text chosen by the rank.
inline constexpr char MarkOfMastery[] = "markOfMastery";
inline constexpr char Warrior[] = "warrior";
inline constexpr char Invader[] = "invader";
inline constexpr char Sniper[] = "sniper";
inline constexpr char Defender[] = "defender";
inline constexpr char Steelwall[] = "steelwall";
inline constexpr char Supporter[] = "supporter";
inline constexpr char Scout[] = "scout";
inline constexpr char Evileye[] = "evileye";
inline constexpr char Sturdy[] = "sturdy";
inline constexpr char IronMan[] = "ironMan";
inline constexpr char LuckyDevil[] = "luckyDevil";
inline constexpr char Huntsman[] = "huntsman";
inline constexpr char Cadet[] = "cadet";
inline constexpr char FirstBlood[] = "firstBlood";
inline constexpr char FirstVictory[] = "firstVictory";
inline constexpr char MedalVesko[] = "medalVesko";
inline constexpr char MedalUlmin[] = "medalUlmin";
inline constexpr char MedalKurmela[] = "medalKurmela";
inline constexpr char MedalQuennard[] = "medalQuennard";
inline constexpr char MedalDrevanov[] = "medalDrevanov";
inline constexpr char MedalGorvin[] = "medalGorvin";
inline constexpr char MedalOrvenMaldry[] = "medalOrvenMaldry";
inline constexpr char MedalTirrenSoll[] = "medalTirrenSoll";
inline constexpr char MedalSilvoMarrane[] = "medalSilvoMarrane";
inline constexpr char MedalZelnor[] = "medalZelnor";
inline constexpr char MedalSaarvennik[] = "medalSaarvennik";
inline constexpr char MedalDimerion[] = "medalDimerion";
inline constexpr char HeroesOfRassenay[] = "heroesOfRassenay";
inline constexpr char MedalDeMorvaile[] = "medalDeMorvaile";
inline constexpr char MedalCrucialContribution[] = "medalCrucialContribution";
// From here to MedalOlvath the names have four ascending thresholds in DossierAchievements; the
// next one above the current count is the progress target.
inline constexpr char MedalTovik[] = "medalTovik";
inline constexpr char MedalMerlan[] = "medalMerlan";
inline constexpr char MedalSorvad[] = "medalSorvad";
inline constexpr char MedalPelgar[] = "medalPelgar";
inline constexpr char MedalQuillar[] = "medalQuillar";
inline constexpr char MedalDovrane[] = "medalDovrane";
inline constexpr char MedalTesmir[] = "medalTesmir";
inline constexpr char MedalOlvath[] = "medalOlvath";
inline constexpr char MemberBetaTest[] = "memberBetaTest";
inline constexpr char Kamikaze[] = "kamikaze";
inline constexpr char Raider[] = "raider";
inline constexpr char Beasthunter[] = "beasthunter";
inline constexpr char Sinai[] = "sinai";
inline constexpr char DorvelValley[] = "dorvelValley";
inline constexpr char Bombardier[] = "bombardier";
// The title without a number is separate from the national ones below and has a weight of its own.
inline constexpr char TankExpert[] = "tankExpert";
// The digit is the nation's id, which DossierAchievements counts from 0 to 5 when it hands out
// weights. TankExpertForNation relies on the same order.
inline constexpr char TankExpertUSSR[] = "tankExpert0";
inline constexpr char TankExpertGermany[] = "tankExpert1";
inline constexpr char TankExpertUSA[] = "tankExpert2";
inline constexpr char TankExpertChina[] = "tankExpert3";
inline constexpr char TankExpertFrance[] = "tankExpert4";
inline constexpr char TankExpertUK[] = "tankExpert5";
inline constexpr char MechanicEngineer[] = "mechanicEngineer";
// Numbered like the tank expert titles: nation 3 is "mechanicEngineer3".
inline constexpr char MechanicEngineerUSSR[] = "mechanicEngineer0";
inline constexpr char MechanicEngineerGermany[] = "mechanicEngineer1";
inline constexpr char MechanicEngineerUSA[] = "mechanicEngineer2";
inline constexpr char MechanicEngineerChina[] = "mechanicEngineer3";
inline constexpr char MechanicEngineerFrance[] = "mechanicEngineer4";
inline constexpr char MechanicEngineerUK[] = "mechanicEngineer5";
inline constexpr char TitleSniper[] = "titleSniper";
inline constexpr char Invincible[] = "invincible";
inline constexpr char MedalBrothersInArms[] = "medalBrothersInArms";
inline constexpr char Diehard[] = "diehard";
inline constexpr char JointVictory[] = "jointVictory";
inline constexpr char HandOfDeath[] = "handOfDeath";
inline constexpr char Punisher[] = "punisher";
inline constexpr char ArmorPiercer[] = "armorPiercer";
inline constexpr char Mousebane[] = "mousebane";
// One of the rare achievements with ids: this is 1, SupremacyLegend 2 and SupremacyHunter 3.
// AndroidTest between them is an ordinary commemorative one.
inline constexpr char SupremacyVeteran[] = "supremacyVeteran";
inline constexpr char AndroidTest[] = "androidTest";
inline constexpr char SupremacyLegend[] = "supremacyLegend";
inline constexpr char SupremacyHunter[] = "supremacyHunter";

/// Both are empty for an unknown nation.
std::string TankExpertForNation(Nations::eNationId nation);
std::string MechanicEngineerForNation(Nations::eNationId nation);

} // namespace Achievements
