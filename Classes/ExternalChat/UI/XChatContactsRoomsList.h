#pragma once

#include "Classes/ExternalChat/Logic/XChatNotificationsHolder.h"
#include "Classes/ExternalChat/UI/XChatMixedList.h"

#include <vector>

class HangarContext;
class XChatInstance;

/// A row of the contact list: a section header, a contact of the roster or the general channel.
struct XChatRoomOrContactEntry : XChatMixedList::BaseEntry
{
    enum eSection
    {
        SECTION_CONTACTS = 0,
        SECTION_CHANNELS = 1,
        SECTION_REQUESTS = 2,
    };
    enum eKind
    {
        KIND_CONTACT = 0,
        KIND_ROOM = 1,
    };

    /// Empty for a header.
    std::string GetJID() const;

    /// The section of a header, else the kind of row.
    int kind = KIND_CONTACT;
    /// Of a contact: its place in the session's roster, counting every entry.
    int rosterIndex = 0;
};

class XChatContactsRoomsListListener
{
public:
    virtual void OnContactSelected(const XChatRoomOrContactEntry& entry) = 0;
    virtual void OnContactButtonClick(const XChatRoomOrContactEntry& entry, XChatMixedList::eButtons button) = 0;

protected:
    ~XChatContactsRoomsListListener() = default;
};

/// The chat's conversations: friend requests, friends and other contacts, and the general channel; or, as the blocked
/// list, the blocked contacts alone. Rows show who is online, unread messages, friend requests and squad invitations.
class XChatContactsRoomsList final : public XChatMixedList, public XChatNotificationsHolder::Listener
{
public:
    XChatContactsRoomsList(Pelma::UIList* list, XChatContactsRoomsListListener* listener, XChatSelection* selection,
                           XChatSelection::eListType type, HangarContext* context);
    ~XChatContactsRoomsList() override;

    void Refresh() override;
    void SwitchToListType(XChatSelection::eListType type);
    /// Selects the first row of that JID; nothing changes when there is none.
    void SetSelectedByJID(const std::string& jid);
    const XChatRoomOrContactEntry* GetSelectedEntryIfAny() const;
    /// Empty when nothing, or a header, is selected.
    std::string GetSelectedJID() const;
    /// The roster name of the selected contact.
    std::string GetSelectedNick() const;
    /// Whether the selected contact had been opened before; it is marked opened now.
    bool IsSelectedClickedAndMark();

    const std::vector<XChatRoomOrContactEntry>& GetEntries() const { return entries; }

    void OnUnreadCountClear(const std::string& jid, int count) override;
    void OnNewUnreadMessage(const std::string& jid, int count) override;
    void OnNewFriendRequest(const std::string& /*jid*/, int /*count*/) override {}
    void OnFriendRequestHandled(const std::string& /*jid*/, int /*count*/) override {}

protected:
    void HandleCellSelection(const BaseEntry& entry, int index) override;
    void HandleCellButton(std::uint8_t buttons, const BaseEntry& entry, int index) override;
    int EntriesCount() const override { return static_cast<int>(entries.size()); }
    void SetupCell(Pelma::UIControl* cell, const BaseEntry& entry) override;
    const BaseEntry& GetEntryAt(int index) const override { return entries[index]; }

private:
    void SetupContactCell(Pelma::UIControl* cell, const XChatRoomOrContactEntry& entry) const;
    void SetupRoomCell(Pelma::UIControl* cell) const;
    bool HasSquadInviteFrom(const std::string& jid) const;

    XChatContactsRoomsListListener* listener;
    std::vector<XChatRoomOrContactEntry> entries;
    Pelma::RefPtr<HangarContext> context;
    Pelma::Message refreshOnEvent;
};
