#include "Classes/ExternalChat/ExternalChatScreen.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Utils/Url/Url.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Online/AccountTest.h"

#include <optional>

using namespace Pelma;

namespace
{
class ExternalChatScreenTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        ASSERT_TRUE(EnterHangar());
        ASSERT_TRUE(Url::Initialize());
        portal.emplace(nullptr);
        flow.emplace();
        screen = Screens::Get<ExternalChatScreen>(ExternalChatScreen::SCREEN_ID);
        ASSERT_NE(screen, nullptr);
        screen->SetHangarContext(Hub().GetHangarContext());
    }

    void TearDown() override
    {
        screen.Reset();
        flow.reset();
        portal.reset();
    }

    RenderServices render;
    UIControlSystem controls;
    UISounds sounds; // silent: no sound system is loaded
    std::optional<XChatService> chat{std::in_place};
    std::optional<KVXService> portal;
    std::optional<ScreensFlow> flow;
    RefPtr<ExternalChatScreen> screen;
};

TEST_F(ExternalChatScreenTest, AScreenKeptPastTheChatUnloadsWithoutItsSession)
{
    screen->LoadResources();
    XChatInstance* session = chat->GetChatInstance();
    EXPECT_NE(session->GetState(), XChatInstance::Disconnected);

    chat.reset();
    screen->UnloadResources();
}
} // namespace
