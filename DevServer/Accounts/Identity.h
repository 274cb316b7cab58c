#pragma once

#include "DevServer/Accounts/AccountStore.h"

namespace DevServer
{
/// Whom the login server has let in; the base server gives the session to them.
struct Identity
{
    AccountRecord account;

    /// How they proved it: the "auth_method" of the log-on.
    std::string authMethod = {};

    /// They have come for the tutorial battle, and have no account.
    bool isTutorial = false;
    /// The nation whose vehicle they chose for it.
    int tutorialNation = 0;
};
} // namespace DevServer
