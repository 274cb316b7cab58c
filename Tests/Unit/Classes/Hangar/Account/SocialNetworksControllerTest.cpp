/*
 * Checks what happens when a player switches off an outside sign-in service: a warning asks first,
 * and cancelling puts everything back. The account, the portal service and the flow are set up
 * around a small layout, and the controller works on the switches in it. The test plays the user
 * by changing the switch and calling the dialog's cancel handler directly.
 */
#include "Classes/Hangar/Account/SocialNetworksController.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UISwitch.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Online/AccountTest.h"
#include "Tests/Support/UI/Children.h"

#include <optional>

using namespace Pelma;

namespace
{
/// The block of outside services over a logged-on account, on a screen of its own.
class SocialNetworksControllerTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        LocalizationSystem::Init();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, with the
        // members below still empty.
        ASSERT_TRUE(EnterHangar());
        portal.emplace(nullptr);
        flow.emplace(); // its busy overlay covers the screen while a request is out
        controls.SetScreen(screen.Get());
        controls.Update(0);
        // The three blocks use the same child names, so a switch has to be looked up inside the
        // block of its service.
        UIYamlLoader::Load(screen.Get(), WriteResource("UI/Externals.yaml", R"(
content (UIControl):
  rect: [0, 0, 400, 300]
  Facebook (UIControl):
    rect: [0, 0, 400, 80]
    switch (UISwitch): {rect: [300, 20, 80, 40]}
    serviceName (UIStaticText): {rect: [0, 0, 200, 40]}
    userName (UIStaticText): {rect: [0, 40, 200, 40]}
  Gamecenter (UIControl):
    rect: [0, 100, 400, 80]
    switch (UISwitch): {rect: [300, 20, 80, 40]}
    serviceName (UIStaticText): {rect: [0, 0, 200, 40]}
    userName (UIStaticText): {rect: [0, 40, 200, 40]}
  Google (UIControl):
    rect: [0, 200, 400, 80]
    switch (UISwitch): {rect: [300, 20, 80, 40]}
    serviceName (UIStaticText): {rect: [0, 0, 200, 40]}
    userName (UIStaticText): {rect: [0, 40, 200, 40]}
)"));
        // Comes last because it needs the content control from the layout and the context of the
        // entered hangar.
        controller = MakeRef<SocialNetworksController>(screen->FindByName("content"), Hub().GetHangarContext());
    }

    void TearDown() override
    {
        // Taken down in the reverse of the order in which they were built, so the controller goes
        // while the flow and the portal still exist.
        controller.Reset();
        flow.reset();
        portal.reset();
    }

    // Null when no warning is on the screen.
    WarningDialog* ShownWarning() const { return Testing::FindChildOfClass<WarningDialog>(*screen); }

    RenderServices render;
    UIControlSystem controls;
    UISounds sounds; // silent: no sound system is loaded
    // Optional, so that these two are made in SetUp, after the hangar has been entered, and not
    // with the fixture.
    std::optional<KVXService> portal;
    std::optional<ScreensFlow> flow;
    RefPtr<UIScreen> screen = MakeRef<UIScreen>();
    RefPtr<SocialNetworksController> controller;
};

TEST_F(SocialNetworksControllerTest, TheLastServicesSwitchStaysOffWhileTheWarningAsksAndComesBackOnCancel)
{
    // Password and email together are another way to sign in, so Facebook's switch is not
    // disabled.
    Repository().GetStatsData()->SetAccountAuthMethods(StatsData::AUTH_PASSWORD | StatsData::AUTH_EMAIL |
                                                       StatsData::AUTH_FACEBOOK);
    controller->UpdateControls();
    auto* toggle = screen->FindByName("Facebook")->FindByName<UISwitch>("switch");
    // Left is off, so a linked service shows as right.
    ASSERT_FALSE(toggle->GetIsLeftSelected());
    ASSERT_FALSE(toggle->GetDisabled());

    toggle->SetIsLeftSelected(true); // the player turns it off
    // No frame is run in between: the warning has to come up from the change of the switch itself.
    WarningDialog* warning = ShownWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(toggle->GetIsLeftSelected()) << "the switch stays where the player put it while he is asked";

    warning->OnCancelPressed(nullptr, nullptr, nullptr);
    EXPECT_FALSE(toggle->GetIsLeftSelected());
    // The account still has the service after the cancel.
    EXPECT_NE(Repository().GetStatsData()->GetAuthMethods() & StatsData::AUTH_FACEBOOK, 0u);
}
} // namespace
