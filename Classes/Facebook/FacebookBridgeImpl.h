#pragma once

#include "Classes/Facebook/FacebookResultCode.h"
#include "Engine/Core/Base/Function.h"

#include <string>

class FacebookBridge;

namespace Pelma
{
class Image;
}

/// The side of `FacebookBridge` that talks to the social network's kit. Each step ends in one call of the bridge's
/// `PerformNextStep`, unless its operation has been replaced by then.
class FacebookBridgeImpl final : public Pelma::BaseObject
{
public:
    explicit FacebookBridgeImpl(FacebookBridge& bridge);

    bool IsFacebookAvailable() const { return true; }
    bool IsLoggedIn() const;
    bool HasPublishPermissions() const;
    std::string GetAccessToken() const;
    void Logout();

    void CreateSession();
    void Login();
    void RequestUserInfo();
    void RefreshPermissions();
    void RequestPublishPermissions();
    void ShowRequestDialog(const std::wstring& invitationText);
    void PostImage(const Pelma::RefPtr<Pelma::Image>& image);
    void PostNewTank(const std::string& tankUrl);

private:
    /// Wraps an answer's handler so that it runs only while the operation that asked is still the running one.
    template <class... Answer, class Handler>
    Pelma::Function<void(Answer...)> WhileCurrent(Handler handler);
    /// A handler that reports a failure for an error, and otherwise success.
    Pelma::Function<void(const std::string&)> Reporter();
    void Report(FacebookResultCode code, const std::string& message);
    /// After an error that shows the session to be of no use.
    void FailAndClose(const std::string& error);

    FacebookBridge& bridge;
    std::string gameTitle;
};
