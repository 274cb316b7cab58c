/*
 * Runs the gallery as an application of its own: at start it sets up the screen, the language and
 * the few game services that widgets use, then registers one screen for each layout file and opens
 * the menu. Screens are known to the screen manager by number and to everyone else by name, and
 * OpenPage() translates between the two through the order of the page list. A driver can open
 * pages and collect the notes that controls and lifecycle events leave behind.
 */
#include "Tests/Gallery/GalleryCore.h"

#include "Classes/Framework/DeviceKind.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Misc/TipsManager.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/Wait/UICrossFadeTransition.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Gallery/GalleryScreen.h"

using namespace Pelma;

namespace
{
constexpr int kMenuScreenId = 0;
constexpr int kFirstPageScreenId = 1;
constexpr float kWidestPhoneInches = 5.0f;

void SetUpScreen()
{
    VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
    // The limit is in pixels: at 400 DPI, a screen less than 5 * 400 = 2000 pixels wide counts as
    // a phone.
    const bool phone = coordinates->GetPhysicalScreenSize().dx < kWidestPhoneInches * Core::Instance()->GetScreenDPI();
    const Size2i size = phone ? Size2i{960, 640} : Size2i{1024, 768};

    SetDeviceKind(phone ? eTarvoDevice::Phone : eTarvoDevice::Tablet);
    coordinates->SetVirtualScreenSize(size.dx, size.dy);
    coordinates->RegisterAvailableResourceSize(size.dx, size.dy, "Gfx");
    // The second set has twice the virtual size, 1920 by 1280 on a phone.
    coordinates->RegisterAvailableResourceSize(2 * size.dx, 2 * size.dy, "Gfx2");
}

void SetUpLanguage()
{
    // Matches by prefix, so "ar_EG" becomes "ar"; every other language falls back to English.
    const std::string locale = LocalizationSystem::GetDeviceLocale().starts_with("ar") ? "ar" : "en";
    LocalizationSystem::SetCurrentLocale(locale);
    LocalizationSystem::Init();
    TextBlock::SetBiDiSupportEnabled(locale == "ar");
    FontManager::Instance()->LoadFontsForLocale(locale);
}

/// Null for no time.
RefPtr<UIScreenTransition> MakeFade(float seconds)
{
    if (seconds <= 0)
    {
        return nullptr;
    }
    const auto fade = MakeRef<UICrossFadeTransition>();
    fade->SetDuration(seconds);
    return fade;
}
} // namespace

/// What the game's widgets need of the game.
struct GalleryCore::Services
{
    TimeScheduler scheduler;
    MapsList maps;
    GameOptions options;
    SfxSystem sfx;
    TipsManager tips;
};

GalleryCore::GalleryCore()
    : pageCommand("page",
                  [this](const YamlNode& request) {
                      return Json(OpenPage(request["name"].AsString(), MakeFade(request["fade"].AsFloat()).Get()));
                  })
    , notesCommand("notes", [this](const YamlNode&) { return Json(std::exchange(notes, {})); })
{
}

// Defined here because Services is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
GalleryCore::~GalleryCore() = default;

bool GalleryCore::OpenPage(const std::string& name, UIScreenTransition* transition)
{
    const auto page = std::ranges::find(pages, name);
    if (page == pages.end() && name != kMenu)
    {
        return false;
    }
    // The menu is not in the list, so a miss that got this far means the menu. The third page, at
    // index 2, has ID 3.
    const int id = page == pages.end() ? kMenuScreenId : kFirstPageScreenId + int(page - pages.begin());
    UIScreenManager::Instance()->SetScreen(id, transition);
    return true;
}

void GalleryCore::OnAppStarted()
{
    // The language comes before any page opens, as a page picks its layout by the current locale.
    SetUpScreen();
    SetUpLanguage();
    services = std::make_unique<Services>();
    services->sfx.LoadGameSfx();
    RegisterPages();
    OpenPage(kMenu);
}

void GalleryCore::OnAppFinished()
{
    // Pages may hold what needs the services to the end, such as a battle's scene.
    UIControlSystem::Instance()->Reset();
    UIScreenManager::Instance()->UnregisterAllScreens();
    services.reset();
}

void GalleryCore::Update(float timeElapsed)
{
    // Needs the services, so it may run only between OnAppStarted() and OnAppFinished().
    services->scheduler.Update();
    ApplicationCore::Update(timeElapsed);
}

void GalleryCore::OnSuspend()
{
    ApplicationCore::OnSuspend();
    Note("suspend");
}

void GalleryCore::OnResume()
{
    ApplicationCore::OnResume();
    Note("resume");
}

void GalleryCore::RegisterPages()
{
    UIScreenManager* screens = UIScreenManager::Instance();
    screens->RegisterScreen(kMenuScreenId, MakeRef<GalleryScreen>(kMenu).Get());
    for (const FileList::Entry& entry : FileList("~res:/UI/Gallery/"))
    {
        // Directories are skipped, such as those with a locale's own layouts, and the menu already
        // has its ID.
        if (const std::string name = entry.path.GetBasename(); !entry.isDirectory && name != kMenu)
        {
            // The ID must be taken before the name is added, while the list's size is still the
            // new page's index.
            screens->RegisterScreen(kFirstPageScreenId + int(pages.size()), MakeRef<GalleryScreen>(name).Get());
            pages.push_back(name);
        }
    }
}
