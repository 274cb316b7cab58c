#include "Classes/Login/Regions/PredefinedHosts.h"

#include "Classes/Login/Regions/UIRegionHelper.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/ScopedTimeZone.h"
#include "Tests/Unit/Classes/Login/DevServerFixture.h"

using namespace Pelma;
using namespace testing;
using Testing::PumpUntil;

namespace
{
constexpr char kCache[] = "~doc:/region_cache/regions_1.8.0.yaml";

class PredefinedHostsTest : public DevServerFixture
{
protected:
    ~PredefinedHostsTest() override
    {
        if (isNetworkUp)
        {
            NQWrapper::DestroyNQApp();
        }
    }

    /// Until this is called, no ping is answered.
    void StartNetwork()
    {
        NQWrapper::CreateNQApp();
        NQWrapper::InitConnection("~res:/loginapp_frw.pubkey", &connection);
        isNetworkUp = true;
    }

    void Restart() { hosts = MakeRef<PredefinedHosts>(); }

    void QueryRegions()
    {
        bool isDone = false;
        hosts->AutoDetermineRegionQuery([&] { isDone = true; });
        ASSERT_TRUE(PumpUntil([&] { return isDone; }));
    }

    Vector<String> RegionNames() const
    {
        Vector<String> names;
        for (const RefPtr<Region>& region : hosts->GetRegions())
        {
            names.push_back(region->name);
        }
        return names;
    }

    const Region* SelectEurope()
    {
        hosts->SetCurrentRegion("Europe");
        QueryRegions();
        return hosts->GetCurrentRegion();
    }

    void AskForHost()
    {
        chosen.reset();
        hosts->AutoLoginQuery([this](BaseObject*, void*, void* host) {
            EXPECT_FALSE(chosen) << "answered twice";
            chosen = host ? static_cast<const PeripheryHost*>(host)->name : "none";
        });
    }

    String AwaitHost()
    {
        EXPECT_TRUE(PumpUntil([this] {
            server.Process();
            if (isNetworkUp)
            {
                NQWrapper::DoLoopTasks(0.001f);
            }
            return chosen.has_value();
        }));
        return chosen.value_or("no answer");
    }

    /// Europe's three come first.
    static constexpr int kNorthAmericasHost = 4;

    void Report(int host, double ping, double loss = 0)
    {
        hosts->onGetPingResult(server.Login().Hosts()[host - 1]->Host(), ping, loss);
    }

    const Testing::ScopedTimeZone zone{"UTC"};
    ConnectionManager connection;
    bool isNetworkUp = false;
    RefPtr<PredefinedHosts> hosts = MakeRef<PredefinedHosts>();
    std::optional<String> chosen;
};
} // namespace

TEST(RegionsConfiguration, RegionsInheritFromCommonAndNumberTheirHosts)
{
    RegionsConfiguration configuration;
    configuration.Read(YamlParser::Parse("Common: {dlc: packs, public: true}"));
    configuration.Read(YamlParser::Parse(R"(
Common: {forum_query: common, gameUrls: {air: a, unknown: u}}
Regions:
  West:
    gameUrls: {sea: s}
    hosts: {B: {url: b, peripheryID: 7}, A: {url: a, peripheryID: 8}}
  East:
    csis: service
    forum_query: own
    public: true
    hosts: {C: {url: c, peripheryID: 7}, NoId: {url: d}, NoUrl: {peripheryID: 9}, E: {url: e, peripheryID: 7}}
)"));
    EXPECT_EQ(configuration.common.dlc, "packs");
    ASSERT_THAT(configuration.regions, SizeIs(2));

    const Region& west = *configuration.regions[0];
    EXPECT_EQ(west.forumQuery, "common");
    EXPECT_FALSE(west.isPublic);
    EXPECT_EQ(west.gameUrls, (GameUrls{{0, ""}, {1, "a"}, {2, "s"}}));
    EXPECT_THAT(west.hosts, ElementsAre(FieldsAre("B", "b", 0), FieldsAre("A", "a", 1)));

    const Region& east = *configuration.regions[1];
    EXPECT_EQ(east.forumQuery, "own");
    EXPECT_TRUE(east.isPublic);
    EXPECT_THAT(east.hosts, ElementsAre(FieldsAre("C", "c", 7), FieldsAre("E", "e", 7)));
    EXPECT_EQ(east.FindHost(7)->name, "E");

    EXPECT_EQ(UIRegionHelper::RealmNameToIconFrame("eu"), 4);
    EXPECT_EQ(UIRegionHelper::RealmNameToIconFrame("xx"), 1);
}

TEST(CSISReader, ReadsItemsAtAnyDepthAndNothingElse)
{
    const std::string_view xml = "<r><name>9</name><item><name> 2x</name><availability>1</availability><type>t</type>"
                                 "<other><name>5</name></other></item><g><item><status>s</status></item></g></r>";
    EXPECT_THAT(CSISReader::Read(xml.data(), xml.size()),
                ElementsAre(FieldsAre("t", 2, 1, ""), FieldsAre("", 0, -1, "s")));
}

TEST_F(PredefinedHostsTest, TheCacheKeepsTheLastGoodConfiguration)
{
    Command("web_answer", {{"path", "/config/a"}, {"status", 404}});
    QueryRegions();
    const String good = Command("regions")["text"];
    EXPECT_EQ(FileSystem::ReadFile(kCache), good);
    EXPECT_EQ(CountRequests("/config/b/regions_1.8.0.yaml"), 1);

    const FilePath outdated = WriteDocument("region_cache/regions_1.7.0.yaml", good);
    for (const char* rubbish : {"", "<html>Welcome to the hotel</html>", "{]", "Regions: {}"})
    {
        Command("web_answer", {{"path", "/config/b"}, {"body", rubbish}, {"times", 1}});
        Restart();
        QueryRegions();
        EXPECT_THAT(RegionNames(), ElementsAre("North America", "Europe")) << rubbish;
    }
    EXPECT_FALSE(outdated.Exists());

    Command("web_cut", {{"path", "/config/b"}});
    QueryRegions();
    EXPECT_EQ(FileSystem::ReadFile(kCache), good);

    FileSystem::DeleteFile(kCache);
    QueryRegions();
    EXPECT_THAT(RegionNames(), ElementsAre("Local"));
}

TEST_F(PredefinedHostsTest, OnlyALaterQueryWithAStoredLoginSkipsTheDownload)
{
    QueryRegions();
    QueryRegions();
    Restart();
    hosts->SetStoredLoginCheck([] { return true; });
    QueryRegions();
    EXPECT_EQ(CountRequests("/config/"), 3);
    QueryRegions();
    EXPECT_EQ(CountRequests("/config/"), 3);
}

TEST_F(PredefinedHostsTest, TheStoredNameComesBeforeTheTimeZone)
{
    const struct
    {
        const char *zone, *stored, *current, *detected;
    } cases[] = {{"UTC", "", "North America", "North America"},
                 {"Europe/Berlin", "", "Europe", "Europe"},
                 {"Europe/Berlin", "North America", "North America", "Europe"},
                 {"Europe/Berlin", "Atlantis", "Europe", "Europe"},
                 {"UTC", "EU", "Europe", "North America"},
                 {"Asia/Seoul", "", "North America", ""}};
    for (const auto& [zoneName, stored, current, detected] : cases)
    {
        SCOPED_TRACE(String(zoneName) + " " + stored);
        const Testing::ScopedTimeZone deviceZone(zoneName);
        Restart();
        int changes = 0;
        hosts->AddEvent(PredefinedHosts::EVENT_REGION_CHANGED, [&] { ++changes; });
        hosts->SetCurrentRegion(stored);
        QueryRegions();
        EXPECT_EQ(hosts->GetStoredRegionName(), current);
        EXPECT_EQ(hosts->GetAutoDetectedRegion() ? hosts->GetAutoDetectedRegion()->name : "", detected);

        hosts->SetCurrentRegion(current);
        hosts->SetCurrentRegion("Nowhere");
        EXPECT_EQ(hosts->GetCurrentRegion()->name, current);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(PredefinedHostsTest, ARegionWithOneHostAnswersAtOnce)
{
    QueryRegions();
    AskForHost();
    EXPECT_EQ(chosen, "NA1");
    EXPECT_EQ(CountRequests("/csis"), 0);
}

TEST_F(PredefinedHostsTest, TheMostAvailableHostIsChosen)
{
    StartNetwork();
    SelectEurope();
    const auto choose = [this](std::vector<int> availability) {
        Command("availability", {{"hosts", availability}});
        AskForHost();
        return AwaitHost();
    };
    EXPECT_EQ(choose({0, -1, 1}), "EU3");
    EXPECT_THAT(LastRequest().query,
                ElementsAre(Pair("periphery", "1"), Pair("periphery", "2"), Pair("periphery", "3")));
    EXPECT_THAT(choose({2, 2, 2}), StartsWith("EU"));
    EXPECT_EQ(choose({-1, 0, -1}), "EU2");

    Command("web_cut", {{"path", "/csis"}});
    EXPECT_EQ(choose({1, -1, -1}), "EU2") << "the last whole reply holds";
}

TEST_F(PredefinedHostsTest, SilentHostsGiveNoneUnlessADeveloperForcesOne)
{
    const MapsList maps;
    GameOptions options;
    const Region* europe = SelectEurope();
    for (const auto& [selected, expected] : {std::pair{0, "none"}, {2, "EU2"}, {4, "none"}})
    {
        options.GetOption({LOGIN_SCREEN_SELECT_PERIPHERY, LOGIN_SCREEN_GROUP})
            ->AsKeyedArchive()
            ->SetInt32("selected", selected);
        AskForHost();
        EXPECT_EQ(AwaitHost(), expected);
    }
    EXPECT_EQ(hosts->GetBestPingForRegion(europe), 1000.0f);
}

TEST_F(PredefinedHostsTest, HostsWithinAFifthOfTheBestPingAreEqualsOrderedByLoss)
{
    const Region* europe = SelectEurope();
    Report(1, 0.050, 0.25);
    Report(2, 0.059);
    Report(3, 0.061);
    EXPECT_THAT(hosts->FilterPeripheries(europe, {1, 2, 3}), ElementsAre(2, 1));
    EXPECT_THAT(hosts->FilterPeripheries(europe, {3, 2, 9}), ElementsAre(2, 3));
    EXPECT_FLOAT_EQ(hosts->GetBestPingForRegion(europe), 0.050f);

    Set<String> drawn;
    for (int draw = 0; draw < 100; ++draw)
    {
        drawn.insert(hosts->DetermineBestPeriphery(europe, {1, 2, 3})->name);
    }
    EXPECT_THAT(drawn, ElementsAre("EU1", "EU2"));
}

TEST_F(PredefinedHostsTest, OnlyTheQueriedRegionsPingsCompleteTheQuery)
{
    Command("regions", {{"patch", {{"Regions", {{"Europe", {{"csis", nullptr}}}}}}}});
    SelectEurope();
    hosts->CancelPing();
    Vector<String> pinged;
    hosts->AddEvent(PredefinedHosts::EVENT_REGION_PINGED,
                    [&](BaseObject*, void*, void* region) { pinged.push_back(static_cast<Region*>(region)->name); });
    hosts->PingAllRegions();
    AskForHost();

    Report(kNorthAmericasHost, 0.5);
    Report(1, 0.5);
    Report(1, 0.5);
    Report(2, 0.5);
    EXPECT_THAT(pinged, ElementsAre("North America"));
    EXPECT_FALSE(chosen);
    Report(3, 0.1);
    EXPECT_EQ(chosen, "EU3");
}

TEST_F(PredefinedHostsTest, CancellingPingsStrandsNoQuery)
{
    SelectEurope();
    hosts->PingAllRegions();
    hosts->CancelPing();
    AskForHost();
    EXPECT_EQ(AwaitHost(), "none");

    AskForHost();
    hosts->CancelPing();
    EXPECT_EQ(AwaitHost(), "none");
}

TEST_F(PredefinedHostsTest, AQueryGoesOnInTheRegionsThatReplaceItsOwn)
{
    const RefPtr<const Region> formerEurope = SelectEurope();
    AskForHost();
    hosts->UseDevelopmentRegions(true);
    EXPECT_EQ(chosen, "Trunk1");

    hosts->UseDevelopmentRegions(false);
    EXPECT_EQ(hosts->GetCurrentRegion()->name, "North America");
    hosts->SetCurrentRegion(formerEurope.Get());
    EXPECT_EQ(hosts->GetCurrentRegion(), hosts->GetRegions()[1].Get());
    AskForHost();
    EXPECT_EQ(AwaitHost(), "none");
}
