#pragma once

#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/NQ/GeneratedSource/Entities/Avatar.h"
#include "Classes/NQ/GeneratedSource/Entities/Vehicle.h"
#include "Classes/NQ/NQApp.h"
#include "DevServer/Arena/AvatarEntity.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Server.h"
#include "Libs/connection_model/NQConnection.h"
#include "Tests/Support/Online/AccountTest.h"

namespace Testing
{
/// A player in the garage who joins the random queue, and the battle that follows, on both sides of the wire.
class ArenaTest : public AccountTest
{
protected:
    void SetUp() override { ASSERT_TRUE(EnterHangar()); }

    /// Joins the queue with the first vehicle and waits for the client's Avatar.
    [[nodiscard]] bool EnterBattle(std::string_view settings = R"({"command": "arena", "seed": 7})")
    {
        Script(settings);
        const auto* player = dynamic_cast<DevServer::AccountEntity*>(Session().Player());
        if (!player)
        {
            return false;
        }
        vehicleId = player->Find<DevServer::Player>()->State().vehicles.begin()->first;
        Hub().GetAccountGameLogic()->EnqueueInRandom(vehicleId, 0, 0);
        return RunUntil([this] { return ClientAvatar() && ServerAvatar(); }, 30.f);
    }

    DevServer::AvatarEntity* ServerAvatar() const { return dynamic_cast<DevServer::AvatarEntity*>(Session().Player()); }
    DevServer::Arena& Battle() const { return ServerAvatar()->GetArena(); }

    static NQEntities& Entities() { return NQApp::Instance()->GetConnection().entities(); }
    static const Avatar* ClientAvatar() { return dynamic_cast<const Avatar*>(Entities().pPlayer()); }
    static const Vehicle* ClientVehicle(EntityID id) { return dynamic_cast<const Vehicle*>(Entities().find(id)); }

    /// Runs the countdown out, so that the battle is on.
    [[nodiscard]] bool StartFighting()
    {
        Battle().OnClientReady();
        return RunUntil([this] { return Battle().GetPeriod() == DevServer::Period::Battle; }, 30.f);
    }

    /// Stops every bot where it stands, so that nothing but the test moves.
    void FreezeBots()
    {
        for (DevServer::ArenaVehicle* vehicle : Battle().Vehicles())
        {
            vehicle->isFrozen = vehicle->isBot;
        }
    }

    /// The bots of a team, in the order of their vehicles.
    std::vector<DevServer::ArenaVehicle*> Bots(int team) const
    {
        std::vector<DevServer::ArenaVehicle*> bots;
        for (DevServer::ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (vehicle->isBot && vehicle->team == team)
            {
                bots.push_back(vehicle);
            }
        }
        return bots;
    }

    DevServer::InventoryId vehicleId = 0;
};

/// A battle on SaltFlats under way, with every bot frozen where it stands.
class SaltFlatsTest : public ArenaTest
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        ASSERT_TRUE(EnterBattle(R"({"command": "arena", "map": "salt_flats", "seed": 3, "countdown": 1})"));
        FreezeBots();
        ASSERT_TRUE(StartFighting());
    }
};
} // namespace Testing
