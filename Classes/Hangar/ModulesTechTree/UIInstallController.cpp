#include "Classes/Hangar/ModulesTechTree/UIInstallController.h"

#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModuleMounting.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/UIShoppingAssistant.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <cstdlib>
#include <optional>

using namespace Pelma;

namespace
{
constexpr int kGoldFrame = 0;
constexpr int kCreditsFrame = 1;
const Color kAffordable(1, 1, 1, 1);
const Color kTooDear(1, 0, 0, 1);
} // namespace

void UIInstallController::Init()
{
    const ControlBinder ui(GetPanel());
    const ModulesGameLogic* rules = GetOwner()->GetModulesGameLogic();
    const ItemCompactDescr item = rules ? rules->GetSelectedItem() : ItemCompactDescr::INVALID_VALUE;
    auto* value = ui.Get<UIStaticText>("Price/Value");

    // Where the mounting would be refused, the button stays and its tap says why: the panel says it first, in place
    // of a sum that would never be paid.
    const UIShoppingAssistant* assistant = GetOwner()->GetShoppingAssistant();
    if (const char* refusal =
            item != ItemCompactDescr::INVALID_VALUE && assistant ? assistant->MountRefusal(*rules, item) : nullptr)
    {
        ui.SetText("DescriptionControl", LocalizedString(refusal));
        ui.SetVisible("Price", false);
        return;
    }

    // On an owned vehicle the module taken off is sold, and with another gun the shells that it cannot take: the
    // panel says so, and shows what the mounting takes in all.
    const std::optional<ModuleMounting> mounting =
        item != ItemCompactDescr::INVALID_VALUE ? ModuleMounting::OnOwned(item, rules->GetVehicle()) : std::nullopt;
    if (mounting && mounting->takenOff != ItemCompactDescr::INVALID_VALUE)
    {
        const int32_t cost = mounting->price.HasCredits() ? mounting->price.credits : 0;
        const auto sales = static_cast<int32_t>(mounting->Sales());
        ui.SetText("DescriptionControl",
                   mounting->shellsSold > 0
                       ? Format(LocalizedPlural("techTree/modules/mountingSaleWithShells", mounting->shellsSold),
                                ConversionUtils::CurrencyFormat(cost), mounting->TakenOffName(), mounting->shellsSold,
                                ConversionUtils::CurrencyFormat(sales))
                       : Format(LocalizedString("techTree/modules/mountingSale"), ConversionUtils::CurrencyFormat(cost),
                                mounting->TakenOffName(), ConversionUtils::CurrencyFormat(sales)));
        const int64_t total = mounting->Credits();
        ui.SetVisible("Price", true);
        ui.SetText("Price/label", LocalizedString(total >= 0 ? "techTree/modules/youPay" : "techTree/modules/youGet"));
        value->SetText(ConversionUtils::CurrencyFormat(static_cast<int32_t>(std::llabs(total))));
        value->SetTextColor(total <= 0 || GameplayUtils::MayAffordPrice(Price(static_cast<int32_t>(total), 0))
                                ? kAffordable
                                : kTooDear);
        ui.Get("Price/Currency")->SetSpriteFrame(kCreditsFrame);
        return;
    }

    ui.SetText("DescriptionControl", LocalizedString("#modules_tech_tree:InstallDescription"));
    ui.SetText("Price/label", LocalizedString("techTree/modules/price"));
    // A module researched but not owned is bought as it is mounted: its price stands beside the button.
    const Price* price = item != ItemCompactDescr::INVALID_VALUE && !ItemsInfo::InInventory(item)
                             ? &GameplayUtils::GetServerPrice(item)
                             : nullptr;
    const bool gold = price && price->HasGold() && price->gold > 0;
    const bool priced = price && (gold || (price->HasCredits() && price->credits > 0));
    ui.SetVisible("Price", priced);
    if (priced)
    {
        value->SetText(ConversionUtils::CurrencyFormat(gold ? price->gold : price->credits));
        value->SetTextColor(GameplayUtils::MayAffordPrice(*price) ? kAffordable : kTooDear);
        ui.Get("Price/Currency")->SetSpriteFrame(gold ? kGoldFrame : kCreditsFrame);
    }
}
