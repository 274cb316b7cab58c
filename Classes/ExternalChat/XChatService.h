#pragma once

#include "Classes/NQ/Tokens/TXAAuthTokenAvailabilityListener.h"
#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>

class XChatInstance;

namespace Pelma
{
class BaseObject;
} // namespace Pelma

/// The game's way to the XMPP chat: owns the session for the whole run, connects it when tokens can be had and
/// disconnects it on log-off and in the background, and pumps it once a frame.
class XChatService final : public Pelma::Singleton<XChatService>, public TXAAuthTokenAvailabilityListener
{
public:
    XChatService();
    ~XChatService() override;

    XChatInstance* GetChatInstance() const { return instance.get(); }
    /// The session of the service, or null while there is no service.
    static XChatInstance* Session() { return Instance() ? Instance()->GetChatInstance() : nullptr; }

    void ConnectIfNeeded();
    /// Once a frame, after the engine and the screen flow: queued changes go out and arrived data are read.
    void Update(float dt);

    /// The account id before the "@"; 0 without one or when it does not start with digits.
    static std::int64_t BareJIdToDbId(std::string bareJid);
    static std::string DbId2JId(long long accountId, bool withResource);

    /// A system line in the conversation with the player, who is added to the contacts when new. It never counts as
    /// unread; a warning shows in the warning colour.
    void PostSysMessageToChatWithUser(long long accountId, const std::string& nickname, const std::string& text,
                                      bool warning);

    void AddToLocalRoster(std::string jid, std::string name);
    void RequestFriendship(std::string jid, std::string name);

    void OnTXAAuthTokenAvailable() override;
    void OnTXAAuthTokenUnavailable() override;

private:
    void OnLogOut();
    void OnBackground();
    void OnForeground();

    std::unique_ptr<XChatInstance> instance;
    bool settingsRead = false;
    bool reconnectOnForeground = false;
    Pelma::BaseObject* subscriber = nullptr; // the target of the three event subscriptions
};
