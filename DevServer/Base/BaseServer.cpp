/*
 * Takes players over from the login and keeps their sessions, one for each client address. Expect
 * issues a ticket; OnBaseAppLogin turns it into a session that is not started yet; the first
 * enableEntities starts it and gives it a player. From then on messages reach that player, and the
 * timer ticks sessions and tickers. Closing only marks a session: Flush sends what is left and
 * then removes it, so references stay good while messages and ticks are handled.
 */
#include "DevServer/Base/BaseServer.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Support/Secrets.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/network/Messages/InterfaceMinder.h"

namespace DevServer
{
namespace
{
/// Enough for a client that needs all its attempts at both servers.
constexpr double kTicketSeconds = 60.0;
} // namespace

BaseServer::BaseServer(Ostrel::EventDispatcher& dispatcher, const Settings& settings)
    : settings(settings)
    , socket(dispatcher)
{
    // Moves mean nothing here: the battle drives its vehicles itself. But a message that is not served would end its
    // bundle.
    const auto& baseMethods = BaseAppExtInterface::Range::baseEntityMethodRange;
    const auto& cellMethods = BaseAppExtInterface::Range::cellEntityMethodRange;
    for (const Ostrel::InterfaceElement& message : BaseAppExtInterface::gMinder.elements())
    {
        // The base methods have no upper bound in the test below, so their range must be the last
        // of the interface. Messages outside both ranges get a null handler, which accepts and
        // ignores them.
        const bool isCellMethod = message.id() >= cellMethods.firstMsgID() && message.id() <= cellMethods.lastMsgID();
        ServeOnChannel(message, message.id() >= baseMethods.firstMsgID() ? &BaseServer::OnBaseEntityMethod
                                : isCellMethod                           ? &BaseServer::OnCellEntityMethod
                                                                         : nullptr);
    }
    // These come after the loop, which has already registered every message of the interface.
    ServeOnChannel(BaseAppExtInterface::authenticate, &BaseServer::OnAuthenticate);
    ServeOnChannel(BaseAppExtInterface::enableEntities, &BaseServer::OnEnableEntities);
    ServeOnChannel(BaseAppExtInterface::disconnectClient, &BaseServer::OnDisconnectClient);
    // Goes to the socket directly: the sender has no session yet, and ServeOnChannel would turn it
    // away.
    socket.Serve(BaseAppExtInterface::baseAppLogin, std::bind_front(&BaseServer::OnBaseAppLogin, this));

    tickTimer = dispatcher.addTimer(stampsPerSecond() / Session::kTicksPerSecond, this);
}

BaseServer::~BaseServer()
{
    Stop();
}

void BaseServer::Stop()
{
    // No tick may come in between once the sessions are being logged off.
    tickTimer.cancel();
    for (Session* session : Sessions())
    {
        session->LogOff();
    }
}

void BaseServer::ServeOnChannel(const Ostrel::InterfaceElement& message, SessionHandler handler)
{
    socket.Serve(message, [this, handler](const Ostrel::Address& source, auto& header, BinaryIStream& data) {
        const auto found = sessions.find(source);
        // The session is looked up for each message, since an earlier one in the same bundle may
        // have closed it. The rest of such a bundle is dropped.
        if (!header.pChannel || found == sessions.end() || found->second->IsClosed())
        {
            header.breakBundleLoop();
        }
        else if (handler)
        {
            (this->*handler)(*found->second, header, data);
        }
    });
}

void BaseServer::AddAccountHandler(AccountHandlerFactory factory)
{
    accountHandlers.push_back(std::move(factory));
}

std::unique_ptr<PlayerEntity> BaseServer::CreateAccount(Session& session) const
{
    // The entity calls the factories at once, so a handler added later appears only in accounts
    // created after it.
    return std::make_unique<AccountEntity>(session, settings, accountHandlers);
}

LoginReplyRecord BaseServer::Expect(const Identity& identity, Ostrel::EncryptionFilterPtr filter)
{
    const SessionKey key = RandomKey();
    // The ticket has to be in place before the client learns the key, which it must show at
    // baseAppLogin.
    IssueTicket(key, identity, std::move(filter));
    return {socket.Address(), key};
}

void BaseServer::IssueTicket(SessionKey key, const Identity& identity, Ostrel::EncryptionFilterPtr filter)
{
    // A ticket with the same key is replaced and its sixty seconds begin anew.
    tickets[key] = {identity, std::move(filter), timestamp() + secondsToStamps(kTicketSeconds)};
}

void BaseServer::Switch(Session& session)
{
    // The session's own key becomes the ticket, so the client can log in again with the key it
    // already has, under the same identity and filter.
    IssueTicket(session.Key(), session.Who(), session.Filter());

    constexpr bool kResetEntities = true;
    session.Bundle().startMessage(ClientInterface::switchBaseApp, Ostrel::RELIABLE_DRIVER);
    session.Bundle() << socket.Address() << kResetEntities;
    // The message is still in the bundle here; Flush sends it before it drops the closed session.
    session.Close();
}

std::vector<Session*> BaseServer::Sessions() const
{
    std::vector<Session*> live;
    for (const auto& [address, session] : sessions)
    {
        // Leaves out clients that have logged in but not enabled entities. The pointers hold until
        // Flush next removes closed sessions.
        if (session->IsStarted() && !session->IsClosed())
        {
            live.push_back(session.get());
        }
    }
    return live;
}

void BaseServer::Flush()
{
    for (const auto& [address, session] : sessions)
    {
        session->Flush();
    }
    std::erase_if(sessions, [](const auto& entry) { return entry.second->IsClosed(); });
}

void BaseServer::handleTimeout(TimerHandle, void*)
{
    ++gameTime;
    // Old tickets go first, so a key that was never used stops working.
    std::erase_if(tickets, [](const auto& entry) { return entry.second.expiry < timestamp(); });
    for (const auto& [address, session] : sessions)
    {
        session->Tick(gameTime);
    }
    for (const auto& ticker : tickers)
    {
        ticker();
    }
}

void BaseServer::OnBaseAppLogin(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header,
                                BinaryIStream& data)
{
    SessionKey key = 0;
    data >> key;
    const auto ticket = tickets.find(key);
    // Stays silent on an unknown or expired key, on a message that expects no reply, and on an
    // address that already has a channel.
    if (ticket == tickets.end() || !header.isRequest() || socket.Interface().findChannel(source))
    {
        return;
    }

    // The ticket is left in place, because a client may try from several ports and each attempt
    // gets a session. Start later keeps the one that the client went on with.
    auto session =
        std::make_unique<Session>(socket.Interface(), source, ticket->second.identity, ticket->second.filter, key);

    // Not resent: a client that misses it tries again from another port.
    session->Bundle().startReply(header.replyID, Ostrel::UNRELIABLE);
    session->Bundle() << session->Key();
    sessions.emplace(source, std::move(session));
}

void BaseServer::OnAuthenticate(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)
{
    if (readStructMessage<BaseAppExtInterface::authenticateArgs>(data).key != session.Key())
    {
        ZR_WARNING("%s showed the wrong session key\n", session.ClientAddress().c_str());
        // Only the rest of this bundle is dropped; the session itself stays open.
        header.breakBundleLoop();
    }
}

void BaseServer::OnEnableEntities(Session& session, Ostrel::UnpackedMessageHeader&, BinaryIStream&)
{
    // Later calls find the session started and only bring a new entity id.
    if (!session.IsStarted())
    {
        Start(session);
    }
    session.OnEnableEntities(++lastEntityId);
}

void BaseServer::Start(Session& session)
{
    // From here on no further attempt with this ticket can open a session.
    tickets.erase(session.Ticket());

    const AccountId account = session.Who().account.id;
    std::unique_ptr<PlayerEntity> waiting;
    for (const auto& [address, other] : sessions)
    {
        if (other.get() == &session || other->IsClosed())
        {
            continue;
        }
        if (other->Ticket() == session.Ticket())
        {
            // Another attempt of the same login, from a port that the client gave up.
            other->Close();
        }
        else if (other->IsStarted() && account != 0 && other->Who().account.id == account)
        {
            // A battle that went on while its client was away takes the player straight back.
            if (other->Player() != nullptr && other->Player()->AwaitsItsClient())
            {
                // Taken out before LogOff, so that the old session no longer holds the player when
                // it ends.
                waiting = other->TakePlayer();
            }
            other->LogOff();
        }
    }

    session.Start(gameTime);
    if (waiting)
    {
        // The player must point to its new session before that session owns it and starts to use
        // it.
        waiting->MoveTo(session);
        session.SetPlayer(std::move(waiting));
        return;
    }
    // A set firstPlayer decides what the client begins as; otherwise it begins in the garage.
    session.SetPlayer(firstPlayer ? firstPlayer(session) : CreateAccount(session));
}

void BaseServer::OnDisconnectClient(Session& session, Ostrel::UnpackedMessageHeader&, BinaryIStream&)
{
    session.Close();
}

void BaseServer::OnBaseEntityMethod(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)
{
    // Between two players, calls to the old one may still be on their way.
    PlayerEntity* player = session.Player();
    // Message ids become method indexes counted within the range of base methods.
    const int index = BaseAppExtInterface::Range::baseEntityMethodRange.simpleExposedIDFromMsgID(header.msgID);
    if (player && !player->OnBaseMethod(index, data))
    {
        ZR_WARNING("%s made an unreadable call of %s's method %d\n", session.ClientAddress().c_str(),
                   player->TypeName(), index);
    }
}

void BaseServer::OnCellEntityMethod(Session& session, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)
{
    PlayerEntity* player = session.Player();
    EntityID entity = NULL_ENTITY_ID;
    data >> entity;
    const int index = BaseAppExtInterface::Range::cellEntityMethodRange.simpleExposedIDFromMsgID(header.msgID);
    // An empty entity id means the player's own entity. Without a player the call is dropped
    // without a warning.
    if (player && !player->OnCellMethod(entity == NULL_ENTITY_ID ? session.PlayerId() : entity, index, data))
    {
        ZR_WARNING("%s made an unreadable call of the cell method %d of entity %d\n", session.ClientAddress().c_str(),
                   index, entity);
    }
}
} // namespace DevServer
