/*
 * Stores accounts and login tokens in two SQLite tables and answers questions about them with one
 * statement per call. The object itself holds no state but the reference to the database, which
 * has to outlive it. Account queries share `Select` and `ReadAccount`, which agree on the columns
 * of `kColumns`. Uniqueness is left to the table's constraints: a change that would break one is
 * ignored by SQLite and returns no row, which the methods report as nothing or false. Passwords
 * and tokens are hashed before they reach a statement.
 */
#include "DevServer/Accounts/AccountStore.h"

#include "DevServer/Accounts/Database.h"
#include "DevServer/Regions/Realms.h"
#include "DevServer/Support/Secrets.h"

namespace DevServer
{
namespace
{
constexpr std::size_t kTokenBytes = 20;
// `ReadAccount` reads these by position, and its braces fill the fields of `AccountRecord` in the
// same order, so all three have to change together.
constexpr char kColumns[] = "id, login, nickname, realm";

AccountRecord ReadAccount(const Database::Row& row)
{
    return {row.Integer(0), row.Text(1), row.Text(2), row.Text(3)};
}

std::optional<AccountRecord> FirstAccount(const std::vector<Database::Row>& rows)
{
    if (rows.empty())
    {
        return std::nullopt;
    }
    return ReadAccount(rows[0]);
}

std::string Select(const char* condition)
{
    // The condition becomes part of the SQL text, so it must be a fixed string with a `?` for each
    // value that comes from outside.
    return std::string("SELECT ") + kColumns + " FROM accounts WHERE " + condition;
}

/// The statement that makes the table of accounts under `name`.
std::string CreateAccountsTable(const std::string& name)
{
    // NOCASE also governs the UNIQUE constraints and `=`: "Bob" and "bob" clash in one realm, and
    // either finds the other. AUTOINCREMENT keeps the id of a deleted account from being given out
    // again.
    return "CREATE TABLE IF NOT EXISTS " + name + R"( (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        realm TEXT NOT NULL,
        login TEXT NOT NULL COLLATE NOCASE,
        nickname TEXT NOT NULL COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        UNIQUE (realm, login),
        UNIQUE (realm, nickname)))";
}

/// A table of the time before realms has no realm column, and its logins and nicknames are unique across all: its
/// accounts move, with their ids, into the new table as accounts of the first realm.
void MoveIntoRealms(Database& database)
{
    bool hasRealms = false;
    for (const Database::Row& column : database.Run("PRAGMA table_info(accounts)"))
    {
        // Column 1 of `table_info` is the name of the column that the row describes.
        hasRealms = hasRealms || column.Text(1) == "realm";
    }
    if (hasRealms)
    {
        return;
    }
    // The tokens, flags and players that refer to the accounts stay as they are while the table is replaced.
    database.Run("PRAGMA foreign_keys = OFF");
    database.Run("BEGIN");
    database.Run(CreateAccountsTable("accounts_in_realms").c_str());
    database.Run("INSERT INTO accounts_in_realms (id, realm, login, nickname, password_hash) "
                 "SELECT id, ?, login, nickname, password_hash FROM accounts",
                 {std::string(kFirstRealm)});
    // With foreign keys on, this would first delete every row and so cascade into `login_tokens`.
    database.Run("DROP TABLE accounts");
    database.Run("ALTER TABLE accounts_in_realms RENAME TO accounts");
    database.Run("COMMIT");
    database.Run("PRAGMA foreign_keys = ON");
}
} // namespace

AccountStore::AccountStore(Database& database)
    : database(database)
{
    // Leaves an existing table alone, even one without realms, so `MoveIntoRealms` has to follow.
    // A table made just now already has the column and is not moved.
    database.Run(CreateAccountsTable("accounts").c_str());
    MoveIntoRealms(database);
    database.Run(R"(CREATE TABLE IF NOT EXISTS login_tokens (
        token_hash TEXT PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE))");
}

std::optional<AccountRecord> AccountStore::Create(const std::string& realm, const std::string& login,
                                                  const std::string& password, const std::string& nickname)
{
    // A clash with a taken login or nickname inserts nothing, so RETURNING gives no row and
    // `FirstAccount` gives nothing. No separate check is needed, and two simultaneous calls cannot
    // both succeed.
    return FirstAccount(database.Run((std::string("INSERT OR IGNORE INTO accounts (realm, login, nickname, "
                                                  "password_hash) VALUES (?, ?, ?, ?) RETURNING ") +
                                      kColumns)
                                         .c_str(),
                                     {realm, login, nickname, HashPassword(password)}));
}

std::optional<AccountRecord> AccountStore::FindById(AccountId id) const
{
    return FirstAccount(database.Run(Select("id = ?").c_str(), {id}));
}

std::optional<AccountRecord> AccountStore::FindByLogin(const std::string& realm, const std::string& login) const
{
    return FirstAccount(database.Run(Select("realm = ? AND login = ?").c_str(), {realm, login}));
}

std::vector<AccountRecord> AccountStore::FindEveryByLogin(const std::string& login) const
{
    std::vector<AccountRecord> found;
    for (const Database::Row& row : database.Run(Select("login = ? ORDER BY id").c_str(), {login}))
    {
        found.push_back(ReadAccount(row));
    }
    return found;
}

std::vector<AccountRecord> AccountStore::SearchByNickname(const std::string& realm, const std::string& prefix,
                                                          int limit) const
{
    // The prefix is a value of the query, with its own wildcards escaped.
    std::string pattern;
    // The prefix a_b becomes a\_b%, which finds "a_bc" but not "axbc". An empty prefix becomes %
    // and matches each nickname of the realm.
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
         database.Run(Select("realm = ? AND nickname LIKE ? ESCAPE '\\' ORDER BY nickname LIMIT ?").c_str(),
                      {realm, pattern, std::int64_t{limit}}))
    {
        found.push_back(ReadAccount(row));
    }
    return found;
}

std::optional<AccountRecord> AccountStore::FindByNickname(const std::string& realm, const std::string& nickname) const
{
    return FirstAccount(database.Run(Select("realm = ? AND nickname = ?").c_str(), {realm, nickname}));
}

bool AccountStore::SetLogin(AccountId id, const std::string& login)
{
    // No row comes back for an unknown id either, so that is false too. Setting the login that the
    // account already has succeeds.
    return !database.Run("UPDATE OR IGNORE accounts SET login = ? WHERE id = ? RETURNING id", {login, id}).empty();
}

bool AccountStore::SetNickname(AccountId id, const std::string& nickname)
{
    return !database.Run("UPDATE OR IGNORE accounts SET nickname = ? WHERE id = ? RETURNING id", {nickname, id})
                .empty();
}

void AccountStore::SetPassword(AccountId id, const std::string& password)
{
    // Login tokens are untouched; ending them takes a call of `RevokeTokens`.
    database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {HashPassword(password), id});
}

bool AccountStore::CheckPassword(AccountId id, const std::string& password) const
{
    const auto rows = database.Run("SELECT password_hash FROM accounts WHERE id = ?", {id});
    // An unknown id fails like a wrong password.
    return !rows.empty() && PasswordMatches(password, rows[0].Text(0));
}

std::string AccountStore::IssueToken(AccountId id)
{
    std::string token = RandomHex(kTokenBytes);
    // The table gets the hash alone, so the returned token cannot be read back later. Earlier
    // tokens of the account stay valid beside it.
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
