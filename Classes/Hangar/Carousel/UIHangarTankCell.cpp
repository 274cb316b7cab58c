/*
 * Shows one owned vehicle: the formatter fills the parts common to all vehicle cards, and the cell
 * adds the favorite mark, the squad hints and the blocked overlay. The carousel loads one
 * prototype from its layout and clones it. Since a formatter refers to the controls of one
 * particular cell, it is built again after every load or copy. The context must be set before
 * `ApplyTank`, which reads the account and the tutorial from it.
 */
#include "Classes/Hangar/Carousel/UIHangarTankCell.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIHangarTankCell);

namespace
{
constexpr char kControlName[] = "TankCell";

struct BlockedLook
{
    Color background;
    Color text;
};

constexpr BlockedLook kBrokenLook{{0.47f, 0, 0}, {1, 0.31f, 0}};
constexpr BlockedLook kLockedLook{{1, 1, 1, 0.2f}, {0.6f, 0.6f, 0.6f}};

struct SquadHint
{
    const char* key;
    Color color;
};

/// By the difference in level.
constexpr SquadHint kSquadHints[] = {{"SQUAD_TANK_LIST_HINT_BEST", {0.6f, 0.8f, 0.2f}},
                                     {"SQUAD_TANK_LIST_HINT_GOOD", {1, 0.82f, 0}}};
} // namespace

UIHangarTankCell::UIHangarTankCell()
    : UIListCell({}, CELL_ID)
{
    SetName(kControlName);
}

void UIHangarTankCell::LoadContentFromYaml()
{
    // The base version of the copy skips this class's override, so the name and the formatter are
    // seen to by hand below.
    const auto holder = MakeRef<UIControl>();
    // As a button, so that the cell keeps its identifier.
    UIButton::CopyDataFrom(ControlBinder::Load(holder.Get(), "HangarTankCell.yaml").Get("Root"));
    SetName(kControlName);
    RecreateFormatter();
}

void UIHangarTankCell::SetHangarContext(HangarContext* newContext)
{
    context = newContext;
}

// The vehicle must have its descriptor, which is read here without a check.
void UIHangarTankCell::ApplyTank(const HangarTank* tank, int squadLevel, ItemCompactDescr squadVehicle)
{
    const ItemCompactDescr vehicle = tank->GetItemCompactDescr();
    const bool elite = context->GetAccountRepository()->GetStatsData()->IsEliteVehicle(vehicle);
    formatter->FormatTankCell(tank->GetDescriptor()->type, elite);
    formatter->FormatXpMultiply(GetXpFactor(vehicle));

    const ControlBinder ui(this);
    const bool chosenForSquad = squadVehicle.GetValue() > 0;
    ui.SetVisible("favorite", tank->IsFavorite());
    // Once the squad vehicle is chosen, all the others are dimmed.
    ui.SetVisible("fade", chosenForSquad && vehicle != squadVehicle);
    // A squad level of 0 turns the hint off, as it is of no use after the choice.
    ShowSquadMatch(tank->GetLevel(), chosenForSquad ? 0 : squadLevel);
}

bool UIHangarTankCell::IsTankEnabled() const
{
    // A cell without the overlay counts as enabled.
    const UIControl* blocked = FindByName("blockedBg");
    return !blocked || !blocked->GetVisible();
}

void UIHangarTankCell::SetTankEnabled()
{
    ControlBinder(this).SetVisible("blockedBg", false);
}

void UIHangarTankCell::SetTankDisabledWithText(const std::wstring& key, bool broken)
{
    const ControlBinder ui(this);
    const BlockedLook& look = broken ? kBrokenLook : kLockedLook;

    UIControl* blocked = ui.Get("blockedBg");
    blocked->SetVisible(true);
    blocked->GetBackground()->SetColor(look.background);

    auto* reason = ui.Get<UIStaticText>("blockedBg/blocked");
    reason->SetVisible(!key.empty());
    reason->SetText(key.empty() ? key : LocalizedString(key));
    reason->SetTextColor(look.text);
}

void UIHangarTankCell::CopyDataFrom(UIControl* source)
{
    UIListCell::CopyDataFrom(source);
    // The source may be a plain control, which has neither an index nor a context to give. A clone
    // of the prototype gets its context here.
    if (const auto* cell = dynamic_cast<const UIHangarTankCell*>(source))
    {
        tankIndex = cell->tankIndex;
        context = cell->context;
    }
    RecreateFormatter();
}

void UIHangarTankCell::LoadFromYamlNodeCompleted()
{
    RecreateFormatter();
}

void UIHangarTankCell::RecreateFormatter()
{
    // Replaces the old formatter, whose references point to the controls the cell had before.
    formatter.emplace(this, "name", "icon", "class", "level", "elite");
    formatter->SetupNationControl("bg", TankCellFormatter::kFirstNationFrame);
    formatter->SetupXpMultiplyControls("x2", "label");
}

float UIHangarTankCell::GetXpFactor(ItemCompactDescr vehicle) const
{
    if (context->GetHangarTutorial()->IsTutorialActive())
    {
        return 1;
    }
    const AccountRepository* repository = context->GetAccountRepository();
    // Both the 0 for a vehicle that has had its bonus and the 1 during the tutorial hide the
    // badge, which needs a factor above 1.
    return repository->GetStatsData()->IsMultipliedXPVehicle(vehicle) ? 0 : repository->GetShopData()->dailyXPFactor;
}

void UIHangarTankCell::ShowSquadMatch(int level, int squadLevel)
{
    auto* label = ControlBinder(this).Get<UIStaticText>("squadMatch");
    const int difference = std::abs(level - squadLevel);
    // The difference is the index into the hints: level 7 in a squad of level 8 gives 1, the
    // second hint, and level 5 gives 3, no hint. Without the test for a positive squad level, a
    // vehicle of level 1 would match outside a squad.
    const bool matches = squadLevel > 0 && difference < std::ssize(kSquadHints);
    // A blocked vehicle gets no hint, however well its level fits.
    label->SetVisible(matches && IsTankEnabled());
    if (matches)
    {
        label->SetText(LocalizedString(kSquadHints[difference].key));
        label->SetTextColor(kSquadHints[difference].color);
    }
}
