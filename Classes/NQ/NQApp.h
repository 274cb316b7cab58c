#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Libs/connection/ServerConnectionHandler.h"

#include <memory>
#include <string>
#include <vector>

class ClientIntegrationFilterEnvironment;
class EntityFactory;
class EntityGameLogicFactory;
class LoopTask;
class NQConnection;
class SmartServerConnection;

/// Holds the server connection together with the entities and their game logic, and keeps the client clock.
class NQApp final : public Pelma::Singleton<NQApp>, private ServerConnectionHandler
{
public:
    NQApp();
    ~NQApp() override;

    /// Takes the login server's public key. False when the text is none.
    bool init(const std::string& publicKeyPem);

    /// The one listener for log-on, its failure and log-off.
    void SetLoginHandler(ServerConnectionHandler* handler) { loginHandler = handler; }

    bool logOnIn(const std::string& server, const std::string& username, const std::string& password);
    void logOff();

    /// The frame: advances the clock, sends, receives, and ticks the entities.
    void doLoop(float frameTime);

    /// Advances the clock alone.
    void calculateFrameTime(float frameTime);

    /// Seconds since the start. Runs fast for a moment when it has fallen behind the server's ticks.
    double GetClientTime() const { return clientTime; }

    double GetServerTime() const;

    NQConnection& GetConnection() const { return *connection; }
    SmartServerConnection& GetServerConnection() const;
    /// For the vehicles' movement filters.
    ClientIntegrationFilterEnvironment& GetFilterEnvironment() const { return *filterEnvironment; }

private:
    void onLoggedOn() override;
    void onLogOnFailure(const LogOnStatus& status, const std::string& message) override;
    void onLoggedOff() override;

    float GetCatchUpStep(float frameTime) const;

    double clientTime = 0.0;

    /// How late the last tick sync came, less what has been made up since. The connection writes it.
    double timeAdjustment = 0.0;

    ServerConnectionHandler* loginHandler = nullptr;
    std::unique_ptr<EntityGameLogicFactory> gameLogicFactory;
    std::unique_ptr<EntityFactory> entityFactory;
    std::unique_ptr<NQConnection> connection;
    std::unique_ptr<ClientIntegrationFilterEnvironment> filterEnvironment;
    std::vector<std::unique_ptr<LoopTask>> loopTasks;
};
