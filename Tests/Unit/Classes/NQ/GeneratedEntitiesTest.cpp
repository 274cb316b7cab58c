/*
 * Checks the entity classes generated from the definitions against the bytes of the protocol, on
 * both sides. The client's part creates entities, feeds them calls, property blocks and partial
 * changes written as hex, and compares the fields and the journal of callbacks. Input that does
 * not decode must leave the fields alone and call nothing. The last test collects what the
 * server's part writes and, for arrays that grow, plays it back into a client's entity.
 */
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/entity_server/Account.h"
#include "Libs/entity_server/AreaDestructibles.h"
#include "Libs/entity_server/Vehicle.h"
#include "Tests/Unit/Libs/connection_model/EntityWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

using GeneratedEntities = EntityWorld;
using Sizes = std::vector<int>;

/// The sizes, then so many members of variable size.
Sizes ThenVariable(Sizes sizes, int count)
{
    // A size of -1 stands for a member of variable size. These come after all fixed ones, which
    // are sorted by size only among the methods.
    sizes.insert(sizes.end(), count, -1);
    return sizes;
}

} // namespace

TEST_F(GeneratedEntities, StreamSizesAreThoseOfTheProtocol)
{
    const struct
    {
        std::string name;
        Sizes methods;
        Sizes properties;
    } types[] = {
        {"Account", ThenVariable({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 4, 12, 16}, 17), {}},
        {"Avatar",
         ThenVariable({1, 1, 2, 2, 3, 5, 5, 5, 6, 8, 9, 10, 13, 16, 28, 31, 32, 36, 37}, 11),
         {0, 0, 1, 1, 1, 0, 0, 0, 4}},
        {"Vehicle", {1, 7, 8, 17, 29, -1}, ThenVariable({1, 1, 2, 2, 2}, 6)},
        {"AreaDestructibles", {}, ThenVariable({}, 4)},
        {"OfflineEntity", {}, {}},
        {"Flock", {}, ThenVariable({1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 2)},
        {"FlockExotic", {}, ThenVariable({1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 2)},
        {"Login", {4, 9, 12}, {}},
    };

    EntityTypeID typeID = 0;
    for (const auto& [name, methods, properties] : types)
    {
        // The ids count up from 0, so the table has to list the types in the order of their ids.
        const NQEntityPtr entity = factory.doCreate(typeID++, &connection);
        EXPECT_EQ(entity->entityTypeName(), name);
        for (int index = 0; index < std::ssize(methods); ++index)
        {
            EXPECT_EQ(entity->getMethodStreamSize(index), methods[index]) << name << index;
        }
        for (int index = 0; index < std::ssize(properties); ++index)
        {
            EXPECT_EQ(entity->getPropertyStreamSize(index), properties[index]) << name << index;
        }

        // Clears earlier complaints, so that exactly the two caused by the next calls are
        // compared.
        TakeComplaints();
        // The count is the first index that does not exist. It yields 0 and a complaint rather
        // than an error.
        EXPECT_EQ(entity->getMethodStreamSize(methods.size()), 0);
        EXPECT_EQ(entity->getPropertyStreamSize(properties.size()), 0);
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(name + "::getMethodStreamSize: Unknown method"),
                                                  HasSubstr(name + "::getPropertyStreamSize: Unknown property")));
        entity->destroyNonPlayer();
    }

    const EntityDefConstants& constants = DefsDigest::constants();
    // The largest count of any type: Account has 17 methods of fixed and 17 of variable size.
    EXPECT_EQ(constants.maxExposedClientMethodCount, 34);
    EXPECT_EQ(constants.maxExposedBaseMethodCount, 24);
    EXPECT_EQ(constants.maxExposedCellMethodCount, 6);
    EXPECT_NE(constants.digest.quote(), std::string(32, '0'));
}

TEST_F(GeneratedEntities, ThePlayersDataComeInDeclarationOrder)
{
    const Avatar& avatar = CreateAvatar(1);
    CreateCellPlayer(1);
    EXPECT_EQ(avatar.name(), "B");
    EXPECT_EQ(avatar.arenaTypeID(), 9);
    EXPECT_EQ(avatar.arenaGuiType(), 2);
    EXPECT_EQ(avatar.arenaSubtype(), 6);
    EXPECT_EQ(avatar.team(), 2);
    EXPECT_EQ(avatar.playerVehicleID(), 16);
    EXPECT_EQ(avatar.isGunLocked(), 1);
}

TEST_F(GeneratedEntities, CallsAreDecodedOrElseNotMade)
{
    const std::string eight = " 00 00 00 00 00 00 00 00 ";
    const struct
    {
        int method;
        // Numbers are little-endian and a string has its length in front. In the first row DC 00
        // is 220, FF FF is -1 and 02 announces two letters; the second row announces three but
        // brings two.
        std::string arguments;
        // No line means that the method was not called. Method 26 takes 16 bytes for each element,
        // so a count of 2 with 16 bytes behind it fails, and so does a huge count with 8.
        Lines expected;
    } cases[] = {
        {18, "DC 00 FF FF 02 6E 6F", {"1 onCmdResponse 220 -1 'no'"}},
        {18, "DC 00 FF FF 03 6E 6F", {}},
        {17,
         "05 00 00 00 00 00 00 00  01 02" + eight + eight + "09 00 00 00" + eight + "01 41  00  01 42  07",
         {"1 chat 5 9 'A' 'B' 7"}},
        {26, "01 00 00 00" + eight + eight, {"1 arenas 1"}},
        {26, "02 00 00 00" + eight + eight, {}},
        {26, "FF FF FF FF" + eight, {}},
        {27, "00 00", {"1 queue false {}"}},
        {27, "00  02  00 00 00 00  01 00 00 00  04 00 00 00", {"1 queue false { 4 }"}},
        {32, "01 41", {}},
    };

    CreateAccount(1);
    TakeJournal();
    for (const auto& [method, arguments, expected] : cases)
    {
        EXPECT_EQ(Call(1, method, arguments), 0) << arguments;
        EXPECT_EQ(TakeJournal(), expected) << arguments;
    }
}

TEST_F(GeneratedEntities, AnArrayChangesInPartOrNotAtAll)
{
    // criticalDevices is property 8 of 11, so its paths begin with the bits 1 1000.
    const struct
    {
        bool isSlice;
        // A path is read bit by bit. C2 is 1 1000 0 10: go into property 8, one last step, element
        // 2, which the 09 then replaces. Three elements need two bits for an index, so C3 can ask
        // for element 3, which there is not.
        std::string change;
        std::vector<uint8_t> result;
        // A slice has its two bounds after the path, here of two bits each since they run from 0
        // to 3. C1 80 gives 1 and 2, so one element makes way for two. C2 40 gives 2 and 1; the
        // end is raised to the start, and the 9 is inserted without removing anything.
        std::string event;
    } cases[] = {
        {false, "C2 09", {3, 5, 9}, "1 nested { 8, 2 }"},
        {false, "C3 09", {3, 5, 7}, ""},
        {false, "C2", {3, 5, 7}, ""},
        {false, "C6 09", {3, 5, 7}, ""}, // a path that goes on below an element
        {true, "C1 80 09 09", {3, 9, 9, 7}, "1 slice { 8 } 1 2"},
        {true, "C2 40 09", {3, 5, 9, 7}, "1 slice { 8 } 2 2"},
        {true, "C3 C0 09", {3, 5, 7, 9}, "1 slice { 8 } 3 3"},
        {true, "C0 80", {7}, "1 slice { 8 } 0 2"},
        {true, "C1", {3, 5, 7}, ""},
        {true, "C5 09", {3, 5, 7}, ""}, // a slice of an element
    };

    for (const auto& [isSlice, change, result, event] : cases)
    {
        entities.clearAllEntities();
        // One property follows, number 8: a count of four bytes and then the three elements.
        const Vehicle* vehicle = CreateVehicle(1, 0, "01  08  03 00 00 00  03 05 07");
        TakeJournal();

        Change(1, isSlice, change);
        EXPECT_EQ(vehicle->criticalDevices(), result) << change;
        // A change that is accepted is reported with its path, and then the property's own
        // callback gets the old value. A refused one reports nothing.
        EXPECT_EQ(TakeJournal(), (event.empty() ? Lines{} : Lines{event, "1 critical was { 3, 5, 7 }"})) << change;
    }

    // A slice of the whole property, which would take the bits after the path for its bounds.
    const Vehicle* vehicle = static_cast<const Vehicle*>(entities.findAny(1));
    Change(1, true, "40 80 09");
    EXPECT_THAT(vehicle->criticalDevices(), ElementsAre(3, 5, 7));
    EXPECT_THAT(TakeJournal(), testing::IsEmpty());
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("!change.isFinished()")));
}

TEST_F(GeneratedEntities, ChangesReachFieldsAndWholeProperties)
{
    const std::string equipment = " 01 02 03 00 00 00 00 00 00 00 ";
    // Two properties: number 4 with two plain bytes, and number 10 with a count and two elements
    // of 10 bytes each, 1 + 1 + 8.
    const Vehicle* vehicle = CreateVehicle(1, 0, "02  04 01 02  0A 02 00 00 00" + equipment + equipment);
    TakeJournal();
    EXPECT_THAT(vehicle->engineMode(), ElementsAre(1, 2));

    // A9 is 1 0101 0 01: property 5, last step, field 1. The string follows with its length.
    Change(1, false, "A9 02 68 69"); // publicInfo.compDescr
    Change(1, false, "AA 02");       // publicInfo.team
    Change(1, false, "AE 05");       // below publicInfo.team, which has no parts
    Change(1, true, "AA 05");        // a slice of publicInfo.team
    EXPECT_EQ(vehicle->publicInfo(), (PublicVehicleInfo{"", "hi", 2, 0}));

    // The bits are 1 1010 1 1 0 10: property 10, go on, element 1, last step, field 2. Two
    // elements need only one bit for the index, three fields need two.
    Change(1, false, "D6 80 09 00 00 00 00 00 00 00");    // activeEquipments[1].stateTime
    Change(1, false, "D6 C0 09");                         // a fourth field, which there is not
    Change(1, false, "D7 80 05 00 00 00 00 00 00 00");    // below activeEquipments[1].stateTime
    Change(1, false, "D0 07 08 04 00 00 00 00 00 00 00"); // all of activeEquipments[0]
    // The bounds are 0 and 2, so accepting it would have cost both elements; three bytes are not
    // enough for one of 10.
    Change(1, true, "D0 80 01 02 03");                    // a slice with part of an element
    EXPECT_THAT(vehicle->activeEquipments(), ElementsAre(EquipmentStateInfo{7, 8, 4}, EquipmentStateInfo{1, 2, 9}));

    Change(1, false, "18 64 00"); // health
    // One byte is too short for the health, which takes two. It stays at 100 and the callback is
    // not called again.
    SetProperty(1, 3, "01");
    EXPECT_EQ(vehicle->health(), 100);
    EXPECT_THAT(TakeJournal(), ElementsAre("1 health was 0"));
}

TEST_F(GeneratedEntities, TheServersSideSpeaksTheSameBytes)
{
    struct Sink final : ClientCallSink
    {
        BinaryOStream& startMethod(int index, int size) override { return out << uint8_t(index) << int8_t(size); }
        // The offset of 100 tells properties from methods in the collected bytes.
        BinaryOStream& startProperty(int index, int size) override { return startMethod(100 + index, size); }
        BinaryOStream& startSlice() override { return out << uint8_t(0xEE); }

        MemoryOStream out;
    } sink;

    ServerSide::Account::Client(sink).onCmdResponse(220, -1, "no");
    ServerSide::Vehicle::Client(sink).set_health(100);
    ServerSide::Vehicle::Client(sink).set_activeEquipments({{1, 2, 3}});
    // 12 is method 18 and FF its size of -1; the arguments are the bytes that the client decoded
    // above. 67 is 103, property 3 with 2 bytes, and 6E is 110, property 10 of variable size.
    EXPECT_EQ(sink.out.view(),
              Hex("12 FF DC 00 FF FF 02 6E 6F   67 02 64 00   6E FF 01 00 00 00 01 02 03 00 00 00 00 00 00 00"));

    // An array that the server lengthens reaches the client as a slice at its end: the bounds need no bits while the
    // client's copy is empty, and one bit each while it has one element. Its changes are made as a client makes them.
    sink.out = MemoryOStream();
    ServerSide::AreaDestructibles::Client(sink).append_fallenTrees({7, 8}, 0);
    ServerSide::Vehicle::Client(sink).append_criticalDevices({3, 5, 7, 9, 9}, 3);
    // The earlier length of 5 is more than the array has and is cut down to 1. The slice still
    // goes out, as an empty one from 1 to 1: C3 is 1 1000 0 1 1.
    ServerSide::Vehicle::Client(sink).append_criticalDevices({1}, 5); // nothing to add
    ServerSide::Vehicle::Client(sink).append_destroyedDevices({4, 6}, 1);
    EXPECT_EQ(sink.out.view(), Hex("EE E0 07 00 00 00 08 00 00 00   EE C3 C0 09 09   EE C3   EE CB 06"));

    const auto sendSliceTo = [&](EntityID id, auto append) {
        sink.out = MemoryOStream();
        append(sink);
        // Drops the EE that startSlice wrote as a mark of its own; the client expects the path at
        // once.
        const std::string bytes(sink.out.view().substr(1));
        MemoryIStream data(bytes);
        entities.onNestedEntityProperty(id, data, /*isSlice*/ true);
    };
    const Vehicle* vehicle = CreateVehicle(1, 0, "01  08  03 00 00 00  03 05 07");
    TakeJournal();
    // The second argument is the length that the client already has, so only the 9 is sent.
    sendSliceTo(1, [](ClientCallSink& to) { ServerSide::Vehicle::Client(to).append_criticalDevices({3, 5, 7, 9}, 3); });
    EXPECT_THAT(vehicle->criticalDevices(), ElementsAre(3, 5, 7, 9));
    sendSliceTo(1, [](ClientCallSink& to) { ServerSide::Vehicle::Client(to).append_destroyedDevices({2, 4}, 0); });
    EXPECT_THAT(vehicle->destroyedDevices(), ElementsAre(2, 4));
    EXPECT_THAT(TakeJournal(), ElementsAre("1 slice { 8 } 3 3", "1 critical was { 3, 5, 7 }"));

    struct Base final : ServerSide::Account::BaseMethods
    {
        MOCK_METHOD(void, doCmdIntArr, (const int16_t&, const int16_t&, const std::vector<int32_t>&), (override));
    } base;
    // Expected exactly once, so neither of the two refused calls may reach it.
    EXPECT_CALL(base, doCmdIntArr(220, 1000, ElementsAre(-2)));

    const std::string call = Hex("DC 00 E8 03 01 00 00 00 FE FF FF FF");
    MemoryIStream whole(call);
    // The call takes 2 + 2 + 4 + 4 = 12 bytes; without the last one the array's only element is
    // incomplete.
    MemoryIStream cutShort(call.data(), 11);
    // Must leave the stream unread, because the last check decodes the same one from its start.
    EXPECT_FALSE(base.dispatchBaseMethod(12, whole));
    EXPECT_FALSE(base.dispatchBaseMethod(11, cutShort));
    EXPECT_TRUE(base.dispatchBaseMethod(11, whole));
}
