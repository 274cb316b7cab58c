/*
 * Holds what notifications made from system messages do once shown, and the text helpers for
 * administrator and reboot announcements. Showing one marks its message as handled, and the
 * premium expiry one also saves the server time. The text helpers keep no state and turn a payload
 * into a wide string.
 */
#include "Classes/Hangar/Notifications/HangarNotification.h"

#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Dates/TimeUtils.h"
#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Libs/pickle/ZipUtils.h"

#include <ctime>
#include <cwchar>

using namespace Pelma;

void SysMessageNotification::OnShown()
{
    message->handled = true;
}

void PremiumAccountExpiryNotification::OnShown()
{
    SysMessageNotification::OnShown();
    const AccountSingleton& account = *AccountSingleton::Instance();
    GameOptions* options = GameOptions::Instance();
    // The key starts with the player's name, so each account on a device keeps its own time.
    options->GetApplicationData()->SetInt32(account.GetPlayerName() + GameOptions::LAST_PREMIUM_NOTIFICATION_TIME,
                                            static_cast<int32_t>(account.GetServerUTCTime()));
    options->SaveApplicationData();
}

std::wstring AdminMessageNotification::ExtractAdminTextMsg(const OC::Val& payload)
{
    std::string inflated;
    OC::Val value;
    // Unpickling is tried only after unzipping worked. Either failure is logged and leaves the
    // value none, which gives the error text below; a payload that itself holds none gives the
    // same text without a log entry.
    if (!ZipUtils::UnzipString(payload.as<std::string>(), inflated) ||
        !ValUtils::TarvoLoadValFromString(inflated, value))
    {
        Logger::Error("AdminMessageNotification::ExtractAdminTextMsg - the text cannot be read");
        value = OC::Val();
    }
    if (value.isNone())
    {
        return L"Error, corrupted data";
    }
    std::string text;
    if (value.isDictionary())
    {
        // A dictionary without the game's language falls back to "en"; with neither entry the
        // result is an empty string, not the error text.
        const OC::Val* entry = value.find(LocalizationHelper::Instance()->GetLocale(LocalizationHelper::GAME_LOCALE));
        if (entry == nullptr)
        {
            entry = value.find("en");
        }
        text = entry ? entry->as<std::string>() : std::string();
    }
    else
    {
        text = value.as<std::string>();
    }
    return UTF8Utils::EncodeToWideString(text);
}

std::wstring AdminRebootNotification::FormatServerReboot(const OC::Val& time)
{
    return Format(LocalizationSystem::GetLocalizedString("NEWS_NOTIFICATION_SERVER_REBOOT"),
                  TimeUtils::FormatDateTime(time.as<int64_t>()));
}
