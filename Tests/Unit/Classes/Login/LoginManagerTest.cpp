#include "Classes/Login/LoginManager.h"

#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/PreLogin/VideoSplashScreen.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

using namespace Pelma;

namespace
{
/// The game held on its splash screen, in a region where two hosts serve one periphery.
class LoginManagerTest : public GameTest
{
protected:
    LoginManagerTest()
    {
        WriteResource("regions_development.yaml", R"(
Regions:
  Shared:
    realm: eu
    csis: http://127.0.0.1:9/csis
    hosts:
      Alpha: {url: 127.0.0.1:9, peripheryID: 1}
      Beta: {url: 127.0.0.1:9, peripheryID: 2}
      Gamma: {url: 127.0.0.1:9, peripheryID: 2}
)");
        Launch();
        Screens::Get<VideoSplashScreen>(SCREEN_VIDEO_SPLASH)->SetExitMessage({});
        GetPredefinedHosts().UseDevelopmentRegions(true);
    }

    /// What the connection does once the server has let it go.
    static void Disconnect() { ConnectionManager::Instance()->onLoggedOff(); }

    static LoginManager& Manager() { return GetLoginManager(); }
};
} // namespace

TEST_F(LoginManagerTest, APeripheryChangeLogsOnToTheFirstHostOfThePeripheryOrGivesUp)
{
    ConnectionManager& connection = *ConnectionManager::Instance();
    Manager().LoginKvx(L"player@tarvo.test", "", "token", false);

    Manager().ChangePeriphery(2);
    Disconnect();
    EXPECT_EQ(connection.GetServerName(), "Beta");
    EXPECT_EQ(connection.GetPeripheryId(), 2);

    // A periphery that the region lacks starts nothing, and each target serves one disconnect.
    Manager().ChangePeriphery(7);
    EXPECT_FALSE(Manager().HandleDisconnectOnChangePeriphery());
    EXPECT_FALSE(Manager().HandleDisconnectOnChangePeriphery());
    Manager().ChangePeriphery(1);
    EXPECT_TRUE(Manager().HandleDisconnectOnChangePeriphery());
    EXPECT_FALSE(Manager().HandleDisconnectOnChangePeriphery());
    EXPECT_EQ(connection.GetServerName(), "Alpha");
}
