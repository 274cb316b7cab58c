#pragma once

#include "Classes/Login/Controls/ExternalRegistrationDialog.h"

/// The portal could not reach the outside service; the player may try again.
class ExternalServiceUnavailableDialog final : public ExternalRegistrationDialog
{
public:
    void LoadFromYamlNodeCompleted() override;

    /// Sent once the dialog is off the screen.
    Pelma::Message retryMessage;

private:
    void OnRetryPressed();
};
