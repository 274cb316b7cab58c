#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "DevServer/Economy/Economy.h"

using namespace Testing;

namespace
{
constexpr char kDeviceSection[] = "Tablet";
constexpr char kSharedSection[] = "__formfacindep";

/// The settings that the server keeps, while the Avatar is the player.
class BattleOptions : public ArenaTest
{
protected:
    static PlayerOptions& Options() { return *GameOptions::Instance()->GetPlayerOptions(); }

    std::string Stored(const std::string& section, const std::string& key) const
    {
        const DevServer::PlayerState state = server->GetEconomy().Load(Session().Who().account);
        const auto found = state.clientOptions.find(section);
        return found != state.clientOptions.end() && found->second.contains(key) ? found->second.at(key) : "";
    }
};
} // namespace

TEST_F(BattleOptions, TheAvatarAnswersLikeTheAccountAndTheGarageLoadsWhatTheBattleSaved)
{
    // The log-on stores the sections; then the server's copy changes behind the client's back.
    ASSERT_TRUE(RunUntil([this] { return Stored(kDeviceSection, "Minimap") == "true"; }));
    auto* account = dynamic_cast<DevServer::AccountEntity*>(Session().Player());
    ASSERT_NE(account, nullptr);
    account->Find<DevServer::Player>()->Change(
        [](DevServer::PlayerState& state) { state.clientOptions[kDeviceSection]["Minimap"] = "false"; });
    ASSERT_TRUE(Options().showMinimap);

    ASSERT_TRUE(EnterBattle());
    EXPECT_TRUE(RunUntil([] { return !Options().showMinimap; })) << "the battle's load is answered";

    // The first section is put off once and sent again; the second goes only once the first has been taken.
    Script(R"({"command": "refuse_options", "result": -5})");
    Options().Set(PLAYER_OPTIONS_SHOW_MINIMAP, true);
    Options().SetSelectedComboIndex(PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE, PlayerOptions::PUSH_OFF);
    GameOptions::Instance()->SaveSharedOptions();
    EXPECT_TRUE(RunUntil([this] {
        return Stored(kDeviceSection, "Minimap") == "true" &&
               Stored(kSharedSection, "PushNotificationsMode") == "PUSH_OFF";
    }));

    // Changed on the device alone, the setting comes back from the server in the garage.
    Options().Set(PLAYER_OPTIONS_SHOW_MINIMAP, false);
    Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->LeaveArena();
    ASSERT_TRUE(RunUntil([this] { return dynamic_cast<DevServer::AccountEntity*>(Session().Player()) != nullptr; }));
    EXPECT_TRUE(RunUntil([] { return Options().showMinimap; }));
}
