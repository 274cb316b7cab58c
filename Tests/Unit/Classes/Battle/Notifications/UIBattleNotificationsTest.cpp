/*
 * Puts the battle notification lines through a real client battle. Kills go in as arena updates
 * and chat commands as filled responses handed to the control; once frames have run, the tests
 * read names, colours, icon frames, sizes and visibility back from the lines. Index 0 is the
 * newest line, and its first player is the killer or the sender. A changed option takes effect
 * through OnDevOptionsChanged, which replaces the lines, so lines are fetched again after it. The
 * parametrised fixture at the end repeats the set-up for several kinds of device, with the kind
 * set before the options are built.
 */
#include "Classes/Battle/Notifications/UIBattleNotifications.h"

#include "Classes/Battle/Notifications/UIBattleNotification.h"
#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <cmath>

namespace
{
// Ann (the player, 51), Cid (53) and Dan (54) on team 1; Bob (52) and Eve (55) on team 2.
constexpr int kAnn = 51;
// Must equal kEnemy of OwnVehicleBattle, as kAnn must equal its kTank: the base creates those two
// vehicles, and KillFeed adds the other three.
constexpr int kBob = 52;
constexpr int kCid = 53;
constexpr int kDan = 54;
constexpr int kEve = 55;

// The alpha is 1 in all four, because the tests compare them with colours that have gone through
// Opaque.
const Pelma::Color kGreen(0.31f, 0.76f, 0.69f, 1.0f);
const Pelma::Color kRed(0.9f, 0.38f, 0.3f, 1.0f);
const Pelma::Color kTeamkill(0.62f, 0.82f, 0.94f, 1.0f);
// Expected where the player herself is the killer or the sender. No vehicle here is given a squad
// number, so the colour comes from her own part in the event.
const Pelma::Color kSquad(0.95f, 0.64f, 0.23f, 1.0f);

class KillFeed : public Testing::OwnVehicleBattle
{
public:
    KillFeed()
    {
        // These three get an arena record only. Unlike Ann and Bob they have no vehicle entity in
        // the world, so a line has to find their names in the arena.
        AddVehicle(kCid, "Cid", 1);
        AddVehicle(kDan, "Dan", 1);
        AddVehicle(kEve, "Eve", 2);
        feed = Add<UIBattleNotifications>(Pelma::Vector2(512.0f, 60.0f));
        feed->OnDevOptionsChanged(&options);
        feed->SetGameLogic(facade.get());
    }
    // Runs before the base's destructor resets the facade, so the control lets go of it while it
    // still exists.
    ~KillFeed() override { feed->SetGameLogic(nullptr); }

    // The update carries the victim before the killer, the reverse of the line: Kill(kEve, kBob)
    // shows Bob first and Eve second.
    void Kill(int victim, int killer)
    {
        Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED,
                                                OC::Dumps(OC::Tup{victim, killer, 0}));
        RunFrames();
    }

    // Hands the response straight to the control's handler. The sender travels as an account id
    // and the target as a plain vehicle id; target 0 is for commands aimed at nobody.
    void Command(int command, int sender, int target = 0)
    {
        ChatActionData action{};
        action.action = ChatAction::USER_CHAT_COMMAND;
        // The arena records give each vehicle the account 1000 + id, so Cid, 53, sends as 1053. An
        // id without a record gives an account that matches no vehicle.
        action.originator = static_cast<std::int64_t>(kAccountBase) + sender;
        action.data = OC::Dumps(OC::Tup{command, target, 0, std::string(), std::string()});
        ChatResponse_UserChatCommand response;
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after it would then run on the lines as they stood before.
        ASSERT_TRUE(response.FillWithData(action));
        feed->OnUserChatCommand(nullptr, nullptr, &response);
        RunFrames();
    }

    UIBattleNotification* Line(std::size_t index) const { return feed->GetLine(index); }
    static std::wstring Name(const UIBattleNotification::Player& player) { return player.name->GetText(); }
    static int IconFrame(const UIBattleNotification* line) { return line->GetAction()->GetBackground()->GetFrame(); }
    // A name's alpha carries the dimming of its line, for example 0.8 on the second of three, so
    // it is set to 1 before a colour is compared.
    static Pelma::Color Opaque(Pelma::Color color)
    {
        color.a = 1.0f;
        return color;
    }

    // As a member it is ready before the constructor's body creates the control, and it goes
    // before the base's options, whose address it was given.
    ChatCommandsMetaInfo commands{&options};
    UIBattleNotifications* feed = nullptr;
};

TEST_F(KillFeed, AKillIsColouredByWhoIsInvolved)
{
    // Green follows the victim's side, not the killer's: Bob's death by Dan and Eve's by Bob are
    // both green. An ally's death is red when an enemy caused it and kTeamkill when an ally did.
    // Ann's own kill of Bob takes kSquad instead of green.
    const struct
    {
        int victim;
        int killer;
        Pelma::Color color;
    } cases[] = {
        {kBob, kAnn, kSquad}, {kDan, kBob, kRed}, {kBob, kDan, kGreen}, {kDan, kCid, kTeamkill}, {kEve, kBob, kGreen}};
    for (const auto& [victim, killer, color] : cases)
    {
        // Bob and Dan each die twice in this table, and every report still makes a new line. Five
        // kills pass through three lines, so only the newest is looked at.
        Kill(victim, killer);
        const UIBattleNotification* line = Line(0);
        EXPECT_EQ(Opaque(line->GetFirstPlayer().name->GetTextColor()), color) << victim << " by " << killer;
        EXPECT_EQ(IconFrame(line), UIBattleNotifications::FRAME_KILL);
        EXPECT_EQ(line->GetAction()->GetText(), L"");
        EXPECT_TRUE(line->GetSecondPlayer().name->GetVisible());
    }
    EXPECT_EQ(Name(Line(0)->GetFirstPlayer()), L"Bob");
    EXPECT_EQ(Name(Line(0)->GetSecondPlayer()), L"Eve");
}

TEST_F(KillFeed, ASelfDestructionShowsItsOwnIconAndTextWithNoSecondPlayer)
{
    // The same id as victim and killer is what makes this a self-destruction; the one name goes to
    // the first player.
    Kill(kEve, kEve);
    const UIBattleNotification* line = Line(0);
    EXPECT_EQ(Name(line->GetFirstPlayer()), L"Eve");
    EXPECT_EQ(IconFrame(line), UIBattleNotifications::FRAME_SELF_DESTRUCTION);
    EXPECT_EQ(line->GetAction()->GetText(), L"destroyed itself");
    EXPECT_FALSE(line->GetSecondPlayer().name->GetVisible());
}

TEST_F(KillFeed, ThreeLinesFadeByAgeAndEachGoesAfterItsWaitAndFade)
{
    ASSERT_EQ(feed->GetLineCount(), 3u);
    EXPECT_FALSE(feed->GetVisible());
    Kill(kBob, kAnn);
    Advance(1.0f);
    Kill(kEve, kDan);
    Advance(1.0f);
    Kill(kCid, kEve);
    Advance(1.0f);
    EXPECT_TRUE(feed->GetVisible());
    // The lines are now about 1, 2 and 3 s old, all within their 5 s of wait. The 0.8 and 0.6 are
    // therefore the dimming of older lines, not the final fade.
    const float alphas[] = {1.0f, 0.8f, 0.6f};
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_NEAR(Line(index)->GetFirstPlayer().name->GetTextColor().a, alphas[index], 1e-5f) << index;
    }
    EXPECT_EQ(Name(Line(2)->GetFirstPlayer()), L"Ann") << "the oldest at the end";

    // 5 s of wait and 0.5 s of fade each: the first kill's line goes at 5.5 s, the newest at 7.5 s.
    Advance(2.6f);
    // The first kill is now about 5.6 s old, past its 5.5 s, while the newest is about 3.6 s old
    // and still waiting.
    EXPECT_FALSE(Line(2)->GetVisible());
    EXPECT_TRUE(Line(0)->GetVisible());
    EXPECT_TRUE(feed->GetVisible());
    Advance(2.0f);
    // Two seconds more make the newest about 5.6 s old as well, and the whole control hides once
    // no line is left.
    EXPECT_FALSE(Line(0)->GetVisible());
    EXPECT_FALSE(feed->GetVisible()) << "hidden with its newest line";

    // A fourth kill on three busy lines takes over the oldest.
    Kill(kBob, kAnn);
    Kill(kEve, kDan);
    Kill(kCid, kEve);
    Kill(kDan, kBob);
    // Ann's line was the oldest and has been reused for Bob's kill; Eve's and Dan's have each
    // moved one place down.
    EXPECT_EQ(Name(Line(0)->GetFirstPlayer()), L"Bob");
    EXPECT_EQ(Name(Line(1)->GetFirstPlayer()), L"Eve");
    EXPECT_EQ(Name(Line(2)->GetFirstPlayer()), L"Dan");
}

TEST_F(KillFeed, ChatCommandsShowTheirTextAndIconAndSomeOnlyAnimate)
{
    Command(ChatCommand::HELPME, kCid);
    UIBattleNotification* line = Line(0);
    EXPECT_EQ(Name(line->GetFirstPlayer()), L"Cid");
    EXPECT_EQ(line->GetAction()->GetText(), L"Help me!");
    EXPECT_EQ(IconFrame(line), 1);
    EXPECT_EQ(line->GetAction()->GetBackground()->GetColor(), Pelma::Color::White) << "the icon is not tinted";
    EXPECT_EQ(Opaque(line->GetFirstPlayer().name->GetTextColor()), kGreen);
    Command(ChatCommand::POSITIVE, kAnn);
    // Line(0) is asked for again after each command, since a new message may put another object at
    // index 0 than the one held in `line`.
    EXPECT_EQ(Opaque(Line(0)->GetFirstPlayer().name->GetTextColor()), kSquad) << "the player's own";

    Command(ChatCommand::ATTACKENEMY, kDan, kEve);
    EXPECT_EQ(Name(Line(0)->GetFirstPlayer()), L"Dan");
    EXPECT_EQ(Name(Line(0)->GetSecondPlayer()), L"Eve");
    EXPECT_EQ(IconFrame(Line(0)), 11);
    // The colour goes by the sender, an ally, although the target named on the same line is an
    // enemy.
    EXPECT_EQ(Opaque(Line(0)->GetFirstPlayer().name->GetTextColor()), kGreen);

    // Leaves frame 15 and Dan's name on the newest line as a mark for the checks below. Cid sends
    // the commands that follow, so a line added by one of them would show in the name too.
    Command(ChatCommand::RELOADINGGUN, kDan);
    EXPECT_EQ(IconFrame(Line(0)), 15);

    // Nothing new for these: the newest line stays the reload.
    for (int command : {int(ChatCommand::ATTENTIONTOCELL), int(ChatCommand::STOP), 200, -1})
    {
        Command(command, kCid);
        EXPECT_EQ(IconFrame(Line(0)), 15) << command;
        EXPECT_EQ(Name(Line(0)->GetFirstPlayer()), L"Dan") << command;
    }
    // Account 1099 belongs to no arena record, so there is no name to show and the command adds no
    // line.
    Command(ChatCommand::HELPME, 99);
    EXPECT_EQ(Name(Line(0)->GetFirstPlayer()), L"Dan") << "an account without a vehicle";
}

TEST_F(KillFeed, TheTargetOfAnAttackKeepsItsWholeNameAndItsVehicleTakesWhatIsLeft)
{
    // Wide enough for a part of the vehicle beside the name.
    options.SetValue({"Width nick", "Battle notifications"}, Pelma::VariantType(std::int32_t(180)));
    // Setting the option is not enough: the control takes up the new width here, so the command
    // and the measuring have to come after.
    feed->OnDevOptionsChanged(&options);
    constexpr int kGunnarsson = 56;
    AddVehicle(kGunnarsson, "Gunnarsson", 2);
    Command(ChatCommand::ATTACKENEMY, kDan, kGunnarsson);
    const UIBattleNotification* line = Line(0);
    const UIBattleNotification::Player& target = line->GetSecondPlayer();
    ASSERT_EQ(Name(target), L"Gunnarsson");
    const Pelma::Font& font = *target.name->GetFont();
    const float name = font.GetStringSize(L"Gunnarsson").x;
    const float vehicle = font.GetStringSize(target.vehicle->GetText()).x;
    // The room for the target's name and vehicle is the nick width less 10 units and less the
    // action's text. With a width of 180 and a text of 60, say, 110 would be left for both.
    const float room = UIBattleNotification::nickWidth - 10.0f - font.GetStringSize(line->GetAction()->GetText()).x;
    // These two asserts guard the premise: the name alone must fit and the name with its vehicle
    // must not. A change of font or text that breaks this stops the test here instead of letting
    // it pass for nothing.
    ASSERT_LT(name, room);
    ASSERT_GT(name + vehicle, room) << "the name and the vehicle do not both fit";
    EXPECT_GE(target.name->GetSize().x, name) << "the name is not cut short";
    EXPECT_NEAR(target.name->GetSize().x + target.vehicle->GetSize().x, room, 1.0f) << "the vehicle has the rest";
    EXPECT_LE(target.vehicle->GetTextSize().x, target.vehicle->GetSize().x)
        << "and is cut to it, not run past the line";
}

TEST_F(KillFeed, ATargetsVehicleWithoutRoomEvenForItsCutTextIsLeftOut)
{
    constexpr int kGunnarsson = 56;
    AddVehicle(kGunnarsson, "Gunnarsson", 2);
    // This first command only supplies a line from which the font and the action's text can be
    // measured.
    Command(ChatCommand::ATTACKENEMY, kDan, kGunnarsson);
    // Held, since the line that lends it goes when the options change.
    const Pelma::RefPtr<Pelma::Font> font = Line(0)->GetSecondPlayer().name->GetFont();
    const float action = font->GetStringSize(Line(0)->GetAction()->GetText()).x;
    // The nick's width leaves two units beside the whole name, where no cut text fits.
    const float nick = font->GetStringSize(L"Gunnarsson").x + 2.0f + action + 10.0f;
    // The nick width turns the room's sum round: less 10 and less the action's text, it leaves the
    // name plus 2 units. The option is a whole number, and rounding up adds less than one unit, so
    // the vehicle has under 3.
    options.SetValue({"Width nick", "Battle notifications"}, Pelma::VariantType(std::int32_t(std::ceil(nick))));
    feed->OnDevOptionsChanged(&options);
    Command(ChatCommand::ATTACKENEMY, kDan, kGunnarsson);

    const UIBattleNotification::Player& target = Line(0)->GetSecondPlayer();
    EXPECT_EQ(Name(target), L"Gunnarsson");
    EXPECT_GE(target.name->GetSize().x, font->GetStringSize(L"Gunnarsson").x) << "the name is not cut short";
    // The text itself is emptied, so nothing of the vehicle can run past the line.
    EXPECT_EQ(target.vehicle->GetText(), L"");
    EXPECT_LE(target.vehicle->GetTextSize().x, target.vehicle->GetSize().x);
}

// Rule 0 in the table stands for a command that must start no sound; the other numbers are looked
// up in the loaded sounds to get the event's name.
TEST_F(KillFeed, EachCommandPlaysItsOwnSoundAndTheSilentOnesNone)
{
    SfxSystem sfx;
    sfx.LoadGameSfx();
    Pelma::SoundSystem& sound = *Pelma::SoundSystem::Instance();
    const std::pair<int, std::uint32_t> rules[] = {
        {ChatCommand::POSITIVE, 33}, {ChatCommand::NEGATIVE, 34},    {ChatCommand::RELOADINGGUN, 35},
        {ChatCommand::HELPME, 36},   {ChatCommand::FOLLOWME, 37},    {ChatCommand::BACKTOBASE, 38},
        {ChatCommand::ATTACK, 39},   {ChatCommand::ATTACKENEMY, 40}, {ChatCommand::ATTENTIONTOCELL, 0},
        {ChatCommand::STOP, 0},
    };
    for (const auto& [command, rule] : rules)
    {
        // A queue of its own each time, so that no sound waits behind the one before.
        IngameSoundNotifications notifications;
        notifications.EnableCategoryAll(true);
        // Throws away whatever was started earlier, so that the list taken after the command holds
        // that command's events alone.
        sound.TakeStartedEvents();
        Command(command, kDan, kEve);
        if (rule == 0)
        {
            EXPECT_THAT(sound.TakeStartedEvents(), testing::IsEmpty()) << command;
            continue;
        }
        const Pelma::SoundEvent* expected = sfx.FindSound(rule);
        ASSERT_NE(expected, nullptr) << "sound " << rule << " ships";
        // ElementsAre asks for exactly one event, so a second sound fails as surely as a wrong
        // one.
        EXPECT_THAT(sound.TakeStartedEvents(), testing::ElementsAre(expected->GetName())) << command;
    }
}

TEST_F(KillFeed, WithoutLinesNothingIsShownAndNoTypedTextFits)
{
    // The limits are tried while lines exist, so the refusal of the same "gg" at the end can come
    // only from the line count of 0.
    EXPECT_TRUE(feed->DoesTextFitAsAction(L"gg"));
    EXPECT_FALSE(feed->DoesTextFitAsAction(std::wstring(200, L'W')));
    options.SetValue({"Text messages count", "Battle notifications"}, Pelma::VariantType(0));
    feed->OnDevOptionsChanged(&options);
    // With no lines, both kinds of event still reach the control, which must take them without
    // showing itself.
    Kill(kBob, kAnn);
    Command(ChatCommand::HELPME, kCid);
    EXPECT_EQ(feed->GetLineCount(), 0u);
    EXPECT_FALSE(feed->GetVisible());
    EXPECT_FALSE(feed->DoesTextFitAsAction(L"gg"));
}

TEST_F(KillFeed, ATextWithoutASecondPlayerRunsBeyondANamesRoomAndItsSenderStandsWhereAKillerDoes)
{
    // Two kills are needed: the newer line is turned into a message by hand below, and the older
    // stays as it is to show where a killer's name starts.
    Kill(kBob, kAnn);
    Kill(kEve, kDan);
    UIBattleNotification* message = Line(0);
    const Pelma::Font* font = message->GetAction()->GetFont();
    ASSERT_NE(font, nullptr);
    const float nick = UIBattleNotification::nickWidth;
    // Wider than a name's room, and short of the room a text of its own has.
    std::wstring text = L"hold";
    // Each turn adds one more word, so the width stops less than one " hold" beyond nick + 20. The
    // assert after it confirms that this is still below nick + 50.
    while (font->GetStringSize(text).x < nick + 20.0f)
    {
        text += L" hold";
    }
    ASSERT_LT(font->GetStringSize(text).x, nick + 50.0f);
    EXPECT_TRUE(feed->DoesTextFitAsAction(text)) << "the player may type it";
    EXPECT_FALSE(feed->DoesTextFitAsAction(text + L" the hill and wait"));

    // The line is filled directly, not through the feed: first the sender, then the text with no
    // second player. Frames must run before its layout is read.
    message->PrepareControl(true, kCid, kGreen, nick);
    message->ConfigureAction(nullptr, 0, text, true, kGreen, 0);
    RunFrames();
    EXPECT_EQ(message->GetAction()->GetText(), text);
    // The size of the text as shown equals that of the full string, which it could not if the text
    // had been cut.
    EXPECT_FLOAT_EQ(message->GetAction()->GetTextSize().x, font->GetStringSize(text).x) << "shown whole";
    const auto left = [](const UIBattleNotification* line) {
        return line->GetFirstPlayer().name->GetGeometricData().GetUnrotatedRect().x;
    };
    EXPECT_NEAR(left(message), left(Line(1)), 0.01f) << "no further towards the minimap than the killer's name";

    // Only the action is replaced and Cid stays the sender, so any shift of his name comes from
    // the shorter text.
    message->ConfigureAction(nullptr, 0, L"gg", true, kGreen, 0);
    RunFrames();
    EXPECT_GT(left(message), left(Line(1))) << "a short text's line stays centred";
}

TEST_F(KillFeed, WithoutTankNamesTheNamesTakeTheNickWidth)
{
    Kill(kBob, kAnn);
    EXPECT_EQ(Line(0)->GetFirstPlayer().vehicle->GetParent(), Line(0)) << "shown by default";
    options.SetValue({"Show tank name", "Battle notifications"}, Pelma::VariantType(false));
    feed->OnDevOptionsChanged(&options);
    Kill(kEve, kDan);
    // The vehicle's control is taken off the line, not merely hidden, so it has no parent, and the
    // name gets the full "Width nick".
    EXPECT_EQ(Line(0)->GetFirstPlayer().vehicle->GetParent(), nullptr);
    EXPECT_EQ(Line(0)->GetSecondPlayer().vehicle->GetParent(), nullptr);
    EXPECT_FLOAT_EQ(Line(0)->GetFirstPlayer().name->GetSize().x,
                    float(options.Get<std::int32_t>({"Width nick", "Battle notifications"})));
}
} // namespace

namespace
{
/// The kind of device whose options a fixture reads, from before it reads them.
class OnDevice
{
public:
    // The kind is shared by the whole process, and the options are built for it. This has to be
    // the first base of a fixture, so that it is set before OwnVehicleBattle constructs its
    // options.
    explicit OnDevice(eTarvoDevice kind) { SetDeviceKind(kind); }
    // As the first base it is destroyed last, after the options. It puts back Tablet whatever was
    // set before, so later tests start from that kind.
    ~OnDevice() { SetDeviceKind(eTarvoDevice::Tablet); }
};

/// Every vehicle of the battle is the one of the longest short name.
class KillFeedOfLongNames : private OnDevice,
                            public Testing::OwnVehicleBattle,
                            public testing::WithParamInterface<eTarvoDevice>
{
public:
    // GetParam is static in GoogleTest, so it can be called here although the WithParamInterface
    // base is not constructed yet.
    KillFeedOfLongNames()
        : OnDevice(GetParam())
        , OwnVehicleBattle("usa:Homesteader")
    {
        feed = Add<UIBattleNotifications>(Pelma::Vector2(512.0f, 60.0f));
        feed->OnDevOptionsChanged(&options);
        feed->SetGameLogic(facade.get());
    }
    ~KillFeedOfLongNames() override { feed->SetGameLogic(nullptr); }

    UIBattleNotifications* feed = nullptr;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(EveryDevice, KillFeedOfLongNames,
                         testing::Values(eTarvoDevice::Phone, eTarvoDevice::MiniTablet, eTarvoDevice::Tablet),
                         [](const testing::TestParamInfo<eTarvoDevice>& info) {
                             // GoogleTest appends this to the test's name, so it must be unique
                             // for each kind and made of letters, digits and underscores.
                             return GetDeviceKindName(info.param);
                         });

TEST_P(KillFeedOfLongNames, TheVictimsVehicleShowsWholeBesideANameOfSevenLetters)
{
    // The widest of seven letters.
    constexpr int kVeteran = 57;
    AddVehicle(kVeteran, "Veteran", 2);
    Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED, OC::Dumps(OC::Tup{kVeteran, kAnn, 0}));
    RunFrames();
    const UIBattleNotification::Player& victim = feed->GetLine(0)->GetSecondPlayer();
    ASSERT_EQ(victim.name->GetText(), L"Veteran");
    EXPECT_EQ(victim.vehicle->GetText(), L" (Homesteader)");
    // Measures the full string, with its leading space and brackets, against the width the control
    // was given; a wider string would have to be cut.
    EXPECT_LE(victim.vehicle->GetFont()->GetStringSize(victim.vehicle->GetText()).x, victim.vehicle->GetSize().x)
        << "the vehicle is not cut";
}
