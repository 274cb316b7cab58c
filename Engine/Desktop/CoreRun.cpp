/*
 * Runs the program from its arguments to its exit code. Core::Run parses the command line, applies
 * its settings to the process-wide file and language services, and then either prints a text or
 * plays the game. ApplySettings comes before a DesktopApplication is built, so the game starts
 * with its folders and locale in place.
 */
#include "Engine/Application/Core.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Desktop/CommandLine.h"
#include "Engine/Desktop/DesktopApplication.h"
#include "Engine/Desktop/Driver/CrashTrace.h"
#include "Engine/Desktop/Driver/Driver.h"
#include "Engine/Desktop/Driver/DriverChannel.h"

#include <cstdio>
#include <filesystem>

namespace Pelma
{
namespace
{
constexpr int kExitCannotRun = 1;
constexpr int kExitBadUsage = 2;

FilePath ToFolder(const std::string& path)
{
    return FilePath(std::filesystem::absolute(path).string()).AsDirectory();
}

void ApplySettings(const CommandLine& commandLine)
{
    for (const std::string& folder : commandLine.resources)
    {
        if (!FileSystem::IsDirectory(ToFolder(folder)))
        {
            throw std::invalid_argument("--resources: " + folder + " is not a folder");
        }
        FilePath::AddResourcesOverlay(ToFolder(folder));
    }
    if (!commandLine.documents.empty())
    {
        FilePath::SetDocumentsFolder(ToFolder(commandLine.documents));
        // The documents folder is checked after it is set, unlike an overlay, which must exist
        // beforehand.
        if (!FileSystem::IsDirectory(ToFolder(commandLine.documents)))
        {
            throw std::invalid_argument("--documents: " + commandLine.documents + " cannot be created");
        }
    }
    if (!commandLine.locale.empty())
    {
        LocalizationSystem::SetDeviceLocale(commandLine.locale);
    }
}

void Play(const CommandLine& commandLine)
{
    if (commandLine.drive)
    {
        // Installed before the application is built, so that a crash during its construction is
        // traced too.
        TraceCrashes();

        // The channel outlives the application, so that what goes wrong at exit is reported too.
        DriverChannel channel;
        DesktopApplication application(commandLine);
        // The driver is a temporary that dies at the end of this statement, so it goes before the
        // application and channel it refers to.
        Driver(application, channel).RunUntilQuit();
        return;
    }
    DesktopApplication application(commandLine);
    application.Launch({});
    application.RunUntilQuit();
}
} // namespace

int Core::Run(int argc, char* argv[], int /*nativeHandle*/)
{
    const std::string program = FilePath(argv[0]).GetFilename();
    CommandLine commandLine;
    try
    {
        commandLine = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        ApplySettings(commandLine);
    }
    catch (const std::invalid_argument& error)
    {
        std::fprintf(stderr, "%s: %s; see --help\n", program.c_str(), error.what());
        return kExitBadUsage;
    }

    // Settings have been applied by now, so a bad folder ends with kExitBadUsage even beside
    // --help. With both switches, the usage text wins.
    if (commandLine.help || commandLine.version)
    {
        const std::string text = commandLine.help ? CommandLine::GetUsage(program) : program + " " PROGRAM_VERSION "\n";
        std::fputs(text.c_str(), stdout);
        return EXIT_SUCCESS;
    }

    try
    {
        Play(commandLine);
    }
    catch (const Window::Error& error)
    {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.what());
        return kExitCannotRun;
    }
    return EXIT_SUCCESS;
}
} // namespace Pelma
