#pragma once

#include "Classes/Replay/ReplayListDialogs.h"

#include "Classes/Login/Screens/KeyArtScreen.h"
#include "Classes/Misc/Cheats/AssertGenerator.h"

#include <memory>

class CheatManager;
class ResizableDialog;
class UILoginTextField;
class UIScrollableDialogController;

namespace Pelma
{
class UIStaticText;
}

/// Logs in with an e-mail address and a password, or with the stored token that stands in for the password.
class LoginScreen final : public KeyArtScreen
{
public:
    LoginScreen();

    /// Made with the screen's first load; null before.
    ReplayListDialog* GetReplayListDialog() const { return replayList.Get(); }
    MyReplaysDialog* GetMyReplaysDialog() const { return myReplays.Get(); }

    // These take effect with the screen's next frame, so it need not be loaded yet.
    void SetEmailErrorMessage(const std::wstring& text) { pending.email = text; }
    void SetPasswordErrorMessage(const std::wstring& text) { pending.password = text; }
    void SetLoginErrorMessage(const std::wstring& text) { pending.general = text; }
    /// Also forgets the stored token.
    void ClearPasswordTextField() { loginEdited = true; }

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void WillDisappear() override;
    void Update(float timeElapsed) override;

private:
    Pelma::RefPtr<ReplayListDialog> replayList;
    Pelma::RefPtr<MyReplaysDialog> myReplays;
    struct Errors
    {
        bool operator==(const Errors&) const = default;

        std::wstring email;
        std::wstring password;
        std::wstring general;
    };

    ~LoginScreen() override;

    void InitKVXPanelFields();
    void InitKVXPanelButtons();
    void InitCheats();
    void InitFields();
    void RefreshPanel();
    void ShowErrors(const Errors& errors);
    void ClearErrors() { ShowErrors({}); }
    void ForgetPassword();
    /// Leaves what is wrong as pending errors.
    bool CheckFields();

    void OnKVXLoginButton();
    void OnChangePasswordButton();
    void OnKVXRegistrationButton();
    void OnBackButton();
    void OnTextFieldEdited(Pelma::BaseObject* field, void* userData, void* newText);
    void OnTextFieldFocused() { RefreshPanel(); }
    void OnRegionChanged() { ForgetPassword(); }

    Errors pending;
    bool loginEdited = false;
    Pelma::RefPtr<UIScrollableDialogController> dialogController;
    AssertGenerator assertGenerator;
    std::unique_ptr<CheatManager> cheats;

    // Owned by the control tree.
    ResizableDialog* panel = nullptr;
    UILoginTextField* emailField = nullptr;
    UILoginTextField* passwordField = nullptr;
    Pelma::UIStaticText* errorLabel = nullptr;
};
