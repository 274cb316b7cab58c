/*
 * Shows a switch for each outside service and turns a flick into a portal request that binds or
 * unbinds it. The sign-in bits in StatsData are the shared state: response handlers change them,
 * and UpdateSection sets the switches from them, which also puts a switch back after a failed or
 * cancelled request. OnSwitchToggled takes its direction from those bits, not from the switch. The
 * service travels through the callbacks as user data, since no member remembers which one is being
 * handled. The overlay goes up with each request and is lifted by its completion handler.
 */
#include "Classes/Hangar/Account/SocialNetworksController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Account/AccountScreenHelpers.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXPersonalAPI.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UISwitch.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

#include <bit>

using namespace Pelma;
using namespace AccountScreenHelpers;
using KVXCommonAPI::ErrorCode;

namespace
{
// The e-mail is left out on purpose: by itself it is no way to sign in and counts only together
// with a password.
constexpr uint32_t kExternalBits = StatsData::AUTH_GAME_CENTER | StatsData::AUTH_GOOGLE | StatsData::AUTH_FACEBOOK;
constexpr uint32_t kPortalLogin = StatsData::AUTH_PASSWORD | StatsData::AUTH_EMAIL;
// Unbinding takes one way away, so there must be two before it for one to remain.
constexpr int kMinimumSignInMethods = 2;

// Needs a live repository, which it does not check; the destructor therefore asks for the
// repository itself.
StatsData* Stats(const HangarContext* context)
{
    return context->GetAccountRepository()->GetStatsData();
}

// Can be null for a service that the platform does not have, so each use checks the result or
// passes it to UpdateSection, which does.
ExternalAccountService* Service(KVXCommonAPI::External kind)
{
    return KVXService::Instance()->GetExternalAccountService(kind);
}

std::wstring ServiceKey(const ExternalAccountService* service)
{
    return Helpers::Utf8ToWString("#socialNetwork:" + service->GetServiceName());
}

// The screen shown at the moment, not necessarily the account screen: a response may arrive after
// the player has moved on, and its message should still be seen.
UIControl* CurrentScreen()
{
    return UIControlSystem::Instance()->GetScreen();
}

void LogStep(const char* step)
{
    if (AnalyticsBridge* analytics = AccountSingleton::Instance()->GetAnalyticsBridge())
    {
        analytics->LogNewRegistrationEvent(step);
    }
}

// The cast is valid only because the handlers here are registered with an ExternalAccountService
// pointer as user data; anything else passed there would be misread.
ExternalAccountService* ServiceOf(void* userData)
{
    return static_cast<ExternalAccountService*>(userData);
}
} // namespace

SocialNetworksController::SocialNetworksController(UIControl* content, HangarContext* context)
    : context(context)
    , content(content)
{
    Stats(context)->AddEvent(STATS_EVENT_AUTH_METHODS, {this, &SocialNetworksController::OnAuthMethodsUpdated});
    const ControlBinder ui(content);
    facebookSection = ui.Get("Facebook");
    gameCenterSection = ui.Get("Gamecenter");
    googleSection = ui.Get("Google");
    // A completed sign-in refreshes the switches as well as a change of the bits, because the Game
    // Center switch also depends on whether its service is authenticated.
    for (const KVXCommonAPI::External kind :
         {KVXCommonAPI::External::Facebook, KVXCommonAPI::External::GameCenter, KVXCommonAPI::External::Google})
    {
        if (ExternalAccountService* service = Service(kind))
        {
            service->AddEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                              {this, &SocialNetworksController::OnAuthMethodsUpdated});
        }
    }
}

// The repository and the portal service may be gone before this controller, so each is checked.
// The subscriptions that remain must be taken back, or their owners would call a destroyed object.
SocialNetworksController::~SocialNetworksController()
{
    if (const AccountRepository* repository = context->GetAccountRepository())
    {
        repository->GetStatsData()->RemoveEvent(STATS_EVENT_AUTH_METHODS,
                                                {this, &SocialNetworksController::OnAuthMethodsUpdated});
    }
    for (const KVXCommonAPI::External kind :
         {KVXCommonAPI::External::Facebook, KVXCommonAPI::External::GameCenter, KVXCommonAPI::External::Google})
    {
        if (ExternalAccountService* service = KVXService::Instance() ? Service(kind) : nullptr)
        {
            service->RemoveEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                                 {this, &SocialNetworksController::OnAuthMethodsUpdated});
        }
    }
}

// Each outside service is one way in, and the password with the e-mail is one more. Facebook with
// a password but no e-mail counts 1 and gives true; Facebook with both counts 2 and gives false.
// An account with no methods counts 0 and gives true.
bool SocialNetworksController::IsSingleSignInMethod(uint32_t authMethods)
{
    const int ways =
        std::popcount(authMethods & kExternalBits) + ((authMethods & kPortalLogin) == kPortalLogin ? 1 : 0);
    return ways < kMinimumSignInMethods;
}

void SocialNetworksController::UpdateControls()
{
    OnAuthMethodsUpdated();
}

void SocialNetworksController::OnAuthMethodsUpdated()
{
    // Must be set before the sections are updated, since UpdateSection reads it to decide whether
    // a bound switch is locked.
    singleSignInMethod = IsSingleSignInMethod(Stats(context.Get())->GetAuthMethods());
    UpdateSection(facebookSection, Service(KVXCommonAPI::External::Facebook), StatsData::AUTH_FACEBOOK);
    UpdateSection(gameCenterSection, Service(KVXCommonAPI::External::GameCenter), StatsData::AUTH_GAME_CENTER);
    // No Google service exists on this platform, so its switch stays disabled.
    UpdateSection(googleSection, Service(KVXCommonAPI::External::Google), StatsData::AUTH_GOOGLE);
}

// Separate from UpdateControls because the scroll range can be measured only after the page has
// been laid out; a block without a scroll view is left alone.
void SocialNetworksController::UpdateLayout()
{
    if (auto* scroll = ControlBinder(content.Get()).Find<UIScrollView>("Scroll"))
    {
        scroll->RecalculateContentSize();
    }
}

void SocialNetworksController::UpdateSection(UIControl* section, ExternalAccountService* service, uint32_t bit)
{
    const ControlBinder ui(section);
    auto* toggle = ui.Get<UISwitch>("switch");
    const bool bound = (Stats(context.Get())->GetAuthMethods() & bit) != 0;
    // Every refresh adds the handlers again, so the old ones go first; otherwise one flick would
    // send several requests. Dropping them before the side is set also keeps that change from
    // being taken for a flick.
    toggle->RemoveAllEvents();
    // The left side means unbound, the right side bound.
    toggle->SetIsLeftSelected(!bound);
    // The sound comes first: a bind that fails at once refreshes the sections, which drops the handlers still due.
    toggle->AddEvent(UIControl::EVENT_VALUE_CHANGED, {UISounds::Instance(), &UISounds::TriggerSwitch});
    toggle->AddEvent(UIControl::EVENT_VALUE_CHANGED, {this, &SocialNetworksController::OnSwitchToggled, service});

    // With the user name hidden, the service name gives up its place at the top and is centred in
    // the row.
    UIControl* name = ui.Get("serviceName");
    name->SetAnchorDistance(UIControl::Anchor::Top, 0, false);
    name->SetAnchorEnabled(UIControl::Anchor::Top, false, false);
    name->SetAnchorEnabled(UIControl::Anchor::VCenter, true);
    ui.SetVisible("userName", false);

    // Three things lock a switch: it is the last way to sign in, it has no service, or it is an
    // unbound Game Center that is not authenticated. A bound Game Center can still be switched off
    // without being authenticated, as long as another way remains.
    bool disabled = bound && singleSignInMethod;
    disabled = disabled || !service;
    disabled = disabled || (section == gameCenterSection && !bound && service && !service->IsAuthenticated());
    toggle->SetDisabled(disabled);
}

void SocialNetworksController::OnSwitchToggled(BaseObject* caller, void* userData, void* callerData)
{
    LogStep("stat_profile_social_add_click");
    ExternalAccountService* service = ServiceOf(userData);
    if (auto* toggle = dynamic_cast<UIControl*>(caller))
    {
        // Ends the input still held on the switch before the overlay or the warning covers it.
        UIControlSystem::Instance()->CancelInputs(toggle);
    }
    if (!service)
    {
        return;
    }
    const uint32_t methods = Stats(context.Get())->GetAuthMethods();
    // The switch has already moved by now, so the stored bits tell what was true before the flick:
    // an unbound service is to be bound, a bound one unbound.
    const bool bound = (methods & static_cast<uint32_t>(service->GetAuthMethod())) != 0;
    if (!bound)
    {
        // A session left from before is closed first, so that the bind does not go ahead with it.
        if (service->IsAuthenticated())
        {
            service->Logout();
        }
        StartFading();
        service->RequestBindToAccount({this, &SocialNetworksController::OnBindRequestComplete, service});
        return;
    }

    const int boundServices = std::popcount(methods & kExternalBits);
    Logger::Debug("Bound social networks: %d", boundServices);
    // Warns when the password login would be all that is left. With password, e-mail and Facebook
    // the count is 1 and the player is asked; with Google bound too it is 2, and the request goes
    // out at once.
    if ((methods & StatsData::AUTH_PASSWORD) != 0 && boundServices == 1)
    {
        // The service stays bound until the player confirms; a cancel refreshes the switch back on.
        ShowLastServiceWarning(service);
        return;
    }
    StartFading();
    RequestUnbind(service);
    (void)callerData;
}

void SocialNetworksController::ShowLastServiceWarning(ExternalAccountService* service)
{
    UIControl* screen = CurrentScreen();
    if (!screen)
    {
        return;
    }
    const RefPtr warning = MakeRef<WarningDialog>(OwnRect(screen), false, "WarningDialog");
    warning->SetDialogText(StringFormat(LocalizedString("#account:Blocks/Externals/LastExternalService"),
                                        "service_name:Localized", ServiceKey(service)));
    // Both answers carry the service along, so the confirmation knows which one to unbind.
    warning->SetOkMessage({this, &SocialNetworksController::OnUnbindConfirmed, service});
    warning->SetCancelMessage({this, &SocialNetworksController::OnUnbindCancelled, service});
    warning->Show(screen);
}

void SocialNetworksController::OnUnbindConfirmed(BaseObject*, void* service, void*)
{
    // The overlay starts only now: while the warning was open no request was running, and the
    // player had to reach its buttons.
    StartFading();
    RequestUnbind(ServiceOf(service));
}

void SocialNetworksController::OnUnbindCancelled(BaseObject*, void*, void*)
{
    StopFading();
    UpdateControls();
}

void SocialNetworksController::RequestUnbind(ExternalAccountService* service)
{
    KVXService::Instance()->UnbindSocialNetwork(service->GetExternalType(),
                                                {this, &SocialNetworksController::OnUnbindRequestComplete, service});
}

void SocialNetworksController::OnUnbindRequestComplete(BaseObject*, void* userData, void* data)
{
    ExternalAccountService* service = ServiceOf(userData);
    const auto* response = static_cast<const KVXPersonalAPI::BindResponse*>(data);
    // An answer that the service is not bound counts as success: the wanted state already holds,
    // and the local bit still has to be cleared to match it.
    const bool ok = response && (response->status == KVXCommonAPI::Status::Ok ||
                                 response->errorCode == ErrorCode::external_is_not_bound);
    if (!ok)
    {
        // No response at all is reported as fatal_error, so a failure never passes in silence
        // here.
        ShowErrorDialog(CurrentScreen(), {},
                        LocalizedString(KVXCommonAPI::GetErrorDescription(response ? response->errorCode
                                                                                   : ErrorCode::fatal_error)));
    }
    else if (service)
    {
        StatsData* stats = Stats(context.Get());
        const auto bit = static_cast<uint32_t>(service->GetAuthMethod());
        // Clears this one bit and keeps the others: Facebook and Google less Facebook leaves
        // Google. The stats are corrected at once, without waiting for the server's next reply.
        stats->SetAccountAuthMethods(stats->GetAuthMethods() & ~bit);
        // Facebook alone is also signed out after unbinding; the other services keep their
        // sessions.
        if (bit == StatsData::AUTH_FACEBOOK)
        {
            service->Logout();
        }
    }
    // Needed after a failure too: the bit is still set then, and the refresh moves the flicked
    // switch back to bound.
    UpdateControls();
    StopFading();
}

void SocialNetworksController::OnBindRequestComplete(BaseObject*, void* userData, void* data)
{
    Logger::Debug("SocialNetworksController::OnBindRequestComplete");
    ExternalAccountService* service = ServiceOf(userData);
    const auto* response = static_cast<const KVXPersonalAPI::BindResponse*>(data);
    if (!service || !response)
    {
        StopFading();
        return;
    }
    const std::wstring serviceKey = ServiceKey(service);
    if (response->status != KVXCommonAPI::Status::Ok)
    {
        std::wstring key;
        // These codes have texts of their own; for any other the portal's error text is used as
        // the string key, and it may be empty.
        switch (response->errorCode)
        {
        case ErrorCode::txa_conflicted_login:
            key = L"#account:Blocks/Externals/EmailAlreadyTaken";
            break;
        case ErrorCode::no_external_email:
            key = L"#externalRegistration:error/emailNA";
            break;
        case ErrorCode::external_already_bound:
            key = L"#account:Blocks/Externals/AlreadyBoundMessage";
            break;
        case ErrorCode::facebook_invalid_access_token:
            key = L"Facebook_login_denied_title";
            break;
        default:
            key = Helpers::Utf8ToWString(response->errorText);
            break;
        }
        // A sign-in that the player cancelled comes with no text, and says nothing.
        const std::wstring text = key.empty() ? std::wstring()
                                              : StringFormat(LocalizedString(key), "service_name:Localized", serviceKey,
                                                             "player_name:%ls", service->GetPlayerName());
        if (!text.empty())
        {
            ShowErrorDialog(CurrentScreen(), {}, text);
        }
    }
    else
    {
        StatsData* stats = Stats(context.Get());
        if (stats->IsDemoAccount())
        {
            // The outside identity is now the way in; the guest's own login goes.
            LoginManager* login = ScreensFlow::Instance()->GetLoginManager();
            // The new login is set before the guest's data is cleared, so there is no moment
            // without either.
            login->SetExternalLogin(service->GetServiceName(), service->GetPlayerId());
            login->ClearDemoData(static_cast<std::int64_t>(AccountSingleton::Instance()->GetDatabaseId()));
        }
        // The e-mail bit is added only if the service gives an address. For a guest with no
        // methods, Google with an address gives AUTH_GOOGLE and AUTH_EMAIL, which is still one way
        // in, so the switch just turned on is then locked.
        uint32_t methods = stats->GetAuthMethods() | static_cast<uint32_t>(service->GetAuthMethod());
        if (!service->GetPlayerEmail().empty())
        {
            methods |= StatsData::AUTH_EMAIL;
        }
        stats->SetAccountAuthMethods(methods);
        ShowErrorDialog(
            CurrentScreen(), {},
            StringFormat(LocalizedString("#account:Blocks/Externals/Congrats"), "service_name:Localized", serviceKey),
            "ErrorDialogWithoutCaption");
    }
    // Runs after success and failure alike: a failed bind leaves the bit clear, and the refresh
    // turns the flicked switch off again.
    UpdateControls();
    StopFading();
}
