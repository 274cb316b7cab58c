/*
 * Fills and dismisses an overlay that shows the figures of one shell. The constructor loads the
 * layout and keeps its text controls, which the display methods then rewrite. DisplayInfoForShell
 * looks up what depends on the gun, the piercing power and the capacity, and hands it to
 * DisplayInfo, which writes the text and arranges the rows. A touch on the background or the back
 * button takes the dialog out of its parent.
 */
#include "Classes/Hangar/Inventory/UIInventoryAmmoInfoDialog.h"

#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
constexpr char kAmmoIcons[] = "~res:/Gfx/UI/InventoryIcons/Big/ammo";

std::wstring Localized(const std::string& key)
{
    // Widens the key char by char, which is right for ASCII keys only.
    return LocalizedString(std::wstring(key.begin(), key.end()));
}
} // namespace

UIInventoryAmmoInfoDialog::UIInventoryAmmoInfoDialog(const Rect& rect)
    : UIControl(rect)
{
    UIYamlLoader::Load(this, GetPathToUIYaml("AmmoInfoDialog.yaml"));
    const ControlBinder ui(this);
    for (const char* name : {"background", "backButton"})
    {
        UIControl* control = ui.Get(name);
        control->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIInventoryAmmoInfoDialog::OnTouch});
        control->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CLOSE));
    }
    title = ui.Get<UIStaticText>("title");
    description = ui.Get<UIStaticText>("description");
    caliber = ui.Get<UIStaticText>("caliber/value");
    penetration = ui.Get<UIStaticText>("penetration/value");
    damage = ui.Get<UIStaticText>("damage/value");
    radius = ui.Get<UIStaticText>("radius/value");
    count = ui.Get<UIStaticText>("count/value");
}

void UIInventoryAmmoInfoDialog::OnTouch()
{
    RemoveFromParent();
}

void UIInventoryAmmoInfoDialog::DisplayInfoForShell(const Shell* shell, int shells)
{
    const HangarTank* tank = AccountSingleton::Instance()->GetHangarTank();
    const Gun* gun = tank && tank->GetDescriptor() ? tank->GetDescriptor()->gun : nullptr;
    // Without a shell or a gun the texts stay as the last call left them.
    if (!shell || !gun)
    {
        return;
    }
    float piercing = 0;
    // Shells are matched by pointer, and the first matching shot with a piercing list decides.
    // Without one the power stays 0.
    for (const Shot& shot : gun->shots)
    {
        if (shot.shell == shell && !shot.piercingPower.empty())
        {
            piercing = shot.piercingPower.front();
            break;
        }
    }
    DisplayInfo(*shell, piercing, shells, IsSet(gun->maxAmmo) ? gun->maxAmmo : 0);
}

void UIInventoryAmmoInfoDialog::DisplayInfo(const Shell& shell, float piercingPower, int shells, int capacity)
{
    const ControlBinder ui(this);
    ui.Get("icon")->SetSprite(FilePath(kAmmoIcons), shell.iconFrame);
    title->SetText(Localized(shell.userString));
    description->SetText(Localized(shell.kind));
    caliber->SetText(Format(L"%d", shell.caliber));
    const float p = piercingPower;
    const float s = shell.piercingPowerSpread;
    // The spread is a fraction of the mean, taken to both sides: a power of 100 with a spread of
    // 0.25 reads "75 - 125".
    penetration->SetText(Format(L"%.0f - %.0f", p * (1 - s), p * (1 + s)));
    const float d = IsSet(shell.armorDamage) ? shell.armorDamage : 0.0f;
    const float t = shell.damageSpread;
    damage->SetText(Format(L"%.0f - %.0f", d * (1 - t), d * (1 + t)));

    UIControl* radiusRow = ui.Get("radius");
    UIControl* countRow = ui.Get("count");
    // The count row is placed from the radius row on each call, below it or in its place, so the
    // same dialog can show a high explosive shell and another kind in either order.
    if (shell.kind == Shell::HIGH_EXPLOSIVE)
    {
        radius->SetText(Format(L"%.2f", IsSet(shell.explosionRadius) ? shell.explosionRadius : 0.0f));
        radiusRow->SetVisible(true);
        countRow->SetPosition({radiusRow->GetPosition().x, radiusRow->GetPosition().y + radiusRow->GetSize().y});
    }
    else
    {
        radiusRow->SetVisible(false);
        countRow->SetPosition(radiusRow->GetPosition());
    }
    count->SetText(Format(L"%d/%d", shells, capacity));
}
