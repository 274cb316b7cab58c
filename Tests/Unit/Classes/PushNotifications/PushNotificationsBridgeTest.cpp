/*
 * Checks what the push notification bridge writes into the backend's installation record and when
 * it saves it. The test plays the application delegate, handing over the device token, and is also
 * the bridge's listener. Region, logon and permission come from the base fixture's fakes, and
 * results are read from the installation's values, the backend's calls and the log.
 */
#include "Classes/PushNotifications/PushNotificationsBridge.h"

#include "Tests/Unit/Classes/Analytics/BridgeTest.h"

using namespace Pelma;
using namespace testing;

namespace
{
class PushNotificationsBridgeTest : public BridgeTest, public PushNotificationsBridgeListener
{
protected:
    void OnRegisteredForPushNotifications() override { ++registrations; }

    /// As the application delegate does.
    void ReceiveDeviceToken()
    {
        // The token is stored before the bridge is told, so that the bridge finds it when it
        // reacts.
        installation.deviceToken = "token";
        bridge->OnRegisteredForPushNotifications();
    }

    int registrations = 0;
    // A reference to the backend's own record, so the tests see the bridge's writes directly.
    PushBackendKit::Installation& installation = kits.pushBackend.GetInstallation();
    RefPtr<PushNotificationsBridge> bridge = MakeRef<PushNotificationsBridge>();
};
} // namespace

TEST_F(PushNotificationsBridgeTest, CriteriaWaitForTheDeviceTokenAndThenGoOutAtOnce)
{
    bridge->AddListener(this);
    // Added twice on purpose: the count of 1 below shows that a listener is told only once.
    bridge->AddListener(this);
    // This realm does not outlast the region and logon that follow; "eu" is what goes out.
    bridge->SetRealm("us");
    UseRegion("public: true");
    connection.onLoggedOn();
    EXPECT_THAT(installation.values, IsEmpty());

    ReceiveDeviceToken();
    EXPECT_EQ(registrations, 1);
    EXPECT_THAT(installation.values, ElementsAre(Key("deviceModel"), Pair("gameVersion", "1.8.0"), Pair("locale", "en"),
                                                 Pair("realm", "eu"), Key("systemVersion")));
    // Lets the first save go through, so that ClearCalls leaves only what comes after it.
    RunFrames();

    kits.pushBackend.ClearCalls();
    kits.pushBackend.Script("{saveError: no route}");
    ReceiveDeviceToken();
    bridge->SetAccountToken("s3cret");
    RunFrames();
    // Two changes before the next frame lead to a single save.
    EXPECT_THAT(kits.pushBackend.GetCallNames(), ElementsAre("SaveInBackground"));
    EXPECT_EQ(installation.values.at("accountToken"), "s3cret");
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no route")));
}

TEST_F(PushNotificationsBridgeTest, OffersNeedAnAccountThePermissionAndTheFullMode)
{
    const auto stateFor = [&](PlayerOptions::ePushNotificationsMode mode) {
        options.GetPlayerOptions()->pushNotificationsMode = mode;
        bridge->UpdateActionsState();
        // Reads the value and empties it, so an empty result means that this update wrote nothing,
        // not that an old value was left standing.
        return std::exchange(installation.values["subscribedToActions"], {});
    };
    ReceiveDeviceToken();
    EXPECT_EQ(stateFor(PlayerOptions::PUSH_ALL), "");
    bridge->OnAccountRepositoryAvailable();
    // With an account but no permission yet, the answer is an explicit "false" and no longer
    // silence.
    EXPECT_EQ(stateFor(PlayerOptions::PUSH_ALL), "false");

    EXPECT_FALSE(bridge->IsRegistrationSystemDialogAlreadyShown());
    bridge->RegisterForPushNotifications();
    RunFrames();
    EXPECT_TRUE(bridge->IsRegistrationSystemDialogAlreadyShown());
    EXPECT_EQ(stateFor(PlayerOptions::PUSH_ALL), "true");
    EXPECT_EQ(stateFor(PlayerOptions::PUSH_IMPORTANT), "false");
    EXPECT_EQ(stateFor(PlayerOptions::PUSH_OFF), "false");
    // A stored number outside the named modes is treated like the full mode.
    EXPECT_EQ(stateFor(PlayerOptions::ePushNotificationsMode(3)), "true");

    connection.onLoggedOff();
    EXPECT_EQ(stateFor(PlayerOptions::PUSH_ALL), "");
}
