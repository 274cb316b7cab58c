#pragma once

#include "DevServer/Base/AccountHandler.h"
#include "DevServer/Base/PlayerEntity.h"

#include <vector>

namespace DevServer
{
class Session;
struct Settings;

/// The player while in the garage. What it does with the client's calls is up to its handlers.
class AccountEntity final : public PlayerEntity
{
public:
    AccountEntity(Session& session, const Settings& settings, const std::vector<AccountHandlerFactory>& factories);

    Session& GetSession() const { return session; }
    ServerSide::Account::Client Client() const;

    /// Null when no such handler is registered.
    template <class Handler>
    Handler* Find() const
    {
        for (const auto& handler : handlers)
        {
            if (auto* found = dynamic_cast<Handler*>(handler.get()))
            {
                return found;
            }
        }
        return nullptr;
    }

    EntityTypeID Type() const override { return ServerSide::Account::kTypeID; }
    const char* TypeName() const override { return "Account"; }
    void WriteBasePlayerData(BinaryOStream& stream) const override;
    void OnCreated() override;
    void Tick() override;
    bool OnBaseMethod(int index, BinaryIStream& arguments) override;
    void AnnounceKick(const std::string& reason, std::uint32_t banExpiry) override;

private:
    Session& session;
    const Settings& settings;
    std::vector<std::unique_ptr<AccountHandler>> handlers;
};
} // namespace DevServer
