/*
 * Checks how destructible scenery is decoded, found and then toppled or broken when reports come
 * in. The fixture writes a map, its descriptors and a keys file; Enable() then binds the keys to
 * nodes, so that later reports, and those queued before it, reach the right node. Falls are run by
 * the animator on a clock that the tests advance by hand. The last test sends such reports as
 * entity data through a connection.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/Entities/AreaDestructibles.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/entity_defs/DefsDigest.h"
#include "Libs/entity_defs/EntityType.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <cmath>

using namespace Pelma;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
// A key holds the chunk's id in the upper 16 bits and the index within the chunk in the lower
// ones: here chunk 0x7F7F, index 0x12.
constexpr uint32_t kColumnKey = 0x7F7F0012;
constexpr uint32_t kFenceKey = 0x7F7F0001;
constexpr uint32_t kPineKey = 0x7F7F0002;

TEST(DestructiblesCacheTest, PackedValuesAndChunksDecode)
{
    int index = 0;
    float yaw = 0.0f;
    float pitch = 0.0f;
    int strength = -1;
    // The upper byte is the index. The lower one, 0x34 = 52, splits into strength 52 & 3 = 0 and
    // yaw step 52 >> 2 = 13, and 13 * 2 * pi / 64 - pi is -1.8653.
    DestructiblesCache::DecodeFallenDestructible(0x1234, index, yaw, strength);
    EXPECT_EQ(index, 0x12);
    EXPECT_NEAR(yaw, -1.8653f, 1e-4f);
    EXPECT_EQ(strength, 0);

    DestructiblesCache::DecodeFallenTreeDestructible(0xFFFFFFFF, index, yaw, pitch, strength);
    EXPECT_EQ(index, 255);
    EXPECT_NEAR(yaw, 3.0434f, 1e-4f);
    EXPECT_EQ(strength, 3);
    EXPECT_NEAR(pitch, 3.1415f, 1e-4f);
    // The largest pitch stays just short of pi: 65535 steps of 2 * pi / 65536 up from -pi.
    EXPECT_LT(pitch, 3.1415927f);

    int module = 0;
    bool flag = false;
    // In the low byte, 7, bit 0 is the flag and the rest is the module: 7 >> 1 = 3.
    DestructiblesCache::DecodeDestructibleModule(0x1207, index, module, flag);
    EXPECT_EQ(index, 0x12);
    EXPECT_EQ(module, 3);
    EXPECT_TRUE(flag);

    EXPECT_EQ(DestructiblesCache::ChunkIDFromPosition({0, 0, 0}), 0x7F7Fu);
    // At the origin both bytes are 0x7F. An x of -0.5 is already one chunk lower, 0x7E, and a z of
    // 250 is two higher, 0x81.
    EXPECT_EQ(DestructiblesCache::ChunkIDFromPosition({-0.5f, 10, 250.0f}), 0x7E81u);
}

/// The shipped SaltFlats, copied as the map "Test", whose column, fence and first pine have keys of the chunk at the
/// origin; the descriptors are the shipped ones with "Test" added, and a "stub" column whose file lacks its physics.
class DestructiblesTest : public Testing::BattleSceneTest
{
protected:
    DestructiblesTest()
    {
        const std::optional<String> map = FileSystem::ReadFile(FilePath("~res:/3d/Maps/SaltFlats/SaltFlats.sc2"));
        mapPath = WriteResource("3d/Maps/Test/Test.sc2", *map);
        std::string xml = *FileSystem::ReadFile(FilePath(DestructiblesCache::kPath));
        std::string copy = xml;
        // Steps over the 6 characters just put in, so the search goes on behind them.
        for (std::size_t at = 0; (at = copy.find("/SaltFlats/", at)) != std::string::npos; at += 6)
        {
            copy.replace(at, 11, "/Test/");
        }
        const std::string stub = "<entry><filename>content/convert/Test/stub.model</filename></entry>";
        // 14 is the length of the opening tag. The entries for Test go in right behind it, ahead
        // of the shipped ones, which stay.
        xml.insert(xml.find("<fallingAtoms>") + 14,
                   stub + copy.substr(copy.find("<fallingAtoms>") + 14,
                                      copy.find("</fallingAtoms>") - copy.find("<fallingAtoms>") - 14));
        xml.insert(xml.find("<trees>") + 7,
                   copy.substr(copy.find("<trees>") + 7, copy.find("</trees>") - copy.find("<trees>") - 7));
        WriteResource("XML/destructibles.xml", xml);
        cache.Init();
        cache.SetMapName("Test");

        root = scene->GetRootNode(mapPath);
        scene->AddNode(RefPtr<Entity>(root));
        const auto keys = MakeRef<KeyedArchive>();
        for (const auto& [name, key] :
             {std::pair("column.sc2", kColumnKey), std::pair("fence.sc2", kFenceKey), std::pair("pine.sc2", kPineKey)})
        {
            // The keys file names a node by its place among the root's children.
            keys->SetUInt32(PathOf(name), key);
        }
        // No child has this number, so Enable() binds only three of the four entries.
        keys->SetUInt32("9999", 0x7F7F0003);
        // Must be on disk before a test calls Enable(), which looks for the keys under the map's
        // own folder.
        keys->Save(WriteResource("3d/Maps/Test/tarvo/Test.lka", ""));
        scene->InitBullet();
        // Time moves only when Fall() adds to it, so the falls don't depend on the machine's
        // speed.
        manager.GetAnimator()->clock = [this] { return now; };
    }

    std::string PathOf(const char* name) const
    {
        const auto& children = root->GetChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            if (children[i]->GetName() == FastName(name))
            {
                return std::to_string(i);
            }
        }
        return {};
    }

    /// The animator's own ticks, at 60 a second, until no body falls or the time is up.
    float Fall(float longest = 6.0f)
    {
        float waited = 0.0f;
        for (; manager.GetAnimator()->IsRunning() && waited < longest; waited += 1.0f / 60)
        {
            // The clock goes first, so each tick sees 1/60 s gone by.
            now += 1.0 / 60;
            manager.GetAnimator()->updateCallback();
        }
        // A body that never rests gives about the whole of longest, so the caller can tell the two
        // cases apart.
        return waited;
    }

    static float Tilt(const Entity* node)
    {
        const Vector3 up = node->GetLocalTransform().TransformDirection({0, 0, 1}).Normalized();
        // Rounding can leave up.z a little above 1, for which acos gives NaN.
        return std::acos(std::clamp(up.z, -1.0f, 1.0f));
    }

    FilePath mapPath;
    DestructiblesCache cache;
    DestructibleManager manager;
    Entity* root = nullptr;
    double now = 100.0;
};

TEST_F(DestructiblesTest, AToppledColumnFallsTheWayOfItsYawAndComesToRestWithinFourSeconds)
{
    manager.Enable(mapPath, scene.Get());
    Entity* column = manager.GetNode(kColumnKey);
    ASSERT_NE(column, nullptr);
    const Vector3 foot = column->GetLocalTransform().GetTranslationVector();

    int index = 0;
    float yaw = 0.0f;
    int strength = 0;
    DestructiblesCache::DecodeFallenDestructible(0x1234, index, yaw, strength);
    ASSERT_EQ((0x7F7Fu << 16) | index, kColumnKey);
    manager.OnDropDestructible(kColumnKey, yaw, DestructibleAnimator::kNoPitchLimit, strength, true);
    EXPECT_EQ(column->GetComponent<ActionComponent>()->GetStartCount(FastName("start")), 1);
    // Fall() would give about 6 if the column never came to rest; 4.1 allows four seconds and a
    // few ticks.
    EXPECT_LE(Fall(), 4.1f);
    EXPECT_FALSE(manager.GetAnimator()->IsRunning());
    EXPECT_EQ(column->GetComponent<ActionComponent>()->GetStartCount(FastName("touch")), 1);

    // Lying on the ground, its top towards (sin yaw, cos yaw).
    EXPECT_GT(Tilt(column), 1.2f);
    const Vector3 top = column->GetLocalTransform().TransformDirection({0, 0, 1});
    // The dot product exceeds 0.9 of the length only if the top points within about 26 degrees of
    // the yaw's direction.
    EXPECT_GT(top.x * std::sin(yaw) + top.y * std::cos(yaw), 0.9f * std::hypot(top.x, top.y));
    EXPECT_LT((column->GetLocalTransform().GetTranslationVector() - foot).Length(), 1.0f);
    EXPECT_EQ(manager.GetNode(kColumnKey), nullptr);

    manager.OnDropDestructible(kColumnKey, yaw, DestructibleAnimator::kNoPitchLimit, strength, true);
    EXPECT_FALSE(manager.GetAnimator()->IsRunning()) << "a second report of the same fall is ignored";
}

TEST_F(DestructiblesTest, ReportsBeforeTheSceneIsReadyAreShownAtRestAtOnce)
{
    // No node is bound yet, so the manager keeps both reports until Enable(), and the fence stays
    // whole meanwhile.
    manager.OnDropDestructible(kColumnKey, 0.5f, DestructibleAnimator::kNoPitchLimit, 3, true);
    manager.OnDestroyDestructible(kFenceKey, true);
    Entity* fence = root->FindByName("fence.sc2");
    EXPECT_EQ(fence->GetComponent<SwitchComponent>()->GetSwitchIndex(), 0);

    manager.Enable(mapPath, scene.Get());
    EXPECT_FALSE(manager.GetAnimator()->IsRunning());
    EXPECT_GT(Tilt(root->FindByName("column.sc2")), 1.2f);
    EXPECT_NE(manager.GetNode(kColumnKey), nullptr) << "a queued fall keeps its node";
    EXPECT_EQ(fence->GetComponent<SwitchComponent>()->GetSwitchIndex(), 1);
    EXPECT_EQ(fence->GetComponent<ActionComponent>(), nullptr) << "without effects";
}

TEST_F(DestructiblesTest, ABrokenFragileShowsItsWreckAndStopsBlockingRays)
{
    manager.Enable(mapPath, scene.Get());
    Entity* fence = manager.GetNode(kFenceKey);
    ASSERT_NE(fence, nullptr);
    const Vector3 across = fence->GetWorldTransform().GetTranslationVector() + Vector3(0.03f, 0.02f, 0.8f);
    // Swaps y and z, as the ray call takes the height in y.
    const auto toServer = [](const Vector3& p) { return NQ::Vector3(p.x, p.z, p.y); };
    NQ::Vector3 hit;
    BaseObject* user = nullptr;
    ASSERT_TRUE(scene->GetBulletManager()->RayTestNQ2(toServer(across + Vector3(0, 0, 20)),
                                                      toServer(across - Vector3(0, 0, 2)), hit, nullptr, &user));
    EXPECT_EQ(user, fence);

    manager.OnDestroyDestructible(kFenceKey, true);
    EXPECT_EQ(fence->GetComponent<SwitchComponent>()->GetSwitchIndex(), 1);
    EXPECT_TRUE(fence->GetRenderObject()->IsShown(fence->GetRenderObject()->GetRenderBatches().back()));
    EXPECT_FALSE(fence->GetRenderObject()->IsShown(fence->GetRenderObject()->GetRenderBatches().front()));
    // Reset so that a leftover from the first ray isn't mistaken for a hit; the second ray may now
    // meet the ground or nothing.
    user = nullptr;
    scene->GetBulletManager()->RayTestNQ2(toServer(across + Vector3(0, 0, 20)), toServer(across - Vector3(0, 0, 2)),
                                          hit, nullptr, &user);
    EXPECT_NE(user, fence);
}

TEST_F(DestructiblesTest, AnUnknownKeyIsLoggedAndChangesNothing)
{
    manager.Enable(mapPath, scene.Get());
    log.Clear();
    manager.OnDropDestructible(0x12345678, 0.0f, DestructibleAnimator::kNoPitchLimit, 0, true);
    manager.OnDestroyDestructible(0x12345678, true);
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("Destructible node is not available, may be you have wrong .lka file?"),
                            HasSubstr("Destructible node is not available, may be you have wrong .lka file?")));
    EXPECT_FALSE(manager.GetAnimator()->IsRunning());
    EXPECT_EQ(manager.GetBoundCount(), 3u) << "an id of no node binds nothing";
}

TEST_F(DestructiblesTest, WithoutTheKeysFileNothingIsBound)
{
    // The same map under a new path, with no keys file written for it; the scene still has the
    // fence, but its key leads nowhere.
    const FilePath other = WriteResource("3d/Maps/Other/Other.sc2", *FileSystem::ReadFile(mapPath));
    manager.Enable(other, scene.Get());
    EXPECT_EQ(manager.GetBoundCount(), 0u);
    log.Clear();
    manager.OnDestroyDestructible(kFenceKey, true);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Destructible node is not available")));
    EXPECT_EQ(root->FindByName("fence.sc2")->GetComponent<SwitchComponent>()->GetSwitchIndex(), 0);
}

TEST_F(DestructiblesTest, ADescriptorWithoutPhysicsLiesAtRestInsteadOfTurningToNaN)
{
    manager.Enable(mapPath, scene.Get());
    Entity* column = manager.GetNode(kColumnKey);
    // Renamed after Enable(), so the key still finds the column while its descriptor is now looked
    // up as the stub.
    column->SetName("stub.sc2");
    manager.OnDropDestructible(kColumnKey, 0.0f, 1.2f, 0, true);
    EXPECT_FALSE(manager.GetAnimator()->IsRunning());
    const Matrix4& pose = column->GetLocalTransform();
    for (const auto& row : pose.m)
    {
        for (const float value : row)
        {
            EXPECT_TRUE(std::isfinite(value));
        }
    }
    EXPECT_NEAR(Tilt(column), 1.2f, 1e-3f);
}

TEST_F(DestructiblesTest, ATreeFallsToThePitchTheServerGives)
{
    manager.Enable(mapPath, scene.Get());
    Entity* pine = manager.GetNode(kPineKey);
    ASSERT_NE(pine, nullptr);
    manager.OnDropDestructible(kPineKey, 1.0f, 1.3f, 1, true);
    EXPECT_EQ(pine->GetComponent<SpeedTreeComponent>()->GetMaxAnimatedLOD(), -1) << "no wind while it falls";
    Fall();
    // Allows 0.05 past the given pitch, while the lower bound proves that the tree did go down.
    EXPECT_LT(Tilt(pine), 1.3f + 0.05f);
    EXPECT_GT(Tilt(pine), 1.0f);
}

TEST_F(DestructiblesTest, AChunkShowsWhatItsListsGainedWhereverTheServerPutsIt)
{
    manager.Enable(mapPath, scene.Get());
    EntityGameLogicFactory logic;
    EntityFactory factory;
    // Registered before the chunk arrives, so that its entity gets the game logic which passes its
    // lists to the manager.
    factory.extensionFactories().add(&logic);
    NQConnection connection{factory, DefsDigest::constants()};
    NQEntities& entities = connection.entities();
    const auto send = [&](const std::string& bytes, auto deliver) {
        MemoryIStream data(bytes.data(), static_cast<int>(bytes.size()));
        deliver(data);
    };

    // The chunk at the origin comes with a tree of another chunk's index fallen, which no node answers to.
    constexpr EntityID kChunk = 40;
    const std::string lyingTree = "\xF7\xB4\x81\x40";
    const std::string pine = "\xF7\xB4\x81\x02"; // index 2, falling to a pitch of 1.3
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    send(std::string("\x01\x03\x01\x00\x00\x00", 6) + lyingTree, [&](MemoryIStream& data) {
        entities.onEntityCreate(kChunk, EntityTypeID(EntityType::AreaDestructibles), 1, 0, {}, 0, 0, 0, data);
    });
    ASSERT_NE(entities.find(kChunk), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    log.Clear();
    ASSERT_NE(manager.GetNode(kPineKey), nullptr);

    // The pine comes in front of the tree already lying: it falls, and the other is not dropped again.
    send("\xE0" + pine, [&](MemoryIStream& data) { entities.onNestedEntityProperty(kChunk, data, /*isSlice*/ true); });
    EXPECT_EQ(manager.GetNode(kPineKey), nullptr) << "the pine falls";
    EXPECT_TRUE(manager.GetAnimator()->IsRunning());
    // Dropping the lying tree again would log an error, since it has no node, so an empty log
    // proves that only the pine was handled.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // A fragile put in place of another breaks.
    send(std::string("\x01\x00\x00\x00\x40", 5),
         [&](MemoryIStream& data) { entities.onEntityProperty(kChunk, 1, data); });
    // Discards whatever the first fragile logged, so that the check below covers the replacement
    // alone.
    log.Clear();
    ASSERT_NE(manager.GetNode(kFenceKey), nullptr);
    send("\xA0\x01", [&](MemoryIStream& data) { entities.onNestedEntityProperty(kChunk, data, /*isSlice*/ false); });
    EXPECT_EQ(manager.GetNode(kFenceKey), nullptr) << "the fence breaks";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    // Removes the entities while the factories and the manager they use still exist.
    entities.clearAllEntities();
}
} // namespace
