#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Support/Secrets.h"

#include <map>
#include <mutex>

namespace DevServer
{
/// Tokens by which one party vouches for an account to another, once. May be used from any thread.
class OneTimeTokens
{
public:
    std::string Issue(AccountId account)
    {
        const std::lock_guard lock(mutex);
        return owners.emplace(RandomHex(kTokenBytes), account).first->first;
    }

    /// The account, if the token is unused and was issued for the id that is claimed, in decimal.
    std::optional<AccountId> Redeem(const std::string& claimedId, const std::string& token)
    {
        const std::lock_guard lock(mutex);
        const auto owner = owners.extract(token);
        return owner && std::to_string(owner.mapped()) == claimedId ? std::optional(owner.mapped()) : std::nullopt;
    }

private:
    static constexpr std::size_t kTokenBytes = 20;

    std::mutex mutex;
    std::map<std::string, AccountId> owners;
};
} // namespace DevServer
