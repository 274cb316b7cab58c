/*
 * Hands the engine its delegate, a window title and a GalleryCore, while main only prepares the
 * resource path and enters the engine.
 */
#include "Engine/Application/Core.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Desktop/HelperAppDelegate.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

std::unique_ptr<HelperAppDelegate> CreateAppDelegate()
{
    return std::make_unique<HelperAppDelegate>();
}

void FrameworkDidLaunched()
{
    Core::Instance()->GetOptions()->SetString("title", "Tarvo gallery");
    Core::Instance()->SetApplicationCore(MakeRef<GalleryCore>());
}

void FrameworkWillTerminate() {}

int main(int argc, char* argv[])
{
    // Comes before Core::Run, so the overlay is in place when the engine starts.
    FilePath::AddResourcesOverlay(GALLERY_RESOURCES);
    return Core::Run(argc, argv);
}
