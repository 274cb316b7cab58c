/*
 * Fills a notification row of the news screen from one system message. SetSysMessage picks a
 * formatter by the message's type; the formatter reads the loosely typed data, sets a localized
 * description and chooses an icon. Loading from a layout and copying both end in the virtual
 * FindControls, which must have run before a message is set, since controls not found are skipped
 * silently. The touch handlers shade the row while it is pressed, and the message of a bought
 * vehicle adds a tap that leads to the garage.
 */
#include "Classes/Hangar/News/NewsNotificationCell.h"

#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Classes/Common/Items/ItemType.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Classes/UICommon/UIFormatter/UIFormat.h"
#include "Classes/Utils/Dates/TimeUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <array>
#include <ctime>
#include <cwchar>

using namespace Pelma;

PELMA_REGISTER_CLASS(NewsNotificationCell);

namespace
{
constexpr char kIconsSprite[] = "~res:/Gfx/UI/NewsScreen/IconsNotifications";
constexpr int kNationFrameBase = 6;
constexpr float kGapAfterParentText = 10;
const Color kPressedShade(0, 0, 0, 0.5f);

/// By message type; the types without one leave the row as it was.
constexpr int kFormatterCount = 33;

// A value that is not a number gives the fallback, so the conversion is not tried on a string or a
// dictionary.
int64_t AsInteger(const OC::Val& value, int64_t fallback)
{
    return value.isNumeric() ? value.as<int64_t>() : fallback;
}

// Gives an empty name when there is no vehicle cache or the cache does not find the vehicle.
std::wstring VehicleName(ItemCompactDescr vehicle)
{
    const VehicleType* type = VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(vehicle) : nullptr;
    return type ? LocalizedString(type->tank->userString) : std::wstring();
}
} // namespace

void NewsNotificationCell::LoadFromYamlNodeCompleted()
{
    // The call is virtual, so a derived row finds its own parts here as well.
    FindControls();
}

void NewsNotificationCell::CopyDataFrom(UIControl* source)
{
    ControlWithEventNotPressedInside::CopyDataFrom(source);
    // The pointers have to refer to this row's children and the handlers to this row, so both are
    // set up anew after a copy.
    FindControls();
}

void NewsNotificationCell::FindControls()
{
    // A copy also has the handlers of its original, which would act for that one.
    RemoveAllEvents();
    // Serves as a switch: the handlers go on the row itself, and a layout without this control
    // gives a row that does not shade.
    showDetails = FindByName("ShowDetails");
    if (showDetails)
    {
        AddEvent(EVENT_TOUCH_DOWN, {this, &NewsNotificationCell::OnShowDetailsTouchDown});
        // The base class sends this event when the finger is lifted or leaves, and when the touch
        // is cancelled, so each of these ends the shade.
        AddEvent(EVENT_NOT_PRESSED_INSIDE, {this, &NewsNotificationCell::OnShowDetailsNotPressedInside});
    }
    image = FindByName("Image");
    if (image)
    {
        // Loads the sheet of icons from which SetIconFrame later picks a frame.
        image->SetSprite(FilePath(kIconsSprite), 0);
    }
    description = FindByName<UIStaticText>("Description");
    imageBack = FindByName("ImageBack");
}

void NewsNotificationCell::OnShowDetailsTouchDown()
{
    // The fill makes the background draw the shade color over the row's area.
    GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
    GetBackground()->SetColor(kPressedShade);
}

void NewsNotificationCell::OnShowDetailsNotPressedInside()
{
    // Restoring the draw type is enough, because the next press sets the color again.
    GetBackground()->SetDrawType(UIControlBackground::DRAW_ALIGNED);
}

// Looks the type up in a table of member functions and calls the one found with the message's
// data. A null message, a type outside 0 to 32 and a type with an empty slot all leave the row
// untouched.
void NewsNotificationCell::SetSysMessage(const SystemMessages::SysMessage* message)
{
    // Built at compile time, with null in the slots not assigned. A type numbered kFormatterCount
    // or higher would stop the build here, so the count must grow with such a type. Both warnings
    // of a premium that ends soon share one formatter.
    static constexpr auto kFormatters = [] {
        std::array<Formatter, kFormatterCount> table{};
        table[SystemMessages::ServerReboot] = &NewsNotificationCell::FormatServerReboot;
        table[SystemMessages::ServerRebootCancelled] = &NewsNotificationCell::FormatServerRebootCancelled;
        table[SystemMessages::AdminTextMessage] = &NewsNotificationCell::FormatAdminTextMessage;
        table[SystemMessages::GiftReceived] = &NewsNotificationCell::FormatGiftReceived;
        table[SystemMessages::PremiumBought] = &NewsNotificationCell::FormatPremiumBought;
        table[SystemMessages::PremiumExtended] = &NewsNotificationCell::FormatPremiumExtended;
        table[SystemMessages::PremiumExpired] = &NewsNotificationCell::FormatPremiumExpired;
        table[SystemMessages::ServerDowntimeCompensation] = &NewsNotificationCell::FormatServerDowntimeCompensation;
        table[SystemMessages::TankBought] = &NewsNotificationCell::FormatTankBought;
        table[SystemMessages::PremiumExpiriesSoon] = &NewsNotificationCell::FormatPremiumExpiriesSoon;
        table[SystemMessages::PremiumExpiriesSoonRepeated] = &NewsNotificationCell::FormatPremiumExpiriesSoon;
        return table;
    }();
    // The order matters: the null and range checks must pass before the type is used as an index.
    if (!message || message->type < 0 || message->type >= kFormatterCount || !kFormatters[message->type])
    {
        return;
    }
    // Reading data of an unexpected shape may throw. The exception ends here, so one bad message
    // does not stop the caller; whatever the formatter had set before the throw stays in the row.
    try
    {
        (this->*kFormatters[message->type])(message->data);
    }
    catch (const std::exception& error)
    {
        Logger::Warning("NewsNotificationCell: a message of type %d has data of the wrong shape: %s", message->type,
                        error.what());
    }
}

void NewsNotificationCell::SetDescription(const std::wstring& text)
{
    if (description)
    {
        description->SetText(text);
    }
}

void NewsNotificationCell::SetIconFrame(int frame)
{
    if (image)
    {
        image->SetSpriteFrame(frame);
    }
}

std::wstring NewsNotificationCell::FormatDateTime(long time)
{
    return TimeUtils::FormatDateTime(time);
}

void NewsNotificationCell::FormatStringWithDate(const std::string& key, long time)
{
    // The localized string is the pattern into which the date is put. Callers pass -1 for a
    // missing time, and it is formatted like any other value.
    SetDescription(Format(LocalizedString(key), FormatDateTime(time)));
}

void NewsNotificationCell::FormatServerReboot(const OC::Val& data)
{
    SetDescription(AdminRebootNotification::FormatServerReboot(data));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatServerRebootCancelled(const OC::Val& data)
{
    // Here the data is the time itself, not a dictionary with a time in it.
    FormatStringWithDate("NEWS_NOTIFICATION_SERVER_REBOOT_CANCELLED", static_cast<long>(AsInteger(data, -1)));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatAdminTextMessage(const OC::Val& data)
{
    SetDescription(AdminMessageNotification::ExtractAdminTextMsg(data));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatGiftReceived(const OC::Val& data)
{
    // Data that is no dictionary, or whose type is no string, gives an empty type. That matches no
    // branch below, so the description keeps its text and just the icon is set.
    const OC::Val* kind = data.isDictionary() ? data.find("type") : nullptr;
    const std::string type = kind && kind->isString() ? kind->as<std::string>() : std::string();
    if (type == "money")
    {
        const auto credits = static_cast<int32>(ValUtils::GetIntegerEntry(data, "credits", 0));
        const auto gold = static_cast<int32>(ValUtils::GetIntegerEntry(data, "gold", 0));
        // Chooses the text by which amounts are at least 1. Credits 500 and gold 20 name both,
        // credits 0 and gold 20 name the gold, credits 500 and gold 0 name the credits. With both
        // at 0 the gold text shows a zero.
        if (credits >= 1 && gold >= 1)
        {
            // Gold comes before credits, an order the localized pattern has to follow.
            SetDescription(Format(LocalizedString("NEWS_NOTIFICATION_GIFT_CREDITS_AND_GOLD"),
                                  ConversionUtils::CurrencyFormat(gold), ConversionUtils::CurrencyFormat(credits)));
        }
        else if (credits < 1)
        {
            SetDescription(
                Format(LocalizedString("NEWS_NOTIFICATION_GIFT_GOLD"), ConversionUtils::CurrencyFormat(gold)));
        }
        else
        {
            SetDescription(
                Format(LocalizedString("NEWS_NOTIFICATION_GIFT_CREDITS"), ConversionUtils::CurrencyFormat(credits)));
        }
    }
    else if (type == "xp")
    {
        SetDescription(
            Format(LocalizedString("NEWS_NOTIFICATION_GIFT_XP"),
                   ConversionUtils::CurrencyFormat(static_cast<int32>(ValUtils::GetIntegerEntry(data, "amount", 0)))));
    }
    else if (type == "premium")
    {
        const int64_t days = ValUtils::GetIntegerEntry(data, "amount", 0);
        // The number of days is used twice: to choose the plural form and as the value put into
        // it.
        SetDescription(Format(LocalizedPlural("NEWS_NOTIFICATION_GIFT_PREMIUM", days), days));
    }
    else if (type == "vehicle")
    {
        // A missing descriptor becomes -1, and a vehicle that is not found leaves the name empty
        // in the sentence.
        const ItemCompactDescr vehicle(static_cast<int32>(ValUtils::GetIntegerEntry(data, "typeCD", -1)));
        SetDescription(Format(LocalizedString("NEWS_NOTIFICATION_GIFT_VEHICLE"), VehicleName(vehicle)));
    }
    else if (type == "item")
    {
        const int64_t itemCD = ValUtils::GetIntegerEntry(data, "itemCD", -1);
        const ItemCompactDescr item(static_cast<int32>(itemCD));
        // A negative value, which includes the -1 of a missing entry, is not looked up; both the
        // kind and the name then stay empty.
        const VehicleComponent* component = itemCD < 0 ? nullptr : Vehicles::GetDictDescr(item);
        // The kind is in the descriptor itself, so an item that no definition knows still names it.
        const std::wstring typeName =
            itemCD < 0 ? std::wstring() : LocalizedString(ItemType::TypeToName(item.GetItemType()));
        const std::wstring name = component ? LocalizedString(component->userString) : std::wstring();
        const int64_t pieces = ValUtils::GetIntegerEntry(data, "amount", 0);
        // The pattern takes kind, name and number in this order, and the number also selects the
        // plural form.
        SetDescription(Format(LocalizedPlural("NEWS_NOTIFICATION_GIFT_ITEM", pieces), typeName, name, pieces));
    }
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatPremiumBought(const OC::Val& data)
{
    // The time is an entry of the dictionary here, and -1 when the entry is missing.
    FormatStringWithDate("NEWS_NOTIFICATION_PREMIUM_BOUGHT",
                         static_cast<long>(ValUtils::GetIntegerEntry(data, "expiryTime", -1)));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatPremiumExtended(const OC::Val& data)
{
    FormatStringWithDate("NEWS_NOTIFICATION_PREMIUM_EXTENDED",
                         static_cast<long>(ValUtils::GetIntegerEntry(data, "expiryTime", -1)));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatPremiumExpired(const OC::Val&)
{
    SetDescription(LocalizedString("NEWS_NOTIFICATION_PREMIUM_EXPIRED"));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatServerDowntimeCompensation(const OC::Val& data)
{
    std::wstring list;
    if (data.isDictionary())
    {
        for (const auto& [key, value] : data.items())
        {
            // Entries with a false value or a key that is no string are left out. With keys A and
            // C true and B false, the list holds the localized names of A and C, parted by a
            // comma.
            if (!value.as<bool>() || !key.isString())
            {
                continue;
            }
            if (!list.empty())
            {
                list += L", ";
            }
            // The key becomes the end of the localization key, so a new kind of compensation needs
            // a string of its own.
            list += LocalizedString("NEWS_NOTIFICATION_SERVER_DOWNTIME_COMPENSATION_" + key.as<std::string>());
        }
    }
    SetDescription(Format(LocalizedString("NEWS_NOTIFICATION_SERVER_DOWNTIME_COMPENSATION"), list));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatPremiumExpiriesSoon(const OC::Val& data)
{
    // The data is the time itself, as in FormatServerRebootCancelled.
    FormatStringWithDate("NEWS_NOTIFICATION_DURATION_OF_PREMIUM_EXPIRES", static_cast<long>(AsInteger(data, -1)));
    SetIconFrame(ICON_SYSTEM);
}

void NewsNotificationCell::FormatTankBought(const OC::Val& data)
{
    const ItemCompactDescr vehicle(static_cast<int32>(AsInteger(data, -1)));
    // Looked up here and not through VehicleName, because the icon and the nation are needed as
    // well as the name.
    const VehicleType* type = VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(vehicle) : nullptr;
    const std::wstring name = type ? LocalizedString(type->tank->userString) : std::wstring();
    if (auto* label = FindByName<UIStaticText>("DescriptionLabel"))
    {
        // With a label in the layout, the sentence is formatted over the label and the description
        // together. Without one, the description gets the bare name.
        SetFormattedText(label, "#news:notification/tankBought", description, L"tankName", name);
    }
    else
    {
        SetDescription(name);
    }
    // A reused row acts for its own vehicle only.
    RemoveEvent(EVENT_TOUCH_UP_INSIDE, {this, &NewsNotificationCell::OnSeeTankInHangarPressed});
    // The descriptor's number travels inside the message, so the handler does not depend on any
    // field of the row.
    AddEvent(EVENT_TOUCH_UP_INSIDE,
             Message(this, &NewsNotificationCell::OnSeeTankInHangarPressed, ToMessageData(vehicle.GetValue())));
    if (image)
    {
        // A known vehicle replaces the sheet with its own icon at frame 0. An unknown one gets the
        // sheet again, at the system frame.
        image->SetSprite(type ? FilePath(type->smallIconPath) : FilePath(kIconsSprite), type ? 0 : ICON_SYSTEM);
    }
    if (imageBack)
    {
        // Set in both cases, as a reused row may still show the back of an earlier vehicle.
        imageBack->SetVisible(type != nullptr);
        if (type)
        {
            // Reads the nation from the vehicle type, so it has to stay behind the check for null.
            imageBack->SetSpriteFrame(UIHangarHelpers::NationIDToFrame(kNationFrameBase, type->tank->nation));
        }
    }
}

// Takes the news screen away if it is there, selects the vehicle and then asks for the garage.
// Without an account repository the selection is skipped, but the garage is still requested.
void NewsNotificationCell::OnSeeTankInHangarPressed(BaseObject*, void* userData, void*)
{
    // Must unpack the same int32 that FormatTankBought packed into the message.
    const ItemCompactDescr vehicle(FromMessageData<int32>(userData));
    if (UIScreen* news = Screens::Get(SCREEN_NEWS))
    {
        news->RemoveFromGroup();
    }
    if (const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository())
    {
        repository->GetHangarVoduvList()->SelectTankByCompDescr(vehicle);
    }
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
}

// Places a control just behind the text of its parent, measured by the text and not by the
// parent's box. A text 120 wide and a pivot at 15 give 120 + 10 + 15 = 145.
void NewsNotificationCell::AlignAfterParent(UIControl* control)
{
    // The control itself must not be null. One without a parent, or whose parent is no text, stays
    // where it is.
    const auto* parentText = dynamic_cast<const UIStaticText*>(control->GetParent());
    if (!parentText)
    {
        return;
    }
    // The text must be set before this call, since its width is measured now and not followed
    // later.
    control->SetPosition(
        {parentText->GetTextSize().x + kGapAfterParentText + control->GetPivotPoint().x, control->GetPosition().y});
}
