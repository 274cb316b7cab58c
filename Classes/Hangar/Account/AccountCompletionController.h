#pragma once

#include "Classes/Hangar/Account/AccountCompletionDialogDelegate.h"
#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Engine/UI/UIControl.h"

#include <string>

class HangarContext;
class UIAccountCompletionDialog;

/// The account screen's block that gives a guest account a portal login: an e-mail address and a password, then the
/// code that the portal mails. Each step follows from the portal's state of the credentials, read again after every
/// request. Once done, the block offers the portal's password page instead.
class AccountCompletionController final : public Pelma::BaseObject,
                                          public AccountCompletionDialogDelegate,
                                          public HangarTutorialListener
{
public:
    /// Gold, paid once for completing the account; only shown here.
    static constexpr int COMPLETION_REWARD = 250;

    AccountCompletionController(Pelma::UIControl* content, HangarContext* context);
    ~AccountCompletionController() override;

    void UpdateControls();

    void OnAccountCompletionApply() override;
    void OnAccountCompletionResendCode() override;
    void OnAccountCompletionCancel() override;
    void OnAccountCompletionError(const std::wstring& text) override;
    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

    UIAccountCompletionDialog* GetDialog() const { return completionDialog.Get(); }

    /// The portal's page for the password, signed in by a one-time token: its reset page for an account that has a
    /// password, else the page that gives it one. The id and the token go into the query escaped.
    static std::string PasswordPageAddress(const std::string& portal, const std::string& accountId,
                                           const std::string& token, bool hasPassword);

private:
    void OnAuthMethodsUpdated();
    void OnCompletePressed();
    void OnChangePassword();
    void OnPortalPressed();
    void OnAuthDataCollected();
    void OnCredentialsStateReceived(Pelma::BaseObject* caller, void* userData, void* response);
    void OnCompletionStatusBgCheck(Pelma::BaseObject* caller, void* userData, void* response);
    void OnCreateCredentialsResponseReceived(Pelma::BaseObject* caller, void* userData, void* response);
    void OnActivateResponseReceived(Pelma::BaseObject* caller, void* userData, void* response);
    void OnOpenChangePasswordUrl(Pelma::BaseObject* caller, void* userData, void* result);
    void OnCloseCongratsDialog();

    void AddTitle();
    void RequestCredentialsState();
    void UpdateStep();
    void ShowErrorDialog(const std::wstring& text);
    void ShowCongratulation();
    /// `replyLogin` is what the portal last said the login is, if it did.
    void MarkAccountAsCompleted(const std::wstring& replyLogin = {});
    uint32_t AuthMethods() const;

    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::RefPtr<UIAccountCompletionDialog> completionDialog;
    Pelma::UIControl* congratsDialog = nullptr; // on the account screen while shown
    Pelma::RefPtr<HangarContext> context;
    bool emailSent = false;
    bool resendRequested = false;
    bool weakPassword = false;
    bool keepFieldTexts = false;
    bool codeAttemptsExhausted = false;
    bool loginConflict = false;
    bool congratsPending = false;
};
