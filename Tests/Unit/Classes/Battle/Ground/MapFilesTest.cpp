/*
 * Checks what is read from the files beside a map, and how water is found in a map's entities. The
 * file tests write small resources into the folder that belongs to the fixture's map path, then
 * construct a MaterialIndex or DominantMap, which loads them; so the files have to be written
 * before the object is made. A cell of the grid gives a layer number, and the effects file turns
 * that number into a material. The water test needs no files, only a tree of boxes.
 */
#include "Classes/Battle/Ground/DominantMap.h"
#include "Classes/Battle/Ground/WaterManager.h"
#include "Classes/Common/Items/Effects/FilePathHelper.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"

#include <cstring>

using namespace Pelma;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class MapFilesTest : public Testing::EngineTest
{
protected:
    /// A ".mkm" of 8 x 8 cells over a 16 m square: every cell in layer 2, but column 1 of row 0 in layer 1.
    std::string Mkm(uint32_t magic = DominantMap::kMagic, uint32_t dataSize = 16) const
    {
        // A cell takes two bits, so 64 cells fill 16 bytes after the six words of the header.
        const uint32_t header[] = {magic, DominantMap::kVersion, 8, dataSize, 0, 0};
        std::string bytes(reinterpret_cast<const char*>(header), sizeof(header));
        std::string cells(16, static_cast<char>(0xAA));
        // 0xAA is layer 2 four times over. 0xA6 is 10 10 01 10, read from the low bits up: cell 0
        // is 2, cell 1 is 1, the others 2.
        cells[0] = static_cast<char>(0xA6);
        // A smaller size shortens the data along with the header's count: 6 bytes leave 24 cells,
        // rows 0 to 2.
        return bytes + cells.substr(0, std::min<std::size_t>(dataSize, 16));
    }

    void WriteEffects(std::string_view yaml) const { WriteResource("3d/Maps/m1/tarvo/map_effects.yaml", yaml); }

    const FilePath map{"~res:/3d/Maps/m1/m1.sc2"};
    const AABBox3 box{{-8, -8, 0}, {8, 8, 50}};
};

TEST_F(MapFilesTest, TheFilesBesideAMapLieInItsTarvoFolder)
{
    EXPECT_EQ(FilePathHelper::GetMKMPath(map), FilePath("~res:/3d/Maps/m1/tarvo/m1.mkm"));
    EXPECT_EQ(FilePathHelper::GetLKAPath(map), FilePath("~res:/3d/Maps/m1/tarvo/m1.lka"));
    EXPECT_EQ(FilePathHelper::MapEffectsPath(map), FilePath("~res:/3d/Maps/m1/tarvo/map_effects.yaml"));
}

TEST_F(MapFilesTest, LayersTakeTheirKindsInTheOrderOfTheKeys)
{
    // Layer 0 is key a, though b is written first; an unknown kind and water both come out as
    // Default.
    WriteEffects(
        "b: {string: unknown}\na: {string: sand}\nc: {string: stone}\nd: {string: snow}\ne: {string: water}\n");
    const MaterialIndex index(map);
    EXPECT_EQ(index.GetMaterialForLayer(0), MaterialIndex::Sand);
    EXPECT_EQ(index.GetMaterialForLayer(1), MaterialIndex::Default);
    EXPECT_EQ(index.GetMaterialForLayer(2), MaterialIndex::Stone);
    EXPECT_EQ(index.GetMaterialForLayer(3), MaterialIndex::Snow);
    EXPECT_EQ(index.GetMaterialForLayer(4), MaterialIndex::Default);
    EXPECT_EQ(index.GetMaterialForLayer(-1), MaterialIndex::Default);
}

TEST_F(MapFilesTest, TheDominantMaterialComesFromTheCellsLayer)
{
    WriteEffects("a: {string: ground}\nb: {string: snow}\nc: {string: sand}\nd: {string: stone}\n");
    WriteResource("3d/Maps/m1/tarvo/m1.mkm", Mkm());
    const DominantMap ground(map, box);
    EXPECT_EQ(ground.GetValue(-8, -8), MaterialIndex::Sand);
    // Cells are 2 m wide: (-5.5 + 8) / 2 = 1.25 is column 1 and (-7 + 8) / 2 = 0.5 is row 0, the
    // one cell in layer 1, which is key b.
    EXPECT_EQ(ground.GetValue(-5.5f, -7), MaterialIndex::Snow);
    EXPECT_EQ(ground.GetValue(7.9f, 7.9f), MaterialIndex::Sand);
    EXPECT_EQ(ground.GetValue(8, 0), MaterialIndex::Default) << "the far edge lies beyond the cells";
    EXPECT_EQ(ground.GetValue(-8.1f, 0), MaterialIndex::Default);
}

TEST_F(MapFilesTest, BrokenOrMissingFilesAnswerDefaultAndLogOnlyWhatTheyMust)
{
    WriteEffects("a: {string: ground}\nb: {string: snow}\nc: {string: sand}\n");
    WriteResource("3d/Maps/m1/tarvo/m1.mkm", Mkm(0x12345678));
    const DominantMap otherMagic(map, box);
    EXPECT_EQ(otherMagic.GetValue(0, 0), MaterialIndex::Default);

    WriteResource("3d/Maps/m1/tarvo/m1.mkm", Mkm(DominantMap::kMagic, 6));
    const DominantMap cutShort(map, box);
    EXPECT_EQ(cutShort.GetValue(-8, -8), MaterialIndex::Sand);
    // The middle is column 4 of row 4, cell 36, past the 24 that are there.
    EXPECT_EQ(cutShort.GetValue(0, 0), MaterialIndex::Default);

    WriteResource("3d/Maps/m1/tarvo/m1.mkm", "kkm");
    EXPECT_EQ(DominantMap(map, box).GetValue(0, 0), MaterialIndex::Default);
    // None of the broken grids above may log; only the missing effects file below does, once.
    EXPECT_TRUE(log.Errors().empty());

    const FilePath elsewhere("~res:/3d/Maps/none/none.sc2");
    const DominantMap missing(elsewhere, box);
    EXPECT_EQ(missing.GetValue(0, 0), MaterialIndex::Default);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cant load map_effects.yaml for map ~res:/3d/Maps/none/none.sc2")));
}

TEST_F(MapFilesTest, WaterIsMetAtItsMidHeight)
{
    auto root = MakeRef<Entity>();
    Entity* lake = root->AddNode(MakeRef<Entity>("lake"));
    // Hung one level down, so the search has to go deeper than the root's children. Its surface is
    // (8 + 12) / 2 = 10.
    lake->AddNode(Testing::MakeBox({{0, 0, 8}, {10, 10, 12}}, CollisionType::Water));
    root->AddNode(Testing::MakeBox({{40, 0, 30}, {50, 10, 34}}, CollisionType::Water));
    root->AddNode(Testing::MakeBox({{20, 0, 0}, {30, 10, 2}}, CollisionType::Solid));
    WaterManager water;
    EXPECT_FALSE(water.HasWaterOnMap());
    EXPECT_FLOAT_EQ(water.IntersectWaterRay({5, 5, 20}, {0, 0, -1}), -1.0f);
    water.BuildWaters(root.Get());
    ASSERT_EQ(water.GetWaters().size(), 2u);

    EXPECT_FLOAT_EQ(water.IntersectWaterRay({5, 5, 20}, {0, 0, -1}), 10.0f);
    EXPECT_FLOAT_EQ(water.IntersectWaterRay({45, 5, 20}, {0, 0, 1}), -1.0f) << "the first box ends the search";
    EXPECT_FLOAT_EQ(water.IntersectWaterRay({45, 5, 40}, {0, 0, -1}), 8.0f);
    EXPECT_FLOAT_EQ(water.IntersectWaterRay({50, 5, 20}, {0, 0, -1}), -1.0f);

    // Fired upwards from beside the lake, the shell meets the surface on its way down.
    Vector3 point;
    // Gravity is passed as a positive z and pulls down: leaving height 10 at 9.8 upwards, the
    // shell is back at 10 after 2 s.
    ASSERT_TRUE(water.IntersectWaterProjectileTrajectory({5, 5, 10}, {0, 0, 9.8f}, {0, 0, 9.8f}, point));
    EXPECT_NEAR(point.z, 10.0f, 0.001f);
    ASSERT_TRUE(water.IntersectWaterProjectileTrajectory({45, 5, 40}, {0, 0, -5}, {0, 0, 9.8f}, point));
    EXPECT_NEAR(point.z, 32.0f, 0.001f);
    EXPECT_FALSE(water.IntersectWaterProjectileTrajectory({50, 50, 40}, {0, 0, 0}, {0, 0, 9.8f}, point));
}
} // namespace
