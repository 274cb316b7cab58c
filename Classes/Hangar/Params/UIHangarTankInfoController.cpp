/*
 * Keeps a name plate found under a root control and attaches it while a vehicle is selected. The
 * constructor takes the plate out of the tree; SelectTank puts it back, has ApplyVehicleDescr fill
 * it, and aligns the root's children last, because filling changes the plate's width.
 */
#include "Classes/Hangar/Params/UIHangarTankInfoController.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;
using namespace UIHangarHelpers;

namespace
{
constexpr float kLongestName = 400;
}

UIHangarTankInfoController::UIHangarTankInfoController(UIControl* root)
    : root(root)
    , plate(ControlBinder(root).Get("tankName"))
{
    plate->RemoveFromParent();
}

void UIHangarTankInfoController::SelectTank(HangarTank* tank)
{
    if (!tank)
    {
        plate->RemoveFromParent();
        return;
    }
    root->AddControl(plate);
    ApplyVehicleDescr(tank->GetDescriptor());
    root->ApplyAlignSettingsForChildren();
}

void UIHangarTankInfoController::ApplyVehicleDescr(const VehicleDescr* descr)
{
    // Without a descriptor the plate keeps what it showed before.
    if (!descr)
    {
        return;
    }
    const Tank& tank = *descr->type->tank;
    const bool premium = tank.IsPremium();
    const bool hasWreath = premium || IsEliteVehicle(tank.compactDescr);
    const ControlBinder ui(plate.Get());

    ui.Get("tankType")->SetSpriteFrame(ConvertTankClassToFrame(tank.tankClass, premium));
    UIControl* wreath = ui.Get("tankType/modificator");
    wreath->SetVisible(hasWreath);
    wreath->SetSpriteFrame(ConvertEliteToFrame(premium));

    UIControl* level = ui.Get("tankType/level");
    level->SetSpriteFrame(ConvertLevelToFrame(tank.level, premium));
    level->SetPosition({GetLevelOffset(hasWreath), level->GetPosition().y});

    auto* caption = ui.Get<UIStaticText>("caption");
    const Rect before = caption->GetRect();
    // The caption is widened before the text goes in, so that a name is not measured within the
    // width of the previous one. The rectangle set below then fits the measured text.
    caption->SetSize({kLongestName, before.dy});
    caption->SetText(LocalizedString(tank.userString));
    caption->SetTextColor(GetNameColor(premium));
    caption->SetRect({GetNameOffset(tank.level, hasWreath), before.y, caption->GetTextSize().x, before.dy});

    // The plate ends with the caption: an offset of 60 and a text 140 wide make it 200 wide.
    plate->SetSize({caption->GetRect().GetRight(), plate->GetSize().y});
}
