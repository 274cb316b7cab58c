// Sends any messages from the development server to a client that is logged on, through to the game logic.
//
// Each input meets a new Account that has just asked for its data. It is a row of messages, each an id, a length byte
// unless the length is fixed, and the body. Two ids stand for what no single message can do:
// - that of switchBaseApp, which would send the client to any address in the world, for a whole stream: its id in
//   two bytes, a length byte, and the payload before compression;
// - that of a reply, at the very start, for an Account that the server has synchronised first, which is slow.

#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Regions/Realms.h"
#include "DevServer/Server.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Services/LocalNotificationController.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQEntities.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/network/Messages/InterfaceMinder.h"
#include "Platform/Kits/LocalKits.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{
constexpr float kFrameSeconds = 0.06f; // long enough for the client to send in every frame
/// Few enough never to fill the send window, so that each message has arrived when the next is framed.
constexpr int kMaxMessages = 64;
constexpr Ostrel::MessageID kReplyId = Ostrel::InterfaceElement::REPLY_MESSAGE_ID;
/// A log-on takes one attempt; more only when a frame came too soon for a packet.
constexpr int kLogOnAttempts = 10;

/// What the game logic of the Login and Account entities leans on.
struct Client
{
    LocalKits kits;
    Pelma::LocalNotificationController notifications;
    MapsList maps;
    GameOptions options;
    ChatCommandsMetaInfo chatCommands{&options};
    Dossiers dossiers;
    TXAAuthTokenProviderSingleton tokens;
    AccountSingleton hub{Pelma::MakeRef<AppContext>().Get()};
};

/// Kept between inputs, and logged on again whenever an input has ended the connection. It is made, and logs on, before
/// the first input, so that no input is timed with the start of the server.
class World
{
public:
    World()
    {
        Pelma::Logger::SetConsoleEnabled(false);
        Pelma::FilePath::SetDocumentsFolder(folder + "/documents/");
        Pelma::DeviceInfo::SetDeviceFolder(folder + "/device/");
        items.Init();
        client = std::make_unique<Client>();
        client->hub.AddListener(&client->tokens);
        NQWrapper::CreateNQApp();
        NQWrapper::InitConnection(server.ResourcesFolder() + "/loginapp_frw.pubkey", &connection);
        server.Base().SetFirstPlayer(std::bind_front(&World::MuteAccount, this));
        account = *server.Accounts().Create(DevServer::kFirstRealm, "fuzzer", "", "Fuzzer");
        token = server.Accounts().IssueToken(account.id);
        LogOn();
    }

    ~World()
    {
        NQWrapper::DestroyNQApp();
        client.reset();
        std::filesystem::remove_all(folder);
    }

    void Play(BinaryIStream& input)
    {
        const bool isSynchronised = static_cast<Ostrel::MessageID>(input.peek()) == kReplyId;
        StartOver(isSynchronised);
        for (int count = 0; count < kMaxMessages && input.remainingLength() > 0 && IsLoggedOn(); ++count)
        {
            PlayMessage(input);
        }
        Deliver();
    }

private:
    static ServerConnection& ClientSide() { return NQApp::Instance()->GetServerConnection(); }
    DevServer::Session& ServerSide() { return *server.Base().Sessions().front(); }
    bool IsLoggedOn() { return ClientSide().isOnline() && server.Base().Sessions().size() == 1; }

    /// An account is let in only by the hosts of its own region. A log-on that keeps failing stops the fuzzer with the
    /// server's answer, rather than leaving it to try for ever.
    void LogOn()
    {
        const std::string host = server.Login().Hosts().at(server.Login().HostsOf(account.realm).at(0))->Host();
        for (int attempt = 0; !IsLoggedOn(); ++attempt)
        {
            if (attempt == kLogOnAttempts)
            {
                std::fprintf(stderr, "The fuzzer's client cannot log on: status %d\n",
                             static_cast<int>(connection.GetLastLogOnStatus().value()));
                std::abort();
            }
            NQWrapper::Logout();
            RunFrames(2);
            connection.Login(1, host, "Local", account.login, "", token);
            RunFrames(3);
        }
    }

    void StartOver(bool isSynchronised)
    {
        LogOn();
        ServerSide().SetPlayer(isSynchronised ? server.Base().CreateAccount(ServerSide()) : MuteAccount(ServerSide()));
        Deliver();
        RunFrames(isSynchronised ? 4 : 1);
    }

    std::unique_ptr<DevServer::PlayerEntity> MuteAccount(DevServer::Session& session) const
    {
        const std::vector<DevServer::AccountHandlerFactory> noHandlers;
        return std::make_unique<DevServer::AccountEntity>(session, server.GetSettings(), noHandlers);
    }

    void PlayMessage(BinaryIStream& input)
    {
        const auto id = Take<Ostrel::MessageID>(input);
        if (id == ClientInterface::switchBaseApp.id())
        {
            const auto streamId = Take<std::uint16_t>(input);
            ServerSide().SendStream(streamId, "", TakeBody(input, Take<std::uint8_t>(input)));
        }
        else if (id != kReplyId)
        {
            Send(WithKnownLength(ClientInterface::gMinder.elements()[id]), input);
        }
    }

    /// The length of a call or a property depends on the entity that the messages so far have selected. If the two
    /// sides differed over it, the rest of a body would be read as further messages.
    Ostrel::InterfaceElement WithKnownLength(Ostrel::InterfaceElement message)
    {
        if (message.lengthStyle() != Ostrel::CALLBACK_LENGTH_MESSAGE)
        {
            return message;
        }
        Deliver();
        message.updateLengthDetails(ClientSide().networkInterface());
        const bool isForUnknownEntity = message.lengthParam() == NQEntities::UNKNOWN_STREAM_SIZE;
        return isForUnknownEntity
                   ? Ostrel::InterfaceElement(message.name(), message.id(), Ostrel::FIXED_LENGTH_MESSAGE, 0)
                   : message;
    }

    void Send(const Ostrel::InterfaceElement& message, BinaryIStream& input)
    {
        const bool isFixed = message.lengthStyle() == Ostrel::FIXED_LENGTH_MESSAGE;
        const std::string body = TakeBody(input, isFixed ? message.lengthParam() : Take<std::uint8_t>(input));
        ServerSide().Bundle().startMessage(message);
        ServerSide().Bundle().addBlob(body.data(), static_cast<int>(body.size()));
    }

    template <class T>
    static T Take(BinaryIStream& input)
    {
        T value{};
        input >> value;
        return value;
    }

    /// Zeros, if the input is too short.
    static std::string TakeBody(BinaryIStream& input, int length)
    {
        return std::string(static_cast<const char*>(input.retrieve(length)), length);
    }

    /// The client handles what has been written. The server hears nothing of it yet.
    void Deliver()
    {
        server.Base().Flush();
        RunClientFrame();
    }

    void RunFrames(int count)
    {
        for (; count > 0; --count)
        {
            server.Process();
            RunClientFrame();
        }
    }

    void RunClientFrame()
    {
        clock.advanceSeconds(kFrameSeconds);
        NQWrapper::DoLoopTasks(kFrameSeconds);
        Pelma::JobManager::Update();
    }

    const std::string folder = std::filesystem::temp_directory_path() / ("tarvo-fuzz-" + std::to_string(getpid()));
    Items items;
    ManualClock clock;
    TimeScheduler scheduler;
    ConnectionManager connection;
    DevServer::Server server{folder, {}};
    std::unique_ptr<Client> client;
    DevServer::AccountRecord account;
    std::string token;
};

World& TheWorld()
{
    static World world;
    return world;
}
} // namespace

/// What an input leaves behind goes with the next, so most would look like leaks, and each look takes as long as a
/// hundred inputs. The check at the exit stays.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static char flag[] = "-detect_leaks=0";
    static std::vector<char*> arguments(*argv, *argv + *argc + 1);
    arguments.insert(arguments.begin() + 1, flag);
    ++*argc;
    *argv = arguments.data();
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryIStream input(data, static_cast<int>(size));
    TheWorld().Play(input);
    return 0;
}
