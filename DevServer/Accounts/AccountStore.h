#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace DevServer
{
class Database;

using AccountId = std::int64_t;

struct AccountRecord
{
    AccountId id = 0;
    std::string login;
    std::string nickname;
};

/// Who may log on: accounts with their hashed passwords and login tokens. May be used from any thread.
/// Logins and nicknames are unique without regard to ASCII case.
class AccountStore
{
public:
    explicit AccountStore(Database& database);

    /// Nothing when the login or the nickname is taken.
    std::optional<AccountRecord> Create(const std::string& login, const std::string& password,
                                        const std::string& nickname);

    std::optional<AccountRecord> FindById(AccountId id) const;
    std::optional<AccountRecord> FindByLogin(const std::string& login) const;
    std::optional<AccountRecord> FindByNickname(const std::string& nickname) const;
    /// Those whose nickname begins with `prefix`, without regard to ASCII case, in order of nickname.
    std::vector<AccountRecord> SearchByNickname(const std::string& prefix, int limit) const;

    // False when another account has it.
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
