#pragma once

#include "Classes/Kits/GameCenterKit.h"
#include "Platform/Kits/LocalKit.h"

/// Unavailable unless the script says otherwise; the script also plays the user.
class LocalGameCenter final : public GameCenterKit, public LocalKit
{
public:
    LocalGameCenter();

    bool IsAvailable() const override;
    void SetAuthenticationHandler(Pelma::Function<void(const Authentication&)> newHandler) override;
    void PresentSignInView() override;
    void GenerateIdentityVerificationSignature(Pelma::Function<void(const Signature&)> completion) override;
    void PresentChallengeComposer(const std::string& leaderboardId, std::int64_t score, const std::wstring& message,
                                  Pelma::Function<void()> onClosed) override;

    /// For the application delegate.
    void OnReturnFromBackground() { ReportAuthentication(); }

private:
    void OnScriptChanged(const Pelma::YamlNode& changes) override;
    Pelma::Json::Members DescribeState() const override { return {{"signed_in", signedIn}}; }
    void ReportAuthentication();
    Authentication GetAuthentication() const;
    Signature MakeSignature();

    Pelma::Function<void(const Authentication&)> handler;
    bool signedIn;
    bool signInViewShown = false; ///< a user who has seen it is not asked again
    int signatureFailuresLeft;
};
