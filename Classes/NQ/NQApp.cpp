#include "Classes/NQ/NQApp.h"

#include "Classes/NQ/ClientIntegrationFilterEnvironment.h"
#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Classes/NQ/LoopTask.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/NQ/TarvoServerMessageHandler.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/entity_defs/DefsDigest.h"

#include <algorithm>
#include <cmath>

using Pelma::Logger;

namespace
{
// The clock is left alone after a long frame and while tick syncs come in bursts: their error is then not the clock's.
constexpr float kMaxSteadyFrameTime = 0.1f;
constexpr double kMaxSteadyRateShort = 14.0;
constexpr double kMaxSteadyRateLong = 20.0;

// A lag is made up in proportion to its size; beyond a second the gain grows so fast that it goes in one frame.
constexpr float kCatchUpGain = 4.0f;
constexpr float kLargeLag = 1.0f;
constexpr float kLargeLagGrowth = 8.0f;

class ConnectionTicker final : public LoopTask
{
public:
    explicit ConnectionTicker(NQConnection& connection)
        : connection(connection)
    {
    }

    void doLoop(float frameTime) override
    {
        connection.update(frameTime);
        connection.updateServer();
    }

private:
    NQConnection& connection;
};

/// The game survives whatever the network libraries complain of, so none of it counts as an error.
void LogNetworkMessage(int priority, std::string_view text)
{
    if (text.ends_with('\n'))
    {
        text.remove_suffix(1);
    }
    Logger::Log(priority >= MESSAGE_PRIORITY_ERROR ? Logger::LEVEL_WARNING : Logger::LEVEL_FRAMEWORK, "%s",
                std::string(text));
}
} // namespace

NQApp::NQApp()
    : gameLogicFactory(std::make_unique<EntityGameLogicFactory>())
    , entityFactory(std::make_unique<EntityFactory>())
    , connection(std::make_unique<NQConnection>(*entityFactory, DefsDigest::constants()))
    , filterEnvironment(std::make_unique<ClientIntegrationFilterEnvironment>(connection->entities()))
{
    DebugFilter::instance().output(LogNetworkMessage);
    entityFactory->extensionFactories().add(gameLogicFactory.get());

    auto replayHandler = std::make_unique<ReplayMessageHandler>(connection->entities());
    replayHandler->SetOriginal(std::make_unique<TarvoServerMessageHandler>(connection->entities()));
    connection->setMessageHandler(std::move(replayHandler));
    connection->setHandler(this);

    // A replay needs the clock even when there is no key to log on with.
    GetServerConnection().pTime(&clientTime, &timeAdjustment);
    GetServerConnection().absoluteClock(NQWrapper::GetGlobalAbsoluteTimeS);

    loopTasks.push_back(std::make_unique<ConnectionTicker>(*connection));
}

NQApp::~NQApp()
{
    // The entities' game logic may use the connection while it is being taken down.
    connection->logOff();
    connection->clearAllEntities();
    DebugFilter::instance().output(nullptr);
}

bool NQApp::init(const std::string& publicKeyPem)
{
    return connection->setLoginAppPublicKeyString(publicKeyPem);
}

bool NQApp::logOnIn(const std::string& server, const std::string& username, const std::string& password)
{
    return connection->logOnTo(server, username, password);
}

void NQApp::logOff()
{
    connection->logOff();
}

void NQApp::doLoop(float frameTime)
{
    calculateFrameTime(frameTime);
    for (const auto& task : loopTasks)
    {
        task->doLoop(frameTime);
    }
}

void NQApp::calculateFrameTime(float frameTime)
{
    const float step = GetCatchUpStep(frameTime);
    timeAdjustment += step;
    clientTime += frameTime + step;
    GetServerConnection().clientTime(clientTime);
}

float NQApp::GetCatchUpStep(float frameTime) const
{
    const float lag = -static_cast<float>(timeAdjustment);
    const SmartServerConnection& server = GetServerConnection();
    const bool isSteady = frameTime < kMaxSteadyFrameTime && server.tickSyncRateShort() <= kMaxSteadyRateShort &&
                          server.tickSyncRateLong() <= kMaxSteadyRateLong;

    // The gain can be infinite, which a frame time of 0 would turn into NaN.
    if (lag <= frameTime || frameTime <= 0.0f || !isSteady)
    {
        return 0.0f;
    }
    const float gain = lag > kLargeLag ? std::exp(kLargeLagGrowth * lag) : kCatchUpGain * lag;
    return std::min(gain * frameTime, lag);
}

double NQApp::GetServerTime() const
{
    return GetServerConnection().serverTime(clientTime);
}

SmartServerConnection& NQApp::GetServerConnection() const
{
    return *connection->pServerConnection();
}

void NQApp::onLoggedOn()
{
    if (loginHandler)
    {
        loginHandler->onLoggedOn();
    }
}

void NQApp::onLogOnFailure(const LogOnStatus& status, const std::string& message)
{
    if (loginHandler)
    {
        loginHandler->onLogOnFailure(status, message);
    }
}

void NQApp::onLoggedOff()
{
    if (loginHandler)
    {
        loginHandler->onLoggedOff();
    }
    connection->clearAllEntities();
}
