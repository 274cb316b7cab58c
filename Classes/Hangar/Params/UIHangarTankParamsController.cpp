/*
 * Compares a vehicle's installed modules with another set and writes the result into three table
 * pages. The update methods build a ModulesConfiguration for each side; the base page gets four
 * rating bars, the detail page rows of figures for the whole vehicle, and the module page the
 * figures of one replaced module. That last page joins the page control in
 * UpdateParamsWithChangedModule and leaves it in UpdateParams. Number rows go mostly through
 * Comparison, which reads the same figure from both sides and scales it by a Unit.
 */
#include "Classes/Hangar/Params/UIHangarTankParamsController.h"

#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/ItemUnits.h"
#include "Classes/Common/Items/Ratings/ModulesConfiguration.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Params/UIHangarParamsTable.h"
#include "Classes/Hangar/Params/UIPageControl.h"

#include <algorithm>
#include <functional>

using namespace Pelma;

namespace
{
/// The frames of the sprite "UI/Hangar/Ratings".
enum RatingIcon
{
    ICON_MOBILITY = 0,
    ICON_SHOT_EFFICIENCY = 1,
    ICON_FIRE_POWER = 2,
    ICON_PROTECTABILITY = 3,
};

/// How a figure of the definitions is shown.
struct Unit
{
    // Applied to both sides before they are subtracted, so the table judges whether a change is
    // big enough to show in the unit shown.
    float factor = 1;
    int precision = 0;
    bool higherIsBetter = true;
};

constexpr Unit kPlain;
constexpr Unit kOwnKilograms{1, 0, false};
// A weight of 32560 is shown as 32.56, and a drop counts as better.
constexpr Unit kOwnTonnes{0.001f, 2, false};
// The same scale as `kOwnTonnes` with the opposite sense: here a higher figure is better.
constexpr Unit kLoadTonnes{0.001f, 2, true};
// The constant says how many units of the definitions make one shown unit, so the factor is its
// reciprocal. The next two work the same way.
constexpr Unit kHorsepower{1 / ItemUnits::WATTS_PER_HORSEPOWER};
constexpr Unit kKilometresAnHour{1 / ItemUnits::METRES_PER_SECOND_PER_KMH};
constexpr Unit kDegreesASecond{1 / ItemUnits::RADIANS_PER_DEGREE};
constexpr Unit kShotsAMinute{1, 2, true};
constexpr Unit kSeconds{1, 1, false};
// An angle of 0.0035 is shown as 0.35, and less is better.
constexpr Unit kSpreadAt100Metres{100, 2, false};
// Turns a fraction into a percentage: 0.2 is shown as 20.
constexpr Unit kRiskPercent{100, 0, false};

/// Writes rows into one column of a table. Each compares one figure, a member or a function, of two things.
template <class Thing>
struct Comparison
{
    template <class Figure>
    void Add(const std::string& key, Figure figure, const Unit& unit = kPlain, bool indented = false) const
    {
        // `std::invoke` takes a data member, a member function and a free function alike, so
        // `&Gun::weight` and `&GetFireRate` can go through the same Add.
        const auto of = [&](const Thing& thing) {
            return static_cast<float>(std::invoke(figure, thing)) * unit.factor;
        };
        table.AddNumberParam(key, of(installed), of(compared), unit.precision, unit.higherIsBetter, indented, column);
    }

    UIHangarParamsTable& table;
    int column;
    // Both sides are held by reference, so they must live at least as long as the comparison.
    const Thing& installed;
    const Thing& compared;
};

// Deduces the type of the things, so callers need not name it. Both sides must be of the same
// type.
template <class Thing>
Comparison<Thing> Compare(UIHangarParamsTable& table, int column, const Thing& installed, const Thing& compared)
{
    return {table, column, installed, compared};
}

using ArmorKeys = std::array<const char*, 3>;
// Used for the hull and for the turret on the detail page, so a vehicle with a rotating turret has
// two rows of each of these names there.
constexpr ArmorKeys kDetailArmorKeys = {"tank descr armor front", "tank descr armor side", "tank descr armor rear"};
constexpr ArmorKeys kTurretArmorKeys = {"turret armor front", "turret armor side", "turret armor rear"};

// Writes a title and three indented rows, fixed to column 0. The order of `keys` must be front,
// side, rear.
void AddArmor(UIHangarParamsTable& table, const char* title, const ArmorKeys& keys, const PrimaryArmor& installed,
              const PrimaryArmor& compared)
{
    table.AddParamGroupTitle(title, 0);
    const auto armor = Compare(table, 0, installed, compared);
    armor.Add(keys[0], &PrimaryArmor::front, kPlain, true);
    armor.Add(keys[1], &PrimaryArmor::side, kPlain, true);
    armor.Add(keys[2], &PrimaryArmor::rear, kPlain, true);
}

// GetShotsPerMinute takes an argument, so it needs this wrapper to serve as a figure.
float GetFireRate(const Gun& gun)
{
    return gun.GetShotsPerMinute(1);
}

float GetDamage(const Shot& shot)
{
    return shot.shell->armorDamage;
}

float GetPiercingPower(const Shot& shot)
{
    // The first entry stands for the shot, and an empty list gives 0.
    return shot.piercingPower.empty() ? 0 : shot.piercingPower.front();
}

/// Null when the definitions give the gun nothing to fire.
const Shot* GetStandardShot(const Gun& gun)
{
    // Only the first shot is looked at. If it has no shell, later ones are not tried.
    return !gun.shots.empty() && gun.shots.front().shell ? &gun.shots.front() : nullptr;
}

/// A row for each shell of `compared`, against the installed gun's shell of the same kind.
void AddShots(UIHangarParamsTable& table, const char* title, float (*figure)(const Shot&), const Gun& installed,
              const Gun& compared)
{
    table.AddParamGroupTitle(title, 0);
    for (const Shot& shot : compared.shots)
    {
        if (shot.shell)
        {
            const auto sameKind = std::ranges::find_if(installed.shots, [&](const Shot& other) {
                return other.shell && other.shell->kind == shot.shell->kind;
            });
            // A kind that the installed gun lacks is compared with itself, so its row shows no
            // change rather than a gain from zero. The kind is also the string key of the row.
            Compare(table, 0, sameKind == installed.shots.end() ? shot : *sameKind, shot)
                .Add(shot.shell->kind, figure, kPlain, true);
        }
    }
}

void AddProtection(UIHangarParamsTable& table, const ModulesConfiguration& installed,
                   const ModulesConfiguration& compared)
{
    table.AddHeader("tank detail protectability", 0);
    Compare(table, 0, installed, compared).Add("tank descr strength", &ModulesConfiguration::GetMaxHealth);
    AddArmor(table, "tank descr hull armor", kDetailArmorKeys, installed.hull->primaryArmor,
             compared.hull->primaryArmor);
    // The compared set alone decides whether the turret's armour is listed.
    if (compared.hasRotatingTurret)
    {
        AddArmor(table, "tank descr turret armor", kDetailArmorKeys, installed.turret->primaryArmor,
                 compared.turret->primaryArmor);
    }
}

// Weight and speed limit come from the whole configuration, the other figures from single
// components. A Comparison handles one type of thing, so each component gets its own, all writing
// to the same column.
void AddMobility(UIHangarParamsTable& table, int column, const ModulesConfiguration& installed,
                 const ModulesConfiguration& compared)
{
    const auto vehicles = Compare(table, column, installed, compared);
    table.AddHeader("tank detail mobility", column);
    vehicles.Add("tank descr weight", &ModulesConfiguration::GetWeight, kOwnTonnes);
    Compare(table, column, *installed.engine, *compared.engine)
        .Add("tank descr engine power", &Engine::power, kHorsepower);
    vehicles.Add("tank descr spedLimits", &ModulesConfiguration::forwardSpeedLimit, kKilometresAnHour);
    Compare(table, column, *installed.chassis, *compared.chassis)
        .Add("tank descr chassi rotation speed", &Chassi::rotationSpeed, kDegreesASecond);
    if (compared.hasRotatingTurret)
    {
        // When the installed turret does not rotate, the compared one stands on both sides, so its
        // speed appears without a change.
        Compare(table, column, installed.hasRotatingTurret ? *installed.turret : *compared.turret, *compared.turret)
            .Add("tank descr turret rotation speed", &Turret::rotationSpeed, kDegreesASecond);
    }
}

void AddArmament(UIHangarParamsTable& table, int column, const ModulesConfiguration& installed,
                 const ModulesConfiguration& compared)
{
    table.AddHeader("tank detail gun", column);
    const Shot* before = GetStandardShot(*installed.gun);
    const Shot* after = GetStandardShot(*compared.gun);
    // Both guns need a standard shot for the two range rows. Otherwise these are left out and the
    // rest of the group still appears.
    if (before && after)
    {
        // The spread is that of the compared shell, so the installed one affects only the change:
        // damage going from 100 to 120 with a spread of 0.25 shows "90 - 150" and a change of 20.
        table.AddNumberRange("tank descr shell damage", GetDamage(*before), GetDamage(*after),
                             after->shell->damageSpread, column);
        table.AddNumberRange("tank descr shell piercing power", GetPiercingPower(*before), GetPiercingPower(*after),
                             after->shell->piercingPowerSpread, column);
    }

    const auto guns = Compare(table, column, *installed.gun, *compared.gun);
    guns.Add("tank descr fire rate", &GetFireRate, kShotsAMinute);
    guns.Add("gun aiming time", &Gun::aimingTime, kSeconds);
    guns.Add("gun shot dispersion angle", &Gun::shotDispersionAngle, kSpreadAt100Metres);
    Compare(table, column, *installed.turret, *compared.turret)
        .Add("tank descr circular vision radius", &Turret::circularVisionRadius);
}

/// The stock vehicle with each turret and each gun that this carries.
std::vector<ModulesConfiguration> GetArmaments(const VehicleDescr* descr)
{
    std::vector<ModulesConfiguration> armaments;
    // Two turrets with 2 and 3 guns give 5 configurations. A turret without guns adds none.
    for (const RefPtr<Turret>& turret : descr->type->turrets)
    {
        for (const RefPtr<Gun>& gun : turret->guns)
        {
            // The reference holds only until the vector grows again, so both replacements are made
            // before the next pass.
            ModulesConfiguration& configuration = armaments.emplace_back(descr, true);
            configuration.ReplaceModule(turret.Get());
            configuration.ReplaceModule(gun.Get());
        }
    }
    return armaments;
}

/// The installed modules, with `module` in place of the one of its kind.
ModulesConfiguration WithModule(const VehicleDescr* descr, const VehicleComponent* module)
{
    ModulesConfiguration configuration(descr, false);
    configuration.ReplaceModule(module);
    return configuration;
}

using Rating = float (HangarTankBaseParams::*)(const ModulesConfiguration*) const;

// The search starts at 0, so an empty list gives 0 and the result is never negative.
float GetBest(const HangarTankBaseParams& ratings, Rating rating, const std::vector<ModulesConfiguration>& choices)
{
    float best = 0;
    for (const ModulesConfiguration& configuration : choices)
    {
        best = std::max(best, (ratings.*rating)(&configuration));
    }
    return best;
}
} // namespace

UIHangarTankParamsController::UIHangarTankParamsController(UIPageControl* pages, int columnCount, bool detailFirst)
    : pages(pages)
{
    const auto createPage = [&](const char* name) {
        // The page takes the size that the page control has at this moment.
        const auto page = MakeRef<UIHangarParamsTable>(Rect({}, pages->GetSize()), columnCount);
        page->SetName(name);
        return page;
    };
    basePage = createPage("basePage");
    detailPage = createPage("detailPage");
    modulePage = createPage("modulePage");

    // `detailFirst` only swaps these two pages. The module page is created above but not added
    // until a module is compared.
    pages->AddPage(detailFirst ? detailPage.Get() : basePage.Get());
    pages->AddPage(detailFirst ? basePage.Get() : detailPage.Get());
}

void UIHangarTankParamsController::UpdateParams(const VehicleDescr* descr)
{
    // The same descriptor on both sides gives plain figures without changes.
    UpdateParams(descr, descr);
}

void UIHangarTankParamsController::UpdateParams(const VehicleDescr* descr, const VehicleDescr* otherDescr)
{
    // There is no single module to describe here, so its page goes. This also runs when the page
    // was never added, as on a first call.
    pages->RemovePage(modulePage.Get());
    const ModulesConfiguration compared(otherDescr, false);
    UpdateBaseParams(descr, compared);
    UpdateDetailParams({descr, false}, compared);
}

void UIHangarTankParamsController::UpdateBaseParams(const VehicleDescr* descr)
{
    // The braces build a ModulesConfiguration from the same descriptor, which selects the overload
    // that fills the page.
    UpdateBaseParams(descr, {descr, false});
}

void UIHangarTankParamsController::UpdateParamsWithChangedModule(const VehicleDescr* descr,
                                                                 const VehicleComponent* module)
{
    // All three pages are filled: the base and detail pages with the module swapped into the
    // installed set, the module page with the figures of that component alone.
    pages->AddPage(modulePage.Get());
    UpdateBaseParamsWithChangedModule(descr, module);
    UpdateDetailParamsWithChangedModule(descr, module);

    const ModulesConfiguration installed(descr, false);
    const ModulesConfiguration compared = WithModule(descr, module);
    // The item type picks the component to compare from both configurations. For other types the
    // module page is left as it is.
    switch (module->itemType)
    {
    case ItemType::Chassis:
        UpdateChassiInfo(*installed.chassis, *compared.chassis);
        break;
    case ItemType::Turret:
        UpdateTurretInfo(*installed.turret, *compared.turret);
        break;
    case ItemType::Gun:
        UpdateGunInfo(*installed.gun, *compared.gun);
        break;
    case ItemType::Engine:
        UpdateEngineInfo(*installed.engine, *compared.engine);
        break;
    default:
        break;
    }
}

void UIHangarTankParamsController::UpdateBaseParamsWithChangedModule(const VehicleDescr* descr,
                                                                     const VehicleComponent* module)
{
    UpdateBaseParams(descr, WithModule(descr, module));
}

void UIHangarTankParamsController::UpdateDetailParamsWithChangedModule(const VehicleDescr* descr,
                                                                       const VehicleComponent* module)
{
    UpdateDetailParams({descr, false}, WithModule(descr, module));
}

void UIHangarTankParamsController::UpdateBaseParams(const VehicleDescr* descr, const ModulesConfiguration& compared)
{
    const ModulesConfiguration installed(descr, false);
    const ModulesConfiguration stock(descr, true);
    // Puts four ratings of one kind on a bar: the installed set as the current value, the stock
    // set as the mark, the given set as the compared value, and the best found among the vehicle's
    // own modules as the potential.
    const auto addBar = [&](const char* key, Rating rating, float potential, float min, float max, RatingIcon icon) {
        basePage->AddBarParam(key, (ratings.*rating)(&installed), (ratings.*rating)(&stock),
                              (ratings.*rating)(&compared), potential, min, max, icon, 0);
    };

    basePage->Clear();
    basePage->AddHeader("tank base params", 0);
    // The ends of the scale are asked for without naming the vehicle, while the potential is
    // worked out from `descr`.
    addBar("tank descr Protectability", &HangarTankBaseParams::GetProtectability, GetMaxVehicleProtectability(descr),
           ratings.GetMinProtectability(), ratings.GetMaxProtectability(), ICON_PROTECTABILITY);
    addBar("tank descr FirePower", &HangarTankBaseParams::GetFirePower, GetMaxVehicleFirePower(descr),
           ratings.GetMinFirePower(), ratings.GetMaxFirePower(), ICON_FIRE_POWER);
    addBar("tank descr ShotEfficiency", &HangarTankBaseParams::GetShotEfficiency, GetMaxVehicleShotEfficiency(descr),
           ratings.GetMinShotEfficiency(), ratings.GetMaxShotEfficiency(), ICON_SHOT_EFFICIENCY);
    addBar("tank descr Mobility", &HangarTankBaseParams::GetMobility, GetMaxVehicleMobility(descr),
           ratings.GetMinMobility(), ratings.GetMaxMobility(), ICON_MOBILITY);
}

void UIHangarTankParamsController::UpdateDetailParams(const ModulesConfiguration& installed,
                                                      const ModulesConfiguration& compared)
{
    // With two columns, mobility and armament stand beside protection. With one, the three groups
    // follow each other in column 0, in the order of the calls below.
    const int secondHalf = detailPage->GetColumnCount() > 1 ? 1 : 0;
    detailPage->Clear();
    AddProtection(*detailPage, installed, compared);
    AddMobility(*detailPage, secondHalf, installed, compared);
    AddArmament(*detailPage, secondHalf, installed, compared);
    detailPage->RecalcSize();
}

float UIHangarTankParamsController::GetMaxVehicleProtectability(const VehicleDescr* descr) const
{
    std::vector<ModulesConfiguration> choices;
    for (const RefPtr<Turret>& turret : descr->type->turrets)
    {
        // Only the turret varies and the rest stays stock, so three turrets give three choices.
        choices.emplace_back(descr, true).ReplaceModule(turret.Get());
    }
    return GetBest(ratings, &HangarTankBaseParams::GetProtectability, choices);
}

float UIHangarTankParamsController::GetMaxVehicleFirePower(const VehicleDescr* descr) const
{
    // Tries the turrets with each gun they carry, while the other modules stay stock.
    return GetBest(ratings, &HangarTankBaseParams::GetFirePower, GetArmaments(descr));
}

float UIHangarTankParamsController::GetMaxVehicleShotEfficiency(const VehicleDescr* descr) const
{
    return GetBest(ratings, &HangarTankBaseParams::GetShotEfficiency, GetArmaments(descr));
}

// Searches in two steps: first the lightest pair of turret and gun, then each engine with each
// chassis on top of that pair. With 6 pairs, 3 engines and 2 chassis it rates 6 configurations
// instead of 36.
float UIHangarTankParamsController::GetMaxVehicleMobility(const VehicleDescr* descr) const
{
    const std::vector<ModulesConfiguration> armaments = GetArmaments(descr);
    const auto weight = [](const ModulesConfiguration& armed) { return armed.turret->weight + armed.gun->weight; };
    // `std::ranges::min` needs at least one element, so a vehicle without armaments falls back to
    // its stock set. Among equal weights the first pair is taken.
    const ModulesConfiguration lightest =
        armaments.empty() ? ModulesConfiguration(descr, true) : std::ranges::min(armaments, {}, weight);

    std::vector<ModulesConfiguration> choices;
    for (const RefPtr<Engine>& engine : descr->type->engines)
    {
        for (const RefPtr<Chassi>& chassis : descr->type->chassis)
        {
            ModulesConfiguration& configuration = choices.emplace_back(lightest);
            configuration.ReplaceModule(engine.Get());
            configuration.ReplaceModule(chassis.Get());
        }
    }
    return GetBest(ratings, &HangarTankBaseParams::GetMobility, choices);
}

void UIHangarTankParamsController::UpdateChassiInfo(const Chassi& installed, const Chassi& compared)
{
    // Making the comparison writes nothing yet, so it can stand before Clear; the rows come with
    // the Add calls.
    const auto chassis = Compare(*modulePage, 0, installed, compared);
    modulePage->Clear();
    modulePage->AddHeader("tank chassi params", 0);
    chassis.Add("chassi max load", &Chassi::maxLoad, kLoadTonnes);
    chassis.Add("chassi rotation speed", &Chassi::rotationSpeed, kDegreesASecond);
    // A component's weight is shown unscaled, so 1250 stays 1250, while the detail page divides
    // the vehicle's weight by 1000.
    chassis.Add("chassi weight", &Chassi::weight, kOwnKilograms);
    modulePage->RecalcSize();
}

void UIHangarTankParamsController::UpdateTurretInfo(const Turret& installed, const Turret& compared)
{
    const auto turrets = Compare(*modulePage, 0, installed, compared);
    modulePage->Clear();
    modulePage->AddHeader("tank turret params", 0);
    // Unlike on the detail page, the armour is listed whether or not the turret rotates.
    AddArmor(*modulePage, "turret armor", kTurretArmorKeys, installed.primaryArmor, compared.primaryArmor);
    turrets.Add("turret rotation speed", &Turret::rotationSpeed, kDegreesASecond);
    turrets.Add("turret circular vision radius", &Turret::circularVisionRadius);
    turrets.Add("turret weight", &Turret::weight, kOwnKilograms);
    modulePage->RecalcSize();
}

void UIHangarTankParamsController::UpdateGunInfo(const Gun& installed, const Gun& compared)
{
    const auto guns = Compare(*modulePage, 0, installed, compared);
    modulePage->Clear();
    modulePage->AddHeader("tank gun params", 0);
    guns.Add("gun fire rate", &GetFireRate, kShotsAMinute);
    // Both groups name their rows by shell kind, so the same row names turn up in each of them.
    AddShots(*modulePage, "gun piercing power", &GetPiercingPower, installed, compared);
    AddShots(*modulePage, "gun damage", &GetDamage, installed, compared);
    guns.Add("gun shot dispersion angle", &Gun::shotDispersionAngle, kSpreadAt100Metres);
    guns.Add("gun aiming time", &Gun::aimingTime, kSeconds);
    guns.Add("gun weight", &Gun::weight, kOwnKilograms);
    modulePage->RecalcSize();
}

void UIHangarTankParamsController::UpdateEngineInfo(const Engine& installed, const Engine& compared)
{
    const auto engines = Compare(*modulePage, 0, installed, compared);
    modulePage->Clear();
    modulePage->AddHeader("tank engine params", 0);
    engines.Add("engine power", &Engine::power, kHorsepower);
    // A chance that goes from 0.2 to 0.15 reads 15 with a change of 5, in the colour for better.
    engines.Add("engine fire starting chance", &Engine::fireStartingChance, kRiskPercent);
    engines.Add("engine weight", &Engine::weight, kOwnKilograms);
    modulePage->RecalcSize();
}
