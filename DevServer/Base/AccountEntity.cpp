/*
 * Represents the player in the garage and leaves the substance to its handlers. The constructor
 * builds one from each factory, and the settings, the GUI context, the ticks and the client's
 * calls then pass through them in that order.
 */
#include "DevServer/Base/AccountEntity.h"

#include "DevServer/Base/Session.h"
#include "DevServer/Settings.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/pickle/PickleWriter.h"

#include <ctime>

namespace DevServer
{
AccountEntity::AccountEntity(Session& session, const Settings& settings,
                             const std::vector<AccountHandlerFactory>& factories)
    : session(session)
    , settings(settings)
{
    for (const AccountHandlerFactory& create : factories)
    {
        // A handler receives an entity still under construction: session and settings are set, but
        // later handlers do not exist yet.
        handlers.push_back(create(*this));
    }
}

ServerSide::Account::Client AccountEntity::Client() const
{
    return ServerSide::Account::Client(session);
}

void AccountEntity::WriteBasePlayerData(BinaryOStream& stream) const
{
    ServerSide::Account::Properties properties;
    properties.name = session.Who().account.nickname;
    OC::Tab serverSettings{{"inactivity_timeout", settings.inactivityTimeout},
                           {"battle_inactivity_timeout", settings.battleInactivityTimeout}};
    for (const auto& handler : handlers)
    {
        // Handlers share one dictionary, so a later one can replace an earlier one's entry.
        handler->FillServerSettings(serverSettings);
    }
    properties.serverSettings = OC::Dumps(serverSettings);
    properties.writeBasePlayerData(stream);
}

void AccountEntity::OnCreated()
{
    const auto now = static_cast<double>(std::time(nullptr));
    OC::Tab context{{"databaseID", session.Who().account.id}, {"serverUTC", now}, {"sessionStartedAt", now}};
    for (const auto& handler : handlers)
    {
        handler->FillGuiContext(context);
    }
    Client().showGUI(OC::Dumps(context));
}

void AccountEntity::Tick()
{
    for (const auto& handler : handlers)
    {
        handler->Tick();
    }
}

bool AccountEntity::OnBaseMethod(int index, BinaryIStream& arguments)
{
    // Reading uses up a stream, so the bytes are taken once and each handler gets its own stream
    // over them.
    const std::string_view bytes = arguments.retrieveRest();
    for (const auto& handler : handlers)
    {
        MemoryIStream copy(bytes);
        if (!handler->dispatchBaseMethod(index, copy))
        {
            // One failed reading rejects the call, and the remaining handlers do not see it.
            return false;
        }
    }
    return true;
}

void AccountEntity::AnnounceKick(const std::string& reason, std::uint32_t banExpiry)
{
    // The client reads the reason only when the flag is set, ban or not.
    Client().onKickedFromServer(reason, true, banExpiry);
}
} // namespace DevServer
