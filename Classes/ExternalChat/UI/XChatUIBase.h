#pragma once

#include "Classes/ExternalChat/Logic/XChatMessagesList.h"
#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"
#include "Classes/ExternalChat/Logic/XChatMsgBuffer.h"
#include "Classes/ExternalChat/UI/MessagingPanelStorageProvider.h"
#include "Classes/ExternalChat/UI/XChatBanDialog.h"
#include "Classes/ExternalChat/UI/XChatContactPopup.h"
#include "Classes/ExternalChat/UI/XChatContactsRoomsList.h"
#include "Classes/ExternalChat/UI/XChatListMenu.h"
#include "Classes/ExternalChat/UI/XChatSearchPanel.h"
#include "Engine/Core/Base/Message.h"

#include <memory>
#include <string>

class HangarContext;
class SquadInviteDialog;
class XChatMessagingPanel;
class XChatPrebattlePanel;
struct RandomQueueInfo;

namespace Pelma
{
class UIButton;
} // namespace Pelma

/// What the phone and the tablet chat views share: the panels, the squad button, the actions on contacts, the lines
/// posted into the open conversation and the moderator's ban. The chat screen owns the view and passes the session's
/// events on to it.
class XChatUIBase : public MessagingPanelStorageProvider,
                    public XChatContactsRoomsListListener,
                    public XChatSearchPanelDelegate,
                    public XChatContactPopup::Listener,
                    public XChatListMenu::Listener,
                    public XChatMessagesList::Listener,
                    public XChatBanDialog::Listener
{
public:
    XChatUIBase(Pelma::UIControl* root, XChatSelection* selection, HangarContext* context);
    ~XChatUIBase() override;
    XChatUIBase(const XChatUIBase&) = delete;
    XChatUIBase& operator=(const XChatUIBase&) = delete;

    // The text fields of the panels come here, each panel acting on its own field alone.
    void TextFieldShouldReturn(Pelma::UITextField* field) override;
    void TextFieldLostFocus(Pelma::UITextField* field) override;
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, std::wstring& replacement) override;
    bool IsTextFieldShouldSetFocusedOnAppear(Pelma::UITextField* /*field*/) override { return false; }
    void OnKeyboardShown(const Pelma::Rect& /*keyboardRect*/) override {}
    void OnKeyboardHidden() override { ResizeForKeyboard(0); }

    virtual void Load();
    virtual void WillAppear(bool fromPrebattle);
    virtual void WillDisappear();
    virtual void OnRosterChange() = 0;
    virtual void OnRosterWillChange() {}
    virtual void OnSubscribe(const std::string& jid) = 0;
    virtual bool OnNewPrivateMessage(const std::string& from, const XChatMessagesStorage::CellDataItem& item);
    virtual bool OnNewMessage(const XChatMessagesStorage::CellDataItem& item);
    virtual void SetSelectedContactByJid(const std::string& jid) = 0;

    void OnContactButtonClick(const XChatRoomOrContactEntry& /*entry*/, XChatMixedList::eButtons /*button*/) override {}
    void OnContactAction(XChatContactPopup::eContactAction action) override;
    void OnContactMenuVisible(bool visible) override;
    void OnSearchListCellButtonClick(std::wstring /*nick*/, std::string /*jid*/,
                                     XChatMixedList::eButtons /*buttons*/) override
    {
    }
    /// A tap on a message: a moderator may ban its sender.
    void OnChatItemSelected(const XChatMessagesStorage::CellDataItem& item, int index) override;
    void XChatBanApplied(const std::string& nick, const std::string& reason, const std::string& moderator) override;
    void XChatWarningApplied(const std::string& nick) override;

    /// A local line in the open conversation; a blank text posts nothing.
    void PostMessage(const std::string& text, const std::string& sender, bool clearInputWhenBlank);
    /// A status line, shown at once where it fits the open conversation, or kept until one is opened where it fits.
    void PostConnStatusMessage(const std::string& text, bool roomOnly);
    void PostBufMessages(bool roomConversation);
    void EnableMsgInput();
    void DisableMsgInput();
    void OnConnected();
    void OnReceiveQueueInfo(const RandomQueueInfo& info);
    void OnTimerUpdated(unsigned seconds);
    void HideSquadControls();
    void UpdateChatWindowSize();
    void ConfigureSquadControls(const std::string& jid);

    XChatMessagingPanel* GetMessagingPanel() const { return messagingPanel.get(); }
    XChatContactPopup* GetContactPopup() const { return contactPopup.get(); }
    XChatSearchPanel* GetSearchPanel() const { return searchPanel.get(); }
    XChatBanDialog* GetBanDialog() const { return banDialog.get(); }
    Pelma::UIButton* GetSquadButton() const { return squadButton; }

protected:
    virtual void UpdateViewForContact(const XChatRoomOrContactEntry& entry);
    virtual void UpdateViewForRoom(const XChatRoomOrContactEntry& entry);
    virtual void UpdateViewForSearch(bool mark);
    virtual std::string GetSelectedJID() const = 0;
    virtual std::string GetSelectedNickname() const = 0;
    virtual void OnSwitchContactList(XChatSelection::eListType type) override = 0;
    virtual void ResizeForKeyboard(float height) = 0;
    virtual void AdjustForPrebattlePanel(bool shown) = 0;
    virtual bool IsValidSelection() const = 0;
    /// Whether the open conversation came from the search's results.
    virtual bool IsSearchConversation() const = 0;

    void SetupRealStorageForMsgPanel(XChatMessagingPanel* panel, const std::string& jid, eMessagingType type) override;
    void SendText(const std::string& text, const std::string& jid, eMessagingType type) override;

    /// The contact popup made for the contact, and its conversation bound to the panel.
    void OpenContactConversation(const XChatRoomOrContactEntry& entry, XChatContactsRoomsList& list);
    /// The general room bound to the panel.
    void OpenRoomConversation();
    /// How a view makes the contact popup for a player that the search chose.
    using PopupConfig = void (XChatContactPopup::*)();
    /// The conversation with the search's chosen player bound to the panel, and the contact popup made for him:
    /// `forListed` for a player in the roster who is no friend, `forFriend` for a friend, the search's for anyone
    /// else. `mark` marks the result opened.
    void OpenSearchConversation(const std::string& jid, bool mark, PopupConfig forListed, PopupConfig forFriend);
    /// The empty notes, for the contact list's kind.
    void UpdateEmptyNotes();
    void OnSearchEntryClick(Pelma::BaseObject* sender, void* data, void* touch);

    /// Takes the panels down while the controls that they use still stand; a view whose controls it keeps out of the
    /// tree calls it before it lets go of them.
    void ReleasePanels();

    Pelma::UIControl* GetRoot() const { return root; }
    XChatSelection* GetSelection() const { return selection; }
    HangarContext* GetContext() const { return hangarContext.Get(); }
    XChatPrebattlePanel* GetPrebattlePanel() const { return prebattlePanel.get(); }

private:
    void OnSquadButton();
    void OnSquadEvent();
    void OnSquadFormed();
    void OnPlayerInfo(Pelma::BaseObject* caller, void* userData, void* response);
    void AskToDisband(const std::string& mateName);

    std::unique_ptr<XChatPrebattlePanel> prebattlePanel;
    std::unique_ptr<XChatMessagingPanel> messagingPanel;
    std::unique_ptr<XChatSearchPanel> searchPanel;
    Pelma::UIControl* emptyNote = nullptr;
    Pelma::UIControl* emptyListNote = nullptr;
    std::unique_ptr<XChatContactPopup> contactPopup;
    Pelma::UIControl* root;
    std::unique_ptr<XChatListMenu> listMenu;
    Pelma::UIButton* squadButton = nullptr;
    Pelma::RefPtr<SquadInviteDialog> squadInviteDialog;
    std::unique_ptr<XChatBanDialog> banDialog;
    XChatSelection* selection;
    float chatBgTop = 0;
    XChatMsgBuffer statusBuffer;
    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::UIControl* squadNotification = nullptr;
    Pelma::Message squadEventMessage;
    Pelma::Message squadFormedMessage;
    Pelma::Message searchEntryMessage;
};
