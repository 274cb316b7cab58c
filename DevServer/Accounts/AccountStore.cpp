#include "DevServer/Accounts/AccountStore.h"

#include "DevServer/Accounts/Database.h"
#include "DevServer/Support/Secrets.h"

namespace DevServer
{
namespace
{
constexpr std::size_t kTokenBytes = 20;

std::optional<AccountRecord> FirstAccount(const std::vector<Database::Row>& rows)
{
    if (rows.empty())
    {
        return std::nullopt;
    }
    return AccountRecord{rows[0].Integer(0), rows[0].Text(1), rows[0].Text(2)};
}
} // namespace

AccountStore::AccountStore(Database& database)
    : database(database)
{
    database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        login TEXT NOT NULL UNIQUE COLLATE NOCASE,
        nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS login_tokens (
        token_hash TEXT PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE))");
}

std::optional<AccountRecord> AccountStore::Create(const std::string& login, const std::string& password,
                                                  const std::string& nickname)
{
    return FirstAccount(database.Run("INSERT OR IGNORE INTO accounts (login, nickname, password_hash) "
                                     "VALUES (?, ?, ?) RETURNING id, login, nickname",
                                     {login, nickname, HashPassword(password)}));
}

std::optional<AccountRecord> AccountStore::FindById(AccountId id) const
{
    return FirstAccount(database.Run("SELECT id, login, nickname FROM accounts WHERE id = ?", {id}));
}

std::optional<AccountRecord> AccountStore::FindByLogin(const std::string& login) const
{
    return FirstAccount(database.Run("SELECT id, login, nickname FROM accounts WHERE login = ?", {login}));
}

std::vector<AccountRecord> AccountStore::SearchByNickname(const std::string& prefix, int limit) const
{
    // The prefix is a value of the query, with its own wildcards escaped.
    std::string pattern;
    for (const char c : prefix)
    {
        if (c == '%' || c == '_' || c == '\\')
        {
            pattern += '\\';
        }
        pattern += c;
    }
    pattern += '%';
    std::vector<AccountRecord> found;
    for (const Database::Row& row :
         database.Run("SELECT id, login, nickname FROM accounts WHERE nickname LIKE ? ESCAPE '\\' ORDER BY nickname "
                      "LIMIT ?",
                      {pattern, std::int64_t{limit}}))
    {
        found.push_back({row.Integer(0), row.Text(1), row.Text(2)});
    }
    return found;
}

std::optional<AccountRecord> AccountStore::FindByNickname(const std::string& nickname) const
{
    return FirstAccount(database.Run("SELECT id, login, nickname FROM accounts WHERE nickname = ?", {nickname}));
}

bool AccountStore::SetLogin(AccountId id, const std::string& login)
{
    return !database.Run("UPDATE OR IGNORE accounts SET login = ? WHERE id = ? RETURNING id", {login, id}).empty();
}

bool AccountStore::SetNickname(AccountId id, const std::string& nickname)
{
    return !database.Run("UPDATE OR IGNORE accounts SET nickname = ? WHERE id = ? RETURNING id", {nickname, id})
                .empty();
}

void AccountStore::SetPassword(AccountId id, const std::string& password)
{
    database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {HashPassword(password), id});
}

bool AccountStore::CheckPassword(AccountId id, const std::string& password) const
{
    const auto rows = database.Run("SELECT password_hash FROM accounts WHERE id = ?", {id});
    return !rows.empty() && PasswordMatches(password, rows[0].Text(0));
}

std::string AccountStore::IssueToken(AccountId id)
{
    std::string token = RandomHex(kTokenBytes);
    database.Run("INSERT INTO login_tokens (token_hash, account_id) VALUES (?, ?)", {HashToken(token), id});
    return token;
}

bool AccountStore::CheckToken(AccountId id, const std::string& token) const
{
    const auto rows =
        database.Run("SELECT 1 FROM login_tokens WHERE token_hash = ? AND account_id = ?", {HashToken(token), id});
    return !rows.empty();
}

void AccountStore::RevokeTokens(AccountId id)
{
    database.Run("DELETE FROM login_tokens WHERE account_id = ?", {id});
}
} // namespace DevServer
