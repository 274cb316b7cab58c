/*
 * Adds a retry button that closes the dialog and then sends `retryMessage`.
 */
#include "Classes/Login/Controls/ExternalServiceUnavailableDialog.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(ExternalServiceUnavailableDialog);

void ExternalServiceUnavailableDialog::LoadFromYamlNodeCompleted()
{
    ExternalRegistrationDialog::LoadFromYamlNodeCompleted();
    BindButton("RetryButton", {this, &ExternalServiceUnavailableDialog::OnRetryPressed});
}

void ExternalServiceUnavailableDialog::OnRetryPressed()
{
    // Removal may drop the last reference, and `retryMessage` is a member that is still needed.
    const RefPtr<UIControl> self(this);
    RemoveFromParent();
    retryMessage(this);
}
