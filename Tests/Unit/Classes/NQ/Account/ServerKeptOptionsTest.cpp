/*
 * Checks that options kept with the account are stored on the server and come back to a client
 * that has lost them. The fixture enters the hangar, changes one option in each of two sections,
 * saves, lets simulated time pass and then asks the server by script what it holds. Other scripts
 * make the server refuse a save: after a result of -5 the client tries again by itself, after -1
 * it does not.
 */
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace testing;

namespace
{
class ServerKeptOptionsTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        Advance(0.5f);
    }

    static PlayerOptions& Player() { return *GameOptions::Instance()->GetPlayerOptions(); }

    /// Changes an option of each section, and sends both.
    static void ChangeAndSave()
    {
        Player().Set(PLAYER_OPTIONS_SHOW_MINIMAP, false);
        Player().SetSelectedComboIndex(PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE, PlayerOptions::PUSH_OFF);
        GameOptions::Instance()->SaveSharedOptions();
    }

    OptionSections OnServer()
    {
        const Pelma::YamlNode answer = Pelma::YamlParser::Parse(Script(R"({"command": "player"})"));
        OptionSections sections;
        for (const Pelma::YamlNode& section : answer["player"]["options"])
        {
            for (const Pelma::YamlNode& option : section)
            {
                sections[section.GetKey()][option.GetKey()] = option.AsString();
            }
        }
        return sections;
    }
};
} // namespace

TEST_F(ServerKeptOptionsTest, ANewAccountStoresItsDefaultsAndALaterSessionGetsWhatWasSaved)
{
    const OptionTexts someDefaults = {{"Layout", "LAYOUT_RIGHT_HANDED"},
                                      {"Layout Customized", "false"},
                                      {"Minimap", "true"},
                                      {"JoypadSensitivity", "0.500000"},
                                      {"DeadAlternate", "-9"}};
    // ElementsAre allows just these two sections. The first may hold more options than are listed,
    // whereas the second must hold this one and nothing else.
    EXPECT_THAT(OnServer(), ElementsAre(Pair("Tablet", IsSupersetOf(someDefaults)),
                                        Pair("__formfacindep", OptionTexts{{"PushNotificationsMode", "PUSH_ALL"}})));

    ChangeAndSave();
    Advance(0.5f);
    RestartClient();
    // The restarted client shows the default again, so the false seen further down can only have
    // come from the server.
    ASSERT_TRUE(Player().showMinimap) << "no file on the device holds it";
    ASSERT_TRUE(EnterHangar());
    EXPECT_TRUE(RunUntil([] { return !Player().showMinimap; }));
    EXPECT_EQ(Player().pushNotificationsMode, PlayerOptions::PUSH_OFF);
}

TEST_F(ServerKeptOptionsTest, ASectionThatCameTooSoonIsSentAgainASecondLater)
{
    const OptionSections before = OnServer();
    Script(R"({"command": "refuse_options", "result": -5})");
    ChangeAndSave();
    // At 0.95 s the retry is not yet due. The later 0.5 s bring the total to 1.45 s, past the wait
    // of one second.
    Advance(0.95f);
    EXPECT_EQ(OnServer(), before) << "the second section waits behind the first";

    Advance(0.5f);
    EXPECT_EQ(OnServer()["Tablet"]["Minimap"], "false");
    EXPECT_EQ(OnServer()["__formfacindep"]["PushNotificationsMode"], "PUSH_OFF");
}

TEST_F(ServerKeptOptionsTest, ASectionRefusedForAnotherReasonIsLostUntilTheNextSave)
{
    const OptionSections before = OnServer();
    Script(R"({"command": "refuse_options", "result": -1})");
    ChangeAndSave();
    // Three seconds are well over the one-second wait that follows a -5, so a retry would have
    // shown by now.
    Advance(3.0f);
    EXPECT_EQ(OnServer(), before);

    // No option changes in between: this save has to send values that were already sent once and
    // refused.
    GameOptions::Instance()->SaveSharedOptions();
    Advance(0.5f);
    EXPECT_EQ(OnServer()["Tablet"]["Minimap"], "false");
    EXPECT_EQ(OnServer()["__formfacindep"]["PushNotificationsMode"], "PUSH_OFF");
}
