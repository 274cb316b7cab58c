#include "Classes/Hangar/ModulesTechTree/UIInstallController.h"

#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

void UIInstallController::Init()
{
    const ControlBinder ui(GetPanel());
    ui.SetText("DescriptionControl", LocalizedString("#modules_tech_tree:InstallDescription"));

    // A module researched but not owned is bought as it is mounted: its price stands beside the button.
    const ModulesGameLogic* rules = GetOwner()->GetModulesGameLogic();
    const ItemCompactDescr item = rules ? rules->GetSelectedItem() : ItemCompactDescr::INVALID_VALUE;
    const Price* price = item != ItemCompactDescr::INVALID_VALUE && !ItemsInfo::InInventory(item)
                             ? &GameplayUtils::GetServerPrice(item)
                             : nullptr;
    const bool gold = price && price->HasGold() && price->gold > 0;
    const bool priced = price && (gold || (price->HasCredits() && price->credits > 0));
    ui.SetVisible("Price", priced);
    if (priced)
    {
        constexpr int kGoldFrame = 0;
        constexpr int kCreditsFrame = 1;
        auto* value = ui.Get<UIStaticText>("Price/Value");
        value->SetText(ConversionUtils::CurrencyFormat(gold ? price->gold : price->credits));
        value->SetTextColor(GameplayUtils::MayAffordPrice(*price) ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
        ui.Get("Price/Currency")->SetSpriteFrame(gold ? kGoldFrame : kCreditsFrame);
    }
}
