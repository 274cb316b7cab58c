/*
 * Runs single steps against the social network's kit and turns each answer into a result code for
 * the bridge. A step starts a kit request with a handler wrapped by WhileCurrent; the handler ends
 * in Report, which calls PerformNextStep and so lets the bridge go on. An answer that arrives
 * after the operation number has changed is dropped without a report. Errors travel as strings,
 * where empty means none. The session itself lives in the kit, and the user's data goes to the
 * bridge.
 */
#include "Classes/Facebook/FacebookBridgeImpl.h"

#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Kits/KitSettings.h"
#include "Classes/Kits/SocialNetworkKit.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Core/Threads/JobManager.h"

using namespace Pelma;

namespace
{
using SessionState = SocialNetworkKit::SessionState;
using LoginFailure = SocialNetworkKit::LoginFailure;
using Error = const std::string&;

constexpr char kPublishPermission[] = "publish_actions";
/// Lets the network's own dialog leave the screen before the game shows one.
constexpr float kLoginReportDelaySeconds = 1.0f;

SocialNetworkKit& GetKit()
{
    return *SocialNetworkKit::Instance();
}

// The session state is asked before the error text, so a log-in that ended in ClosedLoginFailed
// counts as Cancelled even when the error is empty.
FacebookResultCode GetLoginResult(LoginFailure failure, Error error)
{
    if (GetKit().GetSessionState() == SessionState::ClosedLoginFailed)
    {
        return FacebookResultCode::Cancelled;
    }
    if (error.empty())
    {
        return FacebookResultCode::Success;
    }
    const bool cancelled = failure == LoginFailure::SystemCancelled || failure == LoginFailure::UserCancelled;
    return cancelled ? FacebookResultCode::Cancelled : FacebookResultCode::Failed;
}
} // namespace

template <class... Answer, class Handler>
Function<void(Answer...)> FacebookBridgeImpl::WhileCurrent(Handler handler)
{
    // The number is read when the request is made and compared when the answer arrives: asked
    // under 7 and answered under 8, the handler does not run.
    return {this, [this, handler, asking = bridge.GetOperationNumber()](Answer... answer) {
                if (bridge.GetOperationNumber() == asking)
                {
                    handler(answer...);
                }
            }};
}

FacebookBridgeImpl::FacebookBridgeImpl(FacebookBridge& bridge)
    : bridge(bridge)
{
    const KitSettings settings = KitSettings::Load();
    gameTitle = settings.socialGameTitle;
    GetKit().SetApplicationId(settings.socialApplicationId);
}

bool FacebookBridgeImpl::IsLoggedIn() const
{
    // Only an open session counts. One in CachedTokenLoaded still has to be opened by
    // CreateSession.
    return GetKit().GetSessionState() == SessionState::Open;
}

bool FacebookBridgeImpl::HasPublishPermissions() const
{
    return GetKit().HasPermission(kPublishPermission);
}

std::string FacebookBridgeImpl::GetAccessToken() const
{
    return GetKit().GetAccessToken();
}

void FacebookBridgeImpl::Logout()
{
    GetKit().CloseAndClearToken();
}

void FacebookBridgeImpl::CreateSession()
{
    GetKit().CreateSession({"email", "public_profile"});
    // With no cached token there is nothing to open. Success then means only that the step is
    // over, so IsLoggedIn has to tell whether there is a usable session.
    if (GetKit().GetSessionState() != SessionState::CachedTokenLoaded)
    {
        Report(FacebookResultCode::Success, {});
        return;
    }

    // A token that no longer opens the session is no failure: the user can still be asked to log in.
    GetKit().OpenFromCachedToken(WhileCurrent<Error>([this](Error error) {
        if (error.empty())
        {
            // Must come before Report, which hands control back to the bridge and may end the
            // operation.
            bridge.LoadUserInfo();
        }
        Report(FacebookResultCode::Success, error);
    }));
}

void FacebookBridgeImpl::Login()
{
    GetKit().OpenInteractively(WhileCurrent<LoginFailure, Error>([this](LoginFailure failure, Error error) {
        const FacebookResultCode code = GetLoginResult(failure, error);
        // The delay needs a guard of its own, because the operation can be replaced after the
        // answer has passed the first one. The job captures copies of the code and the error, as
        // the reference may be gone when it runs.
        JobManager::CreateDelayedMainJob(WhileCurrent([this, code, error] { Report(code, error); }),
                                         kLoginReportDelaySeconds);
    }));
}

void FacebookBridgeImpl::RequestUserInfo()
{
    using Fields = SocialNetworkKit::Fields;
    GetKit().RequestMe(WhileCurrent<const Fields&, Error>([this](Fields user, Error error) {
        if (!error.empty())
        {
            FailAndClose(error);
            return;
        }
        // Saved before the report, so that the next step already finds the user's data in the
        // bridge.
        bridge.SaveUserInfo({user["id"], user["email"], UTF8Utils::EncodeToWideString(user["name"])});
        Report(FacebookResultCode::Success, {});
    }));
}

void FacebookBridgeImpl::RefreshPermissions()
{
    GetKit().RefreshPermissions(WhileCurrent<Error>(
        [this](Error error) { error.empty() ? Report(FacebookResultCode::Success, {}) : FailAndClose(error); }));
}

void FacebookBridgeImpl::RequestPublishPermissions()
{
    // The report is made inside this call, so PerformNextStep runs before the method returns.
    if (HasPublishPermissions())
    {
        Report(FacebookResultCode::Success, {});
        return;
    }
    GetKit().RequestPublishPermission(kPublishPermission, SocialNetworkKit::Audience::Friends, Reporter());
}

void FacebookBridgeImpl::ShowRequestDialog(const std::wstring& invitationText)
{
    GetKit().ShowRequestDialog(UTF8Utils::EncodeToUTF8(invitationText), gameTitle, Reporter());
}

void FacebookBridgeImpl::PostImage(const RefPtr<Image>& image)
{
    GetKit().PostImage("me/photos", "picture", image, Reporter());
}

void FacebookBridgeImpl::PostNewTank(const std::string& tankUrl)
{
    GetKit().PostStory("me/frwtarvo:obtain", {{"fb:explicitly_shared", "1"}, {"tank", tankUrl}}, Reporter());
}

Function<void(const std::string&)> FacebookBridgeImpl::Reporter()
{
    // Yields only Success or Failed; a dialog that the user closes with an error text is Failed
    // here, not Cancelled.
    return WhileCurrent<Error>([this](Error error) {
        Report(error.empty() ? FacebookResultCode::Success : FacebookResultCode::Failed, error);
    });
}

void FacebookBridgeImpl::Report(FacebookResultCode code, const std::string& message)
{
    // May start the next step or finish the operation at once, so handlers call it last.
    bridge.PerformNextStep(code, UTF8Utils::EncodeToWideString(message));
}

void FacebookBridgeImpl::FailAndClose(const std::string& error)
{
    // Closed before the report, so that the bridge does not go on with a token that has just
    // proved useless.
    GetKit().CloseAndClearToken();
    Report(FacebookResultCode::Failed, error);
}
