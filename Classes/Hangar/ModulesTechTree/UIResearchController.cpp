/*
 * Fills the research panel from the selected module's unlock data, and hides the price and
 * description when the tree has none for it.
 */
#include "Classes/Hangar/ModulesTechTree/UIResearchController.h"

#include "Classes/Common/Items/ItemType.h"
#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

void UIResearchController::Init()
{
    const ModulesGameLogic* rules = GetOwner()->GetModulesGameLogic();
    // Without rules the item stays invalid and no entry is looked up, so the panel counts as
    // unpriced.
    const ItemCompactDescr item = rules ? rules->GetSelectedItem() : ItemCompactDescr::INVALID_VALUE;
    const ModuleTreeInfo* entry = rules ? rules->GetTreeData()->GetModuleTreeInfoByCompDescr(item) : nullptr;
    const ControlBinder ui(GetPanel());
    // An entry can exist without unlock data, and then there is no cost to read.
    const bool priced = entry && entry->unlock;
    ui.SetVisible("Price", priced);
    ui.SetVisible("DescriptionControl", priced);
    if (priced)
    {
        auto* value = ui.Get<UIStaticText>("Price/Value");
        value->SetText(ConversionUtils::CurrencyFormat(entry->unlock->xpCost));
        value->SetTextColor(rules->CanUnlockModule(item) ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
    }
    // The text key is built from the item's type, so each type needs its own "unlock_" string.
    ui.SetText("DescriptionControl", LocalizedString("unlock_" + ItemType::TypeToName(item.GetItemType())));
}
