#pragma once

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Libs/pickle/Val.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

/// The veteran in the garage, with a chat session that never connects: its roster is filled by hand.
class ChatRosterTest : public GarageWidgetTest
{
protected:
    static constexpr std::int64_t kWingman = 1'000'000;

    static XChatInstance& Session() { return *XChatService::Instance()->GetChatInstance(); }

    static XChatInstance::LocalRosterItem& Contact(std::int64_t id, const std::string& name)
    {
        XChatInstance::LocalRosterItem& item = Session().FindOrCreate(XChatService::DbId2JId(id, false), false);
        item.name = name;
        return item;
    }

    /// Subscribed both ways.
    static void Friend(std::int64_t id, const std::string& name, bool online = true)
    {
        XChatInstance::LocalRosterItem& item = Contact(id, name);
        item.subscriptionTo = item.subscriptionFrom = KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
        item.isFriend = true;
        item.isOnline = online;
    }

    /// An active squad invitation from that account.
    static void InviteFrom(std::int64_t id, const char* name)
    {
        const OC::Tab invite{{"creator", name}, {"creatorDBID", id}, {"state", 1}, {"type", 1}, {"createTime", 10}};
        Repository().GetPrebattleInvites()->SynchronizePrebattleInvites(
            OC::Tab{{"prebattleInvites", OC::Tab{{OC::Tup{77, 0}, invite}}}});
    }

    UISounds sounds; ///< silent: no sound system is loaded
    XChatService service;
};
