#pragma once

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Script/ConnectionCommands.h"

#include <stdexcept>

namespace DevServer
{
/// The Account of the request's "login", or of the one session there is. Throws when it has none.
inline AccountEntity& ChosenAccount(const nlohmann::json& request, const BaseServer& base)
{
    auto* account = dynamic_cast<AccountEntity*>(ChosenSessions(request, base).back()->Player());
    return account ? *account : throw std::runtime_error("the player has no account yet");
}
} // namespace DevServer
