#pragma once

#include "Classes/NQ/Account/Messages/SystemMessageTexts.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Libs/pickle/Val.h"

class BattleResultsCache;
class StatsData;

namespace BattleResultsStructs
{
struct ShortResultData;
}

enum eSystemMessagesEvent
{
    SYSMSG_EVENT_UNREAD_CHANGED = 1,
};

/// The session's news for the player, from the server and from the client itself. Each new one is announced as
/// `PLAYER_EVENT_SYSTEM_MESSAGE`.
class SystemMessages final : public Pelma::EventDispatcher, public SystemMessageTexts
{
public:
    enum eType : int32_t
    {
        ServerReboot = 0,
        ServerRebootCancelled = 1,
        BattleResults = 2,
        GoldReceived = 4,
        AdminTextMessage = 6,
        InvoiceReceived = 8,
        GiftReceived = 9,
        PremiumBought = 15,
        PremiumExtended = 16,
        PremiumExpired = 17,
        ServerDowntimeCompensation = 24,

        // Made by the client.
        TankBought = 30,
        PremiumExpiriesSoon = 31,
        PremiumExpiriesSoonRepeated = 32,
    };

    class SysMessage : public Pelma::BaseObject
    {
    public:
        SysMessage(eType type, int64_t createdAt, OC::Val data = {});

        virtual bool IsEqual(const SysMessage* other) const;

        const eType type;
        const int64_t createdAt; ///< seconds since 1970
        const OC::Val data;      ///< a dictionary or a number, by type
        bool handled = false;    ///< the hangar raises no notification for it
    };

    class BattleResultSysMessage final : public SysMessage
    {
    public:
        BattleResultSysMessage(int64_t createdAt, Pelma::RefPtr<BattleResultsStructs::ShortResultData> result);

        /// Of the same battle, whenever it was told.
        bool IsEqual(const SysMessage* other) const override;

        const Pelma::RefPtr<BattleResultsStructs::ShortResultData> result; ///< never null
    };

    SystemMessages(BattleResultsCache* battleResults, StatsData* stats);

    /// A message of the server. One of an unknown type, or with data that make no sense, is dropped in silence.
    void OnSysMessage(int32_t type, const OC::Val& payload);
    void PushClientMessage(const Pelma::RefPtr<SysMessage>& message) { PushMessage(message, true); }

    /// Brings back the battles of earlier sessions.
    void OnAccountBecomePlayer();
    /// Warns of a premium account that is about to end.
    void OnAccountUpdated();

    /// The oldest first.
    const std::vector<Pelma::RefPtr<SysMessage>>& GetMessages() const { return messages; }
    int32_t GetUnreadImportantCount() const { return unreadImportant; }
    void MarkAllAsRead();

private:
    void PushMessage(const Pelma::RefPtr<SysMessage>& message, bool notify);

    Pelma::RefPtr<BattleResultsCache> battleResults;
    Pelma::RefPtr<StatsData> stats;
    std::vector<Pelma::RefPtr<SysMessage>> messages;
    int32_t unreadImportant = 0;
};
