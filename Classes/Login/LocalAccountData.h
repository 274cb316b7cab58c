#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// The three ways of logging in that a device remembers. Tokens and passwords are secrets: never log them.
namespace LocalAccountData
{
struct LoginData
{
    virtual void Clear() = 0;
    virtual bool HasToken() const = 0;

protected:
    ~LoginData() = default;
};

/// A portal account.
struct KvxLoginData final : LoginData
{
    void Clear() override { *this = KvxLoginData(); }
    bool HasToken() const override { return !login.empty() && !token.empty(); }

    Pelma::WideString login;
    /// Of the password that earned the token; the login screen shows that many stars.
    Pelma::int32 passwordLength = 0;
    Pelma::String token;
};

/// An account of the game centre or the social network.
struct ExternalLoginData final : LoginData
{
    /// Keeps the service's name.
    void Clear() override
    {
        playerId.clear();
        accountId = 0;
        token.clear();
    }

    bool HasToken() const override { return accountId > 0 && !token.empty(); }

    Pelma::String serviceName;
    Pelma::String playerId;
    Pelma::int64 accountId = 0;
    Pelma::String token;
};

/// The guest account that the client made up for the player.
struct DemoLoginData final : LoginData
{
    void Clear() override { *this = DemoLoginData(); }
    bool HasToken() const override { return !login.empty() && !password.empty(); }
    /// Whether the record is complete.
    bool HasData() const { return accountId > 0 && HasToken() && !name.empty() && !region.empty(); }

    Pelma::int64 accountId = 0;
    Pelma::String name;
    Pelma::String login;
    Pelma::String password;
    Pelma::String region;
};
} // namespace LocalAccountData
