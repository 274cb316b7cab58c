/*
 * Sends a battle's messages from the development server's session and checks the entities that the
 * client builds from them. The order matters: the player's base part, then its cell part riding on
 * a tank, and only then the tank itself. Until the tank is there the avatar is not in the world,
 * and it drops out again when the tank leaves. Each group of messages is followed by Advance
 * before the client is looked at.
 */
#include "Classes/NQ/GeneratedSource/Entities/Avatar.h"
#include "Classes/NQ/GeneratedSource/Entities/Vehicle.h"
#include "Classes/NQ/NQApp.h"
#include "DevServer/Server.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/entity_server/Avatar.h"
#include "Libs/entity_server/Vehicle.h"
#include "Tests/Support/Online/OnlineTest.h"

using testing::ElementsAre;

namespace
{
constexpr EntityID kPlayer = 50;
constexpr EntityID kTank = 51;
constexpr SpaceID kSpace = 7;
constexpr std::uint8_t kUncompressed = 0;

/// A battle's messages all the way from the wire to the generated entities.
class BattleEntities : public Testing::OnlineTest
{
protected:
    template <class... Fields>
    BinaryOStream& Send(const Ostrel::InterfaceElement& message, const Fields&... fields)
    {
        // All messages share the session's bundle. What is still to be written through the
        // returned stream must be written before the next Send, which starts another message.
        Ostrel::Bundle& bundle = Session().Bundle();
        bundle.startMessage(message);
        return (bundle << ... << fields);
    }

    static NQEntities& Entities() { return NQApp::Instance()->GetConnection().entities(); }
};
} // namespace

TEST_F(BattleEntities, EnterRideChangeAndLeave)
{
    ASSERT_TRUE(LogOn());
    Advance(1);
    Send(ClientInterface::resetEntities, false);
    const ServerSide::Avatar::Properties avatarData{.name = "Ann", .playerVehicleID = kTank};
    avatarData.writeBasePlayerData(Send(ClientInterface::createBasePlayer, kPlayer, ServerSide::Avatar::kTypeID));
    // With a vehicle given, the position is an offset from that vehicle and not a place in the
    // space.
    avatarData.writeCellPlayerData(
        Send(ClientInterface::createCellPlayer, kSpace, kTank, NQ::Vector3(0, 2, 3), Direction3D()));
    Advance(1);
    const auto* avatar = dynamic_cast<const Avatar*>(Entities().pPlayer());
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->playerVehicleID(), kTank);
    EXPECT_FALSE(avatar->isInWorld()) << "it waits for its tank";

    // An angle takes one byte, with 256 steps to a full turn, so 64 is 90 degrees.
    const std::int8_t quarterTurn[] = {64, 0, 0};
    Send(ClientInterface::enterAoI, kTank, IDAlias{1});
    ServerSide::Vehicle::Properties{.health = 90, .criticalDevices = {3, 5, 7}}.writePropertyBlock(
        Send(ClientInterface::createEntity, kUncompressed, kTank, ServerSide::Vehicle::kTypeID, NQ::Vector3(10, 0, 0),
             std::to_array(quarterTurn)));
    // Chooses the entity by the alias it got on entering; the slice that follows names no entity
    // itself.
    Send(ClientInterface::selectAliasedEntity, IDAlias{1});
    Send(ClientInterface::sliceEntityProperty, std::array<std::uint8_t, 4>{0xC1, 0x80, 9, 9}); // criticalDevices[1:2]
    Advance(1);
    const auto* tank = dynamic_cast<const Vehicle*>(Entities().find(kTank));
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->health(), 90);
    // The slice replaces element 1, the 5, with two 9s, so the array grows from three elements to
    // four.
    EXPECT_THAT(tank->criticalDevices(), ElementsAre(3, 9, 9, 7));
    EXPECT_TRUE(avatar->isInWorld());
    // The quarter turn carries the offset (0, 2, 3) to (3, 2, 0), and the tank stands at (10, 0,
    // 0).
    EXPECT_TRUE(almostEqual(avatar->position(), {13, 2, 0}, 1e-4f));

    Send(ClientInterface::leaveAoI, kTank);
    Advance(1);
    // The tank is destroyed here, so the pointer to it must not be used any more.
    EXPECT_FALSE(Entities().findAny(kTank));
    EXPECT_FALSE(avatar->isInWorld());
    EXPECT_FALSE(log.Contains("FAILED"));
}
