/*
 * Shows the start screen and chooses how a tap on it logs the player on. With a finished sign-in
 * at the platform's account service, the tap uses a stored token or asks that service for new
 * data. Otherwise it goes to the stored guest account or, without one, to the tutorial. Apart from
 * this, a timer brings in a hint that fades in and then pulses until the screen is unloaded.
 */
#include "Classes/PreLogin/IntroScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ExitConfirmDlg.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
constexpr float kHintDelay = 1.5f;
constexpr float kHintFadeInSeconds = 4.0f;
constexpr float kHintPulseSeconds = 3.0f;
constexpr float kHintPulseAlpha = 0.4f;

Color WithAlpha(Color color, float alpha)
{
    color.a = alpha;
    return color;
}
} // namespace

IntroScreen::IntroScreen()
{
    backMessage = {this, &IntroScreen::OnBackPressed};
}

IntroScreen::~IntroScreen() = default;

void IntroScreen::LoadResources()
{
    UIYamlLoader::Load(this, "~res:/UI/Screens/Login/IntroScreen.yaml");
    const ControlBinder ui(this);
    ui.Get("Background")->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &IntroScreen::OnNewGame});
    ui.OnTap("EntryButton", {this, &IntroScreen::OnEntry}, SOUND_BUTTON_OPEN);

    hint = ui.Get<UIStaticText>("TooltipLabel");
    hint->SetVisible(false);
    hintTimer.Start(kHintDelay, false, {this, &IntroScreen::OnAnimateMessage});

    ScreensFlow::Instance()->StopFading();
}

void IntroScreen::UnloadResources()
{
    // The timer's handler uses `hint` unchecked, so it must be stopped before the pointer is
    // cleared.
    hintTimer.Stop();
    hint = nullptr;
    RemoveFromGroup();
    RemoveAllControls();
}

void IntroScreen::WillAppear()
{
    ScreensFlow::Instance()->AttachKeyArt(this);
    ScreensFlow::Instance()->ShowDebugPopup();
    AnalyticsBridge::Instance()->LogShowTapToPlay();
}

void IntroScreen::DidDisappear()
{
    ScreensFlow::Instance()->DetachKeyArt(this);
    ScreensFlow::Instance()->HideDebugPopup();
}

void IntroScreen::OnAnimateMessage()
{
    // The colour from the layout is read before the text is made transparent, because it is the
    // target of the fade.
    const Color color = hint->GetTextColor();
    hint->SetTextColor(WithAlpha(color, 0.0f));
    hint->SetVisible(true);
    hint->TextColorAnimation(color, kHintFadeInSeconds)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &IntroScreen::OnMessageShowed});
}

void IntroScreen::OnMessageShowed()
{
    // The fade has ended, so the colour read here is the full one. The pulse runs from it down to
    // an alpha of 0.4 and back, without end.
    Animation* pulse = hint->TextColorAnimation(WithAlpha(hint->GetTextColor(), kHintPulseAlpha), kHintPulseSeconds);
    pulse->EnableReverse();
    pulse->SetRepeatCount(Animation::kRepeatForever);
}

void IntroScreen::OnBackPressed()
{
    MakeRef<ExitConfirmDlg>(GetRect())->Show(this);
}

void IntroScreen::OnEntry()
{
    AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_start_login");
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ENTRY);
}

void IntroScreen::OnNewGame()
{
    AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_start_new_game");
    ExternalAccountService* native = KVXService::Instance()->GetNativeExternalAccountService();
    // The service may be absent on a platform, and a sign-in that is still under way does not
    // count: the tap does not wait for it.
    if (!native || !native->IsAuthenticationComplete())
    {
        return LoginDemoOrGuest();
    }

    LoginManager& manager = GetLoginManager();
    // Set before either external path, so that the manager already knows the service when it logs
    // on or asks for data.
    manager.externalService = native;
    if (manager.HasExternalTokenFor(*native))
    {
        // A stored token goes in as the third argument and leaves the second empty. A fresh one
        // from the service, in OnExternalLoginDataReceived, is passed the other way round.
        const LocalAccountData::ExternalLoginData& stored = manager.GetDeviceData().externalLoginData;
        return manager.LoginExternal(stored.accountId, "", stored.token);
    }
    manager.RequestExternLoginData({this, &IntroScreen::OnExternalLoginDataReceived});
}

void IntroScreen::OnExternalLoginDataReceived(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    const auto* result = static_cast<const KVXAuthenticationAPI::Response*>(response);
    // No response at all brings the player back to this screen to tap again, while a response with
    // an error status falls back to the guest path.
    if (!result)
    {
        ScreensFlow::Instance()->StopFading();
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_INTRO);
    }
    else if (result->status == KVXCommonAPI::Status::Ok)
    {
        GetLoginManager().LoginExternal(result->txaId, result->txaToken, "");
    }
    else
    {
        LoginDemoOrGuest();
    }
}

void IntroScreen::LoginDemoOrGuest()
{
    LoginManager& manager = GetLoginManager();
    // Both the name and the password are needed; a record with only one of them is treated as no
    // guest account.
    if (const auto& guest = manager.GetDeviceData().demoLoginData; !guest.name.empty() && !guest.password.empty())
    {
        return manager.LoginDemo();
    }
    manager.externalService = KVXService::Instance()->GetNativeExternalAccountService();
    ScreensFlow::Instance()->RequestToStartAccountTutotial(SCREEN_INTRO);
}
