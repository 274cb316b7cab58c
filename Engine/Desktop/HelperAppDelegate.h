#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Pelma
{
/// Receives what the operating system tells an application, on the main thread, and passes it on to `Core`.
/// The program derives from it to add work of its own.
class HelperAppDelegate
{
public:
    enum class State
    {
        Active,
        Inactive,
        Background
    };

    /// The entries of a remote notification.
    using Payload = std::map<std::string, std::string>;

    struct LaunchOptions
    {
        std::optional<Payload> remoteNotification; ///< the one that opened the application
    };

    static constexpr const char* kLockCompleteNotification = "com.apple.springboard.lockcomplete";

    virtual ~HelperAppDelegate() = default;

    State GetApplicationState() const { return state; }

    // The platform layer moves the application about with these, which raise the callbacks of every step on the way.

    /// Launches, and becomes active.
    void Launch(const LaunchOptions& options);
    void MoveToState(State wanted);
    /// Raises the lock notification and `OnDeviceLocked`, and goes to the background.
    void LockDevice();

    /// Calls the launch hook and starts the application core.
    virtual bool DidFinishLaunching(const LaunchOptions& options);
    virtual void WillResignActive();
    virtual void DidBecomeActive();
    virtual void DidEnterBackground();
    virtual void WillEnterForeground();
    /// Finishes the application core and calls the termination hook.
    virtual void WillTerminate();
    virtual void DidReceiveMemoryWarning() {}
    virtual void DidRegisterForRemoteNotifications(const std::string& /*deviceToken*/) {}
    virtual void DidFailToRegisterForRemoteNotifications(const std::string& /*description*/) {}
    virtual void DidReceiveRemoteNotification(const Payload& /*payload*/) {}
    virtual void DidReceiveSystemNotification(const std::string& /*name*/) {}
    /// Whether the application has dealt with the address.
    virtual bool HandleOpenURL(const std::string& /*address*/) { return false; }

private:
    State state = State::Inactive;
};
} // namespace Pelma

/// The program defines this; `Core::Run` calls it once the folders are set and `Core` exists.
std::unique_ptr<Pelma::HelperAppDelegate> CreateAppDelegate();
