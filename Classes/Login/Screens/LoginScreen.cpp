#include "Classes/Login/Screens/LoginScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/AccountRules.h"
#include "Classes/Login/Controls/UILoginTextField.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Misc/Cheats/CheatManager.h"
#include "Classes/Replay/ReplayListDialogs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/BrowserLink.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// The accounts of the automated tests.
constexpr std::wstring_view kReservedLogins[] = {L"bot1@tarvo.test", L"bot2@tarvo.test", L"bot3@tarvo.test"};

/// Fills the password field while a token is stored. No password holds it.
constexpr wchar_t kPasswordStandIn = L'*';

/// For developers; a layout may have them, and a player never sees them.
constexpr const char* kDeveloperControls[] = {"SkipTutorialButton", "SkipTutorialDialog",    "StartReplayButton",
                                              "MyReplaysButton",    "GraphicsOptionsButton", "devOptions"};

const LocalAccountData::KvxLoginData& GetStoredLogin()
{
    return GetLoginManager().GetDeviceData().kvxLoginData;
}
} // namespace

LoginScreen::LoginScreen()
{
    backMessage = {this, &LoginScreen::OnBackButton};
}

LoginScreen::~LoginScreen() = default;

void LoginScreen::LoadResources()
{
    LoadScreen("LoginScreen.yaml");
    for (const char* name : kDeveloperControls)
    {
        if (UIControl* control = FindByName(name))
        {
            control->RemoveFromParent();
        }
    }

    const ControlBinder ui(this);
    panel = ui.Get<ResizableDialog>("Panel");
    dialogController = MakeRef<UIScrollableDialogController>(ui.Get<UIScrollView>("Background/Scroll"), panel);
    ui.Get("BackButton")->AddEvent(EVENT_TOUCH_UP_INSIDE, backMessage);
    InitKVXPanelFields();
    InitKVXPanelButtons();
    InitCheats();
    // No button offers them to players; the developers' tools reach them.
    if (!replayList)
    {
        replayList =
            ReplayListDialog::CreateListDialog(GetPathToUIYaml("ReplaysDialog.yaml"), "replaysDialog", "replaysList");
        myReplays =
            MyReplaysDialog::CreateListDialog(GetPathToUIYaml("MyReplaysDialog.yaml"), "replaysDialog", "replaysList");
    }

    GetPredefinedHosts().AddEvent(PredefinedHosts::EVENT_REGION_CHANGED, {this, &LoginScreen::OnRegionChanged});
    ScreensFlow::Instance()->StopFading();
}

void LoginScreen::InitKVXPanelFields()
{
    const ControlBinder ui(panel);
    emailField = ui.Get<UILoginTextField>("LoginTextField");
    emailField->SetHintText(LocalizedString("HINT_TEXT_EMAIL"));
    emailField->SetMaxLength(AccountRules::kMaxEmailLength);

    passwordField = ui.Get<UILoginTextField>("PasswordTextField");
    passwordField->SetIsPassword(true);
    passwordField->SetHintText(LocalizedString("HINT_TEXT_PASSWORD"));
    passwordField->SetMaxLength(AccountRules::kMaxPasswordLength);

    for (UILoginTextField* field : {emailField, passwordField})
    {
        field->AddEvent(EVENT_FOCUS_SET, {this, &LoginScreen::OnTextFieldFocused});
        field->AddEvent(EVENT_FOCUS_SET, SoundMessage(SOUND_BUTTON_CHOOSE));
        field->AddEvent(EVENT_VALUE_CHANGED, {this, &LoginScreen::OnTextFieldEdited});
    }
    dialogController->SetFields({emailField, passwordField});
    errorLabel = ui.Get<UIStaticText>("LoginErrorText");
    ClearErrors();
}

void LoginScreen::InitKVXPanelButtons()
{
    const ControlBinder ui(panel);
    ui.OnTap("LoginButton", {this, &LoginScreen::OnKVXLoginButton});
    ui.OnTap("ChangePasswordButton", {this, &LoginScreen::OnChangePasswordButton}, SOUND_BUTTON_OPEN);
    ui.OnTap("KVXRegistrationButton", {this, &LoginScreen::OnKVXRegistrationButton});
}

void LoginScreen::InitCheats()
{
    const std::pair<CheatManager::eCheatIds, CheatListener*> listeners[] = {
        {CheatManager::CHEAT_REGIONS, &GetPredefinedHosts()}, {CheatManager::CHEAT_ASSERT, &assertGenerator}};

    cheats = std::make_unique<CheatManager>();
    for (const auto& [id, listener] : listeners)
    {
        cheats->CreateCheat(id);
        cheats->AddCheatListener(id, listener);
    }
    if (!cheats->LoadSequence(CheatManager::CHEAT_REGIONS, this))
    {
        Logger::Warning("ENABLE_CHEATS failed to create cheat sequence for CHEAT_REGIONS");
    }
    cheats->LoadSequence(CheatManager::CHEAT_ASSERT, this);
}

void LoginScreen::UnloadResources()
{
    GetPredefinedHosts().RemoveEvent(PredefinedHosts::EVENT_REGION_CHANGED, {this, &LoginScreen::OnRegionChanged});
    cheats.reset();
    KeyArtScreen::UnloadResources();
    dialogController.Reset();
}

void LoginScreen::WillAppear()
{
    RenderManager::Instance()->SetFPS(kIdleFps);
    KeyArtScreen::WillAppear();
    InitFields();
}

void LoginScreen::WillDisappear()
{
    ClearErrors();
}

void LoginScreen::InitFields()
{
    const LocalAccountData::KvxLoginData& stored = GetStoredLogin();
    if (!stored.login.empty())
    {
        const int stars =
            stored.HasToken() ? std::clamp(stored.passwordLength, 0, AccountRules::kMaxPasswordLength) : 0;
        emailField->SetText(stored.login);
        passwordField->SetText(std::wstring(stars, kPasswordStandIn));
    }
}

void LoginScreen::Update(float /*timeElapsed*/)
{
    if (pending != Errors())
    {
        ShowErrors(std::exchange(pending, {}));
    }
    if (std::exchange(loginEdited, false))
    {
        ForgetPassword();
    }
}

void LoginScreen::ShowErrors(const Errors& errors)
{
    // What is wrong with the pair as a whole is said once, below both.
    const bool shared = errors.email == errors.password;
    emailField->SetErrorText(shared ? L"" : errors.email, !errors.email.empty());
    passwordField->SetErrorText(shared ? L"" : errors.password, !errors.password.empty());
    SetFormLineText(errorLabel, shared && errors.general.empty() ? errors.email : errors.general);
    RefreshPanel();
}

void LoginScreen::RefreshPanel()
{
    RefreshForm(panel, dialogController.Get());
}

void LoginScreen::ForgetPassword()
{
    passwordField->SetText({});
    GetLoginManager().ResetKVXToken();
}

bool LoginScreen::CheckFields()
{
    if (std::ranges::count(kReservedLogins, emailField->GetText()) > 0)
    {
        pending.general = Format(L"%s, %s and %s are reserved and may not be used.", kReservedLogins[0],
                                 kReservedLogins[1], kReservedLogins[2]);
        return false;
    }
    if (!AccountRules::IsValidEmail(emailField->GetText()))
    {
        pending.email = LocalizedString("logOnStatus_invalid_login");
    }
    if (!AccountRules::IsValidPassword(passwordField->GetText()))
    {
        pending.password = LocalizedString("logOnStatus_invalid_password");
    }
    return pending == Errors();
}

void LoginScreen::OnKVXLoginButton()
{
    ClearErrors();
    const std::wstring& email = emailField->GetText();
    if (const auto& stored = GetStoredLogin(); stored.HasToken() && stored.login == email)
    {
        GetLoginManager().LoginKvx(email, "", stored.token, false);
    }
    else if (CheckFields())
    {
        GetLoginManager().LoginKvx(email, UTF8Utils::EncodeToUTF8(passwordField->GetText()), "", false);
    }
    AnalyticsBridge::Instance()->LogEnterOnLoginScreen();
}

void LoginScreen::OnTextFieldEdited(BaseObject* field, void* /*userData*/, void* newText)
{
    std::wstring text = *static_cast<const std::wstring*>(newText);
    static_cast<UILoginTextField*>(field)->SetErrorText({}, false);
    if (field == emailField)
    {
        loginEdited = true;
        GetLoginManager().SetKVXLogin(text);
    }
    else if (!GetStoredLogin().token.empty())
    {
        GetLoginManager().ResetKVXToken();
        // Behind the field's dots the player could not tell the stand-in from what is typed, so all of it goes.
        std::erase(text, kPasswordStandIn);
        passwordField->SetText(text);
    }

    if (errorLabel->GetVisible())
    {
        SetFormLineText(errorLabel, {});
        emailField->SetHighlightText(false);
        passwordField->SetHighlightText(false);
    }
    RefreshPanel();
}

void LoginScreen::OnChangePasswordButton()
{
    if (!GameCore::GetCore()->IsInBackground())
    {
        AnalyticsBridge::Instance()->LogFailedToLoginScreen();
        OpenInBrowser(KVXService::Instance()->GetChangePasswordUrl());
    }
}

void LoginScreen::OnKVXRegistrationButton()
{
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_REGISTER_KVX_ACCOUNT);
}

void LoginScreen::OnBackButton()
{
    UISounds::Instance()->PlayButtonClose();
    AnalyticsBridge::Instance()->LogBackFromLoginScreen();
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ENTRY);
}
