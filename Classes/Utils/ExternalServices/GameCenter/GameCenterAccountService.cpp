/*
 * Signs the player in through the platform's game centre and sends login, registration and binding
 * requests to the portal, each with an identity signed for it. Such a request goes through
 * `WithIdentity`, which queues a continuation in `waiting` and asks the platform for a signature.
 * `OnVerificationSignatureGenerated` then runs the oldest continuation, which sends the request or
 * answers its message with a failure. Answers are matched to requests by order alone, so the
 * platform must give one for each request, in the order they were made.
 */
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterAccountService.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/Utils/ExternalServices/GameCenter/iOS/GameCenteriOSImpl.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
constexpr char kNoSignature[] = "GC_Error_GenerationIdentityVerificationSignature_Failed";

// Takes a step without arguments, and drops it when there is no analytics instance.
void Report(void (AnalyticsBridge::*step)())
{
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        (analytics->*step)();
    }
}

/// Returns what the busy overlay said before.
WideString ExchangeBusyText(const WideString& text)
{
    ScreensFlow* flow = ScreensFlow::Instance();
    if (!flow)
    {
        return {};
    }
    WideString former = flow->GetFadeDescription();
    flow->SetFadeDescription(text);
    return former;
}
} // namespace

GameCenterAccountService::GameCenterAccountService()
    : platform(std::make_unique<GameCenteriOSImpl>())
{
    platform->SetAuthenticateCompleteMessage({this, &GameCenterAccountService::OnAuthenticationCompleted});
    platform->SetVerificationSignatureGeneratedMessage(
        {this, &GameCenterAccountService::OnVerificationSignatureGenerated});
    if (GameCore* core = GameCore::GetCore())
    {
        core->AddEvent(GameCore::EVENT_BACKGROUND, {this, &GameCenterAccountService::OnAppBackground});
    }
}

// The header only declares `GameCenterImplI`, and `unique_ptr` needs the whole type to delete it,
// so the destructor has to be defined here.
GameCenterAccountService::~GameCenterAccountService() = default;

bool GameCenterAccountService::IsAuthenticationAvailable() const
{
    return !GameCore::IsAutotestingActive() && platform->IsAuthenticationAvailable();
}

bool GameCenterAccountService::IsAuthenticated() const
{
    return platform->IsAuthenticated();
}

void GameCenterAccountService::Authenticate()
{
    if (IsAuthenticationAvailable())
    {
        platform->Authenticate();
    }
}

void GameCenterAccountService::OnAuthenticationCompleted(BaseObject*, void*, void* signInViewShown)
{
    isAuthenticationComplete = true;
    // A silent sign-in is not reported. Once the view was shown, being signed in counts as
    // presence and anything else as a refusal.
    if (FromMessageData<bool>(signInViewShown))
    {
        Report(IsAuthenticated() ? &AnalyticsBridge::LogCheckGcPresence
                                 : &AnalyticsBridge::LogGcRefusedToEnterCredentials);
    }
    PerformEvent(EVENT_AUTHENTICATION_COMPLETED);
}

void GameCenterAccountService::OnAppBackground()
{
    platform->ResetAuthenticated();
    // Stays false until the platform reports another outcome. Requests in `waiting` are kept.
    isAuthenticationComplete = false;
}

WideString GameCenterAccountService::GetPlayerName() const
{
    return platform->GetPlayerName();
}

String GameCenterAccountService::GetPlayerId() const
{
    return platform->GetPlayerId();
}

template <class Response>
void GameCenterAccountService::WithIdentity(const Message& message, const Function<void(const Identity&)>& send)
{
    // Copies the message, since a failure may have to be told after the caller's reference has
    // gone.
    const auto fail = [message](BaseObject* caller) {
        Response failure{.errorText = kNoSignature};
        message(caller, &failure);
    };
    if (!KVXService::Instance()->IsAvailable() || !IsAuthenticated())
    {
        fail(this);
        return;
    }

    const WideString formerText = ExchangeBusyText(LocalizedString("GC_GENERATE_SIGNATURE_MESSAGE"));
    // Queued before the platform is asked, so that even an immediate answer finds it. The former
    // overlay text comes back before the portal's request starts or the failure is told.
    waiting.emplace_back([send, fail, formerText](const Identity* identity) {
        ExchangeBusyText(formerText);
        identity ? send(*identity) : fail(nullptr);
    });
    platform->RequestIdentityVerificationSignature();
}

void GameCenterAccountService::OnVerificationSignatureGenerated(BaseObject*, void*, void* identity)
{
    // Needs a non-empty queue. The continuation is copied out and removed before it runs, as it
    // may lead to another request and so to a change of the queue.
    const Function<void(const Identity*)> oldest = waiting.front();
    waiting.pop_front();
    oldest(static_cast<const Identity*>(identity));
}

void GameCenterAccountService::RequestLoginData(const Message& message, const Region* region)
{
    // The `RefPtr` holds the region while the signature is awaited, which a plain pointer would
    // not.
    WithIdentity<KVXAuthenticationAPI::Response>(message, [message, kept = RefPtr(region)](const Identity& identity) {
        KVXService::Instance()->RequestLoginData(KVXAuthenticationAPI::GameCenterRequest{kept.Get(), identity},
                                                 message);
    });
}

void GameCenterAccountService::RequestRegisterData(const String& nickname, const Message& message)
{
    WithIdentity<KVXRegistrationAPI::Response>(message, [message, nickname](const Identity& identity) {
        KVXService::Instance()->RegisterAccount(KVXRegistrationAPI::GameCenterRequest{nickname, identity}, message);
    });
}

void GameCenterAccountService::RequestBindToAccount(const Message& message)
{
    WithIdentity<KVXPersonalAPI::BindResponse>(message, [message](const Identity& identity) {
        KVXService::Instance()->BindSocialNetwork(KVXPersonalAPI::GameCenterBindRequest{identity}, message);
    });
}

void GameCenterAccountService::LogLoginTap()
{
    Report(&AnalyticsBridge::LogStartGcRegFromLogin);
}

void GameCenterAccountService::LogRegistrationStart()
{
    Report(&AnalyticsBridge::LogGCRegistrationStart);
}

void GameCenterAccountService::LogRegistrationComplete()
{
    Report(&AnalyticsBridge::LogGCRegistrationComplete);
}

void GameCenterAccountService::LogNewNicknameConfirmed()
{
    Report(&AnalyticsBridge::LogGcNewNicknameConfirmed);
}

void GameCenterAccountService::LogNicknameIsNotAvailable()
{
    Report(&AnalyticsBridge::LogGcNicknameIsNotAvailable);
}

void GameCenterAccountService::LogError()
{
    Report(&AnalyticsBridge::LogGcError);
}

void GameCenterAccountService::LogLoginEvent()
{
    // `Report` takes only steps without arguments, and this one needs an event name.
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->LogNewRegistrationEvent("stat_login_gamecenter");
    }
}
