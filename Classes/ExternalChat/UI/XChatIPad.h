/*
 * Declares the tablet view, which shows the list pane and the conversation together and derives
 * the selection from the active tab instead of storing it. The search callbacks are routed inline
 * to ShowTab and UpdateSelection, so those two carry most of the control flow.
 */
#pragma once

#include "Classes/ExternalChat/UI/XChatUIBase.h"

namespace Pelma
{
class UIStaticText;
} // namespace Pelma

/// The chat on a tablet: a left pane with the general chat and the contacts, or the search, beside the conversation
/// of what is selected there.
class XChatIPad final : public XChatUIBase
{
public:
    enum eActiveTab
    {
        TAB_CONTACTS = 0,
        TAB_SEARCH = 1,
    };

    XChatIPad(Pelma::UIControl* root, XChatSelection* selection, HangarContext* context);
    ~XChatIPad() override;

    void Load() override;
    void WillAppear(bool fromPrebattle) override;
    void OnRosterWillChange() override;
    void OnRosterChange() override;
    void OnSubscribe(const std::string& jid) override;
    void SetSelectedContactByJid(const std::string& jid) override;

    void ShowTab(eActiveTab tab);
    // Stays at the last tab passed to ShowTab, as clearing the search switches back to the
    // contacts.
    eActiveTab GetActiveTab() const { return activeTab; }
    void UpdateSelection(bool mark);

    void OnContactSelected(const XChatRoomOrContactEntry& entry) override;
    // Both search callbacks pass true, the mark that reaches UpdateViewForSearch; list and roster
    // updates pass false.
    void UpdateSelectedSearchPerson() override { UpdateSelection(true); }
    void OnSearchSelectionClick() override { UpdateSelection(true); }
    void OnSearchClearButton() override { ShowTab(TAB_CONTACTS); }
    void OnSearchStart() override { ShowTab(TAB_SEARCH); }
    void OnShowContactList() override;
    void OnHideContactList() override;
    void OnContactAction(XChatContactPopup::eContactAction action) override;

    XChatContactsRoomsList* GetContactsList() const { return contactsList.get(); }
    void ResizeForKeyboard(float height) override;

protected:
    void UpdateViewForContact(const XChatRoomOrContactEntry& entry) override;
    void UpdateViewForRoom(const XChatRoomOrContactEntry& entry) override;
    void UpdateViewForSearch(bool mark) override;
    std::string GetSelectedJID() const override;
    std::string GetSelectedNickname() const override;
    void OnSwitchContactList(XChatSelection::eListType type) override;
    void AdjustForPrebattlePanel(bool shown) override;
    bool IsValidSelection() const override;
    bool IsSearchConversation() const override { return activeTab == TAB_SEARCH; }
    void SetupRealStorageForMsgPanel(XChatMessagingPanel* panel, const std::string& jid, eMessagingType type) override;

private:
    // Counted references, because ShowTab takes these controls out of the tree and they would
    // otherwise be destroyed with their last parent.
    Pelma::RefPtr<Pelma::UIControl> chatWnd;
    // Not owned; serves as a fixed starting point for lookups while the tabs come and go.
    Pelma::UIControl* tabsParent = nullptr;
    Pelma::RefPtr<Pelma::UIControl> genChatTab;
    Pelma::RefPtr<Pelma::UIControl> searchTab;
    Pelma::UIStaticText* playerName = nullptr;
    Pelma::RefPtr<Pelma::UIControl> leftPane;
    // Owned here but registered with the session by raw pointer, so it must be unregistered before
    // it is released.
    std::unique_ptr<XChatContactsRoomsList> contactsList;
    Pelma::UIControl* searchEntryPane = nullptr;
    // The layout's top distance cut to whole units: 52.5 is kept as 52.
    std::int32_t genChatTabTop = 0;
    eActiveTab activeTab = TAB_CONTACTS;
    std::int32_t conversationKind = 0;
    float leftPaneTop = 0;
    float chatWndTop = 0;
    // Holds a value only meant to last from OnRosterWillChange to the following OnRosterChange.
    std::string rememberedJid;
};
