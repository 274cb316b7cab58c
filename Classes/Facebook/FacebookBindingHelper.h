#pragma once

#include "Engine/Core/Base/Function.h"

#include <cstdint>

class FacebookBridge;

/// Binds the game account to the social-network user who has just shared something, so that they can log in that way.
class FacebookBindingHelper final : public Pelma::BaseObject
{
public:
    /// The bits of the ways in which the account can log in.
    struct Account
    {
        Pelma::Function<std::uint32_t()> getAuthMethods;
        Pelma::Function<void(std::uint32_t)> setAuthMethods;
    };

    FacebookBindingHelper(Pelma::RefPtr<FacebookBridge> bridge, Account account);

    /// True only when the account has been bound just now. Of two requests in flight the later caller is answered.
    void BindAccountToFacebook(Pelma::Function<void(bool bound)> callback);
    /// Tells the player of the binding.
    void ShowAutobindDialog() const;

    /// The caller data is a `KVXPersonalAPI::BindResponse`.
    void OnFacebookBindRequestComplete(Pelma::BaseObject* caller, void* userData, void* callerData);

private:
    Pelma::RefPtr<FacebookBridge> bridge;
    Account account;
    Pelma::Function<void(bool)> pendingCallback;
};
