#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Classes/Login/Screens/KeyArtScreen.h"
#include "Classes/Utils/Timers/Timer.h"

class ExternalServiceUnavailableDialog;
class NicknameDialog;
class UIScrollableDialogController;

/// Makes an account for whoever is signed in to the login manager's external service. All it asks for is a nickname.
class RegisterExternalAccountScreen final : public KeyArtScreen
{
public:
    RegisterExternalAccountScreen();

    /// Offers the way on after a refusal. For a code that has none of its own, that is the nickname dialog.
    void ShowErrorForCode(KVXCommonAPI::ErrorCode code);

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void Update(float timeElapsed) override;

    /// Gets the `KVXRegistrationAPI::Response`, good or bad.
    Pelma::Message onRegistrationComplete;

private:
    ~RegisterExternalAccountScreen() override;

    void ShowNicknameDialog();
    void ShowRefusal(Pelma::UIControl* refusal, const char* textKey);
    void ValidateNickname();
    void StartRegistration();

    void OnBeginRegistration();
    void OnConfirmNickname();
    void OnCheckNicknameResponse(Pelma::BaseObject* caller, void* userData, void* response);
    void OnRegistrationResponse(Pelma::BaseObject* caller, void* userData, void* response);
    void OnRetryRegistration() { StartRegistration(); }
    void OnRegisterKVXAccount();
    void OnRegionChanged();

    // Each of these three is on the screen only while the player is to act on it.
    Pelma::RefPtr<Pelma::UIControl> scroll;
    Pelma::RefPtr<Pelma::UIControl> emailTakenDialog;
    Pelma::RefPtr<ExternalServiceUnavailableDialog> unavailableDialog;

    NicknameDialog* dialog = nullptr; // in `scroll`
    Pelma::RefPtr<UIScrollableDialogController> dialogController;
    Timer beginTimer;
    bool freshlyLoaded = false;
    bool returnToLogin = false;
};
