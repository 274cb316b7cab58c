/*
 * Gives the dialog's register button its action and lends subclasses BindButton for theirs.
 */
#include "Classes/Login/Controls/ExternalRegistrationDialog.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"

using namespace Pelma;

void ExternalRegistrationDialog::LoadFromYamlNodeCompleted()
{
    BindButton("RegisterDemoButton", {this, &ExternalRegistrationDialog::OnRegisterPressed});
}

void ExternalRegistrationDialog::BindButton(std::string_view buttonName, const Message& handler)
{
    if (UIControl* button = FindByName(buttonName))
    {
        // Without this, loading twice would send the handler twice for one press.
        button->RemoveAllEvents();
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, handler);
    }
}

void ExternalRegistrationDialog::OnRegisterPressed()
{
    RemoveFromParent();
    ScreensFlow::Instance()->StartFading({});
    LoginManager& manager = GetLoginManager();
    // A ticket other than 0 registers the demo account; with 0 the request is for a KVX account.
    manager.demoTicket != 0 ? manager.RequestToRegisterDemoAccount() : manager.RequestToRegisterKVXAccount({});
}
