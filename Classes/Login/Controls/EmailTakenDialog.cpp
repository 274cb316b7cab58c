/*
 * Adds a login button to the dialog about a failed external registration. A press closes the
 * dialog, hands the service's e-mail address to the login manager and asks for the login screen.
 */
#include "Classes/Login/Controls/EmailTakenDialog.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(EmailTakenDialog);

void EmailTakenDialog::LoadFromYamlNodeCompleted()
{
    ExternalRegistrationDialog::LoadFromYamlNodeCompleted();
    BindButton("LoginButton", {this, &EmailTakenDialog::OnLoginPressed});
}

void EmailTakenDialog::OnLoginPressed()
{
    // This may drop the last reference to the dialog, so nothing below uses its members.
    RemoveFromParent();
    // The address is offered when the service that gave it is still chosen.
    if (LoginManager& manager = GetLoginManager(); manager.externalService)
    {
        manager.SetKVXLogin(UTF8Utils::EncodeToWideString(manager.externalService->GetPlayerEmail()));
    }
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_LOGIN);
}
