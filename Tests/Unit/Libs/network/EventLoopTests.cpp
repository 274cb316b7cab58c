/*
 * Drives the dispatcher one pass at a time and reads the order of events from a string, then tries
 * the endpoint on real sockets. Each Action appends a letter or runs a callback when a task, timer
 * or socket calls it. Time is the manual clock's, so a timer falls due when a test advances it,
 * whereas the sockets need real waiting.
 */
#include "Libs/network/Events/ErrorReporter.h"
#include "Tests/Unit/Libs/network/TransportTest.h"

using namespace Ostrel;

namespace
{
// One callable behind three interfaces, so that a test can swap what happens by assigning to run.
// The dispatcher is given its address, so it has to stay in place while registered.
struct Action : FrequentTask, TimerHandler, InputNotificationHandler
{
    explicit Action(std::function<void()> run)
        : run(std::move(run))
    {
    }

    void doTask() override { run(); }
    void handleTimeout(TimerHandle, void*) override { run(); }

    int handleInputNotification(int) override
    {
        run();
        return 0;
    }

    std::function<void()> run;
};

struct EventLoop : WireTest
{
    Action logs(char letter)
    {
        return Action([this, letter] { log += letter; });
    }

    ManualClock clock;
    std::string log;
    EventDispatcher dispatcher;
};
} // namespace

TEST_F(EventLoop, APassRunsTasksThenTimersThenSocketsUnlessBrokenOff)
{
    RawSocket socket;
    socket.send("x", socket.address);
    // The datagram must have arrived before the passes, as processOnce() is expected to find it at
    // once. The reader never takes it out, so the socket stays readable.
    ASSERT_TRUE(socket.waitUntilReadable(30'000));

    Action task([this] { dispatcher.breakProcessing(); });
    Action timer = logs('t');
    Action reader = logs('r');
    Action writer = logs('w');
    dispatcher.addFrequentTask(&task);
    dispatcher.addOnceOffTimer(1, &timer);
    EXPECT_TRUE(dispatcher.registerWriteFileDescriptor(socket.fileno(), &writer));
    EXPECT_TRUE(dispatcher.registerFileDescriptor(socket.fileno(), &reader));
    EXPECT_FALSE(dispatcher.registerFileDescriptor(socket.fileno(), &reader));
    EXPECT_FALSE(dispatcher.registerFileDescriptor(1024, &reader));

    clock.advance(1);
    // Broken off by the task, this pass leaves the due timer and the ready socket for the next
    // one, which returns 2 for the reader and the writer.
    EXPECT_EQ(dispatcher.processOnce(), 0);
    task.run = [this] { log += 'f'; };
    EXPECT_EQ(dispatcher.processOnce(), 2);
    EXPECT_EQ(log, "ftrw");
}

TEST_F(EventLoop, ATaskMayChangeTheListOrDestroyItsDispatcher)
{
    auto pOwn = std::make_unique<EventDispatcher>();
    Action leaver([&] { pOwn->cancelFrequentTask(&leaver); });
    Action first = logs('1');
    Action destroyer([&] { pOwn.reset(); });
    Action last = logs('2');
    for (Action* pTask : {&leaver, &first, &destroyer, &last})
    {
        pOwn->addFrequentTask(pTask);
    }

    // A change to the list ends the round, so '1' has to wait for the second pass. There the
    // destroyer deletes the dispatcher in the middle of processOnce(), which must not go on to the
    // last task.
    pOwn->processOnce();
    EXPECT_EQ(log, "");
    pOwn->processOnce();
    EXPECT_EQ(log, "1");
}

TEST_F(EventLoop, AChildIsPumpedAndShortensTheWaitWhileAttached)
{
    Action timer = logs('t');
    EventDispatcher child;
    dispatcher.attach(child);
    // With no timer set the wait is 0.1 s; the child's timer of 10'000 stamps cuts the parent's to
    // 0.01 s.
    EXPECT_DOUBLE_EQ(dispatcher.calculateWait(), 0.1);
    EXPECT_FALSE(child.addTimer(0, &timer).isSet());

    TimerHandle handle = child.addTimer(10'000, &timer);
    EXPECT_DOUBLE_EQ(dispatcher.calculateWait(), 0.01);
    clock.advance(10'000);
    dispatcher.processOnce();

    dispatcher.detach(child);
    clock.advance(10'000);
    dispatcher.processOnce();
    EXPECT_EQ(log, "t");
    handle.cancel();
}

TEST_F(EventLoop, RepeatedErrorsAreSummarisedAndThenForgotten)
{
    const auto report = [this] {
        dispatcher.errorReporter().reportException(REASON_NO_SUCH_PORT, Address::NONE, "ping");
    };
    const std::string line = "WARNING: 0.0.0.0:0: ping: Exception occurred: REASON_NO_SUCH_PORT";
    // The first report gives the plain line and the other four are summed up as "(4 more)". The
    // sixth is plain again, because the count has been dropped.
    for (int i = 0; i < 5; ++i)
    {
        report();
    }
    clock.advanceSeconds(12);
    dispatcher.processOnce();
    report();
    EXPECT_EQ(warnings, line + "\n" + line + " (4 more)\n" + line + "\n");
}

TEST(Endpoint, FindsAnInterfaceByNameAddressOrNetwork)
{
    const std::pair<const char*, int> cases[] = {{"lo", 0},
                                                 {"127.0.0.1", 0},
                                                 {"127.9.9.9/8", 0},
                                                 {"", -1},
                                                 {"127.0.0.0/0", -1},
                                                 {"127.0.0.0/33", -1},
                                                 {"127.0.0.2", Endpoint::NO_MATCHING_INTERFACE}};
    const RawSocket socket;
    for (const auto& [spec, result] : cases)
    {
        std::string name;
        EXPECT_EQ(socket.findIndicatedInterface(spec, name), result) << spec;
        EXPECT_EQ(name, result == 0 ? "lo" : "") << spec;
    }
}

// Runs of one size go through the system as one, to be cut apart again; each must arrive as it was sent.
TEST(Endpoint, ABurstArrivesAsTheDatagramsItHeld)
{
    RawSocket sender;
    RawSocket receiver;
    RawSocket other;
    std::vector<std::string> bytes;
    std::vector<const Address*> to;
    const auto add = [&](size_t size, const RawSocket& socket) {
        bytes.push_back(std::string(size, '\0'));
        for (size_t i = 0; i < size; ++i)
        {
            // The size of the list enters the pattern, so that datagrams of equal length differ:
            // the first starts at 31, the second at 62.
            bytes.back()[i] = static_cast<char>(bytes.size() * 31 + i);
        }
        to.push_back(&socket.address);
    };
    // The sizes break the runs in different ways: a shorter datagram, a new destination at the
    // same size, and a longer one after two short ones.
    for (const size_t size : {1457, 1457, 1457, 600, 1457, 1457})
    {
        add(size, receiver);
    }
    add(1457, other);
    add(10, receiver);
    add(10, receiver);
    add(PACKET_MAX_SIZE, receiver);

    std::vector<Endpoint::Datagram> burst;
    // The burst points into the strings, so it is built once the list has stopped growing; growth
    // would move them.
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        burst.push_back({bytes[i].data(), static_cast<int>(bytes[i].size()), to[i]->port, to[i]->ip});
    }
    ASSERT_EQ(sender.sendBurst(burst), static_cast<int>(burst.size()));

    for (size_t i = 0; i < bytes.size(); ++i)
    {
        Address source;
        EXPECT_EQ((to[i] == &other.address ? other : receiver).receive(30'000, &source), bytes[i]) << i;
        EXPECT_EQ(source, sender.address) << i;
    }
    EXPECT_EQ(receiver.receive(0), "");
}
