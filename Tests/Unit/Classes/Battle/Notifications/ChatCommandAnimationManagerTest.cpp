/*
 * Sends chat commands to ChatCommandAnimationManager and checks which vehicles' markers animate,
 * for how long and with which layers. Command builds a chat response, hands it to the manager and
 * runs frames; Advance then moves time on, and Playing, Layers and the pool size show the result.
 * One fixture keeps the shipped timing, and its subclass sets short cycles. Deaths are reported to
 * the client arena instead of the manager.
 */
#include "Classes/Battle/Notifications/ChatCommandAnimationManager.h"

#include "Classes/Battle/Notifications/BlastAnimation.h"
#include "Classes/Battle/Notifications/ChatCommandAnimatedControlProvider.h"
#include "Classes/Battle/Notifications/UIChatCommandAnimation.h"
#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Chat/ChatResponses.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <cmath>

namespace
{
// Each id names a vehicle and, added to kAccountBase, the account that sends its commands.
constexpr int kAnn = 51;
constexpr int kBob = 52;
constexpr int kCid = 53;
constexpr int kDan = 54;

/// A marker host for every vehicle, as the minimap gives them.
struct Markers final : ChatCommandAnimatedControlProvider
{
    // A vehicle without a host yields null; a test erases a host to reach that case.
    Pelma::UIControl* GetChatCommandAnimatedControl(int vehicleID) override
    {
        const auto found = hosts.find(vehicleID);
        return found == hosts.end() ? nullptr : found->second;
    }
    std::map<int, Pelma::UIControl*> hosts;
};

/// Ally "Cid" and "Dan" beside the player "Ann", enemy "Bob", each with a marker host; the shipped options, or short
/// cycles.
class ShippedCommandAnimations : public Testing::OwnVehicleBattle
{
public:
    explicit ShippedCommandAnimations(bool shortCycles = false)
    {
        if (shortCycles)
        {
            // Half-second cycles; a call for help lasts 2 s, the player's own commands three cycles.
            SetOption("Battle notifications", "Animation frame time", Pelma::VariantType(0.5f));
            SetOption("Battle notifications", "Animation on player frames", Pelma::VariantType(3));
            // Only whole cycles count: 2.0 / 0.5 gives four, a reload's 1.0 / 0.5 two, and a
            // negative's 0.4 / 0.5 none, so that last command shows nothing.
            SetOption("Chat commands", "Duration help me", Pelma::VariantType(2.0f));
            SetOption("Chat commands", "Duration attack", Pelma::VariantType(2.0f));
            SetOption("Chat commands", "Duration reload", Pelma::VariantType(1.0f));
            SetOption("Chat commands", "Duration negative", Pelma::VariantType(0.4f));
        }
        AddVehicle(kCid, "Cid", 1);
        AddVehicle(kDan, "Dan", 1);
        for (int vehicle : {kAnn, kBob, kCid, kDan})
        {
            // Sets the hosts 100 apart: vehicle 51 stands at 100 * 51 - 5000 = 100, vehicle 54 at
            // 400.
            markers.hosts[vehicle] =
                Add<Pelma::UIControl>(Pelma::Rect(100.0f * vehicle - 5000.0f, 100.0f, 0.0f, 16.0f));
        }
        meta = std::make_unique<ChatCommandsMetaInfo>(&options);
        manager.ConfigureAnimations(0.4f, 0.8f, 2.0f);
        manager.SetGameLogic(facade.get());
    }
    // The base class is destroyed after this body, so the manager lets go of the game logic while
    // it still exists.
    ~ShippedCommandAnimations() override { manager.SetGameLogic(nullptr); }

    void SetOption(const char* group, const char* name, const Pelma::VariantType& value)
    {
        options.SetValue({name, group}, value);
    }

    // Packs the command into a tuple, lets the response unpack it and passes that to the manager,
    // then runs frames so that the animation can start. A target of 0 names no vehicle. A failed
    // ASSERT leaves only this helper, so the test itself would go on without the command having
    // been sent.
    void Command(int command, int sender, int target = 0)
    {
        ChatActionData action{};
        action.action = ChatAction::USER_CHAT_COMMAND;
        action.originator = static_cast<std::int64_t>(kAccountBase) + sender;
        action.data = OC::Dumps(OC::Tup{command, target, 0, std::string(), std::string()});
        ChatResponse_UserChatCommand response;
        ASSERT_TRUE(response.FillWithData(action));
        manager.OnUserChatCommand(nullptr, nullptr, &response);
        RunFrames();
    }

    void Kill(int victim, int killer)
    {
        Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED,
                                                OC::Dumps(OC::Tup{victim, killer, 0}));
    }

    bool Playing(int vehicle) const { return manager.GetPlaying(vehicle) != nullptr; }
    // Counts every child of the host, also those that the manager did not add. The vehicle must
    // have a host, since operator[] would insert a null entry for an unknown one.
    std::size_t Layers(int vehicle) { return markers.hosts[vehicle]->GetChildren().size(); }

    Markers markers;
    std::unique_ptr<ChatCommandsMetaInfo> meta;
    // Declared last and so destroyed first, before the markers it points to.
    ChatCommandAnimationManager manager{&markers, "~res:/Gfx/UI/BattleScreenHUD/NotificationsAboveVoduv", false};
};

class CommandAnimations : public ShippedCommandAnimations
{
public:
    CommandAnimations()
        : ShippedCommandAnimations(true)
    {
    }
};

TEST_F(ShippedCommandAnimations, AnAllysCallForHelpRunsSixCyclesAndThePlayersOwnTwo)
{
    // A call for help lasts 5 s in cycles of 0.8 s: six whole ones, 4.8 s.
    Command(ChatCommand::HELPME, kCid);
    ASSERT_TRUE(Playing(kCid));
    const UIChatCommandAnimation& help = *manager.GetPlaying(kCid);
    EXPECT_EQ(help.GetMainIcon()->GetBackground()->GetFrame(), 1);
    Advance(4.7f);
    EXPECT_TRUE(Playing(kCid)) << "still in its sixth cycle";
    // 4.7 + 0.2 = 4.9 s is past six cycles but short of the 5 s duration, so it is the rule of
    // whole cycles that ends the animation.
    Advance(0.2f);
    EXPECT_FALSE(Playing(kCid)) << "a seventh cycle would have begun";

    Command(ChatCommand::HELPME, kAnn);
    Advance(1.5f);
    EXPECT_TRUE(Playing(kAnn));
    Advance(0.2f);
    EXPECT_FALSE(Playing(kAnn)) << "the player's own command: two cycles, 1.6 s";
}

TEST_F(CommandAnimations, ACommandRunsItsDurationInCyclesAndThePlayersOwnTheirOwnCount)
{
    Command(ChatCommand::HELPME, kCid);
    ASSERT_TRUE(Playing(kCid));
    EXPECT_EQ(Layers(kCid), 3u) << "icon, glow and ring";
    const UIChatCommandAnimation& help = *manager.GetPlaying(kCid);
    EXPECT_EQ(help.GetMainIcon()->GetBackground()->GetFrame(), 1);
    // The frames that Command ran may already have moved the alpha a little, hence the wide
    // tolerance.
    EXPECT_NEAR(help.GetMainIcon()->GetBackground()->GetColor().a, 0.4f, 0.05f) << "from the minimum alpha";
    Advance(1.9f);
    EXPECT_TRUE(Playing(kCid)) << "four cycles of 0.5 s";
    Advance(0.2f);
    EXPECT_FALSE(Playing(kCid));
    EXPECT_EQ(Layers(kCid), 0u) << "the host is left empty";

    Command(ChatCommand::HELPME, kAnn);
    // The same 2 s command as Cid's, but 3 * 0.5 = 1.5 s for the player: still on at 1.4 s, gone
    // at 1.6 s.
    Advance(1.4f);
    EXPECT_TRUE(Playing(kAnn));
    Advance(0.2f);
    EXPECT_FALSE(Playing(kAnn)) << "three cycles, whatever the duration";

    Command(ChatCommand::NEGATIVE, kCid);
    EXPECT_FALSE(Playing(kCid)) << "shorter than a cycle: nothing";
}

TEST_F(CommandAnimations, ANewCommandReplacesTheSendersAndTheRingBurstsInTheSecondHalf)
{
    Command(ChatCommand::HELPME, kCid);
    // Dan's call keeps a second animation in use, so a pool that stays at 2 later on proves that
    // Cid's was reused.
    Command(ChatCommand::HELPME, kDan);
    Advance(0.1f);
    const UIChatCommandAnimation* first = manager.GetPlaying(kCid);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetBlast()->GetBackground()->GetColor().a, 0.0f) << "hidden in the first half";
    // 0.1 + 0.275 = 0.375 s is three quarters of a cycle, the middle of its second half.
    Advance(0.275f);
    // In the second half the ring grows from 1 to 2 as it fades from half opacity.
    const float scale = first->GetBlast()->GetScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 2.0f);
    // Ties the fade to the size, so the exact frame does not matter: at scale 1.5 the alpha is (2
    // - 1.5) * 0.5 = 0.25.
    EXPECT_NEAR(first->GetBlast()->GetBackground()->GetColor().a, (2.0f - scale) * 0.5f, 1e-4f);

    Command(ChatCommand::RELOADINGGUN, kCid);
    EXPECT_EQ(Layers(kCid), 1u) << "a reload is the dial alone here";
    EXPECT_EQ(manager.GetPlaying(kCid)->GetMainIcon()->GetBackground()->GetFrame(), 2);
    EXPECT_EQ(manager.GetPoolSize(), 2u) << "the same animation served the new command";
    Advance(0.2f);
    const float angle = manager.GetPlaying(kCid)->GetMainIcon()->GetAngle();
    // The step is pi / 6, a twelfth of a turn; rounding to the nearest multiple must give the
    // angle back.
    EXPECT_NEAR(std::round(angle / 0.5235988f) * 0.5235988f, angle, 1e-4f) << "turns in whole steps";
    EXPECT_GT(angle, 0.0f);

    // An idle animation is taken before a new one is made.
    Advance(2.0f);
    // Dan's 2 s call has had 0.1 + 0.275 + 0.2 + 2.0 = 2.575 s and Cid's 1 s reload 2.2 s, so both
    // animations are idle.
    Command(ChatCommand::HELPME, kAnn);
    EXPECT_EQ(manager.GetPoolSize(), 2u);
}

TEST_F(CommandAnimations, ANamedVehicleShowsWhileAnyCommandStillNamesIt)
{
    Command(ChatCommand::ATTACKENEMY, kCid, kBob);
    Command(ChatCommand::ATTACKENEMY, kDan, kBob);
    ASSERT_TRUE(Playing(kBob));
    // An attack animates two markers, each with its own icon: frame 11 on the named vehicle, 10 on
    // the sender.
    EXPECT_EQ(manager.GetPlaying(kBob)->GetMainIcon()->GetBackground()->GetFrame(), 11);
    EXPECT_EQ(manager.GetPlaying(kCid)->GetMainIcon()->GetBackground()->GetFrame(), 10);

    Kill(kCid, kBob);
    EXPECT_FALSE(Playing(kCid));
    EXPECT_TRUE(Playing(kBob)) << "Dan still names it";
    Kill(kDan, kBob);
    EXPECT_FALSE(Playing(kBob));

    // A named enemy's death ends the commands that name it; its own animation runs on.
    Command(ChatCommand::ATTACKENEMY, kAnn, kBob);
    Kill(kBob, kAnn);
    EXPECT_FALSE(Playing(kAnn));
    EXPECT_TRUE(Playing(kBob));
    // Runs frames after the deaths while Bob's animation still plays, so that updating it over a
    // dead vehicle is covered too.
    RunFrames();
}

TEST_F(CommandAnimations, NoCycleTimeNoHostOrNoVehicleAnimatesNothing)
{
    markers.hosts.erase(kDan);
    Command(ChatCommand::HELPME, kDan);
    Command(ChatCommand::HELPME, 99);
    // Cid has a host but must stay still as well: a target that cannot be shown drops the whole
    // command.
    Command(ChatCommand::ATTACKENEMY, kCid, kDan);
    Command(200, kCid);
    Command(-1, kCid);
    // An empty pool says more than Playing would: no animation was even made.
    EXPECT_EQ(manager.GetPoolSize(), 0u);

    // Set after the meta info was built, so the new value has to take effect without rebuilding
    // anything. No duration can be divided into cycles of zero length.
    SetOption("Battle notifications", "Animation frame time", Pelma::VariantType(0.0f));
    Command(ChatCommand::HELPME, kCid);
    EXPECT_FALSE(Playing(kCid));
}

TEST_F(CommandAnimations, AnEndOrAStopTakesOffOnlyItsOwnLayersAndLeavesTheHostsOtherChildren)
{
    // The minimap's flash over an enemy just seen stands on the same marker that a command naming it plays over.
    const Pelma::RefPtr<Pelma::UIControl> flash = Pelma::MakeRef<Pelma::UIControl>();
    // Added from outside the manager; clearing all of the host's children at the end of an
    // animation would take it off too.
    markers.hosts[kBob]->AddControl(flash.Get());

    Command(ChatCommand::ATTACKENEMY, kCid, kBob);
    ASSERT_TRUE(Playing(kBob));
    EXPECT_EQ(Layers(kBob), 4u) << "the flash, and the icon, glow and ring";
    Advance(2.1f);
    ASSERT_FALSE(Playing(kBob)) << "four cycles ended";
    EXPECT_EQ(flash->GetParent(), markers.hosts[kBob]) << "the end of the cycles";
    EXPECT_EQ(Layers(kBob), 1u);

    Command(ChatCommand::ATTACKENEMY, kCid, kBob);
    ASSERT_TRUE(Playing(kBob));
    // Replaces Cid's attack, the one command that named Bob, so Bob's animation is stopped midway
    // instead of running out.
    Command(ChatCommand::HELPME, kCid);
    ASSERT_FALSE(Playing(kBob)) << "nothing names it any more";
    EXPECT_EQ(flash->GetParent(), markers.hosts[kBob]) << "a stop";
    EXPECT_EQ(Layers(kBob), 1u);
}
} // namespace
