/*
 * Drives the chat client from both ends without a server. Incoming traffic is made by hand, either
 * as single actions given to OnChatAction or as streams given to the callback the client has
 * registered. Outgoing commands end up as text in a recording sender, where request ids and
 * arguments can be compared. The clock and the scheduler move only when a test calls Pass, which
 * makes cooldowns and delayed receipts exact. Other tests use the response factory, the command
 * table and the channel list directly.
 */
#include "Classes/Chat/ClientChat.h"

#include "Classes/Chat/ChatCommandSender.h"
#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/NQ/Account/Commands/StreamResponse.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using OC::Arr;
using OC::Tab;
using OC::Tup;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
/// Writes down "request: command channel int64 int16 first|second".
struct RecordingSender final : ChatCommandSender
{
    // The mailbox is left out of the text, since the tests compare only the id, the command and
    // its arguments.
    void ChatCommand(const EntityMailBoxRef&, int64 request, uint8 command, int32 channel, int64 int64Arg,
                     int16 int16Arg, const std::string& first, const std::string& second) const override
    {
        sent.push_back(Format("%d: %d %d %d %d %s|%s", request, command, channel, int64Arg, int16Arg, first, second));
    }
    void InviteCommand(int64, uint8, int8, const std::string&, int64, int16, const std::string&,
                       const std::string&) const override
    {
    }
    void AckCommand(int64, uint8, double, int64, int64) const override {}
    // Keeps the client's callback so that a test can play the server and deliver streams through
    // it.
    void SubscribeOnChatEvents(int, int, const StreamCallback& callback) override { onStream = callback; }

    // Mutable because ChatCommand is const in the interface and still has to record.
    mutable std::vector<std::string> sent;
    StreamCallback onStream;
};

// The id is a general value, so that a test can also pass None instead of a number.
Tab SysMessage(OC::Val id)
{
    return {{"id", std::move(id)}, {"type", 6}, {"importance", 1}, {"active", true}};
}

// One action as it appears inside a stream, with its data as a plain value rather than pickled. A
// result other than 0 marks it as an error.
Tab StreamedAction(int action, OC::Val data, int result = 0)
{
    return {{"requestID", 0},  {"action", action}, {"actionResponse", result}, {"time", 1.0},
            {"sentTime", 1.0}, {"channel", 0},     {"originator", 0},          {"originatorNickName", ""},
            {"group", 0},      {"flags", 0},       {"data", std::move(data)}};
}

// Only the id and the flags vary, as the flags decide which slot a channel takes.
Tab ListedChannel(int id, int flags)
{
    return {{"channelName", "n"}, {"greeting", ""}, {"isSystem", true}, {"isSecured", false}, {"isReadOnly", false},
            {"id", id},           {"flags", flags}, {"notifyFlags", 0}, {"owner", 0},         {"ownerName", ""}};
}

// One action as it arrives on its own: the data are pickled, so the factory has to unpack them
// first. The originator 77 turns up again in what the channel watcher hears.
ChatActionData Action(int action, const OC::Val& data, int channel = 0, int result = 0)
{
    ChatActionData record{};
    record.action = static_cast<uint8>(action);
    record.actionResponse = static_cast<uint8>(result);
    record.channel = channel;
    record.originator = 77;
    record.data = OC::Dumps(data);
    return record;
}

class ClientChatTest : public Testing::EngineTest
{
protected:
    ClientChatTest()
    {
        SystemTimer::SetAbsoluteMS(1000);
        chat->SetChatCommandSender(&sender);
    }

    // Empties the record as it reads it, so each check sees only what was sent since the last one.
    std::vector<std::string> TakeSent() { return std::exchange(sender.sent, {}); }
    void Receive(int action, const OC::Val& data, int channel = 0, int result = 0)
    {
        chat->OnChatAction(Action(action, data, channel, result));
    }

    void Stream(int id, OC::Val data)
    {
        const std::string raw;
        // The response lives only for this call, so the callback has to take what it needs before
        // it returns.
        const StreamResponse stream{id, std::move(data), raw};
        sender.onStream(&stream);
    }

    // The clock and the frame time are set before the scheduler runs, because its timers judge by
    // them. The whole span passes in a single update, not in many small frames.
    void Pass(int milliseconds)
    {
        SystemTimer::AdvanceMS(milliseconds);
        SystemTimer::realFrameDelta = static_cast<float>(milliseconds) / 1000;
        scheduler.Update();
    }

    // Throws if the factory gives nothing or a response of another kind, so a wrong decoding fails
    // the test instead of dereferencing null.
    template <class Response>
    const Response& Decode(int action, const OC::Val& data, int result = 0)
    {
        const auto* response = dynamic_cast<const Response*>(factory.GetChatResponse(Action(action, data, 0, result)));
        return response ? *response : throw std::runtime_error("no such response");
    }

    // The order of these members matters: the command table takes the address of the options, and
    // the chat, declared last, is released before the sender and the scheduler.
    MapsList maps;
    GameOptions options;
    ChatCommandsMetaInfo commands{&options};
    TimeScheduler scheduler;
    RecordingSender sender;
    ChatResponseFactory factory;
    RefPtr<ClientChat> chat = MakeRef<ClientChat>();
};

// Writes channel events and messages into one list, which lets a test check their order against
// each other. It listens for messages only on channels that have been announced to it.
struct ChannelWatcher final : ChatChannels::OnChannelComesLeavesListener, ChatChannels::Channel::MessageReceivedListener
{
    void OnChannelComes(ChatChannels::Channel& channel) override
    {
        heard.push_back(Format("comes %d", channel.id));
        channel.messageListeners.Add(this);
    }
    void OnChannelLeaves(ChatChannels::Channel& channel) override { heard.push_back(Format("leaves %d", channel.id)); }
    void MessageReceived(int channel, const ChatChannels::ChatMessage& message) override
    {
        heard.push_back(Format("%d, %d: %s", channel, message.originator, message.text));
    }

    std::vector<std::string> heard;
};
} // namespace

TEST_F(ClientChatTest, CommandsCarryTheirArgumentsAndIdsThatWrapShortOfMinusOne)
{
    chat->Broadcast(7, "hello");
    chat->FindUsers("Har", UserSearchMode::DEFAULT);
    chat->RequestLastSysMessages();
    chat->BanUser(1440, ClientChat::BAN_FROM_CHAT, "Harrow", "spam");
    EXPECT_THAT(TakeSent(),
                ElementsAre("1: 47 7 0 0 hello|", "2: 2 0 0 0 Har|", "3: 30 0 0 0 |", "4: 48 -1 1440 3 Harrow|spam"));

    // Without a sender nothing goes out, but each request still uses up an id. Ids 1 to 4 are
    // spent, so the loop takes 5 to 32765; the next is 32766, and then the count goes on from 0,
    // leaving out 32767.
    chat->SetChatCommandSender(nullptr);
    for (int id = 5; id < 32766; ++id)
    {
        chat->RequestLastSysMessages();
    }
    EXPECT_THAT(TakeSent(), IsEmpty());
    for (const int id : {32766, 0, 1})
    {
        EXPECT_EQ(chat->BaseChannelChatCommand(0, ChatCommand::HELPME), id);
    }
}

TEST_F(ClientChatTest, ARefusalTakesNoIdAndDoesNotExtendTheCooldown)
{
    float wait = 0;
    const auto send = [&](ChatCommand::type command) {
        return chat->BaseChatCommandWithCooldownCheck(0, command, wait);
    };
    EXPECT_EQ(send(ChatCommand::HELPME), 1);
    // The cooldown is half a second: after 200 ms there are 300 left. The next try comes at 600 ms
    // and succeeds, whereas a cooldown restarted by the refusal would have run until 700. It gets
    // id 2, so the refusal used none. Broadcast may be repeated at once.
    Pass(200);
    EXPECT_EQ(send(ChatCommand::HELPME), ClientChat::IN_COOLDOWN);
    EXPECT_NEAR(wait, 0.3f, 0.001f);
    Pass(400);
    EXPECT_EQ(send(ChatCommand::HELPME), 2);
    EXPECT_EQ(send(ChatCommand::broadcast), 3);
    EXPECT_EQ(send(ChatCommand::broadcast), 4);
}

TEST_F(ClientChatTest, TheTableNamesCommandsAndTakesDurationsFromTheOptions)
{
    // The lookup by name is case-sensitive, and an unknown name gives NONE. The other way round, a
    // number with no entry gives an empty name or a default record whose frame is -1, even when it
    // is as far out as 500.
    EXPECT_EQ(commands.GetCommandByName("HELPME"), 22);
    EXPECT_EQ(commands.GetCommandByName("helpme"), ChatCommand::NONE);
    EXPECT_EQ(commands.GetCommandByName(""), ChatCommand::NONE);
    EXPECT_EQ(commands.GetCommandName(ChatCommand::NONE), "NONE");
    EXPECT_EQ(commands.GetCommandName(static_cast<ChatCommand::type>(31)), "");
    EXPECT_EQ(commands.Get(static_cast<ChatCommand::type>(500)).animation.frame0, -1);
    EXPECT_EQ(commands.Get(ChatCommand::NEGATIVE).animation.duration,
              options.Get<float>({"Duration negative", "Chat commands"}));
    EXPECT_THAT(ContentProblems::GetAll(), IsEmpty());
}

TEST_F(ClientChatTest, ActionsReachTheirChannelAfterAnyChannelAndErrorsOnlyTheErrorCallbacks)
{
    std::string heard;
    // Subscribed twice but called once for each action. It also runs before the callback for
    // channel 7, which was subscribed earlier.
    const Message any = [&] { heard += "any "; };
    chat->callbacks.SubscribeChatAction(ChatAction::BROADCAST, [&] { heard += "seven "; }, 7);
    chat->callbacks.SubscribeChatAction(ChatAction::BROADCAST, any);
    chat->callbacks.SubscribeChatAction(ChatAction::BROADCAST, any);
    chat->errorCallbacks.SubscribeChatActionError(ChatAction::BROADCAST, [&] { heard += "error "; });

    Receive(1, "a", 7);
    Receive(1, "b", 0);
    Receive(1, "c", 7, 5);
    chat->callbacks.UnsubscribeChatAction(ChatAction::BROADCAST, any);
    // With the general callback gone, only the one for channel 7 is left, so a message on channel
    // 8 reaches nobody.
    Receive(1, "d", 8);
    EXPECT_EQ(heard, "any seven any error ");
}

TEST_F(ClientChatTest, ARepeatedSubscriptionKeepsItsPlace)
{
    std::string heard;
    const Message first = [&] { heard += "first "; };
    chat->callbacks.SubscribeChatAction(ChatAction::BROADCAST, first);
    chat->callbacks.SubscribeChatAction(ChatAction::BROADCAST, [&] { heard += "second "; });
    // Subscribing again neither adds a second call nor moves the callback to the end, which would
    // give "second first ".
    chat->callbacks.SubscribeChatAction(ChatAction::BROADCAST, first);

    Receive(1, "a", 0);
    EXPECT_EQ(heard, "first second ");
}

TEST_F(ClientChatTest, EachKindDecodesItsOwnFields)
{
    // The result picks the kind here: action 1 with result 27 is a ban notice, while with result 0
    // it is a broadcast.
    const auto& banned = Decode<ChatResponse_ChatBanned>(1, Tab{{"banReason", "spam"}, {"banEndTime", 99}}, 27);
    EXPECT_EQ(std::tie(banned.banReason, banned.banEndTime), std::tuple("spam", 99u));
    // The two bytes are one letter in UTF-8, so the message must come out as a single wide
    // character.
    EXPECT_EQ(Decode<ChatResponse_Broadcast>(1, "\xD0\xAF").message, L"\u042F");

    const Tab member{{"id", 5}, {"nickName", "Harrow"}, {"status", 2}};
    // Decoding three members first shows that nothing is carried over: the next response must hold
    // its own single member.
    Decode<ChatResponse_RequestChatMembers>(3, Arr{member, member, member});
    EXPECT_THAT(Decode<ChatResponse_RequestChatMembers>(3, Arr::from(std::array{member})).members,
                ElementsAre(testing::FieldsAre(5, "Harrow", 2)));
    // The nickname comes before the id in the received tuple, but after it in the decoded record.
    EXPECT_THAT(Decode<ChatResponse_FindUsers>(12, Arr::from(std::array{Tup{"Harrow", 5, true, "CL"}})).users,
                ElementsAre(testing::FieldsAre(5, "Harrow", true, "CL")));
    EXPECT_EQ(Decode<ChatResponse_ChannelInfoUpdated>(10, ListedChannel(4, 2)).info.id, 4);

    const auto& command = Decode<ChatResponse_UserChatCommand>(20, Tup{29, -8, 3, "a", "b"});
    EXPECT_EQ(std::tie(command.command, command.int64Arg, command.int16Arg, command.strArg2),
              std::tuple(ChatCommand::ATTACKENEMY, -8, 3, "b"));
    EXPECT_EQ(Decode<ChatResponse_SysMessage>(21, SysMessage(OC::None)).id, 0);
    // Action 9 has no decoder of its own here, so its data come through unchanged in the base
    // response.
    EXPECT_EQ(Decode<BaseChatResponse>(9, 42).value, OC::Val(42));
}

TEST_F(ClientChatTest, DataOfTheWrongShapeAreDropped)
{
    // Each entry spoils one kind: a tuple that is too short, a number or bare numbers where a list
    // of records belongs, or a table with fields left out.
    const std::pair<int, OC::Val> cases[] = {
        {7, Tup{"nick"}}, {3, 12}, {6, Arr{1, 2}}, {20, Tup{1, 2}}, {22, Tab{{"id", 1}}}};
    for (const auto& [action, data] : cases)
    {
        EXPECT_EQ(factory.GetChatResponse(Action(action, data)), nullptr) << action;
    }
    ChatActionData garbage = Action(22, OC::None);
    // Data that cannot be unpickled must be dropped quietly, without a receipt being sent for
    // them.
    garbage.data = "no pickle";
    chat->OnChatAction(garbage);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(ClientChatTest, AChannelsSecretIsNeverLogged)
{
    // Has to exist before the logging starts. The nickname check below proves that something was
    // captured; without it the check for the secret would also pass on an empty log.
    const Testing::CapturedLog everything;
    Decode<ChatResponse_SelfEnter>(7, Tup{"Harrow", "s3cret"}).LogOutput();
    Stream(1, Arr{Arr{Tab{{"data", Tup{"Harrow", "s3cret"}}}, 1}, 2});
    EXPECT_TRUE(everything.Contains("nick name: Harrow"));
    EXPECT_FALSE(everything.Contains("s3cret"));
}

TEST_F(ClientChatTest, AStreamIsConfirmedByItsExtremesAndAlwaysAcknowledged)
{
    // Across both batches the receipt names the highest id, 9, and the lowest, -3. The junk entry
    // is skipped, and id 50 does not count because its action carries an error. The
    // acknowledgement with the stream's number follows as a command of its own.
    Stream(3, Arr{Arr{StreamedAction(22, SysMessage(5)), "junk", StreamedAction(22, SysMessage(9))},
                  Arr{StreamedAction(21, SysMessage(-3)), StreamedAction(22, SysMessage(50), 5)}});
    EXPECT_THAT(TakeSent(), ElementsAre("1: 60 0 9 -3 |", "2: 0 0 3 0 |"));

    // Lets the receipt cooldown run out, so that a receipt missing below cannot be put down to
    // waiting.
    Pass(1000);
    Stream(4, OC::None);
    Stream(5, Arr{StreamedAction(22, SysMessage(10)), StreamedAction(22, SysMessage(11))}); // no batches
    // Neither of these is confirmed: the first is an error, and the second is action 21, which
    // gets no receipt when it arrives outside a stream.
    Receive(22, SysMessage(12), 0, 5);
    Receive(21, SysMessage(13));
    EXPECT_THAT(TakeSent(), ElementsAre("3: 0 0 4 0 |", "4: 0 0 5 0 |"));
}

TEST_F(ClientChatTest, ReceiptsGatherWhileEitherSideSaysToWait)
{
    // The first receipt goes out at once and starts the wait; the ids that follow are gathered.
    // When the time is up a single receipt carries the extremes 7 and -2, and the 6 that came
    // after the 7 does not lower it.
    Receive(22, SysMessage(5));
    Pass(100);
    Receive(22, SysMessage(7));
    Receive(22, SysMessage(6));
    Receive(22, SysMessage(-2));
    EXPECT_THAT(TakeSent(), ElementsAre("1: 60 0 5 0 |"));
    Pass(450);
    EXPECT_THAT(TakeSent(), ElementsAre("2: 60 0 7 -2 |"));

    // The server refuses the receipt and asks for 2 seconds. The shorter wait is for another
    // command and must not cut this one short: nothing is sent after 1.9 s, and at 2.1 s the same
    // 7 and -2 go out again.
    Receive(20, Tab{{"cooldownPeriod", 2.0}, {"command", "confirmUserMessageReceipt"}}, 0, 24);
    Receive(20, Tab{{"cooldownPeriod", 0.1}, {"command", "broadcast"}}, 0, 24);
    Pass(1900);
    EXPECT_THAT(TakeSent(), IsEmpty());
    Pass(200);
    EXPECT_THAT(TakeSent(), ElementsAre("3: 60 0 7 -2 |"));
}

TEST_F(ClientChatTest, ChannelsFillTheirSlotsAndPassOnMessages)
{
    ChatChannels& channels = chat->channels;
    ChannelWatcher watcher;
    channels.comesLeavesListeners.Add(&watcher);
    const auto enter = [&](int id) { Receive(7, Tup{"Harrow", ""}, id); };
    const auto slots = [&] {
        return std::array{channels.GetTeamChannelId(), channels.GetCommonChannelId(), channels.GetSquadChannelId()};
    };

    // Channel 1 is entered three times in all, once before it is listed, but is announced only
    // once.
    enter(1); // not listed yet
    // The flags sort the channels into slots: 3 is the team's, 0x42 the common one and 0x40 the
    // squad's. Channel 4 has flag 1 only; it is announced but fills no slot.
    Receive(6, Arr{ListedChannel(1, 3), ListedChannel(2, 0x42), ListedChannel(3, 0x40), ListedChannel(4, 1),
                   ListedChannel(5, 3)});
    for (const int id : {1, 1, 2, 3, 4})
    {
        enter(id);
    }
    EXPECT_THAT(slots(), ElementsAre(1, 2, 3));
    Receive(1, "hold", 2);
    // Channel 9 was never entered, so its message is dropped.
    Receive(1, "lost", 9);

    // The next team's channel comes before the last one's has gone.
    enter(5);
    // Channel 5 has taken the team slot by now, so the late departure of channel 1 must not clear
    // it. The repeated departure is ignored, and action 4 removes channel 3 altogether, which
    // empties the squad slot to -1.
    Receive(8, OC::None, 1);
    Receive(8, OC::None, 1);
    Receive(4, OC::None, 3);
    EXPECT_THAT(slots(), ElementsAre(5, 2, -1));
    EXPECT_EQ(channels.GetChannelByID(3), nullptr);
    EXPECT_THAT(watcher.heard, ElementsAre("comes 1", "comes 2", "comes 3", "comes 4", "2, 77: hold", "comes 5",
                                           "leaves 1", "leaves 3"));
}
