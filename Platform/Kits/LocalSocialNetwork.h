#pragma once

#include "Classes/Kits/SocialNetworkKit.h"
#include "Platform/Kits/LocalKit.h"

/// A network with one user, who agrees to everything unless the script says otherwise. The access token is the user's
/// id, a full stop and random digits, from which the development server can tell who it is.
class LocalSocialNetwork final : public SocialNetworkKit, public LocalKit
{
public:
    LocalSocialNetwork();

    void SetApplicationId(const std::string& applicationId) override;

    void CreateSession(const std::vector<std::string>& readPermissions) override;
    SessionState GetSessionState() const override { return state; }
    void OpenFromCachedToken(Completion completion) override;
    void OpenInteractively(Pelma::Function<void(LoginFailure, const std::string& error)> completion) override;
    void CloseAndClearToken() override;
    std::string GetAccessToken() const override { return IsOpen() ? token : std::string(); }

    bool HasPermission(const std::string& permission) const override;
    void RefreshPermissions(Completion completion) override;
    void RequestPublishPermission(const std::string& permission, Audience audience, Completion completion) override;

    void RequestMe(Pelma::Function<void(const Fields& user, const std::string& error)> completion) override;
    void PostStory(const std::string& graphPath, const Fields& story, Completion completion) override;
    void PostImage(const std::string& graphPath, const std::string& parameter, const Pelma::RefPtr<Pelma::Image>& image,
                   Completion completion) override;
    void ShowRequestDialog(const std::string& message, const std::string& title, Completion completion) override;

    void OnApplicationBecameActive() override { Record("OnApplicationBecameActive"); }
    /// No sign-in of the stand-in goes through a browser, so no address is meant for it.
    bool HandleOpenURL(const std::string& address) override;

private:
    Pelma::Json::Members DescribeState() const override;
    bool IsOpen() const { return state == SessionState::Open; }
    bool IsScriptedToFail(const std::string& call) const;
    /// Records a call that needs an open session, and answers it.
    void Request(const std::string& call, Arguments arguments, Completion completion);
    std::string GetUserId() const;
    void CacheToken() const;

    /// Where posted pictures go, one file each.
    static constexpr char kPostedFolder[] = "~doc:/SocialNetwork/";

    SessionState state = SessionState::Closed;
    int postedPictures = 0;
    std::string token;
    std::vector<std::string> permissions;
};
