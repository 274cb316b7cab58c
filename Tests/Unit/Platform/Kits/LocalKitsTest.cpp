/*
 * Drives the local versions of the platform kits through scripts and driver commands, and checks
 * the answers that reach handlers and delegates. Answers arrive through the job manager, so a test
 * acts, runs the updates and then compares the collected strings in order. The later tests check
 * what the driver reveals about recorded calls, and how two sets of kits share a cached social
 * session.
 */
#include "Platform/Kits/LocalKits.h"

#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Desktop/HelperAppDelegate.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
// The fixture is itself the delegate for notifications, so their answers land in the same list as
// those of the other handlers.
class LocalKitsTest : public Testing::EngineTest, public HelperAppDelegate
{
protected:
    void DidRegisterForRemoteNotifications(const std::string& token) override
    {
        answers.push_back(token.empty() ? "no token" : "token");
    }
    void DidFailToRegisterForRemoteNotifications(const std::string& error) override { answers.push_back(error); }

    static std::string Drive(std::string_view request)
    {
        return DriverCommand::Execute(YamlParser::Parse(request)).GetText();
    }

    // Two updates give an answer that starts further work room to finish in one call, as when
    // "view" presents the sign-in view and "signed out" follows. The exchange empties the list, so
    // each call returns just what is new.
    std::vector<std::string> TakeAnswers()
    {
        JobManager::Update();
        JobManager::Update();
        return std::exchange(answers, {});
    }

    std::vector<std::string> answers;
};
} // namespace

TEST_F(LocalKitsTest, TheGameCentreAlwaysComesToAResultOnceItIsAvailable)
{
    WriteResource("services.yaml", "gameCenter: {standIn: {signInView: cancel, alias: Zoe}}");
    LocalGameCenter centre;
    const auto handler = [&](const GameCenterKit::Authentication& result) {
        answers.push_back(result.needsSignInView ? "view" : result.authenticated ? result.alias : "signed out");
        if (result.needsSignInView)
        {
            centre.PresentSignInView();
        }
    };
    centre.SetAuthenticationHandler(handler);
    EXPECT_THAT(TakeAnswers(), IsEmpty());

    Drive(R"({"command": "kit.gameCenter", "script": {"available": true}})");
    centre.SetAuthenticationHandler(handler);
    // This reads the list directly because TakeAnswers would run the jobs: the handler must not be
    // called from inside SetAuthenticationHandler.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(TakeAnswers(), ElementsAre("view", "signed out"));
    centre.OnReturnFromBackground();
    EXPECT_THAT(TakeAnswers(), ElementsAre("signed out"));

    // Signing in by script calls the handler again, hence "Zoe" first. The one scripted failure is
    // used up by the first signature request, so the second succeeds.
    centre.Script("{signedIn: true, signatureFailures: 1}");
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        centre.GenerateIdentityVerificationSignature(
            [&](const GameCenterKit::Signature& made) { answers.push_back(made.error.empty() ? "signed" : "failed"); });
    }
    EXPECT_THAT(TakeAnswers(), ElementsAre("Zoe", "failed", "signed"));
}

TEST_F(LocalKitsTest, TheUserIsAskedForPermissionOnceAndTheDelegateGetsEveryAnswer)
{
    LocalRemoteNotifications notifications(this);
    // While held, the answer stays back until a later script releases it. Denying permission still
    // yields a token, since it concerns alerts and not registration.
    notifications.Script("{permission: deny, hold: true}");
    notifications.Register();
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    notifications.Script("{hold: false}");
    EXPECT_THAT(TakeAnswers(), ElementsAre("token"));

    // The user has already refused, so the new permission setting changes nothing: alerts stay off
    // and the call list shows a single dialog for two registrations.
    notifications.Script("{permission: allow, error: offline}");
    notifications.Register();
    EXPECT_THAT(TakeAnswers(), ElementsAre("offline"));
    EXPECT_FALSE(notifications.AreAlertsAllowed());
    EXPECT_THAT(notifications.GetCallNames(), ElementsAre("Register", "PermissionDialog", "Register"));
}

TEST_F(LocalKitsTest, TheDriverSeesTheCallsButNoSecret)
{
    LocalKits kits;
    kits.advertising.Start("application", "s3cret");
    kits.attribution.Initialise("12345", "s3cret");
    kits.analytics.StartSession("s3cret", false, true);
    kits.crashReporter.Start("s3cret");
    kits.pushBackend.Initialise("application", "s3cret");
    kits.pushBackend.GetInstallation() = {"s3cret", 0, {{"accountToken", "s3cret"}}, {}};
    kits.socialNetwork.OpenInteractively({});
    // The social login completes here. Its token must not be empty below, because every text
    // contains the empty string and the check would then fail.
    JobManager::Update();

    for (const std::string kit : {"advertising", "attribution", "analytics", "crashReporter", "push", "social"})
    {
        // Requiring "arguments" proves that the reply lists calls, so a missing secret is not just
        // an empty answer.
        EXPECT_THAT(Drive("{command: kit." + kit + "}"), AllOf(HasSubstr("\"arguments\""), Not(HasSubstr("s3cret")),
                                                               Not(HasSubstr(kits.socialNetwork.GetAccessToken()))))
            << kit;
    }
}

TEST_F(LocalKitsTest, ClosingTheSessionLeavesTheOneThatAnotherCopyCached)
{
    LocalKits mine;
    LocalKits other;
    other.socialNetwork.OpenInteractively({});
    JobManager::Update();
    ASSERT_FALSE(other.socialNetwork.GetAccessToken().empty());

    // A game that never held this session does not end it, and one that did ends only its own.
    mine.socialNetwork.CloseAndClearToken();
    mine.socialNetwork.CreateSession({"email"});
    // The other copy's token is still cached, so it is loaded without a new login. Once its owner
    // closes the session, the same call ends in Closed.
    EXPECT_EQ(mine.socialNetwork.GetSessionState(), SocialNetworkKit::SessionState::CachedTokenLoaded);
    other.socialNetwork.CloseAndClearToken();
    mine.socialNetwork.CreateSession({"email"});
    EXPECT_EQ(mine.socialNetwork.GetSessionState(), SocialNetworkKit::SessionState::Closed);
}
