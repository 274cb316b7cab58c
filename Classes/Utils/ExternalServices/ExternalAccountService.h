#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Engine/Core/Base/EventDispatcher.h"

struct Region;

/// An outside service whose accounts can stand in for a portal login. Main thread only.
class ExternalAccountService : public Pelma::EventDispatcher
{
public:
    enum eEvent
    {
        /// The service's own sign-in has ended, well or not.
        EVENT_AUTHENTICATION_COMPLETED = 0,
    };

    // Bits of an account's authentication methods.
    static constexpr Pelma::int32 AUTH_METHOD_GAME_CENTER = 8;
    static constexpr Pelma::int32 AUTH_METHOD_FACEBOOK = 32;

    virtual bool IsAuthenticationAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsAuthenticationComplete() const = 0;
    virtual void Authenticate() = 0;
    virtual void Logout() {}

    /// Whether a remembered id may be taken for that of the present player.
    virtual bool CheckPlayerId(const Pelma::String& id) const = 0;
    virtual void SetDefaultPlayerId(const Pelma::String& /*id*/) {}

    virtual Pelma::WideString GetPlayerName() const = 0;
    virtual Pelma::String GetPlayerId() const = 0;
    virtual Pelma::String GetPlayerFirstName() const { return {}; }
    virtual Pelma::String GetPlayerLastName() const { return {}; }
    virtual Pelma::String GetPlayerEmail() const { return {}; }
    virtual Pelma::String GetPlayerBirthYear() const { return {}; }

    /// Names the service in the device archive, in layouts and, after "#socialNetwork:", in the strings.
    virtual Pelma::String GetServiceName() const = 0;
    virtual Pelma::int32 GetAuthMethod() const = 0;
    virtual KVXCommonAPI::External GetExternalType() const = 0;

    /// The player grants permissions in the service's own dialog.
    virtual bool RequiresManualPermissions() const { return false; }
    virtual bool RequiresManualAccountSelection() const { return false; }
    /// The player confirms the proposed nickname before it is registered.
    virtual bool AskNicknameConfirmation() const { return false; }

    // Each answers once; the message's caller data points to the record named here.

    /// KVXAuthenticationAPI::Response. A null region stands for the current one.
    virtual void RequestLoginData(const Pelma::Message& message, const Region* region) = 0;
    /// KVXRegistrationAPI::Response
    virtual void RequestRegisterData(const Pelma::String& nickname, const Pelma::Message& message) = 0;
    /// KVXPersonalAPI::BindResponse
    virtual void RequestBindToAccount(const Pelma::Message& message) = 0;

    // Analytics.
    virtual void LogLoginTap() {}
    virtual void LogRegistrationStart() {}
    virtual void LogRegistrationComplete() {}
    virtual void LogNewNicknameConfirmed() {}
    virtual void LogNicknameIsNotAvailable() {}
    virtual void LogError() {}
    virtual void LogLoginEvent() {}
};
