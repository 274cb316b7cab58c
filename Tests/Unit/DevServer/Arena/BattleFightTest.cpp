/*
 * Plays out driving, shooting, damage, consumables and observation in a small seeded battle, and
 * compares the server's record of each vehicle with what the client is told. Most tests hold the
 * bots, start the fighting, give orders straight to the server's battle or through JSON script
 * commands, then let simulated time pass before they check. Server fields can be read as soon as
 * an order or script returns, while the client's copy follows later and is waited for with
 * RunUntil. Vehicles are fetched by reference from the running battle, so a test that writes to
 * one changes the battle itself.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "DevServer/Arena/DamageCodes.h"

#include <ranges>

using namespace Testing;
using DevServer::ArenaVehicle;
using DevServer::Period;
using NQ::Vector3;

namespace
{
// Shared ground for the tests below: SetUp enters the battle but leaves it before the fighting, so
// each test decides when the bots are held and when the countdown is run through.
class BattleFight : public ArenaTest
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        // The mechanics of driving and shooting, on level ground: a name of no shipped map gives the flat field.
        ASSERT_TRUE(
            EnterBattle(R"({"command": "arena", "map": "flat_field", "seed": 3, "waiting": 1, "countdown": 1})"));
    }

    // Takes the first vehicle of team 2 in the battle's own order, and throws if there is none, so
    // callers may use the reference without a check. The method is const, yet the vehicle it hands
    // out can be changed.
    ArenaVehicle& Enemy() const
    {
        for (ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (vehicle->team == 2)
            {
                return *vehicle;
            }
        }
        throw std::logic_error("no enemy");
    }

    /// The battle on with every bot held but the first enemy, let loose at `at` facing `yaw` against the player's hull
    /// at the origin facing `ownYaw`, with health to spare: the hit directions that the client hears, until `enough`
    /// of them have come or 40 s have passed.
    std::vector<float> HitDirections(const Vector3& at, float yaw, float ownYaw, std::size_t enough)
    {
        // Gathers each direction in the order it is heard; the listener's second argument plays no
        // part here.
        struct Directions final : HitDirectionListener
        {
            void OnShowHitDirection(float direction, bool) override { yaws.push_back(direction); }
            std::vector<float> yaws;
        } directions;
        // The bots are held before the fighting starts, so that none drives off or shoots while
        // the two vehicles are still being placed.
        FreezeBots();
        EXPECT_TRUE(StartFighting());
        AvatarGameLogic* avatar = Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar();
        avatar->AddHitDirectionListener(&directions);
        ArenaVehicle& own = Battle().Player();
        ArenaVehicle& bot = Enemy();
        // More than the 16 bits of the health on the wire hold.
        own.health = 50'000;
        Battle().Teleport(own, {0.f, 0.f, 0.f}, ownYaw);
        Battle().Teleport(bot, at, yaw);
        // Let loose last, once both vehicles stand where the caller wants them.
        bot.isFrozen = false;
        // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot stand in
        // a function that returns a vector. On a timeout the caller therefore still gets what was
        // heard, perhaps nothing.
        EXPECT_TRUE(RunUntil([&] { return directions.yaws.size() >= enough; }, 40.f))
            << directions.yaws.size() << " hit directions";
        // The listener lives on this function's stack, so the avatar has to let go of it before
        // the return.
        avatar->RemoveHitDirectionListener(&directions);
        return directions.yaws;
    }
};
} // namespace

TEST_F(BattleFight, APlayerWhoDrivesForwardReachesItsTopSpeedAndTheClientSeesItGo)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    const Vector3 start = own.position;
    Battle().OnMoveWith(0x1);
    Advance(8.f);
    EXPECT_NEAR(own.speed, own.spec->forwardSpeed, 0.01f);
    // Eight seconds at top speed would cover eight times forwardSpeed; asking for half of that
    // leaves room for the time spent gaining speed.
    EXPECT_GT((own.position - start).length(), own.spec->forwardSpeed * 4.f);
    // The client's copy trails the server's position, so it is waited for and not read at once.
    ASSERT_TRUE(RunUntil([&] { return (ClientVehicle(own.id)->position() - start).length() > 10.f; }));

    // A half-speed level in the flags: half the speed.
    Battle().OnMoveWith(0x1 | 8 << 4);
    // The shift binds tighter than the bitwise or, so the flags just sent are 0x81: forward in the
    // lowest bit and level 8 from bit 4 up.
    Advance(4.f);
    EXPECT_NEAR(own.speed, own.spec->forwardSpeed / 2.f, 0.01f);
    Battle().OnMoveWith(0);
    Advance(3.f);
    EXPECT_EQ(own.speed, 0.f);
}

TEST_F(BattleFight, TheEdgeOfTheFieldStopsAVehicle)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    // A yaw of pi faces -z, so the vehicle starts 10 m short of z = -300 and drives straight at
    // it.
    Battle().Teleport(own, {0.f, 0.f, -290.f}, 3.14159f);
    Battle().OnMoveWith(0x1);
    Advance(5.f);
    // It must come to rest with its centre more than 2 m inside, at a z above -298, and with its
    // speed at exactly zero although the forward order still stands.
    EXPECT_GT(own.position.z, -300.f + 2.f);
    EXPECT_EQ(own.speed, 0.f);
}

// Starts in the countdown, unlike the tests that call StartFighting first, because the first
// refusal has to be seen before the battle period begins.
TEST_F(BattleFight, AShotIsRefusedInTheCountdownAndWhileTheGunReloads)
{
    ArenaVehicle& own = Battle().Player();
    const int shells = own.CurrentAmmunition()->count;
    Battle().OnClientReady();
    Battle().OnShoot();
    EXPECT_EQ(own.shots, 0);
    FreezeBots();
    // The period is waited for here by hand, as the countdown is already under way after
    // OnClientReady.
    ASSERT_TRUE(RunUntil([&] { return Battle().GetPeriod() == Period::Battle; }));

    Battle().OnShoot();
    EXPECT_EQ(own.shots, own.spec->burstSize > 1 ? 1 : 1);
    EXPECT_GT(own.reloadLeft, 0.f);
    EXPECT_EQ(own.CurrentAmmunition()->count, shells - 1);
    // A gun with a clip may have another shell ready sooner than a full reload, so the refusal is
    // checked just for guns that load one shell at a time.
    if (own.spec->clipSize == 1)
    {
        Battle().OnShoot();
        EXPECT_EQ(own.shots, 1) << "still reloading";
    }
    // Half a second over the full reload, so that the step length of the simulation cannot leave
    // the gun a moment short. The count then reaches 2, because the try in between was refused or
    // not made.
    Advance(own.spec->reloadTime + 0.5f);
    Battle().OnShoot();
    EXPECT_EQ(own.shots, 2);
}

TEST_F(BattleFight, AScriptedShortReloadLetsTheGunFireAgainAfterIt)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    // Counts log entries that are exactly this text. Two calls to OnShoot are expected to give one
    // entry, so the count stands for shots fired and not for shots asked for.
    const auto fired = [&] { return std::ranges::count(Battle().CallLog(), std::string("vehicle_shoot")); };
    // Sets how long the reload after a shot lasts and does not start one: the first OnShoot right
    // below still fires, and the 0.2 s begin from there.
    Script(R"({"command": "arena_vehicle", "action": "reload", "seconds": 0.2})");
    Battle().OnShoot();
    Battle().OnShoot();
    EXPECT_EQ(fired(), 1) << "still loading";
    Advance(0.3f);
    Battle().OnShoot();
    EXPECT_EQ(fired(), 2);
}

TEST_F(BattleFight, TheClientHearsThatTheGunIsLoadedWhenItsReloadRunsOut)
{
    // Stands in for the fire button and starts as not loaded, so a true value can come from
    // nothing but a ReloadingDone call.
    struct Loaded final : VehicleGunEventsDelegate
    {
        void ReloadingStart() override { loaded = false; }
        void ReloadingDone() override { loaded = true; }
        bool loaded = false;
    } fireButton;
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    VehicleGun* gun = Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->GetVehicleGun();
    gun->AddDelegate(&fireButton);
    Script(R"({"command": "arena_vehicle", "action": "reload", "seconds": 0.5})");
    Battle().OnShoot();
    // Waits until the client's gun has learnt of the shot before looking at the button; the shot
    // itself was made on the server.
    EXPECT_TRUE(RunUntil([&] { return gun->IsReloading(); })) << "the shot's reload";
    EXPECT_FALSE(fireButton.loaded);
    // The gun's own count reaches its end at about the same moment; only the server's word readies the fire button.
    EXPECT_TRUE(RunUntil([&] { return fireButton.loaded; }, 2.f));

    // A loader put out of action in a reload slows it, and the client's count is told the seconds that are left.
    ArenaVehicle& own = Battle().Player();
    Script(R"({"command": "arena_vehicle", "action": "reload", "seconds": 2})");
    Battle().OnShoot();
    EXPECT_TRUE(RunUntil([&] { return gun->IsReloading(); }));
    // Sent after the reload has begun, so the client has to correct a count that is already
    // running.
    Script(R"({"command": "arena_vehicle", "action": "module", "extra": )" + std::to_string(EXTRA_LOADER_1) +
           R"(, "state": "destroyed"})");
    Advance(0.3f);
    // Makes sure that enough of the reload is left for the comparison below to tell a slowed count
    // from an unslowed one.
    ASSERT_GT(own.reloadLeft, 1.0f);
    // The client's side is real seconds left: the share not yet done times the whole time. The
    // server's reloadLeft is in unslowed seconds, which pass at 0.8 of the normal rate with this
    // loader out. With 1.6 left on the server, for example, the client should show 1.6 / 0.8 = 2
    // s.
    EXPECT_NEAR((1.0f - gun->GetCooldownProgress()) * gun->GetCooldownTime(), own.reloadLeft / 0.8f, 0.1f);
    // Two seconds of loading slowed to 0.8 take 2.5 s at most, so 4 s is ample. The server's count
    // is checked next, since a button still true from the first reload would end this wait at
    // once.
    EXPECT_TRUE(RunUntil([&] { return fireButton.loaded; }, 4.f));
    EXPECT_FLOAT_EQ(own.reloadLeft, 0.f);
    // The delegate is a local of this test, so the gun must drop it before the test ends.
    gun->RemoveDelegate(&fireButton);
}

TEST_F(BattleFight, AShotWithoutSpreadAtAStandingTargetHitsTheBoxAimedAt)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle& target = Enemy();
    Battle().Teleport(own, {0.f, 0.f, 0.f}, 0.f);
    Battle().Teleport(target, {0.f, 0.f, 100.f}, 3.14159f);
    own.spec->dispersionAngle = 0.f;
    // Taken after the teleports, because the matrix carries the hull's place in the world. The
    // middle of the box is in the hull's own axes and needs this matrix to become a point to aim
    // at.
    const Matrix hull = target.ComponentWorld(DevServer::Component::Hull);
    const NQ::BoundingBox& box = target.spec->boxes[int(DevServer::Component::Hull)];
    const Vector3 aimed = hull.applyPoint((box.minBounds() + box.maxBounds()) * 0.5f);
    Battle().OnTrackPoint(aimed);
    // Time for the turret and gun to come round to the tracked point before the shot.
    Advance(6.f);
    const int health = target.health;
    Battle().OnShoot();
    // The shell takes time to cross the 100 m, so the hit is waited for.
    ASSERT_TRUE(RunUntil([&] { return own.hits == 1; }, 3.f));
    const auto& hit = Battle().LastHit();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->victim, target.id);
    EXPECT_EQ(hit->component, DevServer::Component::Hull);
    // The client decodes the segment against the component's box in the scene's axes, z up: there its start lies on
    // the box's front at the height aimed at, and it runs on into the hull, level.
    const Vector3& low = box.minBounds();
    const Vector3& high = box.maxBounds();
    // Swaps y and z to go from y up to z up: a corner at (-1.5, 0, -3) becomes (-1.5, -3, 0). The
    // hull's length then lies along y, which is why its front is looked for at max.y below.
    const Pelma::AABBox3 sceneBox(Pelma::Vector3(low.x, low.z, low.y), Pelma::Vector3(high.x, high.z, high.y));
    const VehicleGameLogic::DecodedSegment decoded = VehicleGameLogic::DecodeSegment(hit->segment, sceneBox);
    EXPECT_EQ(decoded.component, 1);
    const Pelma::Vector3 centre = sceneBox.GetCenter();
    EXPECT_NEAR(decoded.start.x, centre.x, 0.2f);
    EXPECT_NEAR(decoded.start.y, sceneBox.max.y, 0.1f) << "the front of a target that faces the shooter";
    EXPECT_NEAR(decoded.start.z, centre.z, 0.2f) << "the height aimed at";
    EXPECT_LT(decoded.end.y, decoded.start.y - 0.3f);
    EXPECT_NEAR(decoded.end.z, decoded.start.z, 0.1f);
    // A hit need not take health away, so an unchanged value passes as well.
    EXPECT_LE(target.health, health);
}

TEST_F(BattleFight, ScriptedDamageDestructionAndRepairOfTheEngine)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    // The script names the device by number; the check that follows shows 128 to be EXTRA_ENGINE.
    Script(R"({"command": "arena_vehicle", "action": "module", "extra": 128, "state": "damaged"})");
    EXPECT_EQ(own.StateOf(EXTRA_ENGINE), DevServer::ModuleState::Damaged);
    Script(R"({"command": "arena_vehicle", "action": "module", "extra": 128, "state": "destroyed"})");
    Battle().OnMoveWith(0x1);
    Advance(2.f);
    EXPECT_EQ(own.speed, 0.f) << "an engine that is destroyed drives nothing";
    Script(R"({"command": "arena_vehicle", "action": "module", "extra": 128, "state": "repaired"})");
    EXPECT_EQ(own.StateOf(EXTRA_ENGINE), DevServer::ModuleState::Working);
    // Marks the end of the log so far, so that movement flags logged earlier are not counted as
    // the answer to the repair.
    const std::size_t calls = Battle().CallLog().size();
    Advance(0.5f);
    // The client answers each report on its vehicle with its movement flags.
    EXPECT_GT(std::ranges::count(Battle().CallLog() | std::views::drop(calls), std::string("vehicle_moveWith 0")), 0);
    // The client has meanwhile sent flags of 0, which order a stop, so forward has to be ordered
    // again before the mended engine can show that it drives.
    Battle().OnMoveWith(0x1);
    Advance(2.f);
    EXPECT_GT(own.speed, 0.f);

    const int before = own.health;
    Script(R"({"command": "arena_vehicle", "action": "damage", "points": 30})");
    EXPECT_EQ(own.health, before - 30);
    // Script damage is on the server at once, but the client learns the new health with a later
    // report.
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(own.id)->health() == own.health; }));
    Script(R"({"command": "arena_vehicle", "action": "kill"})");
    EXPECT_FALSE(own.IsAlive());
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(own.id)->health() == 0; }));
}

TEST_F(BattleFight, AFireBurnsUntilItGoesOutOrTheVehicleDies)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    Script(R"({"command": "arena_vehicle", "action": "ignite"})");
    EXPECT_TRUE(own.isBurning);
    Advance(2.f);
    // Full health is a fair yardstick because the bots are held and nothing but the fire has
    // touched the vehicle.
    EXPECT_LT(own.health, own.spec->maxHealth);
    // Twelve seconds in all since it was lit, by which time the fire has to be out with the
    // vehicle still alive.
    Advance(10.f);
    EXPECT_FALSE(own.isBurning);
    EXPECT_TRUE(own.IsAlive());
}

TEST_F(BattleFight, ARepairKitMendsTheDeviceItIsUsedOnAndARecoveryKitCoolsDown)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    const auto& definitions = VehicleCache::Instance()->GetEquipments();
    // Finds the first definition of a kind and gives a plain pointer to an item the cache holds,
    // or null if there is none; the ASSERT below turns null into a failure before it is used.
    const auto kit = [&](Equipment::EquipmentID kind) {
        const auto found = std::ranges::find_if(
            definitions, [kind](const auto& entry) { return entry.second->GetEquipmentID() == kind; });
        return found == definitions.end() ? nullptr : found->second.Get();
    };
    const Equipment* repair = kit(Equipment::SmallRepairKit);
    const Equipment* recover = kit(Equipment::LargeRecoverKit);
    ASSERT_TRUE(repair && recover);
    // A slot is filled with the item's descriptor, its kind and a count of one, so a single use
    // empties it.
    own.consumables[0] = {repair->compactDescr.GetValue(), repair->tarvoId, 1};
    own.consumables[1] = {recover->compactDescr.GetValue(), recover->tarvoId, 1};

    Battle().DamageModule(own, EXTRA_ENGINE, DevServer::ModuleState::Destroyed, 0);
    Battle().DamageModule(own, EXTRA_GUN, DevServer::ModuleState::Damaged, 0);
    // The value packs two numbers: the consumable's kind in the low 16 bits and the device above
    // them. A kind of 7 used on device 128 would be 7 + 65536 * 128 = 8388615.
    Battle().OnChangeSetting(16, repair->tarvoId + 65536 * EXTRA_ENGINE);
    EXPECT_EQ(own.StateOf(EXTRA_ENGINE), DevServer::ModuleState::Working);
    EXPECT_EQ(own.StateOf(EXTRA_GUN), DevServer::ModuleState::Damaged) << "a small kit mends one device";
    EXPECT_EQ(own.consumables[0].count, 0);
    Battle().OnChangeSetting(16, repair->tarvoId + 65536 * EXTRA_GUN);
    EXPECT_EQ(own.StateOf(EXTRA_GUN), DevServer::ModuleState::Damaged) << "none left";

    Battle().Ignite(own, 0);
    // The gun is named as the device, yet the large kit is expected to mend whatever is out and to
    // put out the fire too. An empty modules map means that every device works.
    Battle().OnChangeSetting(16, recover->tarvoId + 65536 * EXTRA_GUN);
    EXPECT_TRUE(own.modules.empty());
    EXPECT_FALSE(own.isBurning);
    EXPECT_EQ(own.consumables[1].stage, DevServer::ConsumableSlot::Cooldown);
    // Damaged afresh so that a second use would have something to mend; the entry that stays shows
    // the kit did nothing.
    Battle().DamageModule(own, EXTRA_GUN, DevServer::ModuleState::Damaged, 0);
    Battle().OnChangeSetting(16, recover->tarvoId + 65536 * EXTRA_GUN);
    EXPECT_FALSE(own.modules.empty()) << "nothing while it cools down";
    // Reads the time left from the slot itself, so the test holds whatever the length of the
    // cool-down.
    Advance(own.consumables[1].timeLeft + 1.f);
    EXPECT_EQ(own.consumables[1].stage, DevServer::ConsumableSlot::Ready) << "the server ends the cool-down";
}

TEST_F(BattleFight, AScriptCoolsDownEveryConsumableTheVehicleCarriesAndTheServerEndsIt)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    const auto& definitions = VehicleCache::Instance()->GetEquipments();
    std::size_t slot = 0;
    for (const Equipment::EquipmentID kind :
         {Equipment::SmallRepairKit, Equipment::SmallMedkit, Equipment::HandExtinguisher})
    {
        const auto found = std::ranges::find_if(
            definitions, [kind](const auto& entry) { return entry.second->GetEquipmentID() == kind; });
        ASSERT_NE(found, definitions.end());
        own.consumables[slot++] = {found->second->compactDescr.GetValue(), found->second->tarvoId, 1};
    }
    Script(R"({"command": "arena_vehicle", "action": "cool", "seconds": 20})");
    for (const auto& slot : own.consumables)
    {
        // Slots left empty have a descriptor of 0 and are passed over.
        if (slot.descriptor != 0)
        {
            EXPECT_EQ(slot.stage, DevServer::ConsumableSlot::Cooldown);
            // Compared exactly, as no simulated time has passed since the script set it.
            EXPECT_EQ(slot.timeLeft, 20.f);
        }
    }
    Battle().DamageModule(own, EXTRA_GUN, DevServer::ModuleState::Damaged, 0);
    // Slot 0 holds the small repair kit, the first kind in the list above, which would otherwise
    // mend the gun.
    Battle().OnChangeSetting(16, own.consumables[0].kind + 65536 * EXTRA_GUN);
    EXPECT_FALSE(own.modules.empty()) << "nothing is used while it cools down";
    Advance(21.f);
    for (const auto& slot : own.consumables)
    {
        EXPECT_NE(slot.stage, DevServer::ConsumableSlot::Cooldown);
    }
    // A cool-down of zero seconds is turned down with an answer of ok false.
    EXPECT_THAT(server->Commands().Run(R"({"command": "arena_vehicle", "action": "cool", "seconds": 0})"),
                testing::HasSubstr(R"("ok":false)"));
}

TEST_F(BattleFight, TheTurretTurnsAtItsSpeedToThePointTrackedAndTheClientReadsItsAngles)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    Battle().Teleport(own, {0.f, 0.f, 0.f}, 0.f);
    Battle().OnTrackPoint({100.f, 1.f, 0.f}); // a quarter turn to the right
    Advance(0.5f);
    // Caught in mid-turn: after half a second the yaw should lie between 0.35 and 0.65 of what the
    // turret turns in one second. A turret that jumped to its target, or had not started, would
    // fall outside.
    EXPECT_NEAR(own.turretYaw, own.spec->turretTurnSpeed * 0.5f, own.spec->turretTurnSpeed * 0.15f);
    Advance(10.f);
    EXPECT_NEAR(own.turretYaw, 1.5708f, 0.02f);

    // The packed angles: ten bits of yaw from -pi, six of pitch between the gun's limits.
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(own.id)->gunAnglesPacked() == own.sentGunAngles; }));
    const std::uint16_t packed = ClientVehicle(own.id)->gunAnglesPacked();
    // One step of yaw is 2 pi / 1024, about 0.006 rad, which the tolerance of 0.01 covers. A
    // quarter turn to the right is step 768: 768 * 2 pi / 1024 - pi = 1.5708.
    const float yaw = float(packed >> 6) * 2.f * 3.14159265f / 1024.f - 3.14159265f;
    // The low six bits run from 0 at minPitch to 63 at maxPitch, and the check below allows an
    // error of one such step.
    const float pitch = own.spec->minPitch + (own.spec->maxPitch - own.spec->minPitch) * float(packed & 0x3F) / 63.f;
    EXPECT_NEAR(yaw, own.turretYaw, 0.01f);
    EXPECT_NEAR(pitch, own.gunPitch, (own.spec->maxPitch - own.spec->minPitch) / 63.f);
}

TEST_F(BattleFight, AClientBoundToAnAllyWatchesFromItsPlaceAndSeesWhatIsNearIt)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle* ally = nullptr;
    for (ArenaVehicle* vehicle : Battle().Vehicles())
    {
        // Runs through the whole list without a break, so the last teammate found is the one used.
        ally = vehicle != &own && vehicle->team == own.team ? vehicle : ally;
    }
    ASSERT_NE(ally, nullptr);
    ArenaVehicle& enemy = Enemy();
    // Corner to corner: too far for the player to be told of the enemy beside the ally.
    own.position = Vector3(-280.f, own.position.y, -280.f);
    ally->position = Vector3(280.f, own.position.y, 280.f);
    enemy.position = Vector3(270.f, own.position.y, 280.f);
    // The enemy is now some 785 m from the player and 10 m from the ally. The second lets the
    // client drop it before the starting state is checked.
    Advance(1.f);
    ASSERT_EQ(ClientVehicle(enemy.id), nullptr);

    // An enemy is no vehicle to watch.
    Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->BindToVehicle(enemy.id);
    // A refused request gives nothing to wait for, so a fixed time passes and the enemy must still
    // be unknown to the client.
    Advance(1.f);
    EXPECT_EQ(ClientVehicle(enemy.id), nullptr);

    Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->BindToVehicle(ally->id);
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(enemy.id) != nullptr; }));
    // The client's avatar itself moves to the ally's place, within a metre.
    EXPECT_TRUE(RunUntil([&] { return (ClientAvatar()->position() - ally->position).length() < 1.f; }));
    EXPECT_NE(ClientVehicle(own.id), nullptr) << "the player's own vehicle stays";

    // Back home: the far enemy goes again.
    Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->BindToVehicle(own.id);
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(enemy.id) == nullptr; }));
    EXPECT_TRUE(RunUntil([&] { return (ClientAvatar()->position() - own.position).length() < 1.f; }));
}

TEST_F(BattleFight, AnEnemyWhoseAmmunitionGoesUpCountsAllItsHealthAsTheShootersDamageAndIsDestroyedOnce)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle& target = Enemy();
    // Without an ammunition bay among its devices the target could not be destroyed in the way
    // this test is about.
    ASSERT_TRUE(std::ranges::count(target.spec->devices, EXTRA_AMMO_BAY));
    // Shells into the hull from behind, and every other device and crew member of the hull already out, so that the
    // ammunition is what a shell that goes through strikes; with health enough that nothing else destroys it.
    Battle().Teleport(own, {0.f, 0.f, 0.f}, 0.f);
    Battle().Teleport(target, {0.f, 0.f, 60.f}, 0.f);
    for (const int extra : {EXTRA_ENGINE, EXTRA_FUEL_TANK, EXTRA_RADIO, EXTRA_DRIVER, EXTRA_RADIOMAN_1})
    {
        Battle().DamageModule(target, extra, DevServer::ModuleState::Destroyed, 0);
    }
    target.health = 50'000;
    own.spec->dispersionAngle = 0.f;
    const Matrix hull = target.ComponentWorld(DevServer::Component::Hull);
    const NQ::BoundingBox& box = target.spec->boxes[int(DevServer::Component::Hull)];
    Battle().OnTrackPoint(hull.applyPoint((box.minBounds() + box.maxBounds()) * 0.5f));
    Advance(6.f);
    // Whether a shell strikes the ammunition is not certain for any one shot, so up to 40 are
    // fired, each after a full reload, and the loop ends once the target is destroyed.
    for (int shot = 0; shot < 40 && target.IsAlive(); ++shot)
    {
        Battle().OnShoot();
        Advance(own.spec->reloadTime + 0.5f);
    }
    ASSERT_FALSE(target.IsAlive());
    // Health below zero is the mark of an ammunition explosion, which tells this end from health
    // simply running out.
    ASSERT_LT(target.health, 0) << "destroyed by its ammunition";
    // The explosion counts for just the health that was left: if the shells before it took 1,000,
    // it adds 49,000, and the sum is the full 50,000 for both victim and shooter.
    EXPECT_EQ(target.damageReceived, 50'000);
    EXPECT_EQ(own.damageDealt, 50'000);
    EXPECT_EQ(own.dealtTo[target.id].damage, 50'000);
    EXPECT_EQ(own.kills, 1);

    const int reason = own.dealtTo[target.id].killedBy;
    // A second kill, credited to the same shooter, must change neither the number of kills nor the
    // reason kept from the first.
    Script(R"({"command": "arena_vehicle", "action": "kill", "vehicle": )" + std::to_string(target.id) + R"(, "by": )" +
           std::to_string(own.id) + "}");
    EXPECT_EQ(own.kills, 1) << "a wreck is destroyed once";
    EXPECT_EQ(own.dealtTo[target.id].killedBy, reason);
}

TEST_F(BattleFight, ABotShootingFromCloseByHitsWhatItAimsAt)
{
    FreezeBots();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle& bot = Enemy();
    own.health = 50'000;
    // A bot's hand errs by an angle: close by, each of its shells strikes the player's hull.
    Battle().Teleport(own, {0.f, 0.f, 0.f}, 0.f);
    Battle().Teleport(bot, {0.f, 0.f, 12.f}, 3.14159f);
    bot.isFrozen = false;
    // Long enough for several reloads; the minimum of four shots keeps the equality below from
    // passing on a bot that hardly fired.
    Advance(40.f);
    EXPECT_GE(bot.shots, 4);
    // The same error in angle grows with distance: 0.02 rad is 0.24 m at 12 m but 2 m at 100 m,
    // which is why the bot is placed so near.
    EXPECT_EQ(bot.hits, bot.shots);
}

TEST_F(BattleFight, TheHitDirectionTheClientHearsPointsBackAtTheShooterWhicheverWayTheHullFaces)
{
    // The shooter stands 30 m off a hull that is turned a quarter round, away from the axis it stands on.
    const std::vector<float> yaws = HitDirections({30.f, 0.f, 0.f}, -1.5708f, 1.5708f, 1);
    // Stops the test here if nothing was heard, since front() on an empty vector is undefined.
    ASSERT_FALSE(yaws.empty());
    // The damage arc is drawn along (-sin yaw, -cos yaw) in the ground's plane: towards the shooter.
    EXPECT_NEAR(-std::sin(yaws.front()), 1.f, 1e-3f);
    // The two checks together ask for a yaw of about -1.5708, which gives (1, 0): along +x, where
    // the shooter stands.
    EXPECT_NEAR(-std::cos(yaws.front()), 0.f, 1e-3f);
}

// A health of 50,000 is above 32,767, the most a signed 16-bit number holds; cut to its low 16
// bits it would read as -15,536, a dead vehicle. Two hits are asked for, so that the client must
// still be listening after the first.
TEST_F(BattleFight, AVehicleWithMoreHealthThanTheWireCarriesStaysAliveOnTheClientAndHearsEveryHit)
{
    // The hull faces the bot straight ahead.
    ASSERT_GE(HitDirections({0.f, 0.f, 30.f}, 3.14159f, 0.f, 2).size(), 2u) << "hit " << Enemy().hits << " times";
    EXPECT_GT(ClientVehicle(Battle().Player().id)->health(), 0);
    EXPECT_TRUE(Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->GetPlayerVehicle()->IsAlive());
}
