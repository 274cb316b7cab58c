#pragma once

#include "Classes/ExternalChat/UI/IPhoneUISupport.h"
#include "Classes/ExternalChat/UI/XChatSelection.h"
#include "Classes/ExternalChat/XChatListener.h"
#include "Classes/Hangar/Prebattle/RandomQueueInfoListener.h"
#include "Classes/Lobby/LobbyBaseScreen.h"

#include <memory>
#include <string>

class ScreenTimer;
class XChatUIBase;

/// The XMPP chat: friends, friend requests, the general room and private talk, in the phone's or the tablet's view.
/// It keeps the connection and the room going while it is shown, and opens the conversation that another screen asks
/// for.
class ExternalChatScreen final : public LobbyBaseScreen,
                                 public XChatListener,
                                 public RandomQueueInfoListener,
                                 public IPhoneUISupport
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_EXTERNAL_CHAT;

    ExternalChatScreen();

    /// Shows the chat over the current screen, on the conversation with that contact.
    static void OpenOn(const std::string& jid);

    /// Opens the conversation once the contact is in the roster, now or at a later change of it.
    void SetSelectedContactByJid(const std::string& jid);
    void SetSelectedContactByDbId(std::int64_t accountId);
    void SetPrevScreenId(ScreenId id) override;

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void WillDisappear() override;

    void HideGarageButton() override;
    void ShowGarageButton() override;

    void OnConnected() override;
    void OnDisconnected() override;
    bool OnNewMessage(const XChatMessagesStorage::CellDataItem& item) override;
    void OnTokenFailed(const std::string& reason) override;
    void OnMUCError(const std::string& error) override;
    void OnSubscribe(const std::string& jid) override;
    void OnRosterWillChange() override;
    void OnRosterChange() override;
    bool OnNewPrivateMessage(std::string from, const XChatMessagesStorage::CellDataItem& item) override;

    void OnReceiveQueueInfo(const RandomQueueInfo& info) override;
    void OnTimerUpdated(unsigned seconds) override;

    XChatUIBase* GetView() const { return chatUI.get(); }

protected:
    ~ExternalChatScreen() override;

    Pelma::UIControl* LoadUIAndFindHeader() override;
    void HandleBackKey() override;

private:
    void ProcessJidRequest();
    bool IsFromPrebattle() const { return previousScreen == SCREEN_RANDOM_PREBATTLE; }
    void ShowInvitationMenu();
    void HideInvitationMenu();
    void OnGameCenterInvite();
    void OnSocialInvite();

    Pelma::UIControl* inviteFriendBtn = nullptr;
    Pelma::UIControl* popupBackground = nullptr;
    std::unique_ptr<XChatUIBase> chatUI;
    XChatSelection selection;
    std::string pendingJid;
    std::string pendingDbId;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    ScreenId previousScreen = SCREEN_UNKNOWN;
};
