/*
 * Follows entities of a model from creation to removal, by making the calls that a server's
 * messages would cause. The fixture's handlers write a line for what they are told, and the tests
 * compare these lines in order, so the sequence counts as much as the content. An entity enters
 * the AoI first and the world second, and leaves them in reverse. One that rides on an absent
 * vehicle exists but waits, and enters together with its vehicle. Taking the journal empties it,
 * so an expectation covers only what came since the last one.
 */
#include "Libs/connection/Filters/AvatarFilter.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/math/Angle.h"
#include "Tests/Unit/Libs/connection/Filters/FlatEnvironment.h"
#include "Tests/Unit/Libs/connection_model/EntityWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

using EntityLife = EntityWorld;

// Call and SetProperty hand these numbers to the model as they are. They are positions in the
// vehicle's definition, so a change of order there would make the tests reach other members.
constexpr int kShowShooting = 0;
constexpr int kHealth = 3;

MATCHER_P3(IsAt, x, y, z, "")
{
    return almostEqual(arg, NQ::Vector3(x, y, z), 1e-3f);
}

} // namespace

TEST_F(EntityLife, AnEntityEntersAndLeaves)
{
    CreateVehicle(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("1 +aoi", "1 +world"));

    EXPECT_FALSE(entities.onEntityLeave(2));
    EXPECT_TRUE(entities.onEntityLeave(1));
    EXPECT_THAT(TakeJournal(), ElementsAre("1 -world", "1 -aoi", "1 gone"));
    EXPECT_EQ(entities.findAny(1), nullptr);
}

TEST_F(EntityLife, UnknownTypesAndUnreadableDataCreateNothing)
{
    MemoryIStream nothing("");
    entities.onEntityCreate(1, 8, kSpace, 0, {}, 0, 0, 0, nothing);
    EXPECT_EQ(entities.findAny(1), nullptr);
    // The data announce two properties, but health, number 3, is two bytes wide and only the byte
    // 64 is left.
    EXPECT_EQ(CreateVehicle(2, 0, "02  00 01  03 64"), nullptr);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(EntityLife, PassengersFollowTheirVehicleInAndOut)
{
    CreateVehicle(4, 1);
    CreateVehicle(3, 4);
    CreateVehicle(2, 1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // find passes over a waiting passenger, while findAny, which CreateVehicle uses, still returns
    // it.
    EXPECT_EQ(entities.find(4), nullptr);

    // A vehicle comes before its passengers, and a passenger's own riders come before the next
    // passenger: 1, then 4 with 3 on it, then 2.
    const Lines entering = {"1 +aoi", "1 +world", "4 +aoi", "4 +world", "3 +aoi", "3 +world", "2 +aoi", "2 +world"};
    CreateVehicle(1);
    EXPECT_EQ(TakeJournal(), entering);

    entities.onEntityLeave(1);
    // Riders leave before what they ride on. Only 1 is destroyed; the others go back to waiting,
    // which is why creating 1 again brings them all in once more.
    EXPECT_THAT(TakeJournal(), ElementsAre("3 -world", "3 -aoi", "4 -world", "4 -aoi", "2 -world", "2 -aoi", "1 -world",
                                           "1 -aoi", "1 gone"));

    CreateVehicle(1);
    EXPECT_EQ(TakeJournal(), entering);
}

TEST_F(EntityLife, AWaitingPassengerTakesValuesInSilenceAndNoCalls)
{
    const Vehicle* passenger = CreateVehicle(2, 1);
    SetProperty(2, kHealth, "64 00");
    // The result 0 means that the argument was read although the call was not delivered. The call
    // is not kept for later either: no "showShooting 1" turns up after the entry.
    EXPECT_EQ(Call(2, kShowShooting, "01"), 0);
    EXPECT_EQ(Call(99, kShowShooting, "01"), 0);
    entities.onEntityControl(2, true);
    EXPECT_THAT(TakeJournal(), ElementsAre("2 control true true"));
    EXPECT_EQ(passenger->health(), 100);

    // Now it waits for another vehicle, and then for none.
    Move(2, 5);
    CreateVehicle(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("1 +aoi", "1 +world"));
    Move(2, 0);
    SetProperty(2, kHealth, "32 00");
    Call(2, kShowShooting, "03");
    // "health was 100" is the old value, so the one set in silence had been stored.
    EXPECT_THAT(TakeJournal(), ElementsAre("2 +aoi", "2 +world", "2 health was 100", "2 showShooting 3"));
}

TEST_F(EntityLife, APassengerIsPlacedInItsVehiclesFrame)
{
    const Vehicle* carrier = CreateVehicle(1);
    const Vehicle* passenger = CreateVehicle(2);
    Move(1, 0, {100, 0, 50}, Angle::kPi / 2);
    Move(2, 1, {0, 1, 10}, 3.f);

    EXPECT_THAT(carrier->passengers(), ElementsAre(passenger));
    // A quarter turn of yaw takes the passenger's local z to the common x: 100 + 10, 0 + 1 and 50
    // + 0.
    EXPECT_THAT(passenger->position(), IsAt(110, 1, 50));
    // The yaws are added and not wrapped: 3 + 1.571 is 4.571, which is above pi.
    EXPECT_FLOAT_EQ(passenger->direction().yaw, 3.f + Angle::kPi / 2);

    NQ::Vector3 position = passenger->position();
    Direction3D direction = passenger->direction();
    carrier->transformCommonToVehicle(position, direction);
    EXPECT_THAT(position, IsAt(0, 1, 10));
    EXPECT_FLOAT_EQ(direction.yaw, 3.f);

    // Neither an absent vehicle nor a ring of riders is taken.
    Move(2, 9, {0, 2, 10});
    // 2 rides on 1 already, so 1 on 2 would close a ring, as would 2 on itself. The passenger
    // keeps its vehicle but takes the new position in that vehicle's frame, hence the height of 2
    // below.
    Move(1, 2, {100, 0, 50}, Angle::kPi / 2);
    Move(2, 2, {0, 2, 10});
    EXPECT_EQ(carrier->vehicleID(), 0);
    EXPECT_THAT(passenger->position(), IsAt(110, 2, 50));

    Move(2, 0, {5, 5, 5});
    EXPECT_THAT(carrier->passengers(), IsEmpty());
    EXPECT_THAT(passenger->position(), IsAt(5, 5, 5));
}

TEST_F(EntityLife, AMoveKeepsWhatItLeavesUnspecified)
{
    CreateVehicle(1);
    const Vehicle* entity = CreateVehicle(2);
    entities.onEntityMoveWithError(2, kSpace, 1, {1, 2, 3}, {}, 0.1f, 0.2f, 0.3f);

    const float nowhere = ServerConnection::NO_POSITION;
    const float noAngle = ServerConnection::NO_DIRECTION;
    // Space 0 and vehicle -1 stand for "as before", unlike vehicle 0, which takes a passenger off.
    // Only the pitch is given here.
    entities.onEntityMoveWithError(2, 0, -1, {nowhere, nowhere, nowhere}, {}, noAngle, 0.5f, noAngle);

    EXPECT_EQ(entity->spaceID(), kSpace);
    EXPECT_EQ(entity->vehicleID(), 1);
    EXPECT_THAT(entity->position(), IsAt(1, 2, 3));
    // Direction3D takes roll, pitch, yaw, whereas the move takes yaw first, so 0.1 is last here.
    EXPECT_EQ(entity->direction(), Direction3D(0.3f, 0.5f, 0.1f));
}

TEST_F(EntityLife, AFilterIsSeededWithThePlacementAndGoesWithTheAoI)
{
    FlatEnvironment environment;
    CreateVehicle(1);
    Vehicle* entity = CreateVehicle(2, 1);
    Move(2, 1, {4, 0, 0});

    auto filter = std::make_unique<AvatarFilter>(environment);
    filter->initHelper();
    // The clock is set before the filter is handed over, so that the move at 10.1 s lies ahead of
    // the filter's start at (4, 0, 0).
    connection.pServerConnection()->clientTime(10.0);
    entity->extensions()[0]->setEntityFilter(std::move(filter));

    entity->onMove(10.1, {8, 0, 0}, 1, kSpace, {}, {});
    entities.tick(10.0);
    EXPECT_THAT(entity->position(), IsAt(4, 0, 0));
    entities.tick(10.15);
    EXPECT_GT(entity->position().x, 4.f);
    EXPECT_LT(entity->position().x, 8.f);

    entities.onEntityLeave(1);
    // The passenger itself lives on and waits for its vehicle; only its filter is dropped.
    EXPECT_EQ(entity->pFilter(), nullptr);
}

TEST_F(EntityLife, AConditionHoldsAnEntityAndItsPassengersOutOfTheWorld)
{
    // Naming the key is enough: it inserts an empty condition, which the recorder replaces with a
    // real one when entity 1 enters the AoI.
    entryConditions[1];
    CreateVehicle(1);
    CreateVehicle(2, 1);
    Call(1, kShowShooting, "01");
    EXPECT_THAT(TakeJournal(), ElementsAre("1 +aoi"));

    entryConditions.clear();
    // The call made while 1 was held back is missing here, as it was dropped and not queued.
    EXPECT_THAT(TakeJournal(), ElementsAre("1 +world", "2 +aoi", "2 +world"));
}

TEST_F(EntityLife, AConditionThatClearsTooLateChangesNothing)
{
    entryConditions = {{2, nullptr}, {3, nullptr}, {4, nullptr}};
    CreateVehicle(1);
    CreateVehicle(2, 1);
    CreateVehicle(3);
    CreateVehicle(4);
    TakeJournal();

    entities.onEntityLeave(1);
    // 2 never got into the world, so it leaves the AoI alone.
    EXPECT_THAT(TakeJournal(), ElementsAre("2 -aoi", "1 -world", "1 -aoi", "1 gone"));
    entities.onEntityLeave(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("3 -aoi", "3 gone"));
    entities.clearAllEntities();
    // The conditions are released before the journal is read, so that a late "+world" would show
    // up in it.
    entryConditions.clear();
    EXPECT_THAT(TakeJournal(), ElementsAre("4 -aoi", "4 gone", "2 gone"));
}

TEST_F(EntityLife, ThePlayerSurvivesOnlyAResetThatKeepsIt)
{
    const Avatar& avatar = CreateAvatar(5);
    CreateCellPlayer(5);
    CreateVehicle(6, 5);
    EXPECT_THAT(TakeJournal(), ElementsAre("5 player", "5 +aoi", "5 +world", "6 +aoi", "6 +world"));
    EXPECT_TRUE(avatar.isControlled());

    entities.onEntitiesReset(true);
    // The player leaves the world and the AoI but is neither "non-player" nor "gone", so new cell
    // data can bring the same object back.
    EXPECT_THAT(TakeJournal(), ElementsAre("6 -world", "6 -aoi", "5 -world", "5 -aoi", "6 gone"));
    EXPECT_EQ(entities.pPlayer(), &avatar);

    CreateCellPlayer(5);
    entities.onEntitiesReset(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("5 +aoi", "5 +world", "5 -world", "5 -aoi", "5 non-player", "5 gone"));
    EXPECT_EQ(entities.pPlayer(), nullptr);
}

TEST_F(EntityLife, SequencesThatNoServerShouldSendAreReportedAndSurvived)
{
    // No base player exists yet, so the cell data have nowhere to go. The complaint must be taken,
    // or the fixture's destructor fails the test.
    CreateCellPlayer(5);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("pEntity != nullptr")));

    EXPECT_EQ(entities.getEntityMethodStreamSize(1, 0), NQEntities::UNKNOWN_STREAM_SIZE);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("pEntity")));

    const Vehicle* first = CreateVehicle(1);
    EXPECT_EQ(CreateVehicle(1), first);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("activeEntities_.findEntity")));
    entities.clearAllEntities();

    CreateAccount(2);
    TakeJournal();
    CreateAvatar(3);
    // The old player is gone before the new one is told that it is the player.
    EXPECT_THAT(TakeJournal(), ElementsAre("2 non-player", "2 gone", "3 player"));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("pPlayer_ == nullptr")));
}

TEST_F(EntityLife, GameLogicMayResetEverythingFromItsOwnHandlers)
{
    // The reset comes from inside a method call, from inside another reset and from an entry that
    // is still under way.
    onNote = [this](const std::string& line) {
        if (line == "1 showGUI ''" || line == "1 non-player" || line == "3 +world")
        {
            entities.clearAllEntities();
        }
    };

    CreateAccount(1);
    Call(1, 25, "00");
    EXPECT_THAT(TakeJournal(), ElementsAre("1 player", "1 showGUI ''", "1 non-player", "1 gone"));

    CreateVehicle(3, 2);
    CreateVehicle(4, 2);
    // 2 enters and lets in 3, whose "+world" clears everything before 4 has had its turn.
    CreateVehicle(2);
    for (const EntityID id : {1, 2, 3, 4})
    {
        EXPECT_EQ(entities.findAny(id), nullptr) << id;
    }
}

TEST_F(EntityLife, AnExtensionThatIsStillHeldOutlivesItsEntity)
{
    // The recorder writes "gone" in its destructor, which this pointer puts off until the test
    // body ends. The fixture that it writes to is still alive then.
    const SmartPointer<EntityExtension> logic = CreateVehicle(1)->extensions()[0];
    entities.onEntityLeave(1);
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("1 gone")));
    EXPECT_EQ(logic->pEntity(), nullptr);
}
