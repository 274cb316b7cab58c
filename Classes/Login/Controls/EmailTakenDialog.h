#pragma once

#include "Classes/Login/Controls/ExternalRegistrationDialog.h"

/// The external account's e-mail address has a portal account already, which the player may log in to.
class EmailTakenDialog final : public ExternalRegistrationDialog
{
public:
    void LoadFromYamlNodeCompleted() override;

private:
    void OnLoginPressed();
};
