/*
 * Adds the Facebook log-in to a game account by sending the bridge's access token to KVXService,
 * and records success in the account's bit mask. The caller's callback waits in pendingCallback
 * between the request and its completion. The account is reached through the two functions given
 * to the constructor, so this code keeps no copy of the mask.
 */
#include "Classes/Facebook/FacebookBindingHelper.h"

#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
constexpr std::uint32_t kFacebookAuthMethod = 0x20;
} // namespace

FacebookBindingHelper::FacebookBindingHelper(RefPtr<FacebookBridge> bridge, Account account)
    : bridge(std::move(bridge))
    , account(std::move(account))
{
}

void FacebookBindingHelper::BindAccountToFacebook(Function<void(bool)> callback)
{
    // An account that has the bit already is answered at once with false and no request is sent,
    // since nothing was bound just now.
    if (account.getAuthMethods() & kFacebookAuthMethod)
    {
        callback(false);
        return;
    }
    pendingCallback = std::move(callback);
    KVXService::Instance()->BindSocialNetwork(KVXPersonalAPI::FacebookBindRequest{bridge->GetAccessToken()},
                                              {this, &FacebookBindingHelper::OnFacebookBindRequestComplete});
}

void FacebookBindingHelper::OnFacebookBindRequestComplete(BaseObject*, void*, void* callerData)
{
    const auto& response = *static_cast<const KVXPersonalAPI::BindResponse*>(callerData);
    const bool bound = response.status == KVXCommonAPI::Status::Ok;
    if (bound)
    {
        // The other log-in ways are kept: 0x03 becomes 0x23.
        account.setAuthMethods(account.getAuthMethods() | kFacebookAuthMethod);
    }
    else
    {
        Logger::Debug("Facebook: autobinding failed (KVXCommonAPI::ErrorCode = %d)", response.errorCode);
    }
    // The member is emptied before the call, so a callback that starts another binding does not
    // have its new callback wiped.
    std::exchange(pendingCallback, {})(bound);
}

void FacebookBindingHelper::ShowAutobindDialog() const
{
    const WideString text = StringFormat(LocalizedString("#facebook:autobind/dialog/text"), "service_name:Localized",
                                         "#socialNetwork:FB", "player_name:%ls", bridge->GetUserName());
    // The error dialog of the common ones, with the mark of something done: the binding has succeeded.
    const RefPtr<ErrorDialog> dialog = MakeRef<ErrorDialog>(Rect{}, false, "DoneDialog");
    dialog->SetTitleText(LocalizedString("Warning"));
    dialog->SetDialogText(text);
    dialog->Show(UIControlSystem::Instance()->GetScreen());
}
