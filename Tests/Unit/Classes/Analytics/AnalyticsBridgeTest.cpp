/*
 * Checks what the analytics bridge passes on, from two sides. Session and event calls end in a
 * local analytics kit that records them, and the tests compare names and arguments in order.
 * Messages to the partner system go over real HTTP to a small server on this machine, so those
 * tests wait in real time with `PumpUntil`. The last test covers the screen timer by itself.
 */
#include "Classes/Analytics/AnalyticsBridge.h"

#include "Classes/Analytics/ScreenTimer.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Tests/Unit/Classes/Analytics/BridgeTest.h"

#include <httplib.h>

using namespace Pelma;
using namespace testing;
using enum eRequestToPartnerSystem;

namespace
{
class AnalyticsBridgeTest : public BridgeTest
{
protected:
    // Keeps the arguments of custom events and drops the session calls around them, so a test need
    // not list those.
    std::vector<LocalKit::Arguments> GetEvents() const
    {
        std::vector<LocalKit::Arguments> events;
        for (const LocalKit::Call& call : kits.analytics.GetCalls())
        {
            if (call.name == "SendCustomEvent")
            {
                events.push_back(call.arguments);
            }
        }
        return events;
    }

    RefPtr<AnalyticsBridge> bridge = MakeRef<AnalyticsBridge>(false);
};

/// Accepts every record that is posted to it.
class Partner
{
public:
    Partner()
    {
        server.Post("/events", [this](const httplib::Request& request, httplib::Response&) {
            // The handler runs on a thread of the HTTP library while the test reads from its own,
            // hence the lock here and the copy made under it in `GetBodies`.
            const std::lock_guard lock(mutex);
            bodies.push_back(request.body);
        });
        // Binding comes before listening because the system picks the port, and the address needs
        // it.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/events";
        // One request per connection, so that no idle connection holds up the server when it
        // stops.
        server.set_keep_alive_max_count(1);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait a very short test could call `stop` before the server runs, and `join`
        // might then never return.
        EXPECT_TRUE(Testing::PumpUntil([this] { return server.is_running(); }));
    }

    ~Partner()
    {
        // Stopping makes `listen_after_bind` return; the thread must be joined before it is
        // destroyed, or the program ends.
        server.stop();
        thread.join();
    }

    std::vector<std::string> GetBodies()
    {
        const std::lock_guard lock(mutex);
        return bodies;
    }

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> bodies;
};
} // namespace

TEST_F(AnalyticsBridgeTest, TheFirstEventStartsTheSessionAndOnlyTheFirstRunReportsTheInstallation)
{
    bridge->LogVideoIntro();
    // The event above has already started the session, so this call must add nothing to the list.
    bridge->StartSession();
    EXPECT_THAT(kits.analytics.GetCallNames(),
                ElementsAre("SetDebugLogging", "StartSession", "UseSecureConnections", "SendApplicationAdded",
                            "SendDeviceInformation", "SendCustomEvent"));
    EXPECT_THAT(kits.analytics.GetCalls()[4].arguments, ElementsAre(Pair("v_maj", "1_8_0")));

    kits.analytics.ClearCalls();
    bridge->StopSession();
    bridge->StopSession();
    bridge->SetAnalyticsTestMode(false);
    bridge->SetAnalyticsTestMode(true);
    // Both stops reach the kit, but the two mode changes lead to a single start. It carries
    // "testMode" as "true", so it belongs to the second change, and the installation is not
    // reported again.
    EXPECT_THAT(kits.analytics.GetCallNames(),
                ElementsAre("StopSession", "StopSession", "SetDebugLogging", "StartSession", "UseSecureConnections",
                            "SendDeviceInformation"));
    EXPECT_EQ(kits.analytics.GetCalls()[3].arguments.at("testMode"), "true");
}

TEST_F(AnalyticsBridgeTest, EventsLeaveOutZerosAndShortStaysAreNotReported)
{
    // The first three calls must leave no event: two stays of 1 and a figure of -1. A stay of 2 is
    // reported, and the 0 of "install" drops just the "v" argument, not the event.
    bridge->LogScreen("screen_garage", 1);
    bridge->LogTimeInBattle(3, 1);
    bridge->LogDlcEvent("dlc_finish", -1);
    bridge->LogScreen("screen_garage", 2);
    bridge->LogDlcEvent("install", 0);
    bridge->LogBattleStart(4, "usa", "lightTank", "T1");

    using Event = LocalKit::Arguments;
    EXPECT_THAT(GetEvents(),
                ElementsAre(Event{{"name", "screen_garage"}, {"st1", "Flow"}, {"v", "2"}},
                            Event{{"name", "install"}, {"st1", "Flow"}, {"st2", "Steps"}},
                            Event{{"name", "T1"}, {"st1", "Voduv"}, {"st2", "usa"}, {"st3", "lightTank"}, {"l", "4"}}));
}

TEST_F(AnalyticsBridgeTest, ARegionThatIsNotPublicGetsASessionButNoEvents)
{
    UseRegion("public: false");
    bridge->LogWin(1);
    EXPECT_THAT(kits.analytics.GetCallNames(), Contains("StartSession"));
    EXPECT_THAT(GetEvents(), IsEmpty());

    UseRegion("public: true");
    bridge->LogWin(1);
    // A size of one also shows that the win logged under the closed region was not kept and sent
    // later.
    EXPECT_THAT(GetEvents(), SizeIs(1));
}

TEST_F(AnalyticsBridgeTest, ThePartnerGetsOneLineOfJson)
{
    Partner partner;
    UseRegion("partnerAnalytics: '" + partner.address + "'");
    // Empty means no answer yet, which a plain `bool` could not tell from a failure.
    std::optional<bool> sent;
    bridge->LogEventToPartnerSystem(Login, 7, [&](bool success) { sent = success; });
    ASSERT_TRUE(Testing::PumpUntil([&] { return sent.has_value(); }));

    EXPECT_TRUE(*sent);
    // The pattern must match the whole body, so the order of the keys and the spaces count. "rid"
    // differs from run to run, so its form is checked: 32 hexadecimal digits.
    EXPECT_THAT(partner.GetBodies(),
                ElementsAre(MatchesRegex(R"(\{"appid": "tarvo", "event": "login", "ios_ifa": ")" +
                                         DeviceInfo::GetAdvertisingIdentifier() + R"(", "ios_ifv": ")" +
                                         DeviceInfo::GetIdentifierForVendor() +
                                         R"(", "platform": "ios", "realm": "eu", "rid": "[0-9a-f]{32}", )"
                                         R"("txaid": "7", "version": "1.8.0"\})")));
}

TEST_F(AnalyticsBridgeTest, OneInstallationIsInFlightAtATimeAndOneWithoutAnAddressBlocksNone)
{
    int answers = 0;
    const auto install = [&] { bridge->LogEventToPartnerSystem(Installation, 0, [&](bool) { ++answers; }); };
    // Four calls are made in this test and two arrive. This one has no address to go to, and the
    // third comes while the second is still out.
    install();

    Partner partner;
    UseRegion("partnerAnalytics: '" + partner.address + "'");
    install();
    install();
    // The fourth call has to wait for this answer, or it would be dropped like the third.
    ASSERT_TRUE(Testing::PumpUntil([&] { return answers == 1; }));
    install();
    ASSERT_TRUE(Testing::PumpUntil([&] { return answers == 2; }));

    EXPECT_THAT(partner.GetBodies(), AllOf(SizeIs(2), Each(AllOf(HasSubstr("installation"), Not(HasSubstr("txaid"))))));
    const auto lines = log.All();
    EXPECT_THAT(lines, Contains(HasSubstr("sending message with")).Times(2));
}

TEST_F(AnalyticsBridgeTest, AScreenTimerKeepsCountingThroughASecondStart)
{
    const auto pass = [&](float seconds) {
        // The count of frames is rounded up, and the scheduler is updated after each one, so the
        // timer sees time pass in small steps.
        for (int frame = 0; frame < seconds / kFrameSeconds; ++frame)
        {
            RunFrames();
            scheduler.Update();
        }
    };
    const auto timer = MakeRef<ScreenTimer>();
    timer->Start(10);
    pass(1.5f);
    timer->Start(5);
    pass(1.0f);
    // 10 plus the two whole seconds in 2.5 s; had the second start taken over, this would be 6.
    // The spare half second keeps rounding in the frames from changing the result.
    EXPECT_EQ(timer->GetSeconds(), 12u);

    timer->Stop();
    // More than a second passes after the stop, so a timer that still ran would show at least 1.
    pass(1.5f);
    EXPECT_EQ(timer->GetSeconds(), 0u);
}
