/*
 * Plays the registration for remote notifications. Register queues the work; when it runs, the
 * user's answer is taken from the script if none is stored, and the delegate, if there is one,
 * then gets a token or the scripted error. The stored answer alone decides whether alerts are
 * allowed.
 */
#include "Platform/Kits/LocalRemoteNotifications.h"

#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Desktop/HelperAppDelegate.h"
#include "Engine/Services/UserDefaults.h"

namespace
{
constexpr char kAnswerKey[] = "remoteNotificationsAnswer";
constexpr char kAllow[] = "allow";
constexpr std::size_t kTokenSize = 32;
} // namespace

LocalRemoteNotifications::LocalRemoteNotifications(Pelma::HelperAppDelegate* delegate)
    : LocalKit("remoteNotifications")
    , delegate(delegate)
{
}

void LocalRemoteNotifications::Register()
{
    Record("Register");
    Answer([this] { FinishRegistration(); });
}

bool LocalRemoteNotifications::AreAlertsAllowed() const
{
    // Before the user has answered, nothing is stored and alerts count as not allowed.
    return Pelma::UserDefaults().GetString(kAnswerKey) == kAllow;
}

void LocalRemoteNotifications::FinishRegistration()
{
    Pelma::UserDefaults defaults;
    // The dialog is played only while no answer is stored, as a phone asks once. Later changes to
    // "permission" in the script do nothing until the stored answer is gone.
    if (defaults.GetString(kAnswerKey).empty())
    {
        Record("PermissionDialog");
        defaults.SetString(kAnswerKey, GetScript()["permission"].AsString(kAllow));
        defaults.Save();
    }
    // Checked after the answer is saved, so a kit without a delegate still settles the permission.
    if (!delegate)
    {
        return;
    }

    // As on a phone, a user who refuses alerts still has a token, for silent notifications.
    if (const std::string error = GetScript()["error"].AsString(); !error.empty())
    {
        delegate->DidFailToRegisterForRemoteNotifications(error);
    }
    else
    {
        // Each registration that succeeds brings new random bytes, so the token differs from one
        // to the next.
        delegate->DidRegisterForRemoteNotifications(Pelma::SecureRandom::Bytes(kTokenSize));
    }
}
