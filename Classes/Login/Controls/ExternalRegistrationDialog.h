#pragma once

#include "Engine/UI/UIControl.h"

/// Says why an external account could not be registered. Its "RegisterDemoButton" goes on without the service.
class ExternalRegistrationDialog : public Pelma::UIControl
{
public:
    void LoadFromYamlNodeCompleted() override;

protected:
    /// Does nothing when the layout lacks the button.
    void BindButton(std::string_view buttonName, const Pelma::Message& handler);

private:
    void OnRegisterPressed();
};
