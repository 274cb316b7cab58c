#pragma once

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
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
#include "Tests/Support/UI/UITest.h"

#include <arpa/inet.h>

namespace Testing
{
/// Controls of the player's own vehicle in a real battle: the client's entities and game logic, the player "Ann" on
/// team 1 against "Bob" on team 2, both in the same vehicle (a stock Siskin unless a test names another, stock or with
/// its top modules), in a random battle unless a test names another kind, and a facade to attach controls to. What the
/// avatar sends goes to a socket that the test reads.
class OwnVehicleBattle : public UITest
{
public:
    static constexpr EntityID kAvatar = 50;
    static constexpr EntityID kTank = 51;
    static constexpr EntityID kEnemy = 52;
    static constexpr SpaceID kSpace = 3;

    explicit OwnVehicleBattle(const std::string& vehicle = "ussr:Siskin", bool topModules = false,
                              std::uint8_t arenaGuiType = 1)
    {
        items.Init();
        factory.extensionFactories().add(&logic);
        socket.socket(SOCK_DGRAM);
        socket.bind(0, htonl(INADDR_LOOPBACK));
        Ostrel::Address address;
        socket.getlocaladdress(&address.port, &address.ip);
        SmartServerConnection& server = *connection.pServerConnection();
        server.channel(*new Ostrel::Channel(server.networkInterface(), address, Ostrel::Channel::EXTERNAL));
        MemoryOStream player;
        player << kAvatar << EntityTypeID{};
        server.createBasePlayer(player);
        ItemId id;
        VehicleCache::Instance()->GetVehicleList().FindIDsByName(vehicle, id);
        const ItemCompactDescr type(ItemType::Vehicle, id.nation, id.id);
        VehicleCompactDescr descriptor = VehicleDescr::CreateStockDescr(type);
        if (topModules)
        {
            VehicleDescr::MakeDescrWithTopItems(type, descriptor);
        }
        tank = descriptor.GetVehicleStringDescr();
        EnterBattle(arenaGuiType);
        facade = std::make_unique<GameLogicFacade>(&Context());
    }

    ~OwnVehicleBattle() override
    {
        facade.reset();
        entities.clearAllEntities();
    }

    BattleContext& Context() { return *hub.GetBattleContext(); }
    AvatarGameLogic& Avatar() { return *Context().GetBattle()->GetPlayerAvatar(); }
    const VehicleDescr& PlayerVehicle() { return *Context().GetClientArena()->GetPlayerVehicleDescr(); }

    /// Everything the avatar has sent since the last call.
    std::string Sent()
    {
        connection.pServerConnection()->send();
        std::string all;
        while (socket.waitUntilReadable(50))
        {
            char datagram[2048];
            std::uint16_t port = 0;
            std::uint32_t ip = 0;
            all += std::string(datagram, std::max(0, socket.recvfrom(datagram, sizeof(datagram), &port, &ip)));
        }
        return all;
    }

    /// Each player's account is 1000 more than his vehicle's id.
    static constexpr std::uint64_t kAccountBase = 1000;

    /// An arena record; squad 0 is none.
    OC::Val Record(int id, const std::string& name, int team, std::uint32_t squad = 0) const
    {
        return OC::Tup{id, tank,  name,  team,     true, false, false, kAccountBase + std::uint64_t(id), std::string(),
                       0,  squad, false, OC::Arr{}};
    }

    /// Another player's vehicle comes into the battle.
    void AddVehicle(EntityID id, const std::string& name, int team, std::uint32_t squad = 0)
    {
        Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_VEHICLE_ADDED,
                                                OC::Dumps(Record(id, name, team, squad)));
    }

    /// One property of a vehicle takes the value that the bytes carry, as an update from the server would give it.
    void ChangeVehicleProperty(EntityID id, int property, const std::string& bytes)
    {
        MemoryIStream data(bytes);
        entities.onEntityProperty(id, property, data);
    }

    /// The bytes of a `vehicle_changeSetting(code, value)` call.
    static std::string ChangeSetting(std::uint8_t code, std::int32_t value)
    {
        std::string bytes{'\x8F', '\x05', '\x00', static_cast<char>(code)};
        return bytes + std::string(reinterpret_cast<const char*>(&value), 4);
    }

private:
    void EnterBattle(std::uint8_t arenaGuiType)
    {
        MemoryOStream base;
        ServerSide::Avatar::Properties{.name = "Ann", .arenaTypeID = 1, .arenaGuiType = arenaGuiType}
            .writeBasePlayerData(base);
        MemoryIStream baseData(base.data(), base.size());
        entities.onBasePlayerCreate(kAvatar, EntityTypeID(EntityType::Avatar), baseData);
        MemoryOStream cell;
        ServerSide::Avatar::Properties{.team = 1, .playerVehicleID = kTank}.writeCellPlayerData(cell);
        MemoryIStream cellData(cell.data(), cell.size());
        entities.onCellPlayerCreate(kAvatar, kSpace, kTank, {}, 0, 0, 0, cellData);
        Avatar().updateArena(1, OC::Dumps(OC::Arr{Record(kTank, "Ann", 1), Record(kEnemy, "Bob", 2)}));
        CreateTank(kTank, "Ann", 1);
        CreateTank(kEnemy, "Bob", 2);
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

    Items items;
    LocalKits kits;

public:
    MapsList maps;
    GameOptions options;

private:
    ConnectionManager manager;
    AccountSingleton hub{Pelma::MakeRef<AppContext>().Get()};
    EntityGameLogicFactory logic;
    EntityFactory factory;
    NQConnection connection{factory, DefsDigest::constants()};
    NQEntities& entities = connection.entities();
    Endpoint socket;
    std::string tank;

public:
    std::unique_ptr<GameLogicFacade> facade;
};
} // namespace Testing
