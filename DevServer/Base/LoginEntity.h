#pragma once

#include "DevServer/Base/PlayerEntity.h"
#include "Libs/entity_server/Login.h"

namespace DevServer
{
class Session;

/// The player of a client that must wait before it gets its Account.
class LoginEntity : public PlayerEntity
{
public:
    explicit LoginEntity(Session& session)
        : session(session)
    {
    }

    Session& GetSession() const { return session; }
    ServerSide::Login::Client Client() const;

    EntityTypeID Type() const override { return ServerSide::Login::kTypeID; }
    const char* TypeName() const override { return "Login"; }
    void WriteBasePlayerData(BinaryOStream& stream) const override;
    void AnnounceKick(const std::string& reason, std::uint32_t banExpiry) override;

private:
    Session& session;
};
} // namespace DevServer
