#include "Classes/Login/Portal/KVXPageWalk.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/RenderServices.h"
#include "Tests/Unit/Classes/Login/Portal/PortalFixture.h"

using namespace Pelma;
using namespace testing;
using namespace KVXPersonalAPI;
using Testing::PumpUntil;

namespace
{
class KVXServiceTest : public PortalFixture
{
protected:
    String SolveCaptcha(void (KVXService::*request)(const String&, const Pelma::Message&))
    {
        Reply<KVXCommonAPI::CaptchaResponse> captcha;
        (service.*request)("key", captcha);
        EXPECT_THAT(captcha.Take(), FieldsAre(IsTrue(), ""));
        return Command("captcha")["answer"];
    }

    KVXRegistrationAPI::Response Register(const String& login, const String& name, const String& captchaAnswer = {})
    {
        const String rightAnswer = SolveCaptcha(&KVXService::RequestRegistrationCaptcha);
        service.RegisterAccount(KVXRegistrationAPI::Request{login, name, "tracks77", "key",
                                                            captchaAnswer.empty() ? rightAnswer : captchaAnswer},
                                registration);
        return registration.Take();
    }

    int64 RegisterGuest()
    {
        service.RegisterAccount(KVXRegistrationAPI::DemoRequest{"demo_1@example.com", "guest-password", "7"},
                                registration);
        return registration.Take().txaId;
    }

    RenderServices render; // for the captcha's sprite
    Reply<KVXRegistrationAPI::Response> registration;
    Reply<AuthenticationResponse> authentication;
    Reply<ChangeResponse> change;
};
} // namespace

TEST_F(KVXServiceTest, RegistersAnAccountThatTheLoginServerKnows)
{
    const KVXRegistrationAPI::Response response = Register("ann@example.com", "Ann");
    EXPECT_THAT(response, FieldsAre("", Status::Ok, ErrorCode::none, IsEmpty(), Gt(0), _, "Ann", true));
    EXPECT_EQ(LastRequest().Header("user-agent"), "frwt-us/1.8.0");
    EXPECT_TRUE(AcceptsPassword("ann@example.com", "tracks77"));
    EXPECT_FALSE(log.Contains("tracks77"));

    EXPECT_EQ(Register("bob@example.com", "ANN").errorCode, ErrorCode::txa_conflicted_nickname);
    EXPECT_EQ(Register("ann@example.com", "Bob").errorCode, ErrorCode::txa_conflicted_login);
    EXPECT_THAT(Register("bob", "Bob", "wrong").formErrors,
                ElementsAre(Pair("cap", ElementsAre(HasSubstr(L"did not match"))), Key("login")));
}

TEST_F(KVXServiceTest, AnAccountIsKnownOnlyInTheRegionItWasMadeIn)
{
    const int64 west = Register("ann@example.com", "Ann").txaId;
    EXPECT_FALSE(AcceptsPassword("ann@example.com", "tracks77", "eu"));

    service.GetPredefinedHosts()->SetCurrentRegion("Europe");
    Reply<KVXNicknameValidationAPI::Response> check;
    service.ValidateNickname({.nickname = "Ann"}, check);
    EXPECT_THAT(check.Take(), FieldsAre(true, false, false, IsEmpty(), "")) << "the name is free in Europe";
    const KVXRegistrationAPI::Response east = Register("ann@example.com", "Ann");
    EXPECT_EQ(east.errorCode, ErrorCode::none);
    EXPECT_NE(east.txaId, west);
    EXPECT_TRUE(AcceptsPassword("ann@example.com", "tracks77", "eu"));
    EXPECT_EQ(server.Accounts().FindByLogin(kRealm, "ann@example.com")->id, west);
}

TEST_F(KVXServiceTest, ChecksNicknames)
{
    CreateAccount("Ann");
    Reply<KVXNicknameValidationAPI::Response> check;

    service.ValidateNickname({.nickname = "Bob"}, check);
    EXPECT_THAT(check.Take(), FieldsAre(true, false, false, IsEmpty(), ""));

    service.ValidateNickname({.nickname = "Ann", .suggestions = true}, check);
    EXPECT_THAT(check.Take(), FieldsAre(true, false, true, AllOf(SizeIs(3), Each(StartsWith("Ann_"))), ""));
    EXPECT_EQ(LastRequest().method, "GET");

    service.ValidateNickname({.nickname = "Admin", .email = "a@example.com", .suggestions = true}, check);
    EXPECT_THAT(check.Take(), FieldsAre(true, true, false, SizeIs(3), ""));
    EXPECT_THAT(LastRequest().form, ElementsAre(Key("email"), Key("suggestions")));

    service.ValidateNickname({.nickname = "a?b c"}, check);
    EXPECT_THAT(check.Take(), FieldsAre(false, _, _, _, ""));
    EXPECT_EQ(LastRequest().path, "/personal/account/nicknames/a?b c/");
}

TEST_F(KVXServiceTest, AddressesFollowTheRegion)
{
    EXPECT_TRUE(service.IsAvailable());
    EXPECT_EQ(service.GetChangePasswordUrl(), server.Web().RealmUrl(kRealm, "/personal/password_reset/new/"));

    Region other;
    other.kvxwn = server.Web().Url("/other");
    Reply<KVXAuthenticationAPI::Response> loginData;
    service.RequestLoginData(KVXAuthenticationAPI::FacebookRequest{&other, "1.a"}, loginData);
    EXPECT_EQ(loginData.Take().errorText, "HTTP_Status_404");
    EXPECT_EQ(LastRequest().path, "/other/id/token/external/");
    EXPECT_EQ(LastRequest().Header("user-agent"), "");

    server.WriteResource("regions_development.yaml", "Regions: {NoPortal: {realm: ru}}");
    service.GetPredefinedHosts()->UseDevelopmentRegions(true);
    EXPECT_FALSE(service.IsAvailable());
    EXPECT_EQ(service.GetChangePasswordUrl(), "");
    service.RequestLoginData(KVXAuthenticationAPI::FacebookRequest{nullptr, "1.a"}, loginData);
    EXPECT_EQ(loginData.Take().errorText, "LogOnStatus_UNKNOWN_ERROR");
}

TEST_F(KVXServiceTest, CallersShareOneSignIn)
{
    Reply<AuthenticationResponse> early;
    service.AuthenticateProfile(false, early);
    BecomePlayer(CreateAccount("Ann"));
    service.AuthenticateProfile(true, authentication);
    const String first = authentication.Take().csrfToken;
    EXPECT_THAT(early.Take(), FieldsAre(Status::Ok, AllOf(first, Not(""))));
    EXPECT_EQ(CountRequests("/id/signin/token/"), 1);

    service.AuthenticateProfile(false, authentication);
    EXPECT_TRUE(authentication.HasCome());
    EXPECT_EQ(authentication.Take().csrfToken, first);

    service.AuthenticateProfile(true, authentication);
    EXPECT_FALSE(service.IsProfileAuthenticated());
    EXPECT_THAT(authentication.Take(), FieldsAre(Status::Ok, Not(first)));
    EXPECT_FALSE(log.Contains(first));
}

TEST_F(KVXServiceTest, AFailedSignInLeavesNoSession)
{
    SignIn(CreateAccount("Ann"));
    Command("web_answer", {{"path", "/id/signin/confirm/"}, {"status", 500}});
    service.AuthenticateProfile(true, authentication);
    EXPECT_THAT(authentication.Take(), FieldsAre(Status::Error, ""));
    EXPECT_THAT(log.Errors(), ElementsAre("We don't have auth token"));

    tokenError = "DISABLED";
    service.AuthenticateProfile(false, authentication);
    EXPECT_THAT(authentication.Take(), FieldsAre(Status::Error, ""));
    EXPECT_EQ(CountRequests("/id/signin/token/"), 2);

    Reply<CredentialsStateResponse> state;
    service.RequestCredentialsState(state);
    EXPECT_EQ(state.Take().errorText, "HTTP_Status_403");
}

TEST_F(KVXServiceTest, ASignInOutlivesItsEntityButNotALogOff)
{
    const auto startHeldSignIn = [this](DevServer::AccountId account) {
        const std::ptrdiff_t before = CountRequests("/id/signin/token/");
        Command("web_stall", {{"path", "/id/signin/token/"}, {"times", 1}});
        BecomePlayer(account);
        service.AuthenticateProfile(false, authentication);
        ASSERT_TRUE(PumpUntil([&] { return CountRequests("/id/signin/token/") > before; }));
    };
    const DevServer::AccountId ann = CreateAccount("Ann");
    startHeldSignIn(ann);
    tokens.ClearProvider();
    Command("web_restore");
    ASSERT_TRUE(PumpUntil([&] { return service.IsProfileAuthenticated(); }));

    connection.onLoggedOff();
    EXPECT_FALSE(service.IsProfileAuthenticated());

    // Ann's late cookies must not replace those of the next player.
    startHeldSignIn(ann);
    connection.onLoggedOff();
    SignIn(CreateAccount("Bob"));
    Url::AbortBackgroundWork();
    Reply<CredentialsStateResponse> state;
    service.RequestCredentialsState(state);
    EXPECT_THAT(state.Take(), FieldsAre(Status::Ok, "complete", "Bob@example.com", ""));
    EXPECT_FALSE(authentication.HasCome());
}

TEST_F(KVXServiceTest, ALogOffDropsWhatConcernsTheAccountButNotARegistration)
{
    SignIn(CreateAccount("Ann"));
    const RefPtr<BaseObject> witness = MakeRef<BaseObject>();
    {
        const Pelma::Message unwanted = [witness] { ADD_FAILURE() << "delivered"; };
        service.UnbindSocialNetwork(KVXCommonAPI::External::Google, unwanted);
        service.ChangeNickname({"Anna"}, unwanted);
        service.CheckRenamingStatus(unwanted);
    }
    service.RegisterAccount(KVXRegistrationAPI::DemoRequest{"demo_1@example.com", "guest-password", "0"}, registration);
    connection.onLoggedOff();

    EXPECT_EQ(registration.Take().status, Status::Ok);
    EXPECT_TRUE(PumpUntil([&] { return witness->GetRetainCount() == 1; }));
}

TEST_F(KVXServiceTest, AGuestRenamesOnceForFree)
{
    const int64 guest = RegisterGuest();
    EXPECT_THAT(LastRequest().form, IsSupersetOf({Pair("account_type", "tutorial_completed"), Pair("ticket", "7"),
                                                  Pair("game", "frwt"), Pair("requested_for", "frwt")}));
    SignIn(guest);
    Reply<RenamingStatusResponse> status;
    service.CheckRenamingStatus(status);
    EXPECT_EQ(status.Take().freeRenaming, RenamingCost::DemoFreeFirstRenaming);

    service.ChangeNickname({"Ann", RenamingCost::DemoFreeFirstRenaming}, change);
    EXPECT_EQ(change.Take().status, Status::Ok);
    EXPECT_EQ(server.Accounts().FindById(guest)->nickname, "Ann");

    service.ChangeNickname({"Anna", RenamingCost::DemoFreeFirstRenaming}, change);
    EXPECT_EQ(change.Take().errorCode, ErrorCode::can_not_request);
}

TEST_F(KVXServiceTest, AGuestCompletesTheAccountWithAMailedCode)
{
    SignIn(RegisterGuest());
    const String captchaAnswer = SolveCaptcha(&KVXService::RequestPersonalCaptcha);
    service.CreateCredentials({"ann@example.com", "tracks77", "key", captchaAnswer}, change);
    EXPECT_EQ(change.Take().status, Status::Ok);
    EXPECT_EQ(LastRequest().Query("game"), "frwt");

    Reply<CredentialsStateResponse> state;
    service.RequestCredentialsState(state);
    EXPECT_THAT(state.Take(), FieldsAre(Status::Ok, "email_sent", "ann@example.com", ""));
    EXPECT_FALSE(log.Contains("ann@example.com"));

    service.ActivateCredentials({"0"}, change);
    EXPECT_EQ(change.Take().errorCode, ErrorCode::incorrect_confirmation_code);
    service.ActivateCredentials({Command("mail")["codes"]["ann@example.com"]}, change);
    EXPECT_EQ(change.Take().status, Status::Ok);
    EXPECT_TRUE(AcceptsPassword("ann@example.com", "tracks77"));

    service.UpdateCredentials({"turret88"}, change);
    EXPECT_EQ(change.Take().status, Status::Ok);
    EXPECT_TRUE(AcceptsPassword("ann@example.com", "turret88"));
}
