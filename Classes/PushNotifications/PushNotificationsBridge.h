#pragma once

#include "Classes/Kits/PushBackendKit.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Base/ListenerSet.h"

class PushNotificationsBridgeListener
{
public:
    virtual ~PushNotificationsBridgeListener() = default;
    virtual void OnRegisteredForPushNotifications() = 0;
};

/// Asks for leave to send notifications, tells the push backend what it picks its recipients by, and opens the screen
/// that a tapped notification points to. `AccountSingleton` owns it; main thread only.
class PushNotificationsBridge final : public Pelma::BaseObject, public Pelma::Singleton<PushNotificationsBridge>
{
public:
    using Pelma::BaseObject::Release;

    PushNotificationsBridge();
    ~PushNotificationsBridge() override;

    void AddListener(PushNotificationsBridgeListener* listener);
    void RemoveListener(PushNotificationsBridgeListener* listener);

    /// The platform asks the user the first time.
    void RegisterForPushNotifications();
    bool IsRegisteredForPushNotifications() const;
    bool IsRegistrationSystemDialogAlreadyShown() const;
    /// From the application delegate, once the backend's installation has the device token.
    void OnRegisteredForPushNotifications();

    /// Sent at once, or when there is a device token.
    void SetTargetingCriteriaString(const std::string& name, const std::string& value);
    void SetRealm(const std::string& realm);
    void SetLocale(const std::string& locale);
    void SetAccountToken(const std::string& token);

    void OnConnected();
    void OnAccountRepositoryAvailable();
    /// Tells the backend whether the player wants to hear of offers.
    void UpdateActionsState();
    /// The kinds of notification that the game server is to send.
    static std::uint32_t GetPushNotificationsMaskForMode(PlayerOptions::ePushNotificationsMode mode);

    /// Uses up the notification that opened the application, if there was one; true when it has led to a screen.
    /// In a battle, or in the queue for one, the notification is left for a later call.
    bool ProcessLaunchOptions();

private:
    enum class ChannelChange
    {
        Subscribe,
        Unsubscribe,
    };

    /// The account's data go with the connection.
    void OnDisconnected() { hasAccountRepository = false; }

    // The platform side, in PushNotificationsBridgeImpl.cpp.
    bool ReadyToSendTargetingData() const;
    void SendOSSpecificCriterias();
    void SetTargetingCriteriaStringImpl(const std::string& name, const std::string& value);
    void SubscribeToChannelImpl(const std::string& channel);
    void UnsubscribeFromChannelImpl(const std::string& channel);
    PushPayload DequeueLaunchOptions();

    static constexpr char kAccountTokenCriterion[] = "accountToken";

    Pelma::ListenerSet<PushNotificationsBridgeListener> listeners;
    std::map<std::string, std::string> pendingCriteria;
    std::vector<std::pair<std::string, ChannelChange>> pendingChannelChanges;
    bool hasAccountRepository = false;
};
