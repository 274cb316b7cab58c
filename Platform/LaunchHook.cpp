// What the engine asks of the program before the first frame.
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/ScreenSetup.h"
#include "Classes/Misc/LogLevelFile.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Platform/iPhoneProjectDelegate.h"

using namespace Pelma;

namespace
{
constexpr int32 kOrientationLandscape = 4;
constexpr int32 kRendererOpenGLES = 1;

float GetIOSPhisicalToNativeControlsScaleFactor()
{
    // Read from the core when the options are built, so the core must already know its screen
    // scale factor by then.
    return Core::Instance()->GetScreenScaleFactor();
}

RefPtr<KeyedArchive> CreateCoreOptions()
{
    auto options = MakeRef<KeyedArchive>();
    options->SetInt32("orientation", kOrientationLandscape);
    options->SetInt32("width", ScreenSetup::kTabletSize.dx);
    options->SetInt32("height", ScreenSetup::kTabletSize.dy);
    options->SetBool("iPhone_autodetectScreenScaleFactor", true);
    options->SetFloat("phisicalToNativeControlsScaleFactor", GetIOSPhisicalToNativeControlsScaleFactor());
    options->SetInt32("renderer", kRendererOpenGLES);
    options->SetString("title", "Frw Tarvo");
    return options;
}
} // namespace

std::unique_ptr<HelperAppDelegate> CreateAppDelegate()
{
    return std::make_unique<iPhoneProjectDelegate>();
}

void FrameworkDidLaunched()
{
    // The level is set first because CopyLogIntoCrashReports builds its output with the level the
    // logger has at that moment.
    Logger::SetLogLevel(LogLevelFile::Read());
    // The cast is unchecked: the launch options source has to be the iPhoneProjectDelegate that
    // CreateAppDelegate makes, and it has to exist before this hook runs.
    static_cast<iPhoneProjectDelegate*>(LaunchOptionsSource::Instance())->CopyLogIntoCrashReports();

    // The same tablet size goes into the width and height of the core's options, so change both
    // through ScreenSetup::kTabletSize.
    ScreenSetup::SetVirtualScreen(ScreenSetup::kTabletSize);
    Core::Instance()->SetApplicationCore(MakeRef<GameCore>());
    Core::Instance()->SetOptions(CreateCoreOptions().Get());
}

void FrameworkWillTerminate() {}
