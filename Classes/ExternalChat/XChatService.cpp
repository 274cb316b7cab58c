/*
 * Keeps one chat session in step with the game: token notices, log-off, background, foreground and
 * the frame tick all end in calls on the XChatInstance owned here. The first connection after a
 * log-on also hands over the player's name and the server's settings, while later ones merely
 * revive a disconnected session; settingsRead tells the two cases apart. The event handlers use
 * the session, so their subscriptions have to end before it is destroyed.
 */
#include "Classes/ExternalChat/XChatService.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatListener.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/xmpp_client/details/DeferredCallback.h"

#include <ctime>

using namespace Pelma;

namespace
{
/// The target of the service's event subscriptions, so that they end with it.
class Subscriber final : public BaseObject
{
};
} // namespace

XChatService::XChatService()
    : instance(std::make_unique<XChatInstance>())
    , subscriber(new Subscriber)
{
    if (ConnectionManager* connection = ConnectionManager::Instance())
    {
        // The lambda captures this, so it must not be called once the service is gone; naming the
        // subscriber as target lets the destructor end it.
        connection->AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {subscriber, [this] { OnLogOut(); }});
    }
    if (GameCore* core = GameCore::GetCore())
    {
        core->AddEvent(GameCore::EVENT_BACKGROUND, {subscriber, [this] { OnBackground(); }});
        core->AddEvent(GameCore::EVENT_FOREGROUND, {subscriber, [this] { OnForeground(); }});
    }
}

XChatService::~XChatService()
{
    // Released, the subscriber ends the three subscriptions: their messages are no longer delivered.
    subscriber->Release();
    instance.reset();
}

void XChatService::ConnectIfNeeded()
{
    const AccountSingleton* account = AccountSingleton::Instance();
    // Runs once per log-on, and needs the account's game logic because its entity holds the server
    // settings. Name and settings are set before Connect.
    if (!settingsRead && account && account->GetAccountGameLogic())
    {
        Logger::Debug("%s", "XChatService::ConnectIfNeeded()!");
        instance->SetNickname(account->GetPlayerName());
        instance->InitSettingsFromServer(account->GetAccountGameLogic()->entity()->serverSettings());
        instance->Connect();
        settingsRead = true;
        return;
    }
    // Any state but Disconnected is left alone, so repeated calls do not start a second
    // connection.
    if (instance->GetState() == XChatInstance::Disconnected)
    {
        instance->Connect();
    }
}

void XChatService::Update(float dt)
{
    DeferredCallbackManager::g_instance.tick(dt);
    instance->Update(dt);
}

std::int64_t XChatService::BareJIdToDbId(std::string bareJid)
{
    const size_t at = bareJid.find('@');
    if (at == std::string::npos)
    {
        return 0;
    }
    std::int64_t id = 0;
    // Stops at the first character that is not a digit: "42@host" gives 4, then 42, and "42a@host"
    // gives 42 as well.
    for (size_t i = 0; i < at && bareJid[i] >= '0' && bareJid[i] <= '9'; ++i)
    {
        id = id * 10 + (bareJid[i] - '0');
    }
    return id;
}

std::string XChatService::DbId2JId(long long accountId, bool withResource)
{
    const XChatService* service = Instance();
    return service ? service->instance->DbId2JId(std::to_string(accountId), withResource) : std::string();
}

void XChatService::PostSysMessageToChatWithUser(long long accountId, const std::string& nickname,
                                                const std::string& text, bool warning)
{
    XChatMessagesStorage::CellDataItem item;
    item.SetMsg(text);
    item.SetTimeStamp(static_cast<std::int64_t>(std::time(nullptr)));
    item.type =
        warning ? XChatMessagesStorage::CellDataItem::TYPE_WARNING : XChatMessagesStorage::CellDataItem::TYPE_SYSTEM;
    const std::string jid = DbId2JId(accountId, false);
    AddToLocalRoster(jid, nickname);
    // A true answer means that the line is to stay out of the conversation, so it is not stored.
    if (instance->AskNewPrivateMessage(jid, item))
    {
        return;
    }
    instance->GetMsgSessionForContact(jid)->AddItem(item, false);
}

void XChatService::AddToLocalRoster(std::string jid, std::string name)
{
    instance->AddToLocalRoster(jid, name);
}

void XChatService::RequestFriendship(std::string jid, std::string name)
{
    instance->RequestFriendship(jid, name);
}

void XChatService::OnTXAAuthTokenAvailable()
{
    Logger::Debug("%s", "XChatService::OnTXAAuthTokenAvailable");
    ConnectIfNeeded();
}

void XChatService::OnTXAAuthTokenUnavailable()
{
    Logger::Debug("%s", "XChatService::OnTXAAuthTokenUnavailable");
    instance->OnTXAAuthTokenUnavailable();
}

void XChatService::OnLogOut()
{
    instance->OnTXAAuthTokenUnavailable();
    instance->Disconnect();
    // Makes the next ConnectIfNeeded read the name and settings again, as another account may log
    // in.
    settingsRead = false;
}

void XChatService::OnBackground()
{
    // Read before Disconnect, which would change the state. A session that was not Connected at
    // this moment is not resumed by OnForeground.
    reconnectOnForeground = instance->GetState() == XChatInstance::Connected;
    instance->Disconnect();
}

void XChatService::OnForeground()
{
    if (reconnectOnForeground)
    {
        ConnectIfNeeded();
    }
}
