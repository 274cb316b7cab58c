/*
 * Runs the Facebook and Game Center account services against a local portal server and scripted
 * platform kits. A test scripts what the kit will answer, asks a service to sign in, register, log
 * on or bind, and then examines the reply, the requests the server got and the calls the kits
 * recorded. Both services are used through ExternalAccountService, so shared behaviour is checked
 * with the same helpers. Game Center has to be signed in before it can supply a signature, while
 * Facebook opens its own login when a request needs one.
 */
#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterAccountService.h"
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterInvitationBridge.h"
#include "Tests/Unit/Classes/Login/Portal/PortalFixture.h"

using namespace Pelma;
using namespace testing;
using KVXCommonAPI::External;
using Testing::PumpUntil;

namespace
{
constexpr char kNoSignature[] = "GC_Error_GenerationIdentityVerificationSignature_Failed";

class ExternalAccountServicesTest : public PortalFixture
{
protected:
    // Waits for the completion event, not for success: a cancelled sign-in completes too. The
    // handler is added before the call so that an immediate completion isn't missed, and removed
    // afterwards because it refers to a local counter.
    void Authenticate(ExternalAccountService& external)
    {
        int completions = 0;
        const Pelma::Message count = [&] { ++completions; };
        external.AddEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED, count);
        external.Authenticate();
        ASSERT_TRUE(PumpUntil([&] { return completions > 0; }));
        external.RemoveEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED, count);
    }

    void SignInToGameCenter()
    {
        kits.gameCenter.Script("{available: true, signedIn: true, playerId: 'G:7', alias: Änn}");
        Authenticate(gameCenter);
    }

    // Sends the request and takes its reply, so each call is a complete exchange with a new token
    // where one is granted. Tests that need two requests under way at once call the service
    // directly.
    KVXAuthenticationAPI::Response LoginData(ExternalAccountService& external)
    {
        external.RequestLoginData(loginData, nullptr);
        return loginData.Take();
    }

    KVXPersonalAPI::BindResponse Bind(ExternalAccountService& external)
    {
        external.RequestBindToAccount(binding);
        return binding.Take();
    }

    /// Whether the analytics kit was sent an event with this text in it.
    bool WasReported(const String& text) const
    {
        // Searches the argument values of every call recorded so far, so an event from an earlier
        // step still counts. A test that ties an event to one step must first check that it is
        // absent.
        return std::ranges::any_of(kits.analytics.GetCalls(), [&](const LocalKit::Call& call) {
            return Value(call.arguments, Contains(Pair(_, HasSubstr(text))));
        });
    }

    // The cast relies on the native service being the Game Center one. It gives access to calls
    // such as OnAppBackground, while the tests still pass the object on as a plain
    // ExternalAccountService.
    GameCenterAccountService& gameCenter =
        static_cast<GameCenterAccountService&>(*service.GetNativeExternalAccountService());
    ExternalAccountService& facebook = *service.GetExternalAccountService(External::Facebook);
    Reply<KVXAuthenticationAPI::Response> loginData;
    Reply<KVXRegistrationAPI::Response> registration;
    Reply<KVXPersonalAPI::BindResponse> binding;
};
} // namespace

TEST_F(ExternalAccountServicesTest, EitherIdentityRegistersAndThenLogsOn)
{
    SignInToGameCenter();
    // The cast gives both list elements the same pointer type, without which the list's type
    // couldn't be deduced.
    for (ExternalAccountService* external : {&facebook, static_cast<ExternalAccountService*>(&gameCenter)})
    {
        const String nickname = "Via" + external->GetServiceName();
        SCOPED_TRACE(nickname);
        // An unknown identity is refused first, which proves that the account found further down
        // comes from this registration.
        EXPECT_EQ(LoginData(*external).errorCode, ErrorCode::txa_uid_not_registered);

        facebook.Logout();
        external->RequestRegisterData(nickname, registration);
        const KVXRegistrationAPI::Response created = registration.Take();
        EXPECT_EQ(created.name, nickname);
        EXPECT_TRUE(AcceptsToken(created.txaId, created.txaToken));
        EXPECT_FALSE(AcceptsToken(created.txaId, created.txaToken)) << "a token is good once";

        const KVXAuthenticationAPI::Response known = LoginData(*external);
        EXPECT_EQ(known.txaId, created.txaId);
        // The account id is part of the check: a token presented with the next id is refused.
        EXPECT_FALSE(AcceptsToken(known.txaId + 1, known.txaToken));
        // Asks for a new token, so the result doesn't depend on whether the refused attempt above
        // used up the old one.
        EXPECT_TRUE(AcceptsToken(known.txaId, LoginData(*external).txaToken));
        // The credential sent to the server, an access token or a signature, must not appear in
        // the log.
        EXPECT_FALSE(log.Contains(LastRequest().Field(external == &facebook ? "access_token" : "signature")));
    }
}

TEST_F(ExternalAccountServicesTest, EitherIdentityBindsToTheSignedInAccount)
{
    const DevServer::AccountId ann = CreateAccount("Ann");
    SignIn(ann);
    SignInToGameCenter();
    EXPECT_THAT(Bind(facebook), FieldsAre(Status::Ok, _, "", "facebook"));
    EXPECT_THAT(Bind(gameCenter), FieldsAre(Status::Ok, _, "", "gamecenter"));
    // Binding the same identity twice is an error, even to the account that already holds it.
    EXPECT_EQ(Bind(gameCenter).errorCode, ErrorCode::external_already_bound);
    EXPECT_EQ(LoginData(facebook).txaId, ann);

    service.UnbindSocialNetwork(facebook.GetExternalType(), binding);
    EXPECT_EQ(binding.Take().status, Status::Ok);
    // Unbinding frees one identity only: Facebook is unknown again, while Game Center still leads
    // to the same account.
    EXPECT_EQ(LoginData(facebook).errorCode, ErrorCode::txa_uid_not_registered);
    EXPECT_EQ(LoginData(gameCenter).txaId, ann);
}

TEST_F(ExternalAccountServicesTest, AStaleSocialTokenIsReplacedOnce)
{
    // With nobody signed in there is no id to compare, so any player id passes; after the sign-in
    // only the service's own id does.
    EXPECT_TRUE(facebook.CheckPlayerId("anyone"));
    Authenticate(facebook);
    EXPECT_FALSE(facebook.CheckPlayerId("anyone"));
    EXPECT_TRUE(facebook.CheckPlayerId(facebook.GetPlayerId()));

    Refuse("/id/token/", "facebook_invalid_access_token");
    EXPECT_EQ(LoginData(facebook).errorCode, ErrorCode::txa_uid_not_registered);
    // One login came from Authenticate, the other from replacing the refused token.
    EXPECT_THAT(kits.socialNetwork.GetCallNames(), Contains("OpenInteractively").Times(2));

    // Nine refusals are more than the service uses up, so a second replacement would show as extra
    // requests. Each LoginData sends the first try and one retry, 2 + 2 = 4 in all, and then
    // passes the server's error on.
    Refuse("/id/token/", "facebook_invalid_access_token", 9);
    EXPECT_EQ(LoginData(facebook).errorCode, ErrorCode::facebook_invalid_access_token);
    EXPECT_EQ(CountRequests("/id/token/"), 4);
}

TEST_F(ExternalAccountServicesTest, ADeniedSocialSignInSendsNothing)
{
    kits.socialNetwork.Script("login: cancel");
    EXPECT_THAT(LoginData(facebook), FieldsAre("Facebook_login_denied_title", ErrorCode::none, Status::Error, 0, ""));
    facebook.RequestRegisterData("Ann", registration);
    EXPECT_EQ(registration.Take().errorText, "Facebook_login_denied_title");
    // A denied login gives a bind reply with empty texts, whereas log-on and registration name the
    // denial. A failed login, below, does give a bind error text.
    EXPECT_THAT(Bind(facebook), FieldsAre(Status::Error, ErrorCode::none, "", ""));

    kits.socialNetwork.Script("login: fail");
    EXPECT_EQ(Bind(facebook).errorText, "#account:Blocks/Externals/FailedToLoginToExternalService");
    // Every request the server received was for the configuration, so no identity was sent.
    EXPECT_EQ(CountRequests("/"), CountRequests("/config/"));
}

TEST_F(ExternalAccountServicesTest, TheGameCentreReportsARefusedSignInView)
{
    // The bridge is held for the whole test so that events raised by the service have a way to the
    // analytics kit.
    const RefPtr<AnalyticsBridge> analytics = MakeRef<AnalyticsBridge>(true);
    EXPECT_FALSE(gameCenter.IsAuthenticationAvailable());
    kits.gameCenter.Script("{available: true, signInView: cancel}");
    Authenticate(gameCenter);
    // Complete and authenticated are separate states: a cancelled view finishes the attempt
    // without a player.
    EXPECT_TRUE(gameCenter.IsAuthenticationComplete());
    EXPECT_FALSE(gameCenter.IsAuthenticated());
    EXPECT_TRUE(WasReported("gc_refused_to_enter_credentials"));

    gameCenter.RequestLoginData(loginData, nullptr);
    // The refusal comes within the call itself, with no pumping, since there is no player to ask a
    // signature for.
    EXPECT_TRUE(loginData.HasCome());
    EXPECT_EQ(loginData.Take().errorText, kNoSignature);

    SignInToGameCenter();
    EXPECT_FALSE(WasReported("check_gc_presence")) << "no view was shown this time";
}

TEST_F(ExternalAccountServicesTest, TheGameCentreReportsASignInThroughItsView)
{
    const RefPtr<AnalyticsBridge> analytics = MakeRef<AnalyticsBridge>(true);
    kits.gameCenter.Script("{available: true, signInView: accept, playerId: 'G:7'}");
    Authenticate(gameCenter);
    EXPECT_TRUE(gameCenter.IsAuthenticated());
    EXPECT_TRUE(gameCenter.CheckPlayerId("G:7"));
    EXPECT_TRUE(WasReported("check_gc_presence"));
    EXPECT_FALSE(WasReported("gc_refused_to_enter_credentials"));
}

TEST_F(ExternalAccountServicesTest, TheGameCentreNamesEachStepOfItsFlowForAnalytics)
{
    const RefPtr<AnalyticsBridge> analytics = MakeRef<AnalyticsBridge>(true);
    const std::pair<void (ExternalAccountService::*)(), const char*> steps[] = {
        {&ExternalAccountService::LogLoginTap, "start_gc_reg_from_login"},
        {&ExternalAccountService::LogRegistrationStart, "start_registration_gc"},
        {&ExternalAccountService::LogRegistrationComplete, "finished_registration_gc"},
        {&ExternalAccountService::LogNewNicknameConfirmed, "gc_new_nickname_confirmed"},
        {&ExternalAccountService::LogNicknameIsNotAvailable, "gc_nickname_is_not_available"},
        {&ExternalAccountService::LogError, "gc_error"},
        {&ExternalAccountService::LogLoginEvent, "stat_login_gamecenter"},
    };
    for (const auto& [step, name] : steps)
    {
        // Earlier events stay on record, so this check shows that the name comes from the step
        // about to run.
        EXPECT_FALSE(WasReported(name)) << name;
        (static_cast<ExternalAccountService&>(gameCenter).*step)();
        EXPECT_TRUE(WasReported(name)) << name;
    }
}

TEST_F(ExternalAccountServicesTest, TheGameCentreAuthenticatesAnewAfterTheBackground)
{
    SignInToGameCenter();
    EXPECT_EQ(gameCenter.GetPlayerName(), L"Änn");
    EXPECT_TRUE(gameCenter.CheckPlayerId("G:7"));
    EXPECT_FALSE(gameCenter.CheckPlayerId("G:8"));

    gameCenter.OnAppBackground();
    EXPECT_FALSE(gameCenter.IsAuthenticated());
    EXPECT_FALSE(gameCenter.IsAuthenticationComplete());
    // The test doesn't call Authenticate again; the kit's return from the background has to start
    // the new sign-in.
    kits.gameCenter.OnReturnFromBackground();
    ASSERT_TRUE(PumpUntil([&] { return gameCenter.IsAuthenticationComplete(); }));
    EXPECT_TRUE(gameCenter.IsAuthenticated());
}

TEST_F(ExternalAccountServicesTest, ASignatureIsTriedFourTimesAndEveryCallerIsAnswered)
{
    SignInToGameCenter();
    // Three failures still leave the fourth try to succeed; four failures, below, use up every try
    // and give the signature error.
    kits.gameCenter.Script("signatureFailures: 3");
    EXPECT_EQ(LoginData(gameCenter).errorCode, ErrorCode::txa_uid_not_registered);
    // Eleven base64 characters and one "=" stand for exactly 8 bytes of salt.
    EXPECT_THAT(LastRequest().Field("salt"), MatchesRegex("[A-Za-z0-9+/]{11}="));

    kits.gameCenter.Script("signatureFailures: 4");
    EXPECT_EQ(Bind(gameCenter).errorText, kNoSignature);

    // Registration is still waiting when the log-on is requested, so two callers need a signature
    // at once and neither may be dropped.
    gameCenter.RequestRegisterData("Ann", registration);
    EXPECT_EQ(LoginData(gameCenter).errorText, "");
    EXPECT_EQ(registration.Take().name, "Ann");
}

TEST_F(ExternalAccountServicesTest, AChallengeCarriesTheInvitation)
{
    // Declared before the bridge, so it outlives the callback that refers to it.
    bool isClosed = false;
    const RefPtr<GameCenterInvitationBridge> invitations = MakeRef<GameCenterInvitationBridge>();
    invitations->RequestChallengeForScoreboard("tarvo_leaderboard_1", 1500, [&] { isClosed = true; });
    ASSERT_TRUE(PumpUntil([&] { return isClosed; }));
    EXPECT_THAT(kits.gameCenter.GetCalls().back().arguments,
                ElementsAre(Pair("leaderboard", "tarvo_leaderboard_1"), Pair("message", HasSubstr("Tarvo")),
                            Pair("score", "1500")));
}
