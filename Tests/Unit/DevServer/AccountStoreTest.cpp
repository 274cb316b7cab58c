/*
 * Checks that accounts are kept apart by realm and that a database with the older, realmless
 * tables is taken over without loss. A store works on a database opened from a file in the test's
 * own scratch folder, so a test can write that file first, close it and let a store find it.
 * Logins and nicknames are compared without regard to case throughout.
 */
#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Accounts/Database.h"
#include "DevServer/Regions/Realms.h"
#include "DevServer/Support/Secrets.h"
#include "Tests/Support/Sandbox.h"

#include <gmock/gmock.h>

using namespace DevServer;
using testing::ElementsAre;
using testing::Field;

namespace
{
class AccountStoreTest : public testing::Test
{
protected:
    // The same path for each call within a test, which is how the second test hands its old tables
    // to the store.
    std::string Path() const { return (sandbox.GetScratchFolder() + "accounts.sqlite").GetAbsolutePathname(); }

    Testing::Sandbox sandbox;
};
} // namespace

TEST_F(AccountStoreTest, EachRealmHasItsOwnLoginsAndNicknames)
{
    Database database(Path());
    AccountStore accounts(database);
    const AccountRecord west = accounts.Create("us", "ann@example.com", "pass-west", "Ann").value();
    // Login and nickname differ from the first account's by case alone, so it is the realm that
    // lets this one in.
    const AccountRecord east = accounts.Create("eu", "ANN@example.com", "pass-east", "ann").value();
    EXPECT_NE(west.id, east.id);
    EXPECT_EQ(east.realm, "eu");
    EXPECT_FALSE(accounts.Create("us", "Ann@Example.com", "x", "Other")) << "the login is taken in that realm";
    EXPECT_FALSE(accounts.Create("eu", "other@example.com", "x", "ANN")) << "so is the nickname";

    EXPECT_EQ(accounts.FindByLogin("us", "ann@example.com")->id, west.id);
    EXPECT_EQ(accounts.FindByLogin("eu", "ann@example.com")->id, east.id);
    EXPECT_FALSE(accounts.FindByLogin("ru", "ann@example.com"));
    EXPECT_EQ(accounts.FindByNickname("eu", "Ann")->id, east.id);
    EXPECT_THAT(accounts.SearchByNickname("us", "an", 10), ElementsAre(Field(&AccountRecord::id, west.id)));
    // The one lookup here without a realm; it gives both accounts, the earlier first.
    EXPECT_THAT(accounts.FindEveryByLogin("ann@example.com"),
                ElementsAre(Field(&AccountRecord::id, west.id), Field(&AccountRecord::id, east.id)));
    EXPECT_TRUE(accounts.CheckPassword(east.id, "pass-east"));
    EXPECT_FALSE(accounts.CheckPassword(east.id, "pass-west"));

    accounts.Create("us", "bob@example.com", "x", "Bob");
    EXPECT_TRUE(accounts.SetNickname(east.id, "Bob")) << "Bob of the other realm is no obstacle";
    EXPECT_FALSE(accounts.SetNickname(west.id, "Bob"));
}

TEST_F(AccountStoreTest, AccountsOfTheTimeBeforeRealmsKeepTheirIdsAndTokensInTheFirstRealm)
{
    {
        // Lives in its own block, so that this connection is closed before the store opens the
        // file.
        Database before(Path());
        before.Run(R"(CREATE TABLE accounts (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            login TEXT NOT NULL UNIQUE COLLATE NOCASE,
            nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
            password_hash TEXT NOT NULL))");
        // Tokens hang on their account by a cascading key: where foreign keys are enforced,
        // dropping the old accounts table would delete them too. The token check below guards
        // against that.
        before.Run(R"(CREATE TABLE login_tokens (
            token_hash TEXT PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE))");
        // An explicit id of 7 rather than 1, so that renumbering on the way would show.
        before.Run("INSERT INTO accounts (id, login, nickname, password_hash) VALUES (7, 'old@example.com', 'Old', ?)",
                   {HashPassword("old-pass")});
        before.Run("INSERT INTO login_tokens (token_hash, account_id) VALUES (?, 7)", {HashToken("old-token")});
    }
    Database database(Path());
    AccountStore accounts(database);
    const AccountRecord old = accounts.FindByLogin(kFirstRealm, "old@example.com").value();
    EXPECT_EQ(old.id, 7);
    EXPECT_EQ(old.nickname, "Old");
    EXPECT_TRUE(accounts.CheckPassword(7, "old-pass"));
    EXPECT_TRUE(accounts.CheckToken(7, "old-token"));
    // Succeeds only if the old UNIQUE on the login and nickname alone no longer holds.
    EXPECT_TRUE(accounts.Create("eu", "old@example.com", "x", "Old")) << "the other realm does not know him";
    // Numbering goes on above the ids taken over, so a new account cannot collide with an old one.
    EXPECT_GT(accounts.Create(kFirstRealm, "new@example.com", "x", "New").value().id, 7);

    // Opened again, the store is left as it is.
    AccountStore reopened(database);
    // Two: the account taken over and the one just created in the other realm. A second conversion
    // would upset this count or the token.
    EXPECT_EQ(reopened.FindEveryByLogin("old@example.com").size(), 2u);
    EXPECT_TRUE(reopened.CheckToken(7, "old-token"));
}
