#include "Classes/Replay/ReplayFile.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/math/Angle.h"
#include "Libs/network/NetworkInterface.h"
#include "Tests/Unit/Classes/Replay/MockReplayEventListener.h"
#include "Tests/Unit/Libs/connection_model/EntityWorld.h"

#include <arpa/inet.h>

using testing::HasSubstr;
using testing::Not;

namespace
{

/// The connection gets a channel without a cipher to a plain socket, on which the test reads what was sent.
class MailBox : public EntityWorld
{
protected:
    void GoOnline()
    {
        socket.socket(SOCK_DGRAM);
        ASSERT_EQ(socket.bind(0, htonl(INADDR_LOOPBACK)), 0);
        Ostrel::Address address;
        socket.getlocaladdress(&address.port, &address.ip);

        SmartServerConnection& server = *connection.pServerConnection();
        server.channel(*new Ostrel::Channel(server.networkInterface(), address, Ostrel::Channel::EXTERNAL));

        // Tells the connection who the player is; without a handler it passes nothing on.
        MemoryOStream message;
        message << kPlayer << EntityTypeID{};
        server.createBasePlayer(message);
    }

    std::string Sent()
    {
        connection.pServerConnection()->send();
        EXPECT_TRUE(socket.waitUntilReadable(60'000));
        char datagram[2048];
        uint16_t port = 0;
        uint32_t ip = 0;
        return std::string(datagram, std::max(0, socket.recvfrom(datagram, sizeof(datagram), &port, &ip)));
    }

    static constexpr EntityID kPlayer = 1;
    Endpoint socket;
};

} // namespace

TEST_F(MailBox, BaseCallsGoOutOnlyWhileOnline)
{
    const Account& account = CreateAccount(kPlayer);
    account.base().createSquad();
    GoOnline();

    account.base().doCmd(220, 1000);
    account.base().saveClientOptions({"a"}, {});
    const std::string sent = Sent();
    EXPECT_THAT(sent, HasSubstr(Hex("89 04 00 DC 00 E8 03   9A 0A 00 01 00 00 00 01 61 00 00 00 00")));
    EXPECT_THAT(sent, Not(HasSubstr(Hex("86 00 00"))));
}

TEST_F(MailBox, CellCallsNameTheirEntityAndAreMutedByAReplay)
{
    const Avatar& avatar = CreateAvatar(kPlayer);
    const Vehicle* vehicle = CreateVehicle(9);
    GoOnline();

    const auto callAll = [&] {
        avatar.cell().bindToVehicle(0x11);
        vehicle->cell().setTutorialFeature("", 0x22);
        avatar.base().vehicle_moveWith(0x33);
        return Sent();
    };
    const std::string bind = Hex("0D 08 00  00 00 00 00  11 00 00 00");
    const std::string feature = Hex("11 09 00  09 00 00 00  00 22 00 00 00");
    const std::string move = Hex("8D 02 00  33 00");
    EXPECT_THAT(callAll(), HasSubstr(bind + feature + move));

    MockReplayEventListener events;
    ReplayMessageHandler replay(entities);
    replay.StartPlayback(Pelma::MakeRef<ReplayFile>(), events);
    EXPECT_THAT(callAll(), testing::AllOf(Not(HasSubstr(bind)), Not(HasSubstr(feature)), HasSubstr(move)));
}

TEST_F(MailBox, AMoveIsExplicitOnlyWhenItsVehicleOrItsFootingIsNew)
{
    GoOnline();
    SmartServerConnection& server = *connection.pServerConnection();
    MemoryOStream cellPlayer;
    cellPlayer << kSpace << NULL_ENTITY_ID << NQ::Vector3() << Direction3D();
    server.createCellPlayer(cellPlayer);
    constexpr EntityID kWard = 9;
    const auto move = [&](EntityID id, SpaceID space, EntityID vehicle, bool onGround) {
        server.addMove(id, space, vehicle, {1, 0, 0}, Angle::kPi / 2, 0.1f, -Angle::kPi / 2, onGround, {});
    };

    move(0, 0, 0, true);
    move(kPlayer, kSpace, 0, true);
    move(kPlayer, kSpace + 1, 0, true); // another space
    move(kWard, 0, 0, true);            // not controlled yet
    move(0, 0, 0, false);
    server.controlEntity({kWard, true});
    move(kWard, 0, 0, true);
    move(kWard, 0, 5, true);
    server.forcedPosition({kWard, kSpace, 0, {}, {}});
    server.forcedPosition({kPlayer, kSpace, 0, {}, {}});

    const std::string place = " 00 00 80 3F 00 00 00 00 00 00 00 00  40 08 C0 ";
    EXPECT_THAT(Sent(), HasSubstr(Hex("03  07 00 00 00  00 00 00 00" + place +
                                      "01 00 " //
                                      "02" +
                                      place +
                                      "01 " //
                                      "03  07 00 00 00  00 00 00 00" +
                                      place +
                                      "00 02 " //
                                      "04  09 00 00 00" +
                                      place + //
                                      "05  09 00 00 00  07 00 00 00  05 00 00 00" + place +
                                      "00 " //
                                      "07  09 00 00 00 00   06 00")));
}
