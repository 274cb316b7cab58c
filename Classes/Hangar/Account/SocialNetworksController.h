#pragma once

#include "Engine/UI/UIControl.h"

#include <cstdint>

class ExternalAccountService;
class HangarContext;

/// The account screen's block of outside sign-in services, a switch each. The switches mirror the account's sign-in
/// methods; turning one over binds or unbinds the service, but never takes away the last way in.
class SocialNetworksController final : public Pelma::BaseObject
{
public:
    SocialNetworksController(Pelma::UIControl* content, HangarContext* context);
    ~SocialNetworksController() override;

    void UpdateControls();
    /// The block's scroll view fits its content again.
    void UpdateLayout();

    /// Whether fewer than two ways to sign in would be left by these methods.
    static bool IsSingleSignInMethod(uint32_t authMethods);

private:
    void OnAuthMethodsUpdated();
    void UpdateSection(Pelma::UIControl* section, ExternalAccountService* service, uint32_t bit);
    void OnSwitchToggled(Pelma::BaseObject* caller, void* service, void* callerData);
    void OnUnbindConfirmed(Pelma::BaseObject* caller, void* service, void* callerData);
    void OnUnbindCancelled(Pelma::BaseObject* caller, void* service, void* callerData);
    void OnUnbindRequestComplete(Pelma::BaseObject* caller, void* service, void* response);
    void OnBindRequestComplete(Pelma::BaseObject* caller, void* service, void* response);
    void RequestUnbind(ExternalAccountService* service);
    void ShowLastServiceWarning(ExternalAccountService* service);

    Pelma::RefPtr<HangarContext> context;
    bool singleSignInMethod = false;
    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::UIControl* facebookSection = nullptr;   // in the content
    Pelma::UIControl* gameCenterSection = nullptr; // in the content
    Pelma::UIControl* googleSection = nullptr;     // in the content
};
