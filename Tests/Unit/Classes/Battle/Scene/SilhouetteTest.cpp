/*
 * Checks which meshes of a tank carry an outline or a shadow volume, and how the hull's materials
 * use the stencil. The helpers walk the visual's entities and pick render batches by the name of
 * their material's template, so a test changes the visual or the model, lets frames pass where the
 * change needs them, and compares names. Showing and hiding the outline wait for the next frame,
 * while a broken track, a wreck and the player's mark take effect within the call.
 */
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/TankVisualDead.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class SilhouetteTest : public Testing::BattleSceneTest
{
protected:
    SilhouetteTest()
    {
        camera->SetupPerspective(60.0f, 0.75f, 2.0f, 1100.0f);
        camera->SetPosition({0.0f, -20.0f, 3.0f});
        camera->SetTarget({0.0f, 0.0f, 1.0f});
        scene->SetCurrentCamera(camera.Get());
        model = scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get());
        // This pointer is good for the live vehicle only: a death gives the model another visual.
        visual = dynamic_cast<TankVisualAlive*>(model->GetVisual());
    }

    /// The outline's batches in the vehicle's render objects, or those of another template, and the entities that
    /// hold them.
    std::vector<std::string> Outlined(const char* kind = NMaterialName::SILHOUETTE) const
    {
        // The model is asked anew for its visual, so the same helper also works on a wreck.
        return Outlined(model->GetVisual(), kind);
    }

    static std::vector<std::string> Outlined(Entity* visual, const char* kind)
    {
        const FastName outline(kind);
        std::vector<std::string> found;
        // The lambda receives itself as its first argument in order to recurse. A name is added
        // for each matching batch, so an entity with two outlines would appear twice and fail the
        // exact lists below.
        const auto collect = [&](auto& self, Entity* entity) -> void {
            const RenderObject* object = entity->GetRenderObject();
            // An entity without a render object yields an empty list, and the walk goes on to its
            // children.
            for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
            {
                if (batch.material->GetTemplateName() == outline)
                {
                    found.push_back(entity->GetName().c_str());
                }
            }
            for (const RefPtr<Entity>& child : entity->GetChildren())
            {
                self(self, child.Get());
            }
        };
        collect(collect, visual);
        return found;
    }

    /// Whether the hull's materials mark the stencil, and with what.
    std::vector<std::pair<bool, int>> HullStencils() const
    {
        std::vector<std::pair<bool, int>> stencils;
        for (const RenderBatch& batch : visual->FindByName("hull")->GetRenderObject()->GetRenderBatches())
        {
            // The outline and the shadow are batches of the same render object with materials of
            // their own; only the hull's ordinary materials are wanted here.
            if (batch.material->GetTemplateName() != FastName(NMaterialName::SILHOUETTE) &&
                batch.material->GetTemplateName() != FastName(NMaterialName::SHADOW_VOLUME))
            {
                stencils.emplace_back(batch.material->IsStateFlagOn(NMaterial::kStateStencilTest),
                                      batch.material->GetStencil().reference);
            }
        }
        return stencils;
    }

    RefPtr<Camera> camera = MakeRef<Camera>();
    TankModel* model = nullptr;
    TankVisualAlive* visual = nullptr;
};

TEST_F(SilhouetteTest, TheOutlineShowsAtTheNextFrameAroundHullTurretGunAndTracksButNotTheWheels)
{
    ASSERT_NE(visual, nullptr);
    Wait(0.1f);
    EXPECT_THAT(Outlined(), testing::IsEmpty());
    // The reference is 64 even while the test is off: showing the outline only switches the flag.
    EXPECT_THAT(HullStencils(), testing::Each(std::pair(false, 64)));

    visual->SetSilhouetteVisible(true);
    EXPECT_THAT(Outlined(), testing::IsEmpty()) << "not before the next frame";
    Wait(0.05f);
    EXPECT_TRUE(visual->IsSilhouetteShown());
    // Hull, turret and gun share the skinned hull's one; each track has its own.
    EXPECT_THAT(Outlined(), testing::UnorderedElementsAre("hull", "track_L", "track_R"));
    EXPECT_THAT(HullStencils(), testing::Each(std::pair(true, 64)));
    // The width follows the camera's zoom at the next refresh.
    Wait(0.55f);
    const Vector4* scale = visual->GetSilhouetteMaterial()->GetPropertyValue(FastName("silhouetteScale"));
    ASSERT_NE(scale, nullptr);
    EXPECT_NEAR(scale->x, camera->GetZoomFactor() * 2.0f, 1e-4f);

    // A broken track is outlined in place of the whole one.
    model->SetLeftTrackCrash(true);
    // No frame passes between the break and this check: the broken track takes over the outline
    // within the call.
    EXPECT_THAT(Outlined(), testing::UnorderedElementsAre("hull", "track_crash_L", "track_R"));

    visual->SetSilhouetteVisible(false);
    Wait(0.05f);
    EXPECT_THAT(Outlined(), testing::IsEmpty());
    EXPECT_THAT(HullStencils(), testing::Each(std::pair(false, 64)));
}

TEST_F(SilhouetteTest, HullTurretGunAndTracksCastAShadowOutlinedOrNot)
{
    ASSERT_NE(visual, nullptr);
    static const char* const kVolume = NMaterialName::SHADOW_VOLUME;
    EXPECT_THAT(Outlined(kVolume), testing::UnorderedElementsAre("hull", "track_L", "track_R"));
    visual->SetSilhouetteVisible(true);
    Wait(0.05f);
    // The same list as before the outline was shown: the outline neither replaces a shadow nor
    // adds one.
    EXPECT_THAT(Outlined(kVolume), testing::UnorderedElementsAre("hull", "track_L", "track_R"));
    model->SetLeftTrackCrash(true);
    EXPECT_THAT(Outlined(kVolume), testing::UnorderedElementsAre("hull", "track_crash_L", "track_R"));
}

TEST_F(SilhouetteTest, AWreckCastsAShadowTooByItsHullTurretAndGun)
{
    model->OnVehicleDeath(true);
    ASSERT_NE(dynamic_cast<TankVisualDead*>(model->GetVisual()), nullptr);
    // The match is exact, so it also says that the wreck's tracks cast no shadow volume.
    EXPECT_THAT(Outlined(NMaterialName::SHADOW_VOLUME), testing::ElementsAre("hull"));
}

TEST_F(SilhouetteTest, ShownAndHiddenWithinOneFrameTouchesNothing)
{
    Wait(0.1f);
    // Both calls fall between two frames, so the frame finds only the last wish, which equals the
    // state it already has.
    visual->SetSilhouetteVisible(true);
    visual->SetSilhouetteVisible(false);
    Wait(0.05f);
    EXPECT_FALSE(visual->IsSilhouetteShown());
    EXPECT_THAT(Outlined(), testing::IsEmpty());
}

TEST_F(SilhouetteTest, ColourAndOptionsReachTheOutlinesMaterial)
{
    // The outline is not shown here and no frame passes: the material exists beforehand and takes
    // the colour at once, red to alpha as x to w.
    visual->SetSilhouetteColor(Color(1.0f, 0.2f, 0.1f, 0.8f));
    const NMaterial* material = visual->GetSilhouetteMaterial();
    const Vector4* colour = material->GetPropertyValue(FastName("silhouetteColor"));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(*colour, Vector4(1.0f, 0.2f, 0.1f, 0.8f));
    const Vector4* exponent = material->GetPropertyValue(FastName("silhouetteExponent"));
    ASSERT_NE(exponent, nullptr);
    EXPECT_FLOAT_EQ(exponent->x, 0.6f);
}

TEST_F(SilhouetteTest, ThePlayersOwnVehicleMarksItselfApartForGood)
{
    model->SetIsPlayer(true);
    // The player's reference is 192 instead of 64, and the stencil test is on without any outline.
    EXPECT_THAT(HullStencils(), testing::Each(std::pair(true, 192)));
    visual->SetSilhouetteVisible(true);
    Wait(0.05f);
    visual->SetSilhouetteVisible(false);
    Wait(0.05f);
    // On another vehicle, hiding the outline switches the stencil test off; here the flag and the
    // reference must both outlast it.
    EXPECT_THAT(HullStencils(), testing::Each(std::pair(true, 192)));
}
} // namespace
