#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{
class Database;

using AccountId = std::int64_t;

struct AccountRecord
{
    AccountId id = 0;
    std::string login;
    std::string nickname;
    std::string realm;
};

/// Who may log on: accounts with their hashed passwords and login tokens. May be used from any thread.
/// Each account belongs to one realm, in which its login and nickname are unique without regard to ASCII case; ids
/// are unique across all of them.
class AccountStore
{
public:
    /// Accounts stored before there were realms become accounts of the first.
    explicit AccountStore(Database& database);

    /// Nothing when the login or the nickname is taken in the realm.
    std::optional<AccountRecord> Create(const std::string& realm, const std::string& login, const std::string& password,
                                        const std::string& nickname);

    std::optional<AccountRecord> FindById(AccountId id) const;
    std::optional<AccountRecord> FindByLogin(const std::string& realm, const std::string& login) const;
    /// The accounts of that login in every realm.
    std::vector<AccountRecord> FindEveryByLogin(const std::string& login) const;
    std::optional<AccountRecord> FindByNickname(const std::string& realm, const std::string& nickname) const;
    /// Those of the realm whose nickname begins with `prefix`, without regard to ASCII case, in order of nickname.
    std::vector<AccountRecord> SearchByNickname(const std::string& realm, const std::string& prefix, int limit) const;

    // False when another account of the realm has it.
    bool SetLogin(AccountId id, const std::string& login);
    bool SetNickname(AccountId id, const std::string& nickname);

    void SetPassword(AccountId id, const std::string& password);
    bool CheckPassword(AccountId id, const std::string& password) const;

    /// A new token with which the account can log on again and again without its password.
    std::string IssueToken(AccountId id);

    bool CheckToken(AccountId id, const std::string& token) const;
    void RevokeTokens(AccountId id);

private:
    Database& database;
};
} // namespace DevServer
