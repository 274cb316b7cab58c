#pragma once

#include "DevServer/Portal/Captchas.h"
#include "DevServer/Portal/PersonalPages.h"
#include "DevServer/Portal/Profiles.h"
#include "DevServer/Portal/RegistrationPages.h"
#include "DevServer/Portal/SignInPages.h"
#include "DevServer/Portal/SupportDesk.h"

namespace DevServer
{
/// The web portal of every region. Its accounts are those of the login server.
class Portal
{
public:
    /// Also makes every Account entity answer its client's requests for a web sign-in token.
    explicit Portal(Server& server);

    SignInPages& SignIn() { return signIn; }

private:
    std::vector<std::string> GetExternals(const AccountRecord& account) const;

    Profiles profiles;
    Captchas captchas;
    SignInPages signIn;
    RegistrationPages registration;
    PersonalPages personal;
    SupportDesk support;
};
} // namespace DevServer
