/*
 * Gives a client that still waits a minimal player, whose base data is just its account id as text
 * and which passes a kick on without reason or ban time.
 */
#include "DevServer/Base/LoginEntity.h"

#include "DevServer/Base/Session.h"

namespace DevServer
{
ServerSide::Login::Client LoginEntity::Client() const
{
    return ServerSide::Login::Client(session);
}

void LoginEntity::WriteBasePlayerData(BinaryOStream& stream) const
{
    ServerSide::Login::Properties{.loginText = std::to_string(session.Who().account.id)}.writeBasePlayerData(stream);
}

void LoginEntity::AnnounceKick(const std::string& /*reason*/, std::uint32_t /*banExpiry*/)
{
    constexpr std::int32_t kNoOtherPeriphery = 0;
    Client().onKickedFromServer(kNoOtherPeriphery);
}
} // namespace DevServer
