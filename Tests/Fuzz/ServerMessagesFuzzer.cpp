// Sends any messages from the development server to a client that is logged on, through to the game logic.
// An input is a row of messages, each an id, a length byte unless the id fixes the length, and the body.

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/TimeScheduler.h"
#include "DevServer/Server.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Services/LocalNotificationController.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/network/Messages/InterfaceMinder.h"
#include "Platform/Kits/LocalKits.h"

#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

namespace
{
constexpr float kFrameSeconds = 0.06f; // long enough for the client to send in every frame

/// What the game logic of the Login and Account entities leans on.
struct Client
{
    LocalKits kits;
    Pelma::LocalNotificationController notifications;
    MapsList maps;
    GameOptions options;
    Dossiers dossiers;
    TXAAuthTokenProviderSingleton tokens;
    AccountSingleton hub{Pelma::MakeRef<AppContext>().Get()};
};

/// Kept between inputs, and logged on again whenever an input has ended the connection.
class World
{
public:
    World()
    {
        Pelma::Logger::SetConsoleEnabled(false);
        Pelma::FilePath::SetDocumentsFolder(folder + "/documents/");
        Pelma::DeviceInfo::SetDeviceFolder(folder + "/device/");
        client = std::make_unique<Client>();
        NQWrapper::CreateNQApp();
        NQWrapper::InitConnection(server.ResourcesFolder() + "/loginapp_frw.pubkey", &connection);
        account = *server.Accounts().Create("fuzzer", "", "Fuzzer");
        token = server.Accounts().IssueToken(account.id);
    }

    ~World()
    {
        NQWrapper::DestroyNQApp();
        std::filesystem::remove_all(folder);
    }

    DevServer::Session& EnsureSession()
    {
        while (!IsLoggedOn())
        {
            NQWrapper::Logout();
            RunFrames(2);
            connection.Login(1, server.Login().Hosts().front()->Host(), "Local", account.login, "", token);
            RunFrames(6);
        }
        return *server.Base().Sessions().front();
    }

    void RunFrames(int count)
    {
        for (; count > 0; --count)
        {
            clock.advanceSeconds(kFrameSeconds);
            server.Process();
            NQWrapper::DoLoopTasks(kFrameSeconds);
        }
    }

private:
    bool IsLoggedOn()
    {
        return NQApp::Instance()->GetServerConnection().isOnline() && server.Base().Sessions().size() == 1;
    }

    const std::string folder = std::filesystem::temp_directory_path() / ("tarvo-fuzz-" + std::to_string(getpid()));
    ManualClock clock;
    TimeScheduler scheduler;
    ConnectionManager connection;
    DevServer::Server server{folder, {}};
    std::unique_ptr<Client> client;
    DevServer::AccountRecord account;
    std::string token;
};

void AddMessage(Ostrel::Bundle& bundle, FuzzedDataProvider& input)
{
    const auto takeByte = [&] { return static_cast<std::uint8_t>(input.ConsumeBytesAsString(1).c_str()[0]); };
    const auto& messages = ClientInterface::gMinder.elements();
    const Ostrel::InterfaceElement& message = messages[takeByte() % messages.size()];
    // It would send the client to any address in the world.
    if (message.id() == ClientInterface::switchBaseApp.id())
    {
        return;
    }

    const bool isFixed = message.lengthStyle() == Ostrel::FIXED_LENGTH_MESSAGE;
    const int length = isFixed ? message.lengthParam() : takeByte();
    std::string body = input.ConsumeBytesAsString(length);
    body.resize(length);

    // The length of an entity's call is the client's to know, so the body brings its own length field, if any.
    const Ostrel::InterfaceElement asItIs(message.name(), message.id(), Ostrel::FIXED_LENGTH_MESSAGE, length);
    bundle.startMessage(message.lengthStyle() == Ostrel::VARIABLE_LENGTH_MESSAGE ? message : asItIs,
                        Ostrel::RELIABLE_DRIVER);
    bundle.addBlob(body.data(), length);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;

    Ostrel::Bundle& bundle = world.EnsureSession().Bundle();
    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;)
    {
        AddMessage(bundle, input);
    }
    world.RunFrames(2);
    return 0;
}
