/*
 * Declares the phone view, which stores the partner of the open conversation itself because the
 * list it was chosen from is hidden meanwhile. The base class asks for that partner through the
 * overridden getters, while the current page only controls what is visible.
 */
#pragma once

#include "Classes/ExternalChat/UI/XChatUIBase.h"

class IPhoneUISupport;

namespace Pelma
{
class UIStaticText;
} // namespace Pelma

/// The chat on a phone: one page at a time, the contacts, the search or a conversation.
class XChatIPhone final : public XChatUIBase
{
public:
    // The values are passed to ShowPage; the room and the conversation share one layout there.
    enum eChatPage
    {
        PAGE_CONTACTS = 0,
        PAGE_SEARCH = 1,
        PAGE_ROOM = 2,
        PAGE_CONVERSATION = 3,
    };

    XChatIPhone(Pelma::UIControl* root, XChatSelection* selection, IPhoneUISupport* uiSupport, HangarContext* context);
    ~XChatIPhone() override;

    void Load() override;
    void WillAppear(bool fromPrebattle) override;
    void OnRosterChange() override;
    void OnSubscribe(const std::string& jid) override;
    void SetSelectedContactByJid(const std::string& jid) override;

    void ShowPage(eChatPage page);
    eChatPage GetCurrentPage() const { return currentPage; }
    void AddOrAcceptContact(const std::string& jid, const std::string& nickname);
    void RemoveOrDenyContact(const std::string& jid);

    void OnContactSelected(const XChatRoomOrContactEntry& entry) override;
    void OnContactButtonClick(const XChatRoomOrContactEntry& entry, XChatMixedList::eButtons button) override;
    void OnContactAction(XChatContactPopup::eContactAction action) override;
    void OnSearchListCellButtonClick(std::wstring nick, std::string jid, XChatMixedList::eButtons buttons) override;
    // Left empty because a changed search selection opens nothing here; only a tap on a result, in
    // OnSearchSelectionClick, does.
    void UpdateSelectedSearchPerson() override {}
    void OnSearchSelectionClick() override;
    // Starting or clearing a search does not change the page, as the search has its own page and
    // button.
    void OnSearchClearButton() override {}
    void OnSearchStart() override {}

    XChatContactsRoomsList* GetContactsList() const { return contactsList.get(); }

protected:
    void UpdateViewForContact(const XChatRoomOrContactEntry& entry) override;
    void UpdateViewForRoom(const XChatRoomOrContactEntry& entry) override;
    void UpdateViewForSearch(bool mark) override;
    std::string GetSelectedJID() const override { return selectedJid; }
    std::string GetSelectedNickname() const override;
    void OnSwitchContactList(XChatSelection::eListType type) override;
    void ResizeForKeyboard(float height) override;
    void AdjustForPrebattlePanel(bool shown) override;
    // Depends on the stored JID and not on the list, so it stays true after going back to the
    // contacts, until WillAppear clears the JID.
    bool IsValidSelection() const override { return !selectedJid.empty(); }
    bool IsSearchConversation() const override { return searchPersonMode; }

private:
    /// Tells the player that the chat is offline, when a row's button needs it.
    bool CheckConnected();

    Pelma::UIControl* pageContents = nullptr;
    Pelma::UIControl* chatWnd = nullptr;
    Pelma::UIControl* contactsRoomsWnd = nullptr;
    Pelma::UIControl* searchWnd = nullptr;
    Pelma::UIStaticText* playerName = nullptr;
    std::unique_ptr<XChatContactsRoomsList> contactsList;
    // Written by the three UpdateViewFor methods together with searchPersonMode; the two must
    // change together, or the JID and the nickname would describe different players.
    std::string selectedJid;
    Pelma::UIControl* contactsBtn = nullptr;
    Pelma::UIControl* contactListMenuBtn = nullptr;
    Pelma::UIControl* searchUserBtn = nullptr;
    Pelma::UIControl* searchLabel = nullptr;
    Pelma::UIControl* inviteFriendBtn = nullptr;
    // Not owned, and used without a null check, so it must be valid whenever a page is shown.
    IPhoneUISupport* uiSupport;
    eChatPage currentPage = PAGE_CONTACTS;
    float pageContentsTop = 0;
    bool searchPersonMode = false;
    // Kept for the destructor, which removes the same handlers that Load added.
    Pelma::Message toSearch;
    Pelma::Message toContacts;
};
