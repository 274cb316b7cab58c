#pragma once

#include "Classes/Login/Screens/KeyArtScreen.h"

class ExternalAccountService;

namespace KVXAuthenticationAPI
{
struct Response;
}

/// The choice of how to log in: by e-mail, through an outside service, or as this device's guest.
class EntryScreen final : public KeyArtScreen
{
public:
    EntryScreen();

    /// It is shown in a dialog as soon as the screen is.
    void SetErrorMessage(const std::wstring& text) { pendingError = text; }

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void Update(float timeElapsed) override;

private:
    void BindServiceButton(ExternalAccountService* service);
    void UpdateDemoButton();
    void OnExternalAuthenticationCompleted();

    void OnBackButton();
    void OnKvxLogin();
    void OnDemoLogin();
    void OnExternalLogin(Pelma::BaseObject* caller, void* service, void* callerData);
    void OnExternalLoginDataReceived(Pelma::BaseObject* caller, void* userData, void* response);
    void HandleExternalRefusal(const KVXAuthenticationAPI::Response& response);
    void ExternalWarningDialogCancel();
    void ExternalWarningDialogRegister();

    std::wstring pendingError;
    std::wstring pendingRegistrationOffer;
};
