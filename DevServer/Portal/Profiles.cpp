#include "DevServer/Portal/Profiles.h"

#include "DevServer/Accounts/Database.h"

namespace DevServer
{
Profiles::Profiles(Database& database)
    : database(database)
{
    database.Run(R"(CREATE TABLE IF NOT EXISTS profile_flags (
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        flag INTEGER NOT NULL,
        PRIMARY KEY (account_id, flag)))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS external_identities (
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        service TEXT NOT NULL,
        uid TEXT NOT NULL,
        PRIMARY KEY (service, uid),
        UNIQUE (account_id, service)))");
}

bool Profiles::Has(AccountId id, Flag flag) const
{
    return !database.Run("SELECT 1 FROM profile_flags WHERE account_id = ? AND flag = ?", {id, std::int64_t(flag)})
                .empty();
}

void Profiles::Set(AccountId id, Flag flag, bool value)
{
    database.Run(value ? "INSERT OR IGNORE INTO profile_flags (account_id, flag) VALUES (?, ?)"
                       : "DELETE FROM profile_flags WHERE account_id = ? AND flag = ?",
                 {id, std::int64_t(flag)});
}

std::optional<AccountId> Profiles::FindOwner(const ExternalIdentity& identity) const
{
    const auto rows = database.Run("SELECT account_id FROM external_identities WHERE service = ? AND uid = ?",
                                   {identity.service, identity.uid});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Integer(0));
}

bool Profiles::IsBound(AccountId id, const std::string& service) const
{
    const auto rows =
        database.Run("SELECT 1 FROM external_identities WHERE account_id = ? AND service = ?", {id, service});
    return !rows.empty();
}

bool Profiles::Bind(AccountId id, const ExternalIdentity& identity)
{
    const auto rows = database.Run("INSERT OR IGNORE INTO external_identities VALUES (?, ?, ?) RETURNING 1",
                                   {id, identity.service, identity.uid});
    return !rows.empty();
}

bool Profiles::Unbind(AccountId id, const std::string& service)
{
    const auto rows =
        database.Run("DELETE FROM external_identities WHERE account_id = ? AND service = ? RETURNING 1", {id, service});
    return !rows.empty();
}
} // namespace DevServer
