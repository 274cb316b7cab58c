/*
 * Drives RemoteOptionsProvider through a fake server and a hand-operated clock, and checks its
 * save queue, its retries and its parsing of loaded data. One section is in flight at a time, and
 * the answer given through onOptionsSave decides whether the next one leaves, the same one is
 * repeated, or it is dropped. The fixture is itself the listener and collects each delivered set
 * of sections in loaded. Time moves only through Pass, so a retry cannot happen by itself.
 */
#include "Classes/Options/Remote/RemoteOptionsProvider.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Tests/Unit/Classes/Options/FakeOptionsServer.h"
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

using namespace AccountResults;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class RemoteOptionsProviderTest : public OptionsFixture, public RemoteOptionsProviderListener
{
protected:
    RemoteOptionsProviderTest()
    {
        // Attaching the synchronizer installs the server's callbacks but requests no load, so
        // server.loads stays 0 until a test causes one.
        provider->AddListener(this);
        provider->SetSettingsSynchronizer(&server);
    }

    void OnOptionsLoadComplete(const OptionSections& sections) override { loaded.push_back(sections); }

    void Pass(float seconds)
    {
        // The scheduler takes the elapsed time from this global, so it has to be set before
        // Update.
        Pelma::SystemTimer::realFrameDelta = seconds;
        scheduler.Update();
    }

    TimeScheduler scheduler;
    FakeOptionsServer server;
    Pelma::RefPtr<RemoteOptionsProvider> provider = Pelma::MakeRef<RemoteOptionsProvider>();
    std::vector<OptionSections> loaded;
};

FakeOptionsServer::Section Sent(const std::string& name, const std::string& value)
{
    return {name, {{"key", value}}};
}
} // namespace

TEST_F(RemoteOptionsProviderTest, SectionsGoOneAtATimeAndOnlyInTheirLatestVersion)
{
    provider->SaveClientOptions("A", {{"key", "1"}});
    provider->SaveClientOptions("B", {{"key", "1"}});
    provider->SaveClientOptions("C", {});
    // A is already in flight. Saving B again removes its queued version and puts the new one at
    // the back, so C overtakes it and the value 1 of B is never sent.
    provider->SaveClientOptions("B", {{"key", "2"}});
    EXPECT_THAT(server.saved, ElementsAre(Sent("A", "1")));

    for (int answer = 0; answer < 3; ++answer)
    {
        server.onOptionsSave(RES_SUCCESS, "");
    }
    EXPECT_THAT(server.saved, ElementsAre(Sent("A", "1"), FakeOptionsServer::Section("C", {}), Sent("B", "2")));
}

TEST_F(RemoteOptionsProviderTest, ACooldownRepeatsTheRequestAfterASecond)
{
    provider->SaveClientOptions("A", {{"key", "1"}});
    server.onOptionsSave(RES_COOLDOWN, "");
    server.onOptionsLoad(RES_COOLDOWN, "", "");
    // The newer A does not replace the one awaiting its retry. The old version is repeated first,
    // and the new one follows after a success.
    provider->SaveClientOptions("A", {{"key", "2"}});

    Pass(0.95f);
    EXPECT_EQ(server.saved.size(), 1u);
    EXPECT_EQ(server.loads, 0);

    // 0.95 + 0.1 = 1.05 seconds, just past the one-second wait. The load and the save are both
    // repeated in this update.
    Pass(0.1f);
    EXPECT_EQ(server.loads, 1);
    server.onOptionsSave(RES_SUCCESS, "");
    EXPECT_THAT(server.saved, ElementsAre(Sent("A", "1"), Sent("A", "1"), Sent("A", "2")));
}

TEST_F(RemoteOptionsProviderTest, ARefusedSectionIsDroppedAndTheQueueWaitsForTheNextSave)
{
    provider->SaveClientOptions("A", {{"key", "1"}});
    provider->SaveClientOptions("B", {{"key", "1"}});
    // A failure, unlike a cooldown, starts no timer. B stays queued until the save of C moves the
    // queue, and it goes before C because it is older.
    server.onOptionsSave(RES_FAILURE, "");
    Pass(2);
    EXPECT_EQ(server.saved.size(), 1u);

    provider->SaveClientOptions("C", {{"key", "1"}});
    EXPECT_THAT(server.saved, ElementsAre(Sent("A", "1"), Sent("B", "1")));
}

TEST_F(RemoteOptionsProviderTest, ASectionInFlightMovesToTheNextPlayerEntity)
{
    provider->SaveClientOptions("A", {{"key", "1"}});
    server.onOptionsSave(RES_COOLDOWN, "");
    // Detaching clears the callbacks and stops the pending retry but keeps A. A section saved
    // while no synchronizer is set is lost, so Dropped does not reach the next server.
    provider->SetSettingsSynchronizer(nullptr);
    provider->SaveClientOptions("Dropped", {});
    Pass(2);
    EXPECT_FALSE(server.onOptionsSave);
    EXPECT_EQ(server.saved.size(), 1u);

    FakeOptionsServer avatar;
    provider->SetSettingsSynchronizer(&avatar);
    provider->SaveClientOptions("B", {{"key", "1"}});
    avatar.onOptionsSave(RES_SUCCESS, "");
    EXPECT_THAT(avatar.saved, ElementsAre(Sent("A", "1"), Sent("B", "1")));
}

TEST_F(RemoteOptionsProviderTest, TheTutorialAccountLoadsButNeverSaves)
{
    server.available = false;
    provider->SaveClientOptions("A", {});
    provider->LoadClientOptions();
    EXPECT_THAT(server.saved, IsEmpty());
    EXPECT_EQ(server.loads, 1);
}

TEST_F(RemoteOptionsProviderTest, OnlyWellFormedAnswersReachTheListeners)
{
    const struct
    {
        Enum result;
        std::string data;
        // The deliveries a listener should see: an empty list means it is not called, while one
        // empty OptionSections means it is called with nothing stored.
        std::vector<OptionSections> expected;
    } cases[] = {
        {RES_SUCCESS,
         OC::Dumps(OC::Tab{{"A", OC::Tab{{"text", "x"}, {7, -9}}}, {"B", OC::Arr{"first"}}}),
         {{{"A", {{"text", "x"}, {"7", "-9"}}}, {"B", {{"0", "first"}}}}}},
        // Two names that read the same: the later section replaces the earlier one whole.
        {RES_SUCCESS,
         OC::Dumps(OC::Tab{{1, OC::Tab{{"a", "x"}}}, {"1", OC::Tab{{"b", "y"}}}}),
         {{{"1", {{"b", "y"}}}}}},
        {RES_SUCCESS,
         OC::Dumps(OC::Tab{{"1", OC::Tab{{"b", "y"}}}, {1, OC::Tab{{"a", "x"}}}}),
         {{{"1", {{"a", "x"}}}}}},
        {RES_SUCCESS, "\x80\x02N.", {OptionSections()}},
        {RES_FAILURE, "", {OptionSections()}},
        {RES_NON_PLAYER, "\x80\x02N.", {}},
        {RES_SUCCESS, "not a pickle", {}},
        {RES_SUCCESS, OC::Dumps(5), {}},
        {RES_SUCCESS, OC::Dumps(OC::Tab{{"A", OC::Tab{{"text", "x"}}}, {"B", 5}}), {}},
    };
    for (const auto& [result, data, expected] : cases)
    {
        loaded.clear();
        server.onOptionsLoad(result, "", data);
        EXPECT_EQ(loaded, expected) << result << ' ' << testing::PrintToString(data);
    }
}
