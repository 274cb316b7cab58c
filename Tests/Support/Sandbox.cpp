/*
 * Gives each test folders of its own and puts the process-wide state back afterwards. The
 * constructor points the document, device and overlay paths into one scratch folder with a random
 * name, so test programs can run side by side. Files written through the two write methods land
 * there and go with it.
 */
#include "Tests/Support/Sandbox.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/SystemTimer.h"

#include <gtest/gtest.h>

using namespace Pelma;

namespace Testing
{
namespace
{
void WriteWithFolders(const FilePath& path, std::string_view bytes)
{
    FileSystem::CreateDirectory(path.GetDirectory(), true);
    EXPECT_TRUE(FileSystem::WriteFile(path, bytes)) << path.GetStringValue();
}
} // namespace

Sandbox::Sandbox()
    : scratch(testing::TempDir() + "/tarvo-test-" + SecureRandom::GenerateUUID() + "/")
{
    FilePath::SetDocumentsFolder(scratch + "documents/");
    DeviceInfo::SetDeviceFolder(scratch + "device/");
    FileSystem::CreateDirectory(GetOverlayFolder());
    FilePath::AddResourcesOverlay(GetOverlayFolder());

    LocalizationSystem::SetDeviceLocale("en");
    LocalizationSystem::Init();
    ContentProblems::Clear();
}

Sandbox::~Sandbox()
{
    // Jobs stop first, while the folders they may use still exist, and the manager restarts for
    // the next test in the process.
    JobManager::Shutdown();
    JobManager::Restart();
    SystemTimer::UseRealClock();
    SystemTimer::SetTimeScale(1.0f);
    DateTime::SetNow(std::nullopt);
    DeviceInfo::SetNetworkInfo(std::nullopt);
    LocalizationSystem::Reset();
    FilePath::RemoveResourcesOverlays();
    FileSystem::DeleteDirectory(scratch);
}

FilePath Sandbox::WriteResource(std::string_view path, std::string_view bytes) const
{
    // For "a/b.yaml" the bytes go to "overlay/a/b.yaml" in the scratch folder, but the caller gets
    // "~res:/a/b.yaml", the path the game would use.
    WriteWithFolders(GetOverlayFolder() + path, bytes);
    return FilePath("~res:/") + path;
}

FilePath Sandbox::WriteDocument(std::string_view path, std::string_view bytes) const
{
    const FilePath document = FilePath("~doc:/") + path;
    WriteWithFolders(document, bytes);
    return document;
}
} // namespace Testing
