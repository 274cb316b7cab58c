#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace Pelma
{
class Image;
}

/// The social network's one active session. The game reaches it through `FacebookBridge`.
/// Every request is answered once, later, on the main thread; `error` is empty on success.
class SocialNetworkKit : public Pelma::Singleton<SocialNetworkKit>
{
public:
    enum class SessionState
    {
        Closed,
        CachedTokenLoaded,
        Open,
        ClosedLoginFailed,
    };

    enum class LoginFailure
    {
        None,
        SystemLoginNotAllowed,
        SystemCancelled,
        UserCancelled,
        Other,
    };

    enum class Audience
    {
        OnlyMe,
        Friends,
        Everyone,
    };

    using Fields = std::map<std::string, std::string>;
    using Completion = Pelma::Function<void(const std::string& error)>;

    virtual void SetApplicationId(const std::string& applicationId) = 0;

    /// Replaces the active session with a new one, which loads the token of an earlier run if there is one.
    virtual void CreateSession(const std::vector<std::string>& readPermissions) = 0;
    virtual SessionState GetSessionState() const = 0;
    virtual void OpenFromCachedToken(Completion completion) = 0;
    virtual void OpenInteractively(Pelma::Function<void(LoginFailure, const std::string& error)> completion) = 0;
    virtual void CloseAndClearToken() = 0;
    /// Empty unless the session is open. Never log it.
    virtual std::string GetAccessToken() const = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RefreshPermissions(Completion completion) = 0;
    virtual void RequestPublishPermission(const std::string& permission, Audience audience, Completion completion) = 0;

    /// The user's "id", "email" and "name".
    virtual void RequestMe(Pelma::Function<void(const Fields& user, const std::string& error)> completion) = 0;
    virtual void PostStory(const std::string& graphPath, const Fields& story, Completion completion) = 0;
    /// The image is held until the completion.
    virtual void PostImage(const std::string& graphPath, const std::string& parameter,
                           const Pelma::RefPtr<Pelma::Image>& image, Completion completion) = 0;
    /// Closing the dialog without sending is a success.
    virtual void ShowRequestDialog(const std::string& message, const std::string& title, Completion completion) = 0;

    // For the application delegate.
    virtual void OnApplicationBecameActive() = 0;
    virtual bool HandleOpenURL(const std::string& address) = 0;
};
