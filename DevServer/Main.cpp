/*
 * Runs the development servers as one process. After the options are read, the data folder is
 * locked, and only then are the servers built on it. One loop then waits for network traffic or
 * input, runs the commands that have come in, and lets the game and chat servers work. Standard
 * output carries only the description and the answers, or the help text; logs and errors go to
 * standard error.
 */
#include "DevServer/Server.h"
#include "DevServer/Support/Files.h"
#include "DevServer/Xmpp/ChatServer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace
{
constexpr char kUsage[] = R"(Usage: tarvo-devserver [--data FOLDER] [--settings FILE]

Plays every server that Tarvo talks to, on free ports of this machine.

  --data FOLDER    where the key and the accounts are kept (default: devserver/ in the build folder)
  --settings FILE  sample accounts and time-outs (default: devserver.json in the build folder)

The first line of output names the ports, and the folder to give the game as --resources.
Each line of input is a command, such as {"command": "help"}. The server stops at the end of its input.
)";

/// Runs and answers the complete lines that have come in. False at the end of the input.
bool ReadCommands(DevServer::Server& server, std::string& pending)
{
    char buffer[4096];
    // Reads the descriptor directly, since `std::cin` could keep lines in its own buffer, where
    // waiting on the descriptor would not notice them.
    const ssize_t length = read(STDIN_FILENO, buffer, sizeof(buffer));
    if (length <= 0)
    {
        // An interrupted read is no end of input; a length of 0 or any other error is.
        return length < 0 && errno == EINTR;
    }

    pending.append(buffer, length);
    // A command may come in pieces: `{"command": "he` stays in `pending` until `lp"}` and a
    // newline follow. A last line without a newline is not run.
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n'))
    {
        // The flush matters when the output is a pipe, whose reader waits for each answer.
        std::cout << server.Commands().Run(std::string_view(pending).substr(0, end)) << std::endl;
        // Erased only after the command has run, because the command's text is a view into
        // `pending`.
        pending.erase(0, end + 1);
    }
    return true;
}

/// One server at a time keeps a data folder: a second would rewrite the first one's addresses in the resources
/// that its game reads, and change the accounts under it. The hold ends with the process.
bool HoldDataFolder(const std::string& folder)
{
    const std::string lock = DevServer::CreatePrivateFolder(folder) + "/server.lock";
    // The descriptor is left open on purpose, as closing it would give up the lock. `O_CLOEXEC`
    // keeps programs started from here from inheriting it.
    const int descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
    {
        throw std::runtime_error("cannot open " + lock);
    }
    // `LOCK_NB` makes a held lock fail at once instead of waiting for its owner.
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

void Serve(const std::string& folder, const std::string& settingsFile)
{
    DebugFilter::instance().output([](int, std::string_view text) { std::cerr << text << std::flush; });

    DevServer::Server server(folder, DevServer::Settings::Load(settingsFile));
    DevServer::ChatServer chat(server);
    std::cout << server.Describe() << std::endl;

    std::string pending;
    // Input is read only when `Wait` returns true; otherwise the read could block and hold up both
    // servers.
    while (!server.Wait(STDIN_FILENO, chat.Descriptors()) || ReadCommands(server, pending))
    {
        server.Process();
        chat.Process();
    }
}
} // namespace

int main(int argc, char* argv[])
{
    std::string folder = DevServer::BuildFolder() + "/devserver";
    std::string settingsFile = DevServer::Settings::DefaultPath();
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view option = argv[i];
        if (option == "--help")
        {
            std::cout << kUsage;
            return 0;
        }
        // `++i` steps on to the option's value, so an option that comes last without one also ends
        // in the usage text.
        if ((option != "--data" && option != "--settings") || ++i == argc)
        {
            std::cerr << kUsage;
            return 2;
        }
        (option == "--data" ? folder : settingsFile) = argv[i];
    }

    try
    {
        if (!HoldDataFolder(folder))
        {
            std::cerr << "tarvo-devserver: another development server is running on the data folder " << folder
                      << "; end it first (its game too), or give this one a folder of its own with --data\n";
            return 1;
        }
        Serve(folder, settingsFile);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "tarvo-devserver: " << error.what() << '\n';
        return 1;
    }
}
