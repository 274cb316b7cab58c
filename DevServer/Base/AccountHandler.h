#pragma once

#include "Libs/entity_server/Account.h"

#include <functional>
#include <memory>

namespace OC
{
class Tab;
}

namespace DevServer
{
class AccountEntity;

/// Serves some of the calls that a client makes on its Account: override those. Every Account entity has one handler
/// of each registered kind, and all of them get every call.
class AccountHandler : public ServerSide::Account::BaseMethods
{
public:
    /// May add to the dictionary with which the client is told to show its garage.
    virtual void FillGuiContext(OC::Tab& /*context*/) {}

    /// May add to the server settings that the client reads with the account.
    virtual void FillServerSettings(OC::Tab& /*settings*/) {}

    /// Ten times a second.
    virtual void Tick() {}
};

using AccountHandlerFactory = std::function<std::unique_ptr<AccountHandler>(AccountEntity& account)>;
} // namespace DevServer
