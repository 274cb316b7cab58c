#pragma once

#include "DevServer/Base/AccountHandler.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Support/LoopbackSocket.h"
#include "Libs/connection/LogOn/LoginReplyRecord.h"

#include <map>
#include <vector>

namespace DevServer
{
struct Settings;

/// Takes in the clients that the login server has admitted, and holds their sessions.
class BaseServer final : private TimerHandler
{
public:
    using PlayerFactory = std::function<std::unique_ptr<PlayerEntity>(Session& session)>;

    BaseServer(Ostrel::EventDispatcher& dispatcher, const Settings& settings);
    ~BaseServer() override;

    /// Stops the clock and logs every client off. The server calls it while the services that the players call back
    /// into as they leave, the battles and the economy, are still there; the destructor only finishes the job.
    void Stop();

    /// Every Account entity made from now on gets such a handler.
    void AddAccountHandler(AccountHandlerFactory factory);

    /// Called on every tick, after the sessions' own: for what runs on without a client.
    void AddTicker(std::function<void()> ticker) { tickers.push_back(std::move(ticker)); }

    /// Chooses the player that a new session starts with. Without one, that is its Account.
    void SetFirstPlayer(PlayerFactory factory) { firstPlayer = std::move(factory); }

    std::unique_ptr<PlayerEntity> CreateAccount(Session& session) const;

    /// Lets a client in for a short while. Returns where it must go and the key that it must show.
    LoginReplyRecord Expect(const Identity& identity, Ostrel::EncryptionFilterPtr filter);

    /// Sends the client off to another base server, which is this one again, to start over there.
    void Switch(Session& session);

    /// Those that have started and not ended.
    std::vector<Session*> Sessions() const;

    /// Sends what the sessions have to send, and removes those that have ended.
    void Flush();

    LoopbackSocket& Socket() { return socket; }
    const LoopbackSocket& Socket() const { return socket; }

private:
    struct Ticket
    {
        Identity identity;
        Ostrel::EncryptionFilterPtr filter;
        TimeStamp expiry;
    };

    using SessionHandler = void (BaseServer::*)(Session&, Ostrel::UnpackedMessageHeader&, BinaryIStream&);

    void ServeOnChannel(const Ostrel::InterfaceElement& message, SessionHandler handler);
    void IssueTicket(SessionKey key, const Identity& identity, Ostrel::EncryptionFilterPtr filter);
    void Start(Session& session);
    void handleTimeout(TimerHandle handle, void* arg) override;

    void OnBaseAppLogin(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void OnAuthenticate(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void OnEnableEntities(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void OnDisconnectClient(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void OnBaseEntityMethod(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);
    void OnCellEntityMethod(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data);

    const Settings& settings;
    LoopbackSocket socket;
    std::vector<AccountHandlerFactory> accountHandlers;
    std::vector<std::function<void()>> tickers;
    PlayerFactory firstPlayer;
    std::map<SessionKey, Ticket> tickets;
    std::map<Ostrel::Address, std::unique_ptr<Session>> sessions;
    EntityID lastEntityId = NULL_ENTITY_ID;
    GameTime gameTime = 0;
    TimerHandle tickTimer;
};
} // namespace DevServer
