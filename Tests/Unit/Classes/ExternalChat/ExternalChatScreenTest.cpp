/*
 * A chat screen may outlive the chat service whose session it used, and unloading it then must not
 * reach for that session.
 */
#include "Classes/ExternalChat/ExternalChatScreen.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Tests/Support/Online/GarageScreenTest.h"

#include <optional>

using namespace Pelma;

namespace
{
class ExternalChatScreenTest : public Testing::GarageScreenTest
{
protected:
    void SetUp() override
    {
        GarageScreenTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it is asked for
        // here before the hub is used.
        if (HasFatalFailure())
        {
            return;
        }
        screen = Screens::Get<ExternalChatScreen>(ExternalChatScreen::SCREEN_ID);
        ASSERT_NE(screen, nullptr);
        screen->SetHangarContext(Hub().GetHangarContext());
    }

    void TearDown() override
    {
        screen.Reset();
        GarageScreenTest::TearDown();
    }

    // Held in an optional so that a test can end the service while the screen lives on.
    std::optional<XChatService> chat{std::in_place};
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
