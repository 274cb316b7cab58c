/*
 * These tests stand a camera at measured distances from one pine of a real map and check how the
 * tree's fading state answers. The fixture loads the map's root node, hands it to the fading
 * object and reads the settings, and LookFrom then moves the camera and runs the close-tree
 * update. Results are read back from the pine's marks, from its first fading material and from the
 * lists of close and far trees.
 */
#include "Classes/Battle/Ground/TreeFading.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

using namespace Pelma;

namespace
{
class TreeFadingTest : public Testing::BattleSceneTest
{
protected:
    TreeFadingTest()
    {
        root = scene->GetRootNode(FilePath("~res:/3d/Maps/SaltFlats/SaltFlats.sc2"));
        fading.EnableTrees(root);
        fading.ReadSettings();
        camera->SetupPerspective(70.0f, 0.75f, 2.0f, 1100.0f);
    }

    /// The camera so far from the first pine's leaves, level with them, looking at them.
    const TreeInfo& LookFrom(float distance)
    {
        // The returned reference points into the fading's own tree array, so a test can keep it
        // and see the marks change after later updates.
        const TreeInfo& pine = *std::ranges::find_if(
            fading.GetTrees(), [](const TreeInfo& tree) { return tree.entity->GetName() == FastName("pine.sc2"); });
        const Vector3 leaves = pine.entity->GetWorldTransform().TransformPoint(pine.leafCenter);
        // The camera stands on the negative y side and looks along positive y, so a distance of 10
        // puts the leaves 10 units straight ahead.
        camera->SetPosition(leaves - Vector3(0, distance, 0));
        camera->SetDirection({0, 1, 0});
        fading.UpdateCloseTrees(*camera, false);
        return pine;
    }

    Entity* root = nullptr;
    TreeFading fading;
    RefPtr<Camera> camera = MakeRef<Camera>();
};

TEST_F(TreeFadingTest, TreesNearTheCameraFadeToTheShippedAlphas)
{
    ASSERT_FALSE(fading.GetTrees().empty());
    // Every tree starts in the close list, before any update has measured a distance.
    EXPECT_EQ(fading.GetCloseTrees().size(), fading.GetTrees().size());
    const TreeInfo& pine = LookFrom(10.0f);
    EXPECT_FALSE(pine.leafPoints.empty());
    EXPECT_NE(pine.marks & TreeInfo::FADING, 0);
    EXPECT_NEAR(TreeFading::GetAlpha(pine), 0.5f, 0.002f);
    EXPECT_EQ(pine.fading.front()->GetEffectiveBlending(), NMaterial::Blending::Alpha);
    EXPECT_NEAR(TreeFading::GetAlpha(LookFrom(3.0f)), 0.4f, 0.002f);

    LookFrom(20.0f);
    EXPECT_EQ(pine.marks, 0) << "beyond the fade distance it stops fading";
    EXPECT_EQ(pine.fading.front()->GetEffectiveBlending(), NMaterial::Blending::Opaque);
}

TEST_F(TreeFadingTest, LeavesCloseByAreCutAwayAndWithNoneInSightTheCutLiesAKilometreOff)
{
    const auto cutDistance = [](const TreeInfo& tree) {
        const Vector4* value = tree.fading.front()->GetPropertyValue(FastName("cutDistance"));
        // A missing property reads as -1, so the check for a positive distance fails cleanly
        // instead of dereferencing null.
        return value != nullptr ? value->x : -1.0f;
    };
    camera->SetupPerspective(70.0f, 0.75f, 0.1f, 1100.0f); // so that the nearest leaves are in sight
    const TreeInfo& pine = LookFrom(0.5f);
    ASSERT_NE(pine.marks & TreeInfo::CUT, 0);
    EXPECT_TRUE(pine.fading.front()->IsFlagEffective(FastName("CUT_LEAF")));
    EXPECT_GT(cutDistance(pine), 0.0f);
    EXPECT_LT(cutDistance(pine), 10.0f) << "leaves in sight";

    // The camera stays half a metre from the leaves but turns its back on them. The update is
    // called directly because LookFrom would turn it round again.
    camera->SetDirection({0, -1, 0});
    fading.UpdateCloseTrees(*camera, false);
    EXPECT_NEAR(cutDistance(pine), 1000.001f, 1e-3f) << "with none in sight, as though a kilometre away";

    LookFrom(10.0f);
    EXPECT_EQ(pine.marks & TreeInfo::CUT, 0);
    EXPECT_FALSE(pine.fading.front()->IsFlagEffective(FastName("CUT_LEAF")));
}

TEST_F(TreeFadingTest, FarTreesReturnOnlyWithinFortyMetres)
{
    const TreeInfo& pine = LookFrom(70.0f);
    // The close and far lists hold indices into the tree array, so the pine's index is its offset
    // from the first element.
    const auto index = static_cast<int>(&pine - fading.GetTrees().data());
    EXPECT_NE(std::ranges::find(fading.GetFarTrees(), index), fading.GetFarTrees().end());
    const Vector3 origin = pine.entity->GetWorldTransform().GetTranslationVector();
    // The two offsets bracket the limit of 40: at 45 the pine stays in the far list, at 35 it
    // moves to the close one.
    fading.UpdateFarTrees(origin + Vector3(0, 45, 0));
    EXPECT_NE(std::ranges::find(fading.GetFarTrees(), index), fading.GetFarTrees().end());
    fading.UpdateFarTrees(origin + Vector3(0, 35, 0));
    EXPECT_NE(std::ranges::find(fading.GetCloseTrees(), index), fading.GetCloseTrees().end());
}
} // namespace
