/*
 * Builds the portal's pages around shared profiles, captchas and sign-in, and connects them to the
 * game server. Account entities get a handler that issues web sign-in tokens on request, and the
 * authenticator gets a function that lists the ways into an account.
 */
#include "DevServer/Portal/Portal.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Portal/Forms.h"
#include "DevServer/Server.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"

namespace DevServer
{
namespace
{
constexpr std::uint8_t kWebSignInToken = 2;

class WebTokenHandler final : public AccountHandler
{
public:
    WebTokenHandler(AccountEntity& account, SignInPages& signIn)
        : account(account)
        , signIn(signIn)
    {
    }

    void requestToken(const std::uint16_t& requestID, const std::uint8_t& tokenType) override
    {
        // Other token types get no reply at all.
        if (tokenType != kWebSignInToken)
        {
            return;
        }
        const AccountId id = account.GetSession().Who().account.id;
        OC::Tab reply;
        reply["databaseID"] = std::to_string(id);
        reply["token"] = signIn.IssueToken(id);
        account.Client().onTokenReceived(requestID, tokenType, OC::Dumps(reply));
    }

private:
    AccountEntity& account;
    SignInPages& signIn;
};
} // namespace

// Members are built in the order the header declares, so profiles, captchas and signIn exist
// before the pages that receive references to them.
Portal::Portal(Server& server)
    : profiles(server.GetDatabase())
    , captchas(server.Web(), server.Commands())
    , signIn(server.Web())
    , registration(server, profiles, captchas)
    , personal(server, profiles, captchas, signIn)
    , support(server.Web(), server.Commands())
{
    // The handlers hold signIn by reference, so the portal must outlive them.
    server.Base().AddAccountHandler(
        [this](AccountEntity& account) { return std::make_unique<WebTokenHandler>(account, signIn); });
    server.GetAuthenticator().SetExternalsSource(
        [this](const AccountRecord& account) { return GetExternals(account); });
}

std::vector<std::string> Portal::GetExternals(const AccountRecord& account) const
{
    std::vector<std::string> externals;
    // The same test as PersonalPages::HasOwnLogin: a guest's login does not count, even one shaped
    // like an address.
    if (!profiles.Has(account.id, Profiles::Flag::Guest) && IsEmailAddress(account.login))
    {
        externals.push_back("email");
    }
    for (const char* service : {"gamecenter", "facebook"})
    {
        if (profiles.IsBound(account.id, service))
        {
            externals.push_back(service);
        }
    }
    return externals;
}
} // namespace DevServer
