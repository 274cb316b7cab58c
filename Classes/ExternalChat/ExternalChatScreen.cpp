/*
 * Joins the chat session to a phone or tablet view and adds the invitations to friends.
 * LoadResources() builds the view, listens to the session and connects or joins the room; from
 * then on the session's callbacks are passed to the view, and UnloadResources() undoes this. A
 * contact to open is kept as a pending id until both the view and the contact are there. When the
 * screen is opened from the prebattle, it also shows news of the battle queue while it is visible.
 */
#include "Classes/ExternalChat/ExternalChatScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/XChatIPad.h"
#include "Classes/ExternalChat/UI/XChatIPhone.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Facebook/FacebookBindingHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterInvitationBridge.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace
{
constexpr char kLeaderboard[] = "tarvo_leaderboard_1";
constexpr char kAnalyticsName[] = "screen_socio";

/// The invitation menu's box.
constexpr float kInviteMargin = 23;
// Between neighbouring buttons; the margin above applies around them all.
constexpr float kInviteGap = 10;

/// Null once the service has ended. In the game the views go before it does; one kept past it finds no session.
XChatInstance* Session()
{
    return XChatService::Session();
}

/// The localised "could not connect" text, with what went wrong in brackets.
std::string ConnectError(const std::string& reason)
{
    // No space goes before the bracket: the reason "timeout" gives the text followed directly by
    // "(timeout)".
    return UnicodeUtils::UTF8FromWideString(LocalizedString("lobbyChatConnectError")) + "(" + reason + ")";
}

std::string Localized(const char* key)
{
    return UnicodeUtils::UTF8FromWideString(LocalizedString(std::string_view(key)));
}
} // namespace

ExternalChatScreen::ExternalChatScreen()
    : screenTimer(MakeRef<ScreenTimer>())
{
}

ExternalChatScreen::~ExternalChatScreen() = default;

// The contact is handed over before the screen opens. If the view is not loaded yet, the jid stays
// pending and WillAppear() tries it again.
void ExternalChatScreen::OpenOn(const std::string& jid)
{
    auto* chat = Screens::Get<ExternalChatScreen>(SCREEN_ID);
    if (!chat)
    {
        return;
    }
    chat->SetSelectedContactByJid(jid);
    LobbyBaseScreen::Open(SCREEN_ID, Screens::GetCurrentId());
}

UIControl* ExternalChatScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "ExternalChatScreen.yaml").Get("header");
}

void ExternalChatScreen::SetPrevScreenId(ScreenId id)
{
    LobbyBaseScreen::SetPrevScreenId(id);
    previousScreen = id;
    // Nothing is to drop over the chat while the player waits for a battle.
    activeNotifications = IsFromPrebattle() ? NOTIFICATIONS_NONE : NOTIFICATIONS_DEFAULT;
}

void ExternalChatScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    const ControlBinder ui(this);
    ReverseControlChildrenForArabic(ui.Get("PrebattlePane/TotalVoduvHolder"));
    ReverseControlChildrenForArabic(ui.Get("PrebattlePane/WaitTimeHolder"));

    UIControl* right = ui.Get("topBarRight");
    right->SetPosition({0, 0});
    SwitchHeaderRightContentToCustomControl(right);
    SetHeaderTitleLocalizeKey("XChatConversation");
    // A player who comes from the prebattle gets no squad button; a layout without one is accepted
    // too.
    if (IsFromPrebattle())
    {
        if (UIControl* squad = ControlBinder(right).Find("squadButton"))
        {
            squad->RemoveFromParent();
        }
    }
    if (UIControl* left = ui.Find("topBarLeft"))
    {
        left->SetPosition({0, 0});
        SwitchHeaderLeftContentToCustomControl(left);
    }

    HangarContext* context = GetHangarContext();
    // Every kind of device other than a phone gets the tablet view.
    if (GetDeviceKind() != eTarvoDevice::Phone)
    {
        chatUI = std::make_unique<XChatIPad>(this, &selection, context);
    }
    else
    {
        chatUI = std::make_unique<XChatIPhone>(this, &selection, this, context);
    }
    chatUI->Load();

    // The view is loaded before this screen starts to listen, because the callbacks use `chatUI`
    // unchecked. Listening in turn comes before Connect() and JoinRoom(), so that nothing they
    // report is missed.
    XChatInstance* session = Session();
    session->AddListener(this);
    // Read once, so that the choices below agree even if Connect() changes the state. Disconnected
    // starts a connection, Connected joins the room at once, and any other state just waits for
    // OnConnected(), which joins then.
    const XChatInstance::eState state = session->GetState();
    if (state == XChatInstance::Disconnected)
    {
        session->Connect();
    }
    else if (state == XChatInstance::Connected)
    {
        session->JoinRoom();
    }
    // The input stays locked until OnConnected() opens it.
    if (state != XChatInstance::Connected)
    {
        chatUI->PostConnStatusMessage(Localized("lobbyChatConnecting"), false);
        chatUI->DisableMsgInput();
    }

    UIControl* gameCenter = ui.Get("inviteWithGameCenter");
    gameCenter->SetVisible(true);
    // Only a starting state: WillAppear() sets it again by whether the player is signed in.
    gameCenter->SetState(UIControl::STATE_NORMAL);
    ui.OnTap("inviteWithGameCenter", {this, &ExternalChatScreen::OnGameCenterInvite}, SOUND_BUTTON_OPEN);
    UIControl* social = ui.Get("inviteWithFacebook");
    social->SetVisible(true);
    ui.OnTap("inviteWithFacebook", {this, &ExternalChatScreen::OnSocialInvite}, SOUND_BUTTON_OPEN);
    social->SetState(UIControl::STATE_NORMAL);

    // The menu takes its size from the box, so the margins, the gap and the rule to lay out only
    // visible buttons must be set before the size is read.
    if (auto* box = ui.Find<UIBox>("inviteContainer"))
    {
        box->SetMargins(kInviteMargin, kInviteMargin);
        box->SetGap(kInviteGap);
        box->SetLayoutVisibleOnly(true);
        box->Invalidate();
        ui.Get("invitationMenu")->SetSize(box->GetSize());
    }
    inviteFriendBtn = ui.OnTap("inviteFriendBtn", {this, &ExternalChatScreen::ShowInvitationMenu}, SOUND_BUTTON_OPEN);
    popupBackground = ui.OnTap("popupBackground", {this, &ExternalChatScreen::HideInvitationMenu}, SOUND_BUTTON_CLOSE);
    popupBackground->SetVisible(false);
    // While the menu is open the back key closes only the menu; the screen hears it only when the menu is hidden.
    ControlBinder(popupBackground).OnBackKey({this, &ExternalChatScreen::HideInvitationMenu});
}

void ExternalChatScreen::UnloadResources()
{
    // An ended session took its listeners and its room with it.
    if (XChatInstance* session = Session())
    {
        session->RemoveListener(this);
        session->LeaveRoom();
    }
    chatUI.reset();
    inviteFriendBtn = nullptr;
    popupBackground = nullptr;
    LobbyBaseScreen::UnloadResources();
}

// The request is remembered first and tried at once; if it cannot be met yet, it is kept for a
// later try.
void ExternalChatScreen::SetSelectedContactByJid(const std::string& jid)
{
    pendingJid = jid;
    ProcessJidRequest();
}

// The account id is kept as text, the form in which the session translates it into a jid.
void ExternalChatScreen::SetSelectedContactByDbId(std::int64_t accountId)
{
    pendingDbId = std::to_string(accountId);
    ProcessJidRequest();
}

// Tried at each new request, when the screen appears and at each roster change. A pending jid is
// used as it is and goes before a pending account id, which is translated first. Both are cleared
// only once the contact has been selected, so a failed try loses nothing.
void ExternalChatScreen::ProcessJidRequest()
{
    if ((pendingJid.empty() && pendingDbId.empty()) || !chatUI)
    {
        return;
    }
    XChatInstance* session = Session();
    const std::string jid = !pendingJid.empty() ? pendingJid : session->DbId2JId(pendingDbId, false);
    // A contact that has not arrived yet is opened at the roster change that brings it.
    if (session->FindRosterItem(jid))
    {
        chatUI->SetSelectedContactByJid(jid);
        pendingJid.clear();
        pendingDbId.clear();
    }
}

// Needs the view that LoadResources() builds. A contact requested before the view existed is
// selected here.
void ExternalChatScreen::WillAppear()
{
    LobbyBaseScreen::WillAppear();
    chatUI->WillAppear(IsFromPrebattle());
    ProcessJidRequest();
    // The queue matters only to a player who came from the prebattle; otherwise
    // OnReceiveQueueInfo() and OnTimerUpdated() are not asked for.
    if (IsFromPrebattle())
    {
        ScreensFlow::Instance()->GetRandomQueueMonitor().SetListener(this);
    }
    screenTimer->Start();
    // Checked at every appearance, so a sign-in made elsewhere enables the button the next time
    // the screen is shown. A missing service counts as not signed in.
    const ExternalAccountService* native = KVXService::Instance()->GetNativeExternalAccountService();
    ControlBinder(this)
        .Get("inviteWithGameCenter")
        ->SetState(native && native->IsAuthenticated() ? UIControl::STATE_NORMAL : UIControl::STATE_DISABLED);
}

void ExternalChatScreen::WillDisappear()
{
    LobbyBaseScreen::WillDisappear();
    chatUI->WillDisappear();
    // Otherwise the monitor would go on calling this screen after it has left the view.
    ScreensFlow::Instance()->GetRandomQueueMonitor().SetListener(nullptr);
    // The time is logged only where there is an analytics bridge; the timer stops in either case.
    if (AnalyticsBridge* analytics = AccountSingleton::Instance()->GetAnalyticsBridge())
    {
        analytics->LogScreen(kAnalyticsName, static_cast<int>(screenTimer->GetSeconds()));
    }
    screenTimer->Stop();
}

void ExternalChatScreen::HandleBackKey()
{
    // The key is ignored while another screen is the current one, so that this one does not act on
    // a key meant for that.
    if (Screens::GetCurrentId() == SCREEN_ID)
    {
        LobbyBaseScreen::HandleBackKey();
    }
}

void ExternalChatScreen::HideGarageButton()
{
    const ControlBinder ui(this);
    if (UIControl* left = ui.Find("topBarLeft"))
    {
        // Cancels the parent's offset, so the content moves to where the parent's own space
        // begins: with the parent at x = 80 it is placed at -80, and 80 - 80 = 0. Without a parent
        // it stays at 0. ShowGarageButton() puts it back.
        const float parentX = left->GetParent() ? left->GetParent()->GetPosition().x : 0;
        left->SetPosition({-parentX, 0});
    }
    ui.SetVisible("menuButton", false);
}

void ExternalChatScreen::ShowGarageButton()
{
    const ControlBinder ui(this);
    if (UIControl* left = ui.Find("topBarLeft"))
    {
        left->SetPosition({0, 0});
    }
    ui.SetVisible("menuButton", true);
}

// The background carries the visible state of the menu, and the search field is hidden for as long
// as it shows. HideInvitationMenu() reverses both, so a change to one method needs its counterpart
// in the other.
void ExternalChatScreen::ShowInvitationMenu()
{
    popupBackground->SetVisible(true);
    ControlBinder(this).SetVisible("searchName", false);
}

void ExternalChatScreen::HideInvitationMenu()
{
    popupBackground->SetVisible(false);
    ControlBinder(this).SetVisible("searchName", true);
}

void ExternalChatScreen::OnGameCenterInvite()
{
    HideInvitationMenu();
    GameCenterInvitationBridge* bridge = AccountSingleton::Instance()->GetGameCenterInvitationBridge();
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    // Without a repository or a dossier the challenge goes out with a rating of 0; without a
    // bridge nothing happens beyond closing the menu.
    const DossierDescr* record = repository ? repository->GetStatsData()->GetDossierDescr() : nullptr;
    if (bridge)
    {
        bridge->RequestChallengeForScoreboard(kLeaderboard, record ? record->GetPersonalRating() : 0, {});
    }
}

void ExternalChatScreen::OnSocialInvite()
{
    HideInvitationMenu();
    HangarContext* context = GetHangarContext();
    FacebookBridge* bridge = context ? context->GetAppContext()->GetFacebookBridge() : nullptr;
    // Checked before the fading starts, since no callback would come to end it.
    if (!bridge)
    {
        return;
    }
    ScreensFlow::Instance()->StartFading({});
    // The dialog answers later; this reference keeps the screen alive until then.
    const RefPtr<ExternalChatScreen> self(this);
    bridge->ShowInvitationDialog([self, bridge](FacebookResultCode) {
        if (Screens::GetCurrentId() != SCREEN_ID)
        {
            return;
        }
        // Fetched when the dialog answers and not before it opens, as the hangar context may have
        // changed or gone in the meantime.
        FacebookBindingHelper* binding =
            self->GetHangarContext() ? self->GetHangarContext()->GetFacebookBindingHelper() : nullptr;
        // No binding follows in this case, so the fading has to end here; otherwise the inner
        // callback ends it.
        if (!bridge->IsLoggedIn() || !binding)
        {
            ScreensFlow::Instance()->StopFading();
            return;
        }
        binding->BindAccountToFacebook([binding](bool bound) {
            if (Screens::GetCurrentId() != SCREEN_ID)
            {
                return;
            }
            // The further dialog is offered only after a successful binding, while the fading ends
            // whether it succeeded or not.
            if (bound)
            {
                binding->ShowAutobindDialog();
            }
            ScreensFlow::Instance()->StopFading();
        });
    });
}

void ExternalChatScreen::OnConnected()
{
    Logger::Debug("OnConnected");
    // Joining starts the room's conversation afresh: the line that tells of the connection goes into the new one,
    // which the view shows from now on.
    Session()->JoinRoom();
    chatUI->OnConnected();
    chatUI->PostConnStatusMessage(Localized("lobbyChatConnected"), false);
    // Lifts the lock set by LoadResources() or by OnDisconnected().
    chatUI->EnableMsgInput();
}

// Only tells the player and locks the input; no new connection is started from here.
void ExternalChatScreen::OnDisconnected()
{
    Logger::Debug("OnDisconnected");
    chatUI->PostConnStatusMessage(Localized("lobbyChatDisconnected"), false);
    chatUI->DisableMsgInput();
}

void ExternalChatScreen::OnTokenFailed(const std::string& reason)
{
    Logger::Debug("ExternalChatScreen::OnTokenFailed");
    chatUI->PostConnStatusMessage(ConnectError(reason), false);
}

void ExternalChatScreen::OnMUCError(const std::string& error)
{
    Logger::Debug("ExternalChatScreen::OnMUCError");
    chatUI->PostConnStatusMessage(ConnectError(error), true);
}

bool ExternalChatScreen::OnNewMessage(const XChatMessagesStorage::CellDataItem& item)
{
    // The view decides the result, which goes back to the session unchanged.
    return chatUI->OnNewMessage(item);
}

bool ExternalChatScreen::OnNewPrivateMessage(std::string from, const XChatMessagesStorage::CellDataItem& item)
{
    Logger::Debug("ExternalChatScreen::OnNewPrivateMessage from %s = %s", item.from, item.Msg());
    return chatUI->OnNewPrivateMessage(from, item);
}

void ExternalChatScreen::OnSubscribe(const std::string& jid)
{
    chatUI->OnSubscribe(jid);
}

void ExternalChatScreen::OnRosterWillChange()
{
    chatUI->OnRosterWillChange();
}

// The view takes in the new roster first, so that a pending contact which has just arrived can be
// selected in it.
void ExternalChatScreen::OnRosterChange()
{
    chatUI->OnRosterChange();
    ProcessJidRequest();
}

// Comes only while this screen is the queue monitor's listener, which WillAppear() arranges for a
// player from the prebattle.
void ExternalChatScreen::OnReceiveQueueInfo(const RandomQueueInfo& info)
{
    chatUI->OnReceiveQueueInfo(info);
}

void ExternalChatScreen::OnTimerUpdated(unsigned seconds)
{
    chatUI->OnTimerUpdated(seconds);
}
