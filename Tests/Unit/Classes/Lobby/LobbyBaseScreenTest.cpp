/*
 * Checks the base of the lobby screens: the stack of pages, the icon on the menu button, the
 * package cache and what is released on unloading. A minimal screen counts how often it is left,
 * and a minimal page remembers the control it was activated with. The fixture enters the hangar,
 * hands the screen its context and loads it, and the tests then push pages and send them back.
 */
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Lobby/LobbyBaseController.h"
#include "Classes/Lobby/LobbyBaseNewUIScreen.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Layout/UIPackagesCache.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using namespace UIHangarHelpers;

namespace
{
// Leaving is only counted, so a test can go back from the last page without another screen having
// to exist.
class PlainScreen final : public LobbyBaseNewUIScreen
{
public:
    void SwitchToPreviousScreen() override { ++timesLeft; }

    int timesLeft = 0;
};

// The content is set exactly while the page is active, so a null pointer tells that it was never
// activated or has been deactivated.
class Page final : public LobbyBaseController
{
public:
    using LobbyBaseController::LobbyBaseController;

    void Activate(UIControl* control) override { content = control; }
    void Deactivate() override { content = nullptr; }

    UIControl* content = nullptr;
};

class LobbyBaseScreenTest : public Testing::AccountTest
{
public:
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        ASSERT_TRUE(EnterHangar());
        // The context is in place before the resources are loaded and is dropped again by
        // unloading.
        screen->SetHangarContext(Hub().GetHangarContext());
        screen->LoadResources();
    }

    // The returned reference keeps the page alive after the stack has let go of it, so tests can
    // still read its content.
    RefPtr<Page> PushPage()
    {
        RefPtr<Page> page = MakeRef<Page>(screen.Get());
        screen->GetControllerStack()->PushController(page.Get());
        return page;
    }

    int MenuIcon() const { return ControlBinder(screen.Get()).Get("menuButton/icon")->GetBackground()->GetFrame(); }

    RenderServices render;
    UIControlSystem controls;
    RefPtr<PlainScreen> screen = MakeRef<PlainScreen>();
};

TEST_F(LobbyBaseScreenTest, TheMenuButtonShowsWhereItLeads)
{
    screen->SetPrevScreenId(SCREEN_GARAGE);
    const RefPtr<Page> first = PushPage();
    EXPECT_EQ(MenuIcon(), ICONS_SMALL_FRAME_HANGAR);

    // With a second page on the stack, back leads to the first page and no longer to the garage,
    // and the icon follows.
    const RefPtr<Page> second = PushPage();
    EXPECT_EQ(MenuIcon(), ICONS_SMALL_FRAME_BACK);
    // Going back from the upper page stays within the screen, so timesLeft remains 0.
    second->HandleBack();
    EXPECT_EQ(MenuIcon(), ICONS_SMALL_FRAME_HANGAR);
    EXPECT_EQ(screen->timesLeft, 0);

    screen->SetPrevScreenId(SCREEN_PROFILE);
    // The icon is worked out anew on this call, after the previous screen was changed underneath
    // an open page.
    screen->ResetMenuIconFrame();
    EXPECT_EQ(MenuIcon(), ICONS_SMALL_FRAME_BACK);
    // The last page has nothing below it, so going back leaves the screen itself.
    first->HandleBack();
    EXPECT_EQ(screen->timesLeft, 1);
    EXPECT_THAT(ContentProblems::GetAll(), testing::IsEmpty());
}

TEST_F(LobbyBaseScreenTest, UnloadingLetsGoOfPagesPackagesAndTheHangar)
{
    const FilePath path = WriteResource("UI/Extra.yaml", "extra (Group): {}");
    const RefPtr<Page> page = PushPage();
    ASSERT_NE(page->content, nullptr);
    EXPECT_EQ(page->content->GetName(), "Content");
    EXPECT_TRUE(page->CachePackage(path));
    // The page's package does not turn up in the cache that the whole hangar shares, so it can be
    // released together with the screen.
    EXPECT_EQ(Hub().GetHangarContext()->GetPackagesCache()->GetPackage(path.GetStringValue()), nullptr);
    EXPECT_FALSE(page->CachePackage("~res:/UI/Missing.yaml"));

    screen->UnloadResources();
    EXPECT_EQ(page->content, nullptr);
    EXPECT_TRUE(screen->GetControllerStack()->IsEmpty());
    EXPECT_TRUE(screen->GetChildren().empty());
    EXPECT_EQ(screen->GetHangarContext(), nullptr);
    // The file still exists, and it was accepted before; an unloaded screen refuses to cache it
    // all the same.
    EXPECT_FALSE(screen->CachePackage(path));
}
} // namespace
