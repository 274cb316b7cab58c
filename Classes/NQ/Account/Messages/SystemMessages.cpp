/*
 * Checks, stores and announces the news of a session. A server message must pass IsValid, which
 * looks its type up in kKinds; it then becomes a SysMessage or, for a battle, a
 * BattleResultSysMessage around the result that BattleResultsCache returned. Client notices and
 * the battles of earlier sessions skip that check. Both ways end in PushMessage, which drops
 * duplicates, keeps the list sorted by time, counts unread important messages and raises the
 * events.
 */
#include "Classes/NQ/Account/Messages/SystemMessages.h"

#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Replay/ReplayMessageHandler.h"

#include <algorithm>
#include <ctime>

using namespace Pelma;
using ServerValues::Entry;

namespace
{
constexpr double kSecondsPerDay = 86400.0;
/// Half a minute short of a day, so that a day of premium is not warned of as it is bought.
constexpr double kWarningSeconds = 86370.0;

// The default of -1 makes a missing key fail the >= 0 checks below as well as the > 0 ones, while
// a 0 that was sent passes the former.
int64_t Number(const OC::Val& data, const char* key, int64_t absent = -1)
{
    return ServerValues::Get(data, key, absent);
}

// The data here is the number itself, not a dictionary that holds it.
bool IsPositive(const OC::Val& data)
{
    return data.as<int64_t>() > 0;
}

bool IsBattleResult(const OC::Val& data)
{
    return ServerValues::Get<uint64_t>(data, "arenaUniqueID") != 0 && Number(data, "arenaTypeID") > 0 &&
           Number(data, "vehTypeCompDescr") > 0 && Number(data, "arenaCreateTime") >= 0 &&
           Number(data, "credits") >= 0 && Number(data, "xp") >= 0;
}

bool IsGoldReceipt(const OC::Val& data)
{
    return Number(data, "gold") >= 0 && Number(data, "date") >= 0;
}

// Asset 4 is judged by its data entry alone. The others from 1 to 5 need an amount, which may be
// negative: asset 2 with amount -500 passes, with 0 or no amount it fails. A missing assetType
// reads as -1 and fails.
bool IsInvoice(const OC::Val& data)
{
    constexpr int64_t kItemsAsset = 4;
    constexpr int64_t kLastAsset = 5;
    const int64_t asset = Number(data, "assetType");
    return asset == kItemsAsset ? !Entry(data, "data").isNone()
                                : asset >= 1 && asset <= kLastAsset && Number(data, "amount", 0) != 0;
}

bool IsGift(const OC::Val& data)
{
    const auto has = [&](const char* key) { return Number(data, key) > 0; };
    const OC::Val& kind = Entry(data, "type");
    return (kind == "money" && (has("gold") || has("credits"))) ||
           ((kind == "xp" || kind == "premium") && has("amount")) ||
           (kind == "item" && has("amount") && has("itemTypeIdx") && has("itemCD")) ||
           (kind == "vehicle" && has("typeCD"));
}

bool IsPremiumRunning(const OC::Val& data)
{
    return Entry(data, "isPremium").as<bool>() && Number(data, "expiryTime") >= 0;
}

// A missing flag counts as premium still running, so its absence is not taken for the end.
bool IsPremiumOver(const OC::Val& data)
{
    return !ServerValues::Get(data, "isPremium", true);
}

struct Kind
{
    bool (*validate)(const OC::Val& data); ///< null for what the server may not send
    bool isImportant;                      ///< counts as unread
};

// Decides both what the server may send and what counts as unread. TankBought and
// PremiumExpiriesSoonRepeated have no entry, so they are refused from the server and do not raise
// the unread count. PremiumExpiriesSoon is refused too, but counts when the client makes it.
const std::map<int32_t, Kind> kKinds = {
    {SystemMessages::ServerReboot, {IsPositive, true}},
    {SystemMessages::ServerRebootCancelled, {IsPositive, true}},
    {SystemMessages::BattleResults, {IsBattleResult, false}},
    {SystemMessages::GoldReceived, {IsGoldReceipt, true}},
    {SystemMessages::AdminTextMessage, {[](const OC::Val&) { return true; }, true}},
    {SystemMessages::InvoiceReceived, {IsInvoice, true}},
    {SystemMessages::GiftReceived, {IsGift, true}},
    {SystemMessages::PremiumBought, {IsPremiumRunning, false}},
    {SystemMessages::PremiumExtended, {IsPremiumRunning, false}},
    {SystemMessages::PremiumExpired, {IsPremiumOver, true}},
    {SystemMessages::ServerDowntimeCompensation, {nullptr, true}},
    {SystemMessages::PremiumExpiriesSoon, {nullptr, true}},
};

Kind KindOf(int32_t type)
{
    return kKinds.contains(type) ? kKinds.at(type) : Kind{nullptr, false};
}

bool IsValid(int32_t type, const OC::Val& payload)
{
    try
    {
        // Null for an unknown or barred type, hence the test before the call. A container as
        // created_at is refused here because OnSysMessage reads that field outside this try block.
        const auto validate = KindOf(type).validate;
        return validate && payload.isDictionary() && !payload.get("created_at").isContainer() &&
               validate(payload.get("data"));
    }
    catch (const std::exception&)
    {
        return false; // a container where a number belongs
    }
}
} // namespace

SystemMessages::SysMessage::SysMessage(eType type, int64_t createdAt, OC::Val data)
    : type(type)
    , createdAt(createdAt)
    , data(std::move(data))
{
}

bool SystemMessages::SysMessage::IsEqual(const SysMessage* other) const
{
    // The data is not compared: two messages of one type from the same second are one.
    return other && other->type == type && other->createdAt == createdAt;
}

SystemMessages::BattleResultSysMessage::BattleResultSysMessage(int64_t createdAt,
                                                               RefPtr<BattleResultsStructs::ShortResultData> result)
    : SysMessage(BattleResults, createdAt)
    , result(std::move(result))
{
}

bool SystemMessages::BattleResultSysMessage::IsEqual(const SysMessage* other) const
{
    const auto* battle = dynamic_cast<const BattleResultSysMessage*>(other);
    return battle && battle->result->arenaUniqueID == result->arenaUniqueID;
}

SystemMessages::SystemMessages(BattleResultsCache* battleResults, StatsData* stats)
    : battleResults(battleResults)
    , stats(stats)
{
}

void SystemMessages::OnSysMessage(int32_t type, const OC::Val& payload)
{
    if (!ReplayMessageHandler::IsLive() || !IsValid(type, payload))
    {
        return;
    }
    const int64_t createdAt = Number(payload, "created_at", std::time(nullptr));
    if (type != BattleResults)
    {
        // The cast yields a named enumerator, since IsValid lets through only types listed in
        // kKinds.
        PushMessage(MakeRef<SysMessage>(static_cast<eType>(type), createdAt, payload.get("data")), true);
    }
    else if (const auto result = battleResults->StoreShortResult(createdAt, payload.get("data")))
    {
        PushMessage(MakeRef<BattleResultSysMessage>(createdAt, result), true);
    }
}

void SystemMessages::PushMessage(const RefPtr<SysMessage>& message, bool notify)
{
    // A duplicate leaves before it is counted or announced.
    if (std::ranges::any_of(messages, [&](const RefPtr<SysMessage>& held) { return held->IsEqual(message.Get()); }))
    {
        return;
    }
    const auto createdAt = [](const RefPtr<SysMessage>& held) { return held->createdAt; };
    // upper_bound puts a message behind those of the same time. With 100, 200 and 200 held, a new
    // 200 goes last and a 150 goes second.
    messages.insert(std::ranges::upper_bound(messages, message->createdAt, {}, createdAt), message);

    if (KindOf(message->type).isImportant)
    {
        ++unreadImportant;
        PerformEvent(SYSMSG_EVENT_UNREAD_CHANGED);
    }
    if (notify)
    {
        AccountSingleton::Instance()->GetPlayerEvents().PerformEventWithData(PLAYER_EVENT_SYSTEM_MESSAGE,
                                                                             message.Get());
    }
}

void SystemMessages::MarkAllAsRead()
{
    unreadImportant = 0;
    PerformEvent(SYSMSG_EVENT_UNREAD_CHANGED);
}

void SystemMessages::OnAccountBecomePlayer()
{
    // The history is loaded only into an empty list, so becoming the player again does not rebuild
    // it over messages already held.
    if (!messages.empty())
    {
        return;
    }
    for (const auto& [arenaId, endTime] : battleResults->GetAvailableResults())
    {
        if (const auto result = battleResults->GetShortResult(arenaId))
        {
            const auto message = MakeRef<BattleResultSysMessage>(endTime, result);
            // Set before the push, which is made without notice: old battles are listed but not
            // announced, and being unimportant they do not count as unread.
            message->handled = true;
            PushMessage(message, false);
        }
    }
}

void SystemMessages::OnAccountUpdated()
{
    const AccountSingleton& account = *AccountSingleton::Instance();
    const double now = account.GetServerUTCTime();
    const double timeLeft = stats->GetPremiumExpiryTime() - now;
    // With 86380 seconds left there is no warning yet, as that is not below 86370; with 43200
    // there is one, and with 0 the premium is already over.
    if (!stats->IsPremiumAccount() || timeLeft <= 0.0 || timeLeft >= kWarningSeconds)
    {
        return;
    }

    // Whoever shows the notice writes this key.
    const KeyedArchive& remembered = ApplicationData();
    // The player name is part of the key, so each account has its own remembered time.
    const std::string key = account.GetPlayerName() + GameOptions::LAST_PREMIUM_NOTIFICATION_TIME;
    // A time remembered 3600 seconds ago makes this notice a repeat, which leaves the unread count
    // alone. With 86400 seconds or more, or with no key stored, it is a fresh one.
    const bool isRepeated = remembered.IsKeyExists(key) && now - remembered.GetInt32(key) < kSecondsPerDay;
    PushClientMessage(MakeRef<SysMessage>(isRepeated ? PremiumExpiriesSoonRepeated : PremiumExpiriesSoon,
                                          std::time(nullptr), stats->GetPremiumExpiryTime()));
}
