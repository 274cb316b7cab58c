#pragma once

#include "Libs/connection/LogOn/RSAStreamEncoder.h"
#include "Libs/connection/ServerConnection.h"

#include <string>

class ServerConnectionHandler;

/// The connection as the game uses it: starts log-ons, and in its per-frame update finishes them and tells one
/// listener of success, failure and loss.
class SmartServerConnection : public ServerConnection
{
public:
    explicit SmartServerConnection(const EntityDefConstants& constants);
    ~SmartServerConnection() override;

    void setConnectionHandler(ServerConnectionHandler* pHandler) { pConnectionHandler_ = pHandler; }

    /// False when the text is no PEM public key.
    bool setLoginAppPublicKeyString(const std::string& pem);

    /// `server` is "host" or "host:port". False while another log-on is under way. An empty server or user name
    /// starts nothing, which is how a replay gets a connection without a server.
    bool logOnTo(const std::string& server, const std::string& username, const std::string& password);

    /// Cancels a log-on under way and disconnects. The listener hears of a disconnect in the next update.
    void logOff();

    /// Sends what is due and processes all input.
    void update(float dTime, ServerMessageHandler* pMessageHandler);

    bool isSwitchingBaseApps() const;

    double clientTime() const { return clientTime_; }
    void clientTime(double seconds) { clientTime_ = seconds; }

    /// Tells the listener and counts as logged on from here. A replay calls it in place of a log-on.
    void onLoggedOn();

private:
    void onSwitchBaseApp(LoginHandler& loginHandler) override;

    void finishLogOn(ServerMessageHandler* pMessageHandler);
    void cancelLogOn();
    void onLogOnFailure(const LogOnStatus& status);
    void onLoggedOff();

    ServerConnectionHandler* pConnectionHandler_ = nullptr;
    SmartPointer<LoginHandler> pLoginHandler_;
    bool isLoggedOn_ = false;
    double clientTime_ = 0.0;
    std::string serverName_;
    RSAStreamEncoder encoder_;
};
