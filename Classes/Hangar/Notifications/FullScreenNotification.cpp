/*
 * Builds and closes the dialogs that cover the hangar for bought premium time, a premium vehicle
 * and the finished hangar tutorial. ShowCustom stores the caller's close message, lets the
 * subclass's ConstructDlg clone and fill a prototype from the shared layout package, and hooks the
 * clone's background. The menu button, a tap on the background and the back key all end in
 * OnCloseBtn, which takes the dialog off its parent and only then sends the stored message. The
 * dialog member ties both halves together: it is null before ShowCustom, after closing and when no
 * prototype could be taken.
 */
#include "Classes/Hangar/Notifications/FullScreenNotification.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/ScreenId.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <array>
#include <utility>

using namespace Pelma;

namespace
{
/// The quests screen opens in a group of its own, so that the garage stays loaded behind it.
constexpr int kQuestsGroup = 42;
/// The lesson whose gold the finished tutorial names.
constexpr std::size_t kFinalLesson = 17;
constexpr int kNationFrameBase = 4;
} // namespace

void FullScreenNotification::OnShown()
{
    if (message)
    {
        message->handled = true;
    }
}

RefPtr<UIControl> FullScreenNotification::ShowCustom(const Message& newCloseMessage)
{
    closeMessage = newCloseMessage;
    dialog = ConstructDlg();
    // Background() searches the dialog member, so the assignment above has to come first. A null
    // dialog, or one without a "DialogBackground", is returned without these two hooks.
    if (UIControl* background = Background())
    {
        background->SetCustomSystemInput({this, &FullScreenNotification::CustomSystemInput});
        background->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, GetCloseMessage());
    }
    return dialog;
}

UIControl* FullScreenNotification::Background() const
{
    return dialog ? dialog->FindByName("DialogBackground") : nullptr;
}

void FullScreenNotification::OnCloseBtn(BaseObject*, void*, void*)
{
    // The notification may lose its last other holder in the close message.
    const RefPtr<FullScreenNotification> keepAlive(this);
    // Both hooks point at this notification, so they come off while the dialog member still leads
    // to the background; after the exchange below Background() returns null. GetCloseMessage()
    // builds the same target and method that ShowCustom added.
    if (UIControl* background = Background())
    {
        background->SetCustomSystemInput({});
        background->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, GetCloseMessage());
    }
    // Clearing the member first makes a second close skip the removal, while the local reference
    // holds the control until it is off its parent. A dialog that was never put on a parent is
    // just released.
    if (const RefPtr<UIControl> shown = std::exchange(dialog, nullptr); shown && shown->GetParent())
    {
        shown->GetParent()->RemoveControl(shown.Get());
    }
    if (closeMessage)
    {
        closeMessage(this);
    }
}

bool FullScreenNotification::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    // The nulls do no harm, because OnCloseBtn ignores its arguments.
    OnCloseBtn(nullptr, nullptr, nullptr);
    return true;
}

RefPtr<UIControl> FullScreenNotification::TakePrototype(const char* name)
{
    HangarContext* context = AccountSingleton::Instance()->GetHangarContext();
    DefaultUIPackageBuilder builder(context ? context->GetPackagesCache() : nullptr);
    const RefPtr<UIPackage> package = UIPackageLoader(&builder).LoadPackage(LAYOUT);
    UIControl* prototype = package ? package->GetControl(name) : nullptr;
    if (prototype == nullptr)
    {
        return nullptr;
    }
    // The package is held only for the length of this method, so the caller gets a clone and not a
    // pointer into it. Handlers and texts go to the clone, which leaves the prototype as it was
    // loaded.
    RefPtr<UIControl> copy = prototype->Clone();
    if (UIControl* menu = copy->FindByName("MenuButton"))
    {
        menu->AddEvent(UIControl::EVENT_TOUCH_DOWN, GetCloseMessage());
    }
    return copy;
}

int PremiumBoughtNotification::IconFrame(int days)
{
    // Only these exact lengths have a frame of their own: 30 days gives 3 and 360 gives 0, while
    // 31 or 0 days falls through to 9.
    static constexpr std::array<std::pair<int, int>, 9> kFrames = {
        {{1, 8}, {2, 7}, {3, 6}, {7, 5}, {14, 4}, {30, 3}, {90, 2}, {180, 1}, {360, 0}}};
    for (const auto& [length, frame] : kFrames)
    {
        if (length == days)
        {
            return frame;
        }
    }
    return 9;
}

RefPtr<UIControl> PremiumBoughtNotification::ConstructDlg()
{
    RefPtr<UIControl> shown = TakePrototype("PremiumBought");
    if (!shown)
    {
        return nullptr;
    }
    if (auto* title = shown->FindByName<UIStaticText>("titleDesc"))
    {
        // The count is used twice: it selects the plural form of the text and then fills the
        // "value" placeholder in it.
        title->SetText(StringFormat(LocalizedPlural("HANGAR_NOTIFICATION_RECEIVED_PREMIUM", days), "value:%d", days));
    }
    if (UIControl* icon = shown->FindByName("premiumIcon"))
    {
        icon->SetSpriteFrame(IconFrame(days));
    }
    return shown;
}

RefPtr<UIControl> PremiumTankNotification::ConstructDlg()
{
    // This comes before the prototype is taken, so the vehicle is queued for its highlight even
    // when the dialog cannot be built.
    if (auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE))
    {
        garage->EnqueVehicleToHighlight(vehicle);
    }
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    RefPtr<UIControl> shown = TakePrototype("PremiumVehicle");
    if (!shown)
    {
        return nullptr;
    }
    if (auto* title = shown->FindByName<UIStaticText>("titleDesc"))
    {
        // A descriptor that yields no vehicle type still gets a dialog, with a generic name in the
        // title.
        const std::wstring name =
            type ? LocalizedString(type->tank->userString) : LocalizedString("unknownVehicleName");
        title->SetText(
            StringFormat(LocalizedString("#shop:Congrats/Premium_Vehicle/Title_Description"), "vehicleName:%s", name));
    }
    if (UIControl* cell = shown->FindByName("HangarTankCell"))
    {
        TankCellFormatter formatter(cell, "name", "icon", "class", "level", "elite");
        formatter.SetupNationControl("bg", kNationFrameBase);
        formatter.FormatTankCell(type, true);
    }
    return shown;
}

RefPtr<UIControl> HangarTutorialCompleteNotification::ConstructDlg()
{
    RefPtr<UIControl> shown = TakePrototype("HangarTutorialComplete");
    if (!shown)
    {
        return nullptr;
    }
    if (UIControl* quests = shown->FindByName("QuestsButton"))
    {
        quests->AddEvent(UIControl::EVENT_TOUCH_DOWN, {this, &HangarTutorialCompleteNotification::OnQuestsButton});
    }
    UIControl* price = shown->FindByName("PriceLabel");
    auto* reward = price ? price->FindByName<UIStaticText>("reward") : nullptr;
    const AccountRepository* account = AccountSingleton::Instance()->GetAccountRepository();
    // Without the label or the account data, the price keeps what the layout put there.
    if (reward && account)
    {
        const int gold = account->GetShopData()->tutorialBonuses.at(kFinalLesson).gold;
        // The line has to be built before the price is emptied, because its text style is read
        // from the reward label, which is removed with the other controls. If no line comes back,
        // the price stays empty.
        const RefPtr<UIControl> line =
            UITarvoFormat(TextStyle::CreateFromStaticText(reward),
                          LocalizedString("#hangar_tutorial:hangar/task_reward"), "reward:Gold", gold);
        price->RemoveAllControls();
        if (line)
        {
            line->SetAnchorEnabled(UIControl::Anchor::HCenter, true, false);
            line->SetAnchorEnabled(UIControl::Anchor::VCenter, true, false);
            price->AddControl(line.Get());
            // Alignment works on the children of the price, so it is applied after the line has
            // been added.
            price->ApplyAlignSettingsForChildren();
        }
    }
    return shown;
}

void HangarTutorialCompleteNotification::OnQuestsButton()
{
    UIScreen* quests = Screens::Get(SCREEN_QUESTS);
    // With no quests screen the button does nothing and the dialog stays open.
    if (quests == nullptr)
    {
        return;
    }
    // The group and the screen to go back to are set before the switch is requested, so that the
    // quests screen already has both when it opens.
    quests->AddToGroup(kQuestsGroup);
    if (auto* lobby = dynamic_cast<LobbyBaseScreen*>(quests))
    {
        lobby->SetPrevScreenId(SCREEN_GARAGE);
    }
    // The screen switch takes the dialog off.
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_QUESTS);
}
