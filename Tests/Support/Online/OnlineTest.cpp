/*
 * Steps the client's connection and a development server by turns in one thread. The constructor
 * stops the clock, starts the server, lays its resources over the game's and opens the connection
 * with the public key found there. From then on time moves only by frames: `RunUntil` repeats
 * `RunFrame` until a condition holds, and logging on, logging off and `Advance` are built on it.
 */
#include "Tests/Support/Online/OnlineTest.h"

#include "Classes/NQ/NQWrapper.h"
#include "DevServer/Server.h"
#include "DevServer/Support/Files.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <filesystem>
#include <unistd.h>

using namespace Pelma;
namespace fs = std::filesystem;

namespace Testing
{
namespace
{
/// Making a key is a long search for primes. The first test of a build to start a server leaves its key for the rest.
fs::path SharedKey()
{
    return fs::path(DevServer::BuildFolder()) / "tests" / "login.key";
}

// Errors are dropped on purpose: when no key has been shared yet, the server folder simply stays
// without one.
void UseSharedKey(const fs::path& serverFolder)
{
    std::error_code ignored;
    fs::create_directories(serverFolder, ignored);
    fs::copy_file(SharedKey(), serverFolder / "login.key", ignored);
}

void ShareKey(const fs::path& serverFolder)
{
    std::error_code ignored;
    if (fs::exists(SharedKey(), ignored))
    {
        return;
    }
    fs::create_directories(SharedKey().parent_path(), ignored);
    // The copy goes to a name of this process's own, such as "login.key.1234", and is then
    // renamed, so a test program running at the same time cannot pick up a half-written key.
    const fs::path draft = SharedKey().string() + "." + std::to_string(getpid());
    if (fs::copy_file(serverFolder / "login.key", draft, ignored))
    {
        fs::rename(draft, SharedKey(), ignored);
    }
}
} // namespace

OnlineTest::OnlineTest()
{
    SystemTimer::SetAbsoluteMS(SystemTimer::AbsoluteMS());
    const fs::path serverFolder = (GetScratchFolder() + "server").GetAbsolutePathname();
    UseSharedKey(serverFolder);
    RestartServer();
    // The key must be fetched before the server starts and shared after it, when a newly made one
    // is there to copy.
    ShareKey(serverFolder);
    FilePath::AddResourcesOverlay(server->ResourcesFolder() + "/");
    NQWrapper::CreateNQApp();
    NQWrapper::InitConnection("~res:/loginapp_frw.pubkey", &connection);
}

OnlineTest::~OnlineTest()
{
    NQWrapper::DestroyNQApp();
}

void OnlineTest::RestartServer()
{
    // The old server has to let go of its ports and files before the new one opens them.
    server.reset();
    DevServer::Settings settings = DevServer::Settings::Load(DevServer::Settings::DefaultPath());
    // A battle that a test does not give a seed of its own goes the same way at every run.
    settings.battleSeed = 1;
    server =
        std::make_unique<DevServer::Server>((GetScratchFolder() + "server").GetAbsolutePathname(), std::move(settings));
}

std::string OnlineTest::Script(std::string_view command)
{
    std::string answer = server->Commands().Run(command);
    EXPECT_THAT(answer, testing::HasSubstr(R"("ok":true)")) << command;
    return answer;
}

std::string OnlineTest::LoginHost(std::size_t index) const
{
    return server->Login().Hosts().at(index)->Host();
}

std::string OnlineTest::PasswordOf(const std::string& login) const
{
    const auto& accounts = server->GetSettings().accounts;
    const auto found = std::ranges::find(accounts, login, &DevServer::SampleAccount::login);
    return found == accounts.end() ? "" : found->password;
}

DevServer::Session& OnlineTest::Session() const
{
    const std::vector<DevServer::Session*> sessions = server->Base().Sessions();
    return sessions.empty() ? throw std::runtime_error("nobody is logged on") : *sessions.back();
}

bool OnlineTest::LogOn(const std::string& login)
{
    connection.Login(1, LoginHost(), "Local", login, PasswordOf(login), "");
    return RunUntil([this] { return !connection.IsOffline(); });
}

void OnlineTest::LogOff()
{
    connection.RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    EXPECT_TRUE(RunUntil([this] { return connection.IsOffline(); }));
}

void OnlineTest::RunClientFrame()
{
    clock.advanceSeconds(kFrameSeconds);
    // Rounding gives 20 ms a frame; a float product just below 20 would otherwise be cut to 19.
    SystemTimer::AdvanceMS(std::lround(kFrameSeconds * 1000));
    SystemTimer::realFrameDelta = kFrameSeconds;
    JobManager::Update();
    AnimationManager::Update(kFrameSeconds);
    scheduler.Update();
    NQWrapper::DoLoopTasks(kFrameSeconds);
}

void OnlineTest::RunFrame()
{
    RunClientFrame();
    // A test may reset the public pointer to leave the client without a server.
    if (server)
    {
        server->Process();
    }
}

void OnlineTest::Advance(float seconds)
{
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool OnlineTest::RunUntil(const Function<bool()>& condition, float seconds)
{
    // The default 60 s makes 3000 frames. The condition is tested before each frame, so one that
    // already holds costs no frame, and again after the loop, so it must bear being asked twice.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0 && !condition(); --frames)
    {
        RunFrame();
    }
    return condition();
}
} // namespace Testing
