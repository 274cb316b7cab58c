#pragma once

#include "Classes/Common/Items/Items.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Libs/cstdzr/Time/Timestamp.h"
#include "Tests/Support/EngineTest.h"

#include <memory>

namespace DevServer
{
class Server;
class Session;
} // namespace DevServer

namespace Testing
{
/// The game's connection and the development server in one thread, talking over real UDP. All clocks stand still
/// between frames, so a minute of time-outs takes no time and a loaded machine changes nothing.
class OnlineTest : public EngineTest
{
public:
    static constexpr float kFrameSeconds = 0.02f;
    // The sample accounts of the server's settings file.
    static constexpr char kRookie[] = "rookie@tarvo.test";
    static constexpr char kVeteran[] = "veteran@tarvo.test";

    OnlineTest();
    ~OnlineTest() override;

    /// With the same accounts and key, and on the same login ports unless another program has taken them.
    void RestartServer();
    /// Runs a script command, given as JSON, and returns the answer. A refusal fails the test.
    std::string Script(std::string_view command);
    std::string LoginHost(std::size_t index = 0) const;
    std::string PasswordOf(const std::string& login) const;
    /// The newest; throws when there is none.
    DevServer::Session& Session() const;

    /// Both return once the client has heard of it.
    [[nodiscard]] bool LogOn(const std::string& login = kRookie);
    void LogOff();

    void RunClientFrame();
    /// One for the client, then one for the server.
    void RunFrame();
    void Advance(float seconds);
    /// False when that much game time has passed first.
    [[nodiscard]] bool RunUntil(const Pelma::Function<bool()>& condition, float seconds = 60.0f);

    Items items; ///< shared by both sides; whichever needs them first reads them
    ManualClock clock;
    TimeScheduler scheduler;
    ConnectionManager connection;
    std::unique_ptr<DevServer::Server> server;
};
} // namespace Testing
