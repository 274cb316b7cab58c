/*
 * Runs GameOptions and a real RemoteOptionsProvider against a fake server and checks the named
 * sections of text pairs that pass between them. One section belongs to the current device kind,
 * the other, __formfacindep, is shared by the kinds. Tests feed in answers through the server's
 * callbacks or call OnOptionsLoadComplete directly, then inspect the recorded sections and the
 * PlayerOptions and MarkerOptions filled from them. The second section leaves after the first is
 * acknowledged, so a test has to answer the first save to see it.
 */
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Remote/RemoteOptionsProvider.h"
#include "Tests/Unit/Classes/Options/FakeOptionsServer.h"
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

using Section = FakeOptionsServer::Section;
using testing::ElementsAre;

namespace
{
class OptionSectionsTest : public OptionsFixture
{
protected:
    OptionSectionsTest()
    {
        // The settings have to exist before the provider is attached to them. Setting the
        // synchronizer installs the callbacks that the tests invoke on the server.
        Start();
        options->SetRemoteOptionsProvider(provider.Get());
        provider->SetSettingsSynchronizer(&server);
    }

    FakeOptionsServer server;
    Pelma::RefPtr<RemoteOptionsProvider> provider = Pelma::MakeRef<RemoteOptionsProvider>();
};

struct Listener : PlayerOptionsDelegate, MarkerOptionsDelegate
{
    void OnPlayerOptionsChanged() override { ++playerCalls; }
    void OnMarkerOptionsChanged() override { ++markerCalls; }

    int playerCalls = 0;
    int markerCalls = 0;
};
} // namespace

TEST_F(OptionSectionsTest, ANewAccountSendsBothSectionsWithTheDefaults)
{
    // A failed load counts as an account with nothing stored, which is what makes the defaults go
    // out.
    server.onOptionsLoad(AccountResults::RES_FAILURE, "", "");
    server.onOptionsSave(AccountResults::RES_SUCCESS, "");

    const OptionTexts tablet = {{"AllyAlternate", "-1"},
                                {"AllyStandard", "30"},
                                {"ControlAlignment", "CONTROL_ALIGNMENT_RIGHT"},
                                {"DamagedModules", "DAMAGED_MODULES_AUTOAIM"},
                                {"DeadAlternate", "-9"},
                                {"DeadStandard", "17"},
                                {"EnemyAlternate", "-1"},
                                {"EnemyStandard", "30"},
                                {"FollowAimMode2", "FOLLOW_AIM_MODE_ALWAYS"},
                                {"JoypadSensitivity", "0.500000"},
                                {"JoypadType", "JOYSTICK_STATIC"},
                                {"Layout", "LAYOUT_RIGHT_HANDED"},
                                {"Layout Customized", "false"},
                                {"LeftShootButton", "true"},
                                {"LookBack", "false"},
                                {"Magnet", "false"},
                                {"Minimap", "true"},
                                {"Sensitivity", "1.000000"}};
    EXPECT_THAT(server.saved, ElementsAre(Section("Tablet", tablet),
                                          Section("__formfacindep", {{"PushNotificationsMode", "PUSH_ALL"}})));
}

TEST_F(OptionSectionsTest, AFirstLogInOnAnotherKindOfDeviceKeepsTheSharedSection)
{
    SetDeviceKind(eTarvoDevice::Phone);
    // The answer has no Phone section, so the phone sends its own defaults: Minimap goes out as
    // true although the tablet had false. The shared section is present, so its PUSH_OFF is
    // applied and sent back unchanged.
    options->OnOptionsLoadComplete(
        {{"Tablet", {{"Minimap", "false"}}}, {"__formfacindep", {{"PushNotificationsMode", "PUSH_OFF"}}}});
    server.onOptionsSave(AccountResults::RES_SUCCESS, "");

    ASSERT_EQ(server.saved.size(), 2u);
    EXPECT_EQ(server.saved[0].first, "Phone");
    EXPECT_EQ(server.saved[0].second.at("Minimap"), "true");
    EXPECT_EQ(server.saved[0].second.at("LeftShootButton"), "false");
    EXPECT_EQ(server.saved[1], Section("__formfacindep", {{"PushNotificationsMode", "PUSH_OFF"}}));
    EXPECT_EQ(options->GetPlayerOptions()->pushNotificationsMode, PlayerOptions::PUSH_OFF);
}

TEST_F(OptionSectionsTest, AStoredSectionIsReadByTheTypesOfTheOptions)
{
    PlayerOptions& player = *options->GetPlayerOptions();
    MarkerOptions& markers = *options->GetMarkerOptions();
    Listener listener;
    player.AddDelegate(&listener);
    markers.AddDelegate(&listener);
    // PlayerOptions calls a new delegate at once and MarkerOptions does not, so the counts start
    // at 1 and 0. The load below adds one to each.
    EXPECT_EQ(listener.playerCalls, 1);
    EXPECT_EQ(listener.markerCalls, 0);

    // The type of each option decides how its text is read. A number ends at the first character
    // that does not fit, nan becomes 0, an unknown choice leaves the default, and TRUE in capitals
    // does not count as true.
    options->OnOptionsLoadComplete({{"Tablet",
                                     {{"Layout", "LAYOUT_LEFT_HANDED"},
                                      {"DamagedModules", "no such choice"},
                                      {"Minimap", "TRUE"},
                                      {"Magnet", "true"},
                                      {"Sensitivity", "0.75 or so"},
                                      {"JoypadSensitivity", "nan"},
                                      {"SoundVolume", "0.1"},
                                      {"Unknown", "1"},
                                      {"AllyStandard", "33.9"}}}});
    EXPECT_TRUE(player.leftHanded);
    EXPECT_EQ(player.damagedModulesDisplay, PlayerOptions::DAMAGED_MODULES_AUTOAIM);
    EXPECT_FALSE(player.showMinimap);
    EXPECT_FALSE(player.magnet);
    EXPECT_EQ(player.sensitivity, 0.75f);
    EXPECT_EQ(player.Get<float>(PLAYER_OPTIONS_JOYPAD_SENSITIVITY), 0.0f);
    EXPECT_EQ(player.soundVolume, 0.5f) << "it belongs to the local file";
    EXPECT_EQ(player.GetValue("Unknown"), nullptr);

    const VehicleMarkerSettings& ally =
        markers.currentSettings.GetMarkerSettings(MARKER_TYPE_ALLY, MARKER_MODE_STANDARD);
    // 33.9 is cut to 33, which is 32 + 1. Rounding it to 34 would lose the lowest bit, which is
    // the player name flag. The default of 30 has that bit off and the health bit, 8, on, so these
    // checks also show that the default was replaced.
    EXPECT_TRUE(ally.IsPlayerNameEnabled() && ally.IsIconEnabled() && !ally.IsHealthEnabled());
    EXPECT_EQ(listener.playerCalls, 2);
    EXPECT_EQ(listener.markerCalls, 1);
    EXPECT_TRUE(server.saved.empty());
}

TEST_F(OptionSectionsTest, EditedMarkersAreSentUntilTheSessionEnds)
{
    MarkerOptions& markers = *options->GetMarkerOptions();
    VehicleMarkerSettings& wreck = markers.currentSettings.GetMarkerSettings(MARKER_TYPE_DEAD, MARKER_MODE_STANDARD);
    // The default here is 17, or 16 + 1. Setting VehicleHP adds 8 and clearing PlayerName takes
    // away 1, which leaves 24. The unknown key changes no bit.
    wreck.SetFlagByKey(true, "VehicleHP");
    wreck.SetFlagByKey(false, "PlayerName");
    wreck.SetFlagByKey(true, "Unknown");
    EXPECT_TRUE(wreck.isFlagEnabledByKey("VehicleType"));
    markers.SaveFlags();
    options->SaveSharedOptions();
    EXPECT_EQ(server.saved.at(0).second.at("DeadStandard"), "24");

    // Once the provider is detached, a late answer must not reach the settings: a failed load
    // would otherwise put back the default of 17.
    options->SetRemoteOptionsProvider(nullptr);
    server.onOptionsLoad(AccountResults::RES_FAILURE, "", "");
    EXPECT_EQ(wreck.flags, 24);
}
