#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/Singleton.h"
#include "Libs/connection/ServerConnectionHandler.h"

#include <map>
#include <string>
#include <vector>

namespace Pelma
{
class AnimatedObject;
class VariantType;
} // namespace Pelma

/// The ban expiry of a kick that is no ban.
constexpr std::uint32_t INVALID_BAN_EXPIRE_TIME = 1;

/// The game's face of the server connection: starts log-ons, ends the connection for a reason, and publishes what
/// becomes of it as events.
class ConnectionManager final : public Pelma::Singleton<ConnectionManager>, public ServerConnectionHandler
{
public:
    /// An event's data are valid only during the call.
    enum eEvent
    {
        EVENT_LOGGED_ON = 0,     ///< `std::string*`: the server's log-on message, JSON that may hold "token2"
        EVENT_LOGON_FAILURE = 1, ///< `std::string*`: the failure's text; see GetLastLogOnStatus
        EVENT_LOGGED_OFF = 2,    ///< `eDisconnectReason*`
    };

    enum eDisconnectReason : std::int32_t
    {
        REASON_USER_REQUEST = 0,
        REASON_KICKED = 1,
        REASON_SYNC_FAILED = 2,
        REASON_INACTIVITY = 3,      ///< also when the device is locked
        REASON_CONNECTION_LOST = 4, ///< and whenever nobody has given a reason
        REASON_PERIPHERY_CHANGE = 5,
    };

    ConnectionManager();
    ~ConnectionManager() override;

    void AddEvent(eEvent event, const Pelma::Message& message) { events.AddEvent(event, message); }
    void RemoveEvent(eEvent event, const Pelma::Message& message) { events.RemoveEvent(event, message); }

    // The three kinds of log-on; each ends in EVENT_LOGGED_ON or EVENT_LOGON_FAILURE. Texts are UTF-8. A `token2`, the
    // token of an earlier log-on, takes the place of the password or the outside service's token.
    void Login(std::int32_t peripheryId, const std::string& host, const std::string& serverName,
               const std::string& login, const std::string& password, const std::string& token2);
    void LoginExternal(std::int32_t peripheryId, const std::string& host, const std::string& serverName,
                       std::int64_t accountId, const std::string& token, const std::string& token2);
    void LoginTutorial(const std::string& host, const std::string& serverName, Nations::eNationId nation);

    /// EVENT_LOGGED_OFF follows in a later frame. While offline, only the reason is noted.
    void RequestDisconnect(eDisconnectReason reason, float delaySeconds = 0.0f);

    /// Notes why the server is about to end the connection.
    void OnKickedFromServer(const std::string& text, std::uint32_t expiry);

    /// Names this device to the servers, as 32 lower-case hexadecimal digits.
    static std::string GetSessionID();

    bool IsOffline() const { return offline; }
    LogOnStatus GetLastLogOnStatus() const { return lastLogOnStatus; }

    // The server of the last portal or external log-on.
    std::int32_t GetPeripheryId() const { return peripheryId; }
    const std::string& GetServerName() const { return serverName; }
    const std::string& GetHost() const { return host; }

    // These hold until EVENT_LOGGED_OFF has been handled.
    eDisconnectReason GetDisconnectReason() const { return disconnectReason; }
    const std::string& GetKickText() const { return kickText; }
    std::uint32_t GetBanExpireTime() const { return banExpireTime; }

    void onLoggedOn() override;
    void onLogOnFailure(const LogOnStatus& status, const std::string& message) override;
    void onLoggedOff() override;

private:
    using LoginData = std::map<std::string, Pelma::VariantType>;

    static void FillCommonLoginData(LoginData& data);
    static void StartLogOn(const std::string& host, const std::string& serverName, LoginData data,
                           const std::string& password);

    void RememberServer(std::int32_t newPeripheryId, const std::string& newHost, const std::string& newServerName);
    void Disconnect();

    Pelma::EventDispatcher events;
    bool offline = true;
    LogOnStatus lastLogOnStatus;

    std::int32_t peripheryId = 0;
    std::string serverName;
    std::string host;

    eDisconnectReason disconnectReason = REASON_CONNECTION_LOST;
    std::string kickText;
    std::uint32_t banExpireTime = INVALID_BAN_EXPIRE_TIME;
    std::vector<Pelma::RefPtr<Pelma::AnimatedObject>> delayedDisconnects;
};
