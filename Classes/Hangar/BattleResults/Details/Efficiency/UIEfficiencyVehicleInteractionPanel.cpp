/*
 * Gives the efficiency panels their common defaults: a plain panel asks not to be shown and fills
 * in nothing, so a derived panel has to override both steps to appear with content.
 */
#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyVehicleInteractionPanel.h"

#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIEfficiencyVehicleInteractionPanel);

UIEfficiencyVehicleInteractionPanel::UIEfficiencyVehicleInteractionPanel(const Rect& rect)
    : UIControl(rect)
{
}

bool UIEfficiencyVehicleInteractionPanel::NeedShowPanel(const BattleResultsStructs::VehInteractionDetails&) const
{
    return false;
}

void UIEfficiencyVehicleInteractionPanel::InitSize(const Vector2& size)
{
    // Given a size of 400 by 900, a panel 120 high becomes 400 by 120.
    SetSize(Vector2(size.x, GetSize().y));
}

void UIEfficiencyVehicleInteractionPanel::InitContent(const BattleResultsStructs::VehInteractionDetails&) {}

void UIEfficiencyVehicleInteractionPanel::SetFigure(const char* name, int value)
{
    UIControl* figure = FindByName(name);
    // A missing control, or one without a "Value" text, leaves the layout as it was.
    if (auto* text = figure ? figure->FindByName<UIStaticText>("Value", false) : nullptr)
    {
        text->SetText(StringFormat(L"%(value)", "value:C", value));
    }
}
