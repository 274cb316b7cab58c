/*
 * Runs the player's avatar logic against a pretended server: its calls are made on the client
 * entities, and what the logic sends back is read as raw bytes from a local socket. EnterBattle
 * plays the opening, after which tests call the avatar's handlers for arena updates, ammo,
 * settings, damage and reload, or act as the player by moving, choosing a shell and shooting.
 * Results show in the battle context, the notification queue, the hub and the datagrams. Sent both
 * flushes and reads, so tests also call it just to clear earlier traffic before the step they
 * examine.
 */
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/Replay/ReplayFile.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/entity_defs/DefsDigest.h"
#include "Libs/entity_defs/EntityType.h"
#include "Libs/entity_server/Avatar.h"
#include "Libs/entity_server/Vehicle.h"
#include "Libs/network/Channel.h"
#include "Libs/network/Endpoint.h"
#include "Libs/network/NetworkInterface.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Platform/Kits/LocalKits.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Unit/Classes/Replay/MockReplayEventListener.h"

#include <arpa/inet.h>

using testing::HasSubstr;

namespace
{
constexpr EntityID kAvatar = 50;
constexpr EntityID kTank = 51;
constexpr EntityID kEnemy = 52;
constexpr SpaceID kSpace = 3;

// Builds a raw message from integers, so that zero bytes and values above 127 need no casts.
// Bytes({0x89, 0, 0}) is three bytes long, while a string made from a plain literal would end at
// the first zero.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
    {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The search goes on one position after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& haystack, const std::string& needle)
{
    int count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
    {
        ++count;
    }
    return count;
}

// Copies the four bytes as they lie in memory, so the tests expect the wire to use the machine's
// own order; 51 becomes 33 00 00 00 in hex on a little-endian one.
std::string Int32(std::int32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

/// The client's entities with their real game logic, over a connection whose channel goes to a socket that the test
/// reads: what the avatar's logic sends is seen byte for byte.
class AvatarLogic : public Testing::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        // Registered before the first entity is created, so that the avatar and the tanks get
        // their game logic.
        factory.extensionFactories().add(&logic);
        socket.socket(SOCK_DGRAM);
        // Port 0 lets the system pick a free one, which is read back below and made the channel's
        // target.
        ASSERT_EQ(socket.bind(0, htonl(INADDR_LOOPBACK)), 0);
        Ostrel::Address address;
        socket.getlocaladdress(&address.port, &address.ip);
        SmartServerConnection& server = *connection.pServerConnection();
        server.channel(*new Ostrel::Channel(server.networkInterface(), address, Ostrel::Channel::EXTERNAL));
        MemoryOStream player;
        player << kAvatar << EntityTypeID{};
        server.createBasePlayer(player);
        tank = VehicleDescr::CreateStockDescr(VehicleNamed("ussr:Siskin")).GetVehicleStringDescr();
    }

    // The entities go while the hub, the options and the factories they work with are still there.
    void TearDown() override { entities.clearAllEntities(); }

    std::string Sent()
    {
        // Queued messages leave when send is called, so one datagram can hold those of several
        // steps. An empty string means that nothing came in time or that the read failed, since
        // max turns a negative length into 0.
        connection.pServerConnection()->send();
        if (!socket.waitUntilReadable(1000))
        {
            return {};
        }
        char datagram[2048];
        std::uint16_t port = 0;
        std::uint32_t ip = 0;
        return std::string(datagram, std::max(0, socket.recvfrom(datagram, sizeof(datagram), &port, &ip)));
    }

    /// The server's opening: the avatar, its cell with the tank to ride, the vehicle list, then the tanks.
    void EnterBattle()
    {
        MemoryOStream base;
        ServerSide::Avatar::Properties{.name = "Ann", .arenaTypeID = 1, .arenaGuiType = 1}.writeBasePlayerData(base);
        MemoryIStream baseData(base.data(), base.size());
        entities.onBasePlayerCreate(kAvatar, EntityTypeID(EntityType::Avatar), baseData);
        MemoryOStream cell;
        ServerSide::Avatar::Properties{.team = 1, .playerVehicleID = kTank}.writeCellPlayerData(cell);
        MemoryIStream cellData(cell.data(), cell.size());
        entities.onCellPlayerCreate(kAvatar, kSpace, kTank, {}, 0, 0, 0, cellData);
        // Update 1 brings the whole list as one pickled array, in the field order of Record.
        Avatar().updateArena(1, OC::Dumps(OC::Arr{Record(kTank, "Ann", 1), Record(kEnemy, "Bob", 2)}));
        CreateTank(kTank, "Ann", 1);
        CreateTank(kEnemy, "Bob", 2);
    }

    OC::Val Record(int id, const std::string& name, int team) const
    {
        // The fields are told apart by position, so their order and number matter; a tuple of two
        // instead of these 13 does not decode as a vehicle.
        return OC::Tup{id, tank, name, team, true, false, false, 0, std::string(), 0, 0, false, OC::Arr{}};
    }

    void CreateTank(EntityID id, const std::string& name, std::uint8_t team)
    {
        MemoryOStream properties;
        ServerSide::Vehicle::Properties vehicle{.publicInfo = {name, tank, team, 0}, .health = 300};
        vehicle.isCrewActive = 1;
        vehicle.writePropertyBlock(properties);
        MemoryIStream data(properties.data(), properties.size());
        entities.onEntityCreate(id, EntityTypeID(EntityType::Vehicle), kSpace, 0, {}, 0, 0, 0, data);
    }

    // Context and Avatar dereference without a check, so they may be used once onBasePlayerCreate
    // has made the avatar.
    BattleContext& Context() { return *hub.GetBattleContext(); }
    AvatarGameLogic& Avatar() { return *Context().GetBattle()->GetPlayerAvatar(); }

    /// The battle entered with 30 shells of the gun's first kind, which the server has made the current one.
    std::int32_t EnterBattleWithShells()
    {
        EnterBattle();
        const std::int32_t shell =
            Context().GetClientArena()->GetPlayerVehicleDescr()->gun->shots[0].shell->compactDescr.GetValue();
        // The ammo comes before the setting: a current shell that has not been reported as carried
        // leaves the gun with none. Setting 0 is the current shell, setting 1 the next.
        Avatar().updateVehicleAmmo(shell, 30, 1, 0);
        Avatar().updateVehicleSetting(0, shell);
        return shell;
    }

    // A message is its number, a two-byte length with the low byte first, and the payload.
    // MoveWith(1) is 8D 02 00 01 00; a changed setting has length 5, one byte for the code and
    // four for the value.
    static std::string MoveWith(std::uint16_t flags) { return Bytes({0x8D, 2, 0, flags & 0xFF, flags >> 8}); }
    static std::string ChangeSetting(std::uint8_t code, std::int32_t value)
    {
        return Bytes({0x8F, 5, 0, code}) + Int32(value);
    }

    LocalKits kits;
    MapsList maps;
    GameOptions options;
    ConnectionManager manager;
    AccountSingleton hub{Pelma::MakeRef<AppContext>().Get()};
    EntityGameLogicFactory logic;
    EntityFactory factory;
    // Members are built in this order: the connection takes the factory above it, and entities is
    // a reference into the connection, so it has to follow.
    NQConnection connection{factory, DefsDigest::constants()};
    NQEntities& entities = connection.entities();
    Endpoint socket;
    std::string tank;
};

TEST_F(AvatarLogic, InitialisationEndsOnceWithTheBindAndTheAutoAim)
{
    // Made before the battle is entered, because its map and vehicle names are filled in on the
    // way there.
    ReplayController replays;
    EnterBattle();
    ASSERT_NE(hub.GetBattleContext(), nullptr);
    EXPECT_TRUE(Avatar().IsInitialised());
    EXPECT_TRUE(Context().GetBattle()->IsAvatarReady());
    EXPECT_EQ(Context().GetVehiclesInBattle()->playerVehicleId, kTank);
    ASSERT_NE(Context().GetVehiclesInBattle()->GetPlayerVehicle(), nullptr);
    EXPECT_EQ(Context().GetVehiclesInBattle()->GetPlayerVehicle()->GetEntityId(), kTank);
    EXPECT_EQ(Context().GetClientArena()->GetPlayerVehicleId(), kTank);
    EXPECT_EQ(Context().GetBattle()->GetLoadingState(), Battle::LOADING);

    // A later step of the same kind does not start it all again.
    Avatar().set_playerVehicleID(kTank);
    const std::string sent = Sent();
    // The payload is two integers, 8 bytes: 0 and the tank's id 51. The count covers the opening
    // and the repeated call together, so a second bind would give 2.
    EXPECT_EQ(Count(sent, Bytes({0x0D, 8, 0}) + Int32(0) + Int32(kTank)), 1) << "bindToVehicle once";
    EXPECT_EQ(Count(sent, Bytes({0x0C, 8, 0}) + Int32(0) + Int32(0)), 1) << "autoAim(0) once";

    // What a recording's header would name.
    EXPECT_FALSE(replays.mapServerName.empty());
    EXPECT_EQ(replays.mapServerName, Context().GetMapServerName());
    EXPECT_EQ(replays.playerVehicleName, "Siskin");
}

TEST_F(AvatarLogic, AVehicleListThatDoesNotDecodeStillOpensTheBattle)
{
    MemoryOStream base;
    ServerSide::Avatar::Properties{.name = "Ann"}.writeBasePlayerData(base);
    MemoryIStream baseData(base.data(), base.size());
    entities.onBasePlayerCreate(kAvatar, EntityTypeID(EntityType::Avatar), baseData);
    // One text is no pickle at all, the other is a good pickle whose single record is too short.
    // Both leave the vehicle map empty, yet loading goes on.
    for (const std::string& list : {std::string("garbage"), OC::Dumps(OC::Arr{OC::Tup{1, 2}})})
    {
        Avatar().updateArena(1, list);
        EXPECT_EQ(Context().GetBattle()->GetLoadingState(), Battle::LOADING) << "the player is not left in the queue";
        EXPECT_TRUE(Context().GetClientArena()->GetVehiclesMap().empty());
    }

    // The vehicles that come in later fill the arena.
    Avatar().updateArena(2, OC::Dumps(Record(kTank, "Ann", 1)));
    EXPECT_EQ(Context().GetClientArena()->GetVehiclesMap().size(), 1u);
}

TEST_F(AvatarLogic, MovesAreSentUntilTheEngineIsDestroyedAndAgainOnceItIsRepaired)
{
    EnterBattle();
    Sent();
    JoypadAnalogState forward;
    forward.flags = JoypadAnalogState::FLAG_FORWARD;
    Avatar().OnJoypadStateChange({}, forward);
    EXPECT_THAT(Sent(), HasSubstr(MoveWith(1)));

    const VehicleDescr& descr = *Context().GetClientArena()->GetPlayerVehicleDescr();
    const EntityExtra* engine = descr.GetExtraByIndex(EXTRA_ENGINE);
    ASSERT_NE(engine, nullptr);
    std::vector<std::string> raised;
    // Writes added and removed notifications into one list, so their order can be checked as well.
    struct Recorder : NotificationListener
    {
        std::vector<std::string>& into;
        explicit Recorder(std::vector<std::string>& into)
            : into(into)
        {
        }
        void NotificationAdded(const NotificationQueue::eNotificationId& id) override
        {
            into.push_back("+" + std::to_string(id));
        }
        void NotificationRemoved(const NotificationQueue::eNotificationId& id) override
        {
            into.push_back("-" + std::to_string(id));
        }
    } recorder(raised);
    Context().GetNotificationQueue()->AddListener(&recorder);

    Avatar().showVehicleDamageInfo(kTank, 4, EXTRA_ENGINE, 0); // damaged
    EXPECT_THAT(Sent(), HasSubstr(MoveWith(1))) << "a damage report sends the flags again";
    Avatar().showVehicleDamageInfo(kTank, 5, EXTRA_ENGINE, 0); // destroyed
    EXPECT_FALSE(Avatar().CheckIfCanMove());
    JoypadAnalogState back;
    back.flags = JoypadAnalogState::FLAG_BACKWARD;
    // The logic keeps this change while the engine is out; the repair then sends flags 2 without
    // another touch of the joypad.
    Avatar().OnJoypadStateChange(forward, back);
    Avatar().showVehicleDamageInfo(kTank, 19, EXTRA_ENGINE, 0); // repaired
    // Only the repair sends the new flags: the change while the engine was out sent nothing.
    EXPECT_EQ(Count(Sent(), MoveWith(2)), 1);
    EXPECT_TRUE(Avatar().CheckIfCanMove());
    // Damage raises 14, destruction takes it back and raises 1, and the repair takes that back and
    // raises 36; the old engine notice is removed before the new one is added.
    EXPECT_EQ(raised, (std::vector<std::string>{"+14", "-14", "+1", "-1", "+36"}));
}

TEST_F(AvatarLogic, AShellChoiceIsAppliedAtOnceAndSentAsNextThenCurrent)
{
    EnterBattle();
    const VehicleDescr& descr = *Context().GetClientArena()->GetPlayerVehicleDescr();
    ASSERT_GE(descr.gun->shots.size(), 2u);
    const std::int32_t first = descr.gun->shots[0].shell->compactDescr.GetValue();
    const std::int32_t second = descr.gun->shots[1].shell->compactDescr.GetValue();
    Avatar().updateVehicleAmmo(first, 30, 1, 0);
    // Reported with 0 left, so choosing it has to be refused until 10 arrive.
    Avatar().updateVehicleAmmo(second, 0, 0, 0);
    Avatar().updateVehicleSetting(0, first);
    ASSERT_EQ(Avatar().GetCurrentShellIndex(), 0);
    Sent();

    Avatar().OnAmmoSelected(1);
    EXPECT_EQ(Avatar().GetCurrentShellIndex(), 0) << "none of that kind left";
    Avatar().updateVehicleAmmo(second, 10, 1, 0);
    Avatar().OnAmmoSelected(1);
    EXPECT_EQ(Avatar().GetCurrentShellIndex(), 1);
    EXPECT_EQ(Avatar().GetCurrentShot(), &descr.gun->shots[1]);
    Avatar().OnAmmoSelected(1);
    const std::string sent = Sent();
    // Joined into one string, the two settings must stand side by side, with next (1) before
    // current (0).
    EXPECT_THAT(sent, HasSubstr(ChangeSetting(1, second) + ChangeSetting(0, second)));
    EXPECT_EQ(Count(sent, ChangeSetting(0, second)), 1) << "the current shell again sends nothing";
}

TEST_F(AvatarLogic, AShotGoesOutOnlyWhileTheBattleRunsAndOnceUntilTheServerAnswers)
{
    EnterBattleWithShells();
    const std::string shoot = Bytes({0x89, 0, 0});
    // Update 3 tells the arena period in its first field: 2 is the countdown, 3 the running
    // battle.
    const auto period = [&](int value) { Avatar().updateArena(3, OC::Dumps(OC::Tup{value, 0.0, 10, OC::Val()})); };

    period(2);
    EXPECT_FALSE(Avatar().Shoot()) << "the countdown refuses, silently";
    EXPECT_TRUE(Context().GetNotificationQueue()->GetNotifications().empty());
    period(3);
    EXPECT_TRUE(Avatar().Shoot());
    EXPECT_FALSE(Avatar().Shoot()) << "within two seconds and unanswered";
    // What the player's vehicle does when the server's report of the shot comes before the shot-wait is over.
    Avatar().CancelWaitingForShot();
    // Two things hold back a second shot: the open answer, which has just been cleared, and the
    // two seconds, which a reload report of 0 ends.
    EXPECT_FALSE(Avatar().IsWaitingForShot());
    EXPECT_FALSE(Avatar().Shoot()) << "still within two seconds";
    Avatar().updateVehicleGunReloadTime(kTank, 0.0f);
    EXPECT_TRUE(Avatar().Shoot()) << "the reload report lifts the block";
    EXPECT_EQ(Count(Sent(), shoot), 2);

    Avatar().updateVehicleGunReloadTime(kTank, 5.0f);
    // The wait for an answer is cleared so that the 5 s reload is the reason left, and that one
    // does notify the player.
    Avatar().CancelWaitingForShot();
    EXPECT_FALSE(Avatar().Shoot());
    EXPECT_EQ(Context().GetNotificationQueue()->GetNotifications().front(), NotificationQueue::CANT_SHOOT_GUN_RELOAD);
}

TEST_F(AvatarLogic, NothingGoesToTheServerWhileARecordingPlays)
{
    auto handler = std::make_unique<ReplayMessageHandler>(entities);
    // Moving the unique_ptr hands over the object without relocating it, so this reference stays
    // valid for as long as the connection keeps the handler.
    ReplayMessageHandler& replays = *handler;
    connection.setMessageHandler(std::move(handler));
    EnterBattleWithShells();
    Avatar().updateArena(3, OC::Dumps(OC::Tup{3, 0.0, 10, OC::Val()}));
    Sent();
    const std::string shoot = Bytes({0x89, 0, 0});

    testing::StrictMock<MockReplayEventListener> events;
    replays.StartPlayback(Pelma::MakeRef<ReplayFile>(), events);
    Avatar().Shoot();
    EXPECT_EQ(Count(Sent(), shoot), 0) << "the recorded player's shot is not the server's to hear";

    replays.StopPlayback();
    // The shot tried during playback may have left its blocks behind, so both are lifted; the next
    // shot then depends on the end of the playback alone.
    Avatar().CancelWaitingForShot();
    Avatar().updateVehicleGunReloadTime(kTank, 0.0f);
    ASSERT_TRUE(Avatar().Shoot());
    EXPECT_EQ(Count(Sent(), shoot), 1);
}

TEST_F(AvatarLogic, AVehicleRunsAFireUntilItGoesAndForgetsAStatelessExtraAtOnce)
{
    EnterBattle();
    const VehicleDescr& descr = *Context().GetClientArena()->GetPlayerVehicleDescr();
    const EntityExtra* fire = descr.GetExtraByName("fire");
    const EntityExtra* engine = descr.GetExtraByIndex(EXTRA_ENGINE);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(engine, nullptr);
    // Sends the enemy's whole list of active extras as property 7, so an index left out of the
    // next list has ended.
    const auto modifiers = [&](std::vector<std::uint8_t> indices) {
        MemoryOStream value;
        value << indices;
        MemoryIStream data(value.data(), value.size());
        entities.onEntityProperty(kEnemy, 7, data);
    };
    const VehicleGameLogic& enemy = *Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);

    // Fire has a state and stays active, the engine's extra does not, and 250 must not disturb the
    // other two.
    modifiers({static_cast<std::uint8_t>(fire->index), static_cast<std::uint8_t>(engine->index), 250});
    EXPECT_TRUE(enemy.IsExtraActive(fire->index));
    EXPECT_FALSE(enemy.IsExtraActive(engine->index)) << "it keeps no state";
    modifiers({static_cast<std::uint8_t>(engine->index)});
    EXPECT_FALSE(enemy.IsExtraActive(fire->index));
}

TEST_F(AvatarLogic, BadReportsChangeNothing)
{
    EnterBattleWithShells();

    // The reports are bad in different ways: an extra index of 250, the same number in a status
    // report, a status that names the enemy's vehicle, and an arena update with a single field.
    Avatar().showVehicleDamageInfo(kTank, 4, 250, 0);
    Avatar().updateVehicleMiscStatus(kTank, 7, 250, 1.0f);
    Avatar().updateVehicleMiscStatus(kEnemy, 1, 0, 0.0f);
    EXPECT_TRUE(Context().GetDamagedModules()->GetDamagedModules().empty());
    Avatar().updateArena(6, OC::Dumps(OC::Tup{kEnemy}));
    EXPECT_TRUE(Context().GetClientArena()->GetVehicleInfo(kEnemy)->isAlive);
}
TEST_F(AvatarLogic, AShellThatIsNotCarriedLeavesTheGunWithNone)
{
    // Keeps the reports of the current shell and drops the two other kinds, which this test does
    // not look at.
    struct Heard final : AmmoChangeListener
    {
        void OnAmmoQuantityChanged(const AmmoType&) override {}
        void OnAmmoAdded(const AmmoType&) override {}
        void OnCurrentAmmoChanged(int index, bool hasShells) override { current.emplace_back(index, hasShells); }
        std::vector<std::pair<int, bool>> current;
    } heard;
    const std::int32_t shell = EnterBattleWithShells();
    // A well-formed shell id of the tank's own nation that no ammo report has named.
    const std::int32_t notCarried =
        ItemCompactDescr(ItemType::Shell, Context().GetClientArena()->GetPlayerVehicleDescr()->type->nation, 4000)
            .GetValue();
    Avatar().updateArena(3, OC::Dumps(OC::Tup{3, 0.0, 10, OC::Val()}));
    Avatar().AddAmmoChangeListener(&heard);
    heard.current.clear(); // what a new listener is told at once
    Sent();

    Avatar().updateVehicleSetting(0, notCarried);
    Avatar().updateVehicleSetting(0, notCarried);
    EXPECT_EQ(heard.current, (std::vector<std::pair<int, bool>>{{AvatarGameLogic::NO_SHELL, false}})) << "told once";
    EXPECT_EQ(Avatar().GetCurrentShellIndex(), AvatarGameLogic::NO_SHELL);
    // Having no shell is still a known state, different from not having heard of one yet.
    EXPECT_TRUE(Avatar().IsCurrentShellKnown());
    EXPECT_FALSE(Avatar().Shoot());
    EXPECT_TRUE(Context().GetNotificationQueue()->GetNotifications().empty()) << "refused without a word";
    EXPECT_EQ(Count(Sent(), Bytes({0x89, 0, 0})), 0);

    Avatar().updateVehicleSetting(0, shell);
    EXPECT_EQ(heard.current.back(), (std::pair<int, bool>{0, true}));
    EXPECT_TRUE(Avatar().Shoot());
    // The listener is a local object, so it is taken off before it goes out of scope.
    Avatar().RemoveAmmoChangeListener(&heard);
}

TEST_F(AvatarLogic, AShotGoesOutBeforeTheServerHasToldThePeriod)
{
    EnterBattleWithShells();
    Sent();
    EXPECT_TRUE(Avatar().Shoot()) << "no period known: the server decides";
    EXPECT_EQ(Count(Sent(), Bytes({0x89, 0, 0})), 1);

    // Clears the wait and the two-second block of the first shot, leaving the countdown as the
    // reason for the refusal.
    Avatar().CancelWaitingForShot();
    Avatar().updateVehicleGunReloadTime(kTank, 0.0f);
    Avatar().updateArena(3, OC::Dumps(OC::Tup{2, 0.0, 10, OC::Val()}));
    EXPECT_FALSE(Avatar().Shoot()) << "the countdown, once known, refuses";
    EXPECT_TRUE(Context().GetNotificationQueue()->GetNotifications().empty());
}

TEST_F(AvatarLogic, AFireReportThatNamesTheRadioIsDroppedAndOneThatNamesTheEngineBurns)
{
    EnterBattle();
    const VehicleDescr& descr = *Context().GetClientArena()->GetPlayerVehicleDescr();
    const EntityExtra* radio = descr.GetExtraByIndex(EXTRA_RADIO);
    // Makes sure that the index really leads to a radio, or the dropped report would prove little.
    ASSERT_TRUE(radio != nullptr && radio->type == EXTRA_RADIO);
    constexpr std::uint8_t kFireStarted = 8;

    Avatar().showVehicleDamageInfo(kTank, kFireStarted, EXTRA_RADIO, 0);
    // The burning state can be read in two places, the avatar and the damaged modules, and the two
    // have to agree.
    EXPECT_FALSE(Avatar().IsBurning());
    EXPECT_FALSE(Context().GetDamagedModules()->IsBurning());
    EXPECT_TRUE(Context().GetNotificationQueue()->GetNotifications().empty());

    Avatar().showVehicleDamageInfo(kTank, kFireStarted, EXTRA_ENGINE, 0);
    EXPECT_TRUE(Avatar().IsBurning());
    EXPECT_TRUE(Context().GetDamagedModules()->IsBurning());
}

TEST_F(AvatarLogic, BattleResultsWithoutAnArenaIdAreStillConfirmedButAnnounceNothing)
{
    EnterBattle();
    Sent();
    const std::string confirm = Bytes({0x88, 0, 0});
    // The first field should be the arena id as a number. Text there cannot be used, but the
    // server still gets its confirmation, a message with no payload.
    Avatar().OnStreamComplete(100, "", OC::Dumps(OC::Tup{std::string("no id"), 1}));
    EXPECT_EQ(Count(Sent(), confirm), 1);
    EXPECT_FALSE(hub.AreBattleResultsReady());

    Avatar().OnStreamComplete(100, "", OC::Dumps(OC::Tup{std::uint64_t{77}, 1}));
    EXPECT_EQ(Count(Sent(), confirm), 1);
    EXPECT_TRUE(hub.AreBattleResultsReady());
    EXPECT_EQ(hub.GetResultsArenaId(), 77u);
}

TEST_F(AvatarLogic, ResultsThatComeWhileTheBattleLoadsWaitWithoutTheirEvent)
{
    int announced = 0;
    hub.GetPlayerEvents().AddEvent(PLAYER_EVENT_BATTLE_RESULTS_READY, [&] { ++announced; });
    // False leaves the hub without results; true makes them ready, and with no battle entered yet
    // the event fires at once.
    hub.OnReceivedBattleResults(false, 8);
    EXPECT_FALSE(hub.AreBattleResultsReady());
    hub.OnReceivedBattleResults(true, 8);
    EXPECT_EQ(announced, 1) << "with no battle on the screen";

    // Clears the first results, so the last checks can be met only by those of arena 9.
    hub.ClearBattleResults();
    EnterBattle();
    ASSERT_TRUE(Context().GetBattle()->IsLoading());
    // The results are kept but their event is held back, so the count stays at 1.
    hub.OnReceivedBattleResults(true, 9);
    EXPECT_EQ(announced, 1) << "not over the loading screen";
    EXPECT_TRUE(hub.AreBattleResultsReady());
    EXPECT_EQ(hub.GetResultsArenaId(), 9u);
}
} // namespace
