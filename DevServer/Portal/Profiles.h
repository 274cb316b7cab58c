#pragma once

#include "DevServer/Accounts/AccountStore.h"

namespace DevServer
{
/// A user of an outside service.
struct ExternalIdentity
{
    /// "gamecenter" or "facebook".
    std::string service;
    std::string uid;
};

/// What the portal knows of an account beyond its login. May be used from any thread.
class Profiles
{
public:
    enum class Flag
    {
        /// Made up by a client; it has neither a real e-mail address nor an outside identity.
        Guest = 1,
        /// The guest's first rename.
        FreeRenaming = 2,
        /// One given by the support desk.
        BackyardFreeRenaming = 3,
    };

    explicit Profiles(Database& database);

    bool Has(AccountId id, Flag flag) const;
    void Set(AccountId id, Flag flag, bool value);

    std::optional<AccountId> FindOwner(const ExternalIdentity& identity) const;
    bool IsBound(AccountId id, const std::string& service) const;
    /// False when the identity has an owner, or the account has another of that service.
    bool Bind(AccountId id, const ExternalIdentity& identity);
    /// False when there was none.
    bool Unbind(AccountId id, const std::string& service);

private:
    Database& database;
};
} // namespace DevServer
