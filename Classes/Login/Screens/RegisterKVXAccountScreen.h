/*
 * Holds the form's controls and the two flags that the life-cycle overrides, the button handlers
 * and the service callbacks share. The raw control pointers are filled by LoadResources, so
 * methods that touch them need a loaded screen; the two service callbacks, which can come later,
 * check this first. A caller that wants to suggest a nickname sets it before the screen appears.
 */
#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Classes/Login/Screens/KeyArtScreen.h"

class ResizableDialog;
class UILoginTextField;
class UIScrollableDialogController;

namespace Pelma
{
class UIStaticText;
}

/// The form that makes a portal account, and then logs in with it.
class RegisterKVXAccountScreen final : public KeyArtScreen
{
public:
    RegisterKVXAccountScreen();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;
    void Update(float timeElapsed) override;

    /// For the next showing only.
    std::wstring suggestedNickname;

private:
    ~RegisterKVXAccountScreen() override;

    UILoginTextField* InitField(const char* name, int maxLength);
    void RefreshPanel();
    void SetFormVisible(bool visible);
    void ClearErrorsAndInfo();
    void ShowCaptchaInfo(const std::wstring& text);
    void ShowErrorDialog(const std::string& textKey);
    void DisplayErrors(KVXCommonAPI::ErrorCode errorCode, const KVXCommonAPI::FormErrors& formErrors);
    void DisplayFormErrors(const KVXCommonAPI::FormErrors& formErrors);
    /// Shows all that is wrong at once.
    bool CheckFields();
    void RequestCaptcha();
    void LogInWithNewAccount(std::int64_t accountId);

    void OnBackButton();
    void OnCreateButton();
    void OnRefreshCaptchaButton();
    void OnCaptchaReady(Pelma::BaseObject* caller, void* userData, void* response);
    void OnCreateAccountResponse(Pelma::BaseObject* caller, void* userData, void* response);
    void OnTextFieldFocusSet(Pelma::BaseObject* field);
    void OnTextFieldFocusLost();
    void OnRegionChanged();

    Pelma::RefPtr<UIScrollableDialogController> dialogController;
    // WillAppear asks for a captcha only while this is false. Leaving, unloading, a region change
    // and a finished registration reset it.
    bool captchaRequested = false;
    // Set by OnRegionChanged and used up by the next Update, which makes the actual move.
    bool returnToLogin = false;

    // Owned by the control tree.
    ResizableDialog* panel = nullptr;
    UILoginTextField* emailField = nullptr;
    UILoginTextField* nameField = nullptr;
    UILoginTextField* passwordField = nullptr;
    UILoginTextField* captchaField = nullptr;
    Pelma::UIStaticText* captchaInfoText = nullptr;
    Pelma::UIControl* captchaNoteText = nullptr;
};
