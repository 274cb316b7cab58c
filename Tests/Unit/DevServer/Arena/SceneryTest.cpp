/*
 * Checks that scenery knocked over on the server reaches the client as the same thing, lying the
 * same way. The packing is tested alone first, by decoding with the client's functions what the
 * server encoded. The fixture's tests then fell things directly, by driving and by a shell, and
 * read the result from the server's scenery, the client's chunk entities or the recorded replay. A
 * destructible's key ties these together: its high 16 bits name the chunk and its low 16 bits the
 * index within it.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "Classes/NQ/GeneratedSource/Entities/AreaDestructibles.h"
#include "Classes/Replay/ReplayFile.h"

#include <numbers>

using namespace Testing;
using DevServer::ArenaVehicle;
using DevServer::Destructibles;
using Kind = ArenaMapData::Destructible::Kind;
using NQ::Vector3;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// The high byte of a packed column is its index. The low byte holds the yaw in its upper six bits,
// in steps of pi / 32 from -pi, and the strength in the lowest two. In 0x1234 the low byte 0x34 is
// 13 * 4 + 0, so the yaw is -pi + 13 * pi / 32 = -1.8653 and the strength 0.
TEST(SceneryPacking, TheClientReadsBackWhatFellAndWhere)
{
    // A column of index 0x12 lying towards -1.8653 is the client's 0x1234.
    EXPECT_EQ(Destructibles::PackFallenColumn(0x12, -1.8653f, 0), 0x1234);
    // The cases reach the ends of the ranges: index 0 and 255, strength 0 to 3, and yaws on both
    // sides of the seam at pi.
    const struct
    {
        int index;
        float yaw;
        float pitch;
        int strength;
    } cases[] = {{0, -kPi, kPi / 2, 1}, {7, 0.f, 0.3f, 2}, {255, 2.9f, -1.f, 3}, {3, kPi - 0.01f, 0.f, 0}};
    for (const auto& fallen : cases)
    {
        int index = -1;
        int strength = -1;
        float yaw = 0.f;
        float pitch = 0.f;
        DestructiblesCache::DecodeFallenDestructible(
            Destructibles::PackFallenColumn(fallen.index, fallen.yaw, fallen.strength), index, yaw, strength);
        EXPECT_EQ(index, fallen.index);
        EXPECT_EQ(strength, fallen.strength);
        // The remainder takes the difference the short way round the circle. A yaw of pi - 0.01
        // may come back as -pi, which is 0.01 away and not nearly 2 pi. The tolerance is one step
        // of the packed yaw.
        EXPECT_NEAR(std::remainder(yaw - fallen.yaw, 2 * kPi), 0.f, kPi / 32) << fallen.yaw;

        DestructiblesCache::DecodeFallenTreeDestructible(
            Destructibles::PackFallenTree(fallen.index, fallen.yaw, fallen.pitch, fallen.strength), index, yaw, pitch,
            strength);
        EXPECT_EQ(index, fallen.index);
        EXPECT_EQ(strength, fallen.strength);
        EXPECT_NEAR(std::remainder(yaw - fallen.yaw, 2 * kPi), 0.f, kPi / 32) << fallen.yaw;
        EXPECT_NEAR(pitch, fallen.pitch, 1e-3f);
    }
}

class Scenery : public SaltFlatsTest
{
protected:
    // Takes the first of its kind in the order of the map data, so every test that asks for a kind
    // gets the same one. The reference points into the battle's map and is good only as long as
    // that is.
    const ArenaMapData::Destructible& First(Kind kind) const
    {
        for (const ArenaMapData::Destructible& thing : Battle().Map().GetData().destructibles)
        {
            if (thing.kind == kind)
            {
                return thing;
            }
        }
        throw std::logic_error("no such destructible");
    }

    /// The client's record of the chunk that the key lies in.
    static const AreaDestructibles* ChunkOf(std::uint32_t key)
    {
        const AreaDestructibles* found = nullptr;
        Entities().forEachEntityInWorld([&](const NQEntity& entity) {
            const auto* chunk = dynamic_cast<const AreaDestructibles*>(&entity);
            if (chunk && DestructiblesCache::ChunkIDFromPosition(chunk->position()) == key >> 16)
            {
                found = chunk;
            }
        });
        // Null when the client has no entity for that chunk, so a test must know that the chunk is
        // there before it looks inside.
        return found;
    }
};
} // namespace

TEST_F(Scenery, TheClientHoldsEveryChunkAndHearsWhatIsKnockedOverOnce)
{
    const ArenaMapData::Destructible& column = First(Kind::Column);
    const ArenaMapData::Destructible& fragile = First(Kind::Fragile);
    ASSERT_NE(ChunkOf(column.key), nullptr);
    ASSERT_NE(ChunkOf(fragile.key), nullptr);
    EXPECT_TRUE(ChunkOf(column.key)->fallenColumns().empty());

    EXPECT_TRUE(Battle().KnockOver(column.key, 0.5f));
    EXPECT_FALSE(Battle().KnockOver(column.key, 0.5f)) << "a fallen column falls no further";
    EXPECT_FALSE(Battle().KnockOver(0x7F7F0012, 0.f)) << "nothing of that key";
    EXPECT_TRUE(Battle().KnockOver(fragile.key, 0.f));
    // The fragile fell last, so its arrival at the client is the sign to look at the column's
    // change as well, which was made before it.
    ASSERT_TRUE(RunUntil([&] { return !ChunkOf(fragile.key)->destroyedFragiles().empty(); }));

    const std::vector<std::uint16_t>& fallen = ChunkOf(column.key)->fallenColumns();
    ASSERT_EQ(fallen.size(), 1u);
    int index = -1;
    int strength = 0;
    float yaw = 0.f;
    DestructiblesCache::DecodeFallenDestructible(fallen.front(), index, yaw, strength);
    EXPECT_EQ(std::uint32_t(index), column.key & 0xFFFF);
    EXPECT_NEAR(yaw, 0.5f, kPi / 32);
    // A fragile is listed by its index alone, in one byte, since it has no direction to fall in.
    EXPECT_EQ(ChunkOf(fragile.key)->destroyedFragiles(), std::vector<std::uint8_t>{std::uint8_t(fragile.key & 0xFF)});

    // The recording holds each as the change it was: the column's chunk gained one entry at the end of an empty list.
    const auto chunk = std::ranges::find(Battle().Scenery().Chunks(), column.key >> 16,
                                         [](const Destructibles::Chunk& each) { return each.id; });
    ASSERT_NE(chunk, Battle().Scenery().Chunks().end());
    const EntityID chunkEntity = chunk->entity;
    // This is a copy because `fallen` refers to a list inside a client entity, which need not
    // outlive the battle that is left below.
    const std::uint16_t packed = fallen.front();
    const std::string path = server->ResourcesFolder() + "/replays/" + std::to_string(Battle().Id()) + ".frwreplay";
    Hub().GetBattleContext()->GetBattle()->GetPlayerAvatar()->LeaveArena();
    // The recording is read only once the server's avatar is gone, because the recorder writes its
    // file when it is closed.
    ASSERT_TRUE(RunUntil([&] { return ServerAvatar() == nullptr; }));
    const auto recorded = Pelma::MakeRef<ReplayFile>(Pelma::FilePath(path));
    ASSERT_TRUE(recorded->isOpen());
    const std::uint32_t first = recorded->findMessage(ON_NESTED_ENTITY_PROPERTY);
    ASSERT_NE(first, ReplayFile::NO_MESSAGE);
    EXPECT_NE(recorded->findMessage(ON_NESTED_ENTITY_PROPERTY, first), ReplayFile::NO_MESSAGE) << "and the fragile";
    ASSERT_TRUE(recorded->seekToMessage(first));
    EXPECT_EQ(recorded->read<EntityID>(), chunkEntity);
    EXPECT_TRUE(recorded->readBool()) << "a slice";
    // The entry follows with its low byte first: a packed 0x1234 would stand here as 34 12.
    EXPECT_EQ(recorded->readString(), (std::string{'\xC0', char(packed & 0xFF), char(packed >> 8)}))
        << "the path, then the entry";
}

TEST_F(Scenery, AVehicleThatDrivesIntoATreeKnocksItOverTheWayItDrives)
{
    const ArenaMapData::Destructible& tree = First(Kind::Tree);
    ArenaVehicle& own = Battle().Player();
    // Ten metres south of the tree, facing north (along z).
    Battle().Teleport(own, tree.foot - Vector3(0.f, 0.f, 10.f), 0.f);
    Battle().OnMoveWith(0x1);
    // The server's scenery is asked first and the client's chunk after it, so a failure tells
    // whether the fall or the news of it went missing.
    ASSERT_TRUE(RunUntil([&] { return !Battle().Scenery().IsStanding(tree.key); }, 10.f));
    ASSERT_TRUE(RunUntil([&] { return !ChunkOf(tree.key)->fallenTrees().empty(); }));
    int index = -1;
    int strength = 0;
    // Starts away from the expected 0, so a yaw that the decoder left untouched would fail the
    // check below.
    float yaw = 1.f;
    float pitch = 0.f;
    DestructiblesCache::DecodeFallenTreeDestructible(ChunkOf(tree.key)->fallenTrees().front(), index, yaw, pitch,
                                                     strength);
    EXPECT_EQ(std::uint32_t(index), tree.key & 0xFFFF);
    EXPECT_NEAR(yaw, 0.f, kPi / 32);
}

TEST_F(Scenery, AShellThroughAColumnKnocksItOver)
{
    const ArenaMapData::Destructible& column = First(Kind::Column);
    ArenaVehicle& own = Battle().Player();
    Battle().Teleport(own, column.foot - Vector3(0.f, 0.f, 30.f), 0.f);
    // Aims at half the column's height, so that the column itself stands in the line of fire and
    // not the ground before it.
    Battle().OnTrackPoint(column.foot + Vector3(0.f, column.height / 2, 0.f));
    Advance(4.f);
    ASSERT_TRUE(Battle().Fire(own));
    ASSERT_TRUE(RunUntil([&] { return !Battle().Scenery().IsStanding(column.key); }, 5.f));
}
