#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/EnvironmentComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Drawing/RenderSystem.h"
#include "Engine/Scene/Geometry/MeshUtils.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/NMaterialHelper.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/UI/DrawingContext.h"
#include "Tests/Support/UI/UITest.h"

#include <cstdlib>

using namespace Pelma;

namespace
{
using Pixel = std::array<int, 3>;

constexpr Pixel kWhite{255, 255, 255};

/// Within a step or two of rounding on each channel.
MATCHER_P(Near, expected, "")
{
    for (std::size_t channel = 0; channel < expected.size(); ++channel)
    {
        if (std::abs(arg[channel] - expected[channel]) > 2)
        {
            return false;
        }
    }
    return true;
}

/// A box from `low` to `high`, its faces wound outwards, in one colour.
RefPtr<PolygonGroup> Box(const Vector3& low, const Vector3& high,
                         const std::array<uint8, 4>& color = {255, 255, 255, 255})
{
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> indices;
    for (int corner = 0; corner < 8; ++corner)
    {
        PolygonGroup::Vertex vertex;
        vertex.position = {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
        vertex.color = color;
        vertices.push_back(vertex);
    }
    // Each face's corners counter-clockwise, seen from outside.
    const std::array<std::array<uint16, 4>, 6> faces{
        {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}};
    for (const auto& face : faces)
    {
        indices.insert(indices.end(), {face[0], face[1], face[2], face[0], face[2], face[3]});
    }
    auto polygons = MakeRef<PolygonGroup>();
    polygons->SetData(std::move(vertices), std::move(indices));
    return polygons;
}

/// A scene in a real OpenGL ES context, seen from straight above, under a light that falls towards -x as it falls:
/// a block's shadow lies on the ground beside it, from x = -3 to the block's own edge at x = -1.
class SceneRasterTest : public Testing::UITest
{
protected:
    SceneRasterTest()
    {
        if (!context)
        {
            return;
        }

        camera->SetupPerspective(90.0f, 1.0f, 0.5f, 100.0f);
        camera->SetPosition({0, 0, 10});
        camera->SetUp({0, 1, 0});
        camera->SetTarget({0, 0, 0});
        scene->SetCurrentCamera(camera.Get());
        scene->SetClearBuffers(Gpu::CLEAR_ALL);
        Add<UI3DView>(kView)->SetScene(scene.Get());

        Environment light;
        light.keyDirection = Vector3(1.0f, 0.0f, 1.0f).Normalized();
        Entity* sky = scene->AddNode(MakeRef<Entity>());
        environment =
            static_cast<EnvironmentComponent*>(sky->AddComponent(std::make_unique<EnvironmentComponent>(light)));
        scene->GetRenderSystem().SetShadowBlendMode(ShadowPassBlendMode::Multiply);
        scene->GetRenderSystem().SetShadowRectColor(Color(0.5f, 0.25f, 1.0f, 1.0f));
        QualitySettingsSystem::Instance()->EnableOption(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW, true);

        Place(Box({-6, -6, -1}, {6, 6, 0}), Unlit());
        const RefPtr<PolygonGroup> block = Box({-1, -1, 1}, {1, 1, 2});
        RenderObject* caster = Place(block, Unlit());
        caster->AddRenderBatch({MeshUtils::CreateShadowPolygonGroup(*block, true), Volume()});
    }

    ~SceneRasterTest() override
    {
        QualitySettingsSystem::Instance()->EnableOption(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW, false);
    }

    static RefPtr<NMaterial> Unlit(NMaterial::Blending blending = NMaterial::Blending::Opaque)
    {
        NMaterial::Surface surface;
        surface.lit = false;
        surface.blending = blending;
        return MakeRef<NMaterial>(MakeRef<NMaterial>(FastName("surface"), surface));
    }

    RenderObject* Place(const RefPtr<PolygonGroup>& polygons, const RefPtr<NMaterial>& material)
    {
        const auto object =
            MakeRef<RenderObject>(polygons->IsSkinned() ? RenderObject::TYPE_SKINNED_MESH : RenderObject::TYPE_MESH);
        object->AddRenderBatch({polygons, material});
        placed = scene->AddNode(MakeRef<Entity>());
        placed->GetOrCreateComponent<RenderComponent>()->SetRenderObject(object.Get());
        return object.Get();
    }

    /// A 2 m square plate 1.5 m above the ground beside the block, all of its edges open, casting a shadow; the
    /// order of its corners decides which way it faces.
    void PlacePlate(Vector<uint16> indices)
    {
        Vector<PolygonGroup::Vertex> corners(4);
        corners[0].position = {-1, 3, 1.5f};
        corners[1].position = {1, 3, 1.5f};
        corners[2].position = {1, 5, 1.5f};
        corners[3].position = {-1, 5, 1.5f};
        auto plate = MakeRef<PolygonGroup>();
        plate->SetData(std::move(corners), std::move(indices));
        Place(plate, Unlit())->AddRenderBatch({MeshUtils::CreateShadowPolygonGroup(*plate, true), Volume()});
    }

    static RefPtr<NMaterial> Volume()
    {
        return NMaterial::CreateMaterial(FastName("volume"), FastName(NMaterialName::SHADOW_VOLUME),
                                         FastName(NMaterial::DEFAULT_QUALITY_NAME));
    }

    /// The colour drawn where the point is seen.
    Pixel At(const Vector3& point)
    {
        RunFrames();
        const RefPtr<Image> picture = Gpu::Instance()->ReadScreen();
        Vector2 onScreen;
        EXPECT_TRUE(camera->GetOnScreenPosition(point, kView, onScreen));
        const uint8* pixel = picture->GetPixel(int(onScreen.x), int(onScreen.y));
        return {pixel[0], pixel[1], pixel[2]};
    }

    static constexpr Rect kView{0, 0, 400, 400};
    Testing::DrawingContext context;
    Entity* placed = nullptr; ///< the last
    EnvironmentComponent* environment = nullptr;
    RefPtr<Scene> scene = MakeRef<Scene>();
    RefPtr<Camera> camera = MakeRef<Camera>();
};

TEST_F(SceneRasterTest, TheShadowColourMultipliesOnlyWhatLiesInsideAVolume)
{
    REQUIRE_DRAWING_CONTEXT(context);
    EXPECT_THAT(At({-2, 0, 0}), Near(Pixel{128, 64, 255})) << "the ground in the block's shadow";
    EXPECT_THAT(At({-2, 0.8f, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_THAT(At({3, 0, 0}), Near(kWhite)) << "the ground in the light";
    EXPECT_THAT(At({-4, 0, 0}), Near(kWhite)) << "beyond the shadow's end";
    EXPECT_THAT(At({-2, 2, 0}), Near(kWhite)) << "beside it";
    EXPECT_THAT(At({0, 0, 2}), Near(kWhite)) << "the block's own top, in the light, does not shadow itself";

    // The alpha blend lays the colour on by its alpha.
    scene->GetRenderSystem().SetShadowBlendMode(ShadowPassBlendMode::Alpha);
    scene->GetRenderSystem().SetShadowRectColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_THAT(At({-2, 0, 0}), Near(Pixel{255, 128, 128}));
    EXPECT_THAT(At({3, 0, 0}), Near(kWhite));
}

TEST_F(SceneRasterTest, AnOpenShapeCastsItsWholeShadowAndNoStreak)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // A lone plate facing up, all of whose edges are open, beside the block.
    PlacePlate({0, 1, 2, 0, 2, 3});

    EXPECT_THAT(At({-2, 4, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_THAT(At({-3.5f, 4, 0}), Near(kWhite));
    EXPECT_THAT(At({-2, 5.5f, 0}), Near(kWhite));
}

TEST_F(SceneRasterTest, AnOpenShapeTurnedFromTheLightCastsItsShadowToo)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // The plate again, facing down, as the underside of a mudguard does: only its side away from the light is drawn.
    PlacePlate({0, 2, 1, 0, 3, 2});

    EXPECT_THAT(At({-2, 4, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_THAT(At({-3.5f, 4, 0}), Near(kWhite));
    EXPECT_THAT(At({-2, 5.5f, 0}), Near(kWhite));

    // From under the plate, inside its volume: the same shadow, and none beyond it.
    camera->SetPosition({-1.3f, 4, 0.6f});
    camera->SetTarget({-6, 4, 0});
    EXPECT_THAT(At({-2.2f, 4, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_THAT(At({-4, 4.5f, 0}), Near(kWhite));
}

TEST_F(SceneRasterTest, ABentShapeCastsItsShadowFromWhereItsJointHoldsIt)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // The block again, moved by its one joint to stand over y = 4.
    const RefPtr<PolygonGroup> block = Box({-1, -1, 1}, {1, 1, 2});
    block->SetJoints(Vector<uint8>(block->GetVertices().size(), 0));
    Place(block, Unlit())->AddRenderBatch({MeshUtils::CreateShadowPolygonGroup(*block, true), Volume()});
    auto* skeleton = static_cast<SkeletonComponent*>(placed->AddComponent(std::make_unique<SkeletonComponent>(
        Vector<SkeletonComponent::JointConfig>{{FastName("block"), SkeletonComponent::kNoJoint, Vector3()}})));
    skeleton->SetJointPosition(0, {0, 4, 0});

    EXPECT_THAT(At({-2, 4, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_THAT(At({-2, 5.5f, 0}), Near(kWhite));
}

TEST_F(SceneRasterTest, TheGlobalMaterialsFogStandsForTheLightsWhileItsFlagIsOn)
{
    REQUIRE_DRAWING_CONTEXT(context);
    NMaterial& global = *scene->GetGlobalMaterial();
    global.SetPropertyValue(FastName(NMaterial::PARAM_FOG_COLOR), Vector4(0, 0, 1, 1));
    global.SetPropertyValue(FastName(NMaterial::PARAM_FOG_DENSITY), 1.0f);
    EXPECT_THAT(At({3, 0, 0}), Near(kWhite));
    global.SetFlag(FastName(NMaterial::FLAG_VERTEXFOG), true);
    EXPECT_THAT(At({3, 0, 0}), Near(Pixel{0, 0, 255})) << "ten metres into a fog of one a metre";
}

TEST_F(SceneRasterTest, AnOverlayWhoseMaterialSwitchesFogOffShinesThroughTheFogUndimmed)
{
    REQUIRE_DRAWING_CONTEXT(context);
    NMaterial& global = *scene->GetGlobalMaterial();
    global.SetPropertyValue(FastName(NMaterial::PARAM_FOG_COLOR), Vector4(0, 0, 1, 1));
    global.SetPropertyValue(FastName(NMaterial::PARAM_FOG_DENSITY), 1.0f);
    global.SetFlag(FastName(NMaterial::FLAG_VERTEXFOG), true);
    const RefPtr<NMaterial> overlay = Unlit(NMaterial::Blending::Additive);
    Place(Box({2, -1, 2}, {4, 1, 3}), overlay);
    EXPECT_THAT(At({3, 0, 3}), Near(Pixel{0, 0, 255})) << "in the fog an additive overlay adds nothing";
    overlay->SetFlag(FastName(NMaterial::FLAG_VERTEXFOG), false);
    EXPECT_THAT(At({3, 0, 3}), Near(kWhite)) << "without fog it adds its whole white";
}

TEST_F(SceneRasterTest, TheQualityOptionSwitchesShadowsOff)
{
    REQUIRE_DRAWING_CONTEXT(context);
    QualitySettingsSystem::Instance()->EnableOption(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW, false);
    EXPECT_THAT(At({-2, 0, 0}), Near(kWhite));
    const int calls = Gpu::Instance()->GetCounters().drawCalls;
    QualitySettingsSystem::Instance()->EnableOption(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW, true);
    EXPECT_THAT(At({-2, 0, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_EQ(Gpu::Instance()->GetCounters().drawCalls, calls + 2) << "one call for the volumes, one for the cover";
}

TEST_F(SceneRasterTest, TheEyeInsideAVolumeStillSeesTheShadowWhereItFalls)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // Low over the shadow, looking along it into the block's shade: within the volume itself.
    camera->SetPosition({-2.5f, 0, 0.4f});
    camera->SetTarget({0, 0, 0});
    EXPECT_THAT(At({-1.5f, 0, 0}), Near(Pixel{128, 64, 255}));
    EXPECT_THAT(At({-1.0f, 1.2f, 0}), Near(kWhite));
}

TEST_F(SceneRasterTest, ShadowsLeaveTheMarksOfOutlinesAndOverlaysInTheStencil)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // A patch of ground in the shadow that marks 192, as the player's vehicle does, under a band that is drawn only
    // outside the mark 128, as the joypad's arrows are.
    const RefPtr<NMaterial> marking = Unlit();
    NMaterialHelper::EnableStateFlags(FastName(NMaterial::kForwardPass), marking.Get(), NMaterial::kStateStencilTest);
    NMaterialHelper::SetStencilFunc(FastName(NMaterial::kForwardPass), marking.Get(), CMP_ALWAYS, CMP_ALWAYS, 192, 192);
    NMaterialHelper::SetStencilOp(FastName(NMaterial::kForwardPass), marking.Get(), STENCILOP_REPLACE,
                                  STENCILOP_REPLACE, STENCILOP_REPLACE, STENCILOP_REPLACE, STENCILOP_REPLACE,
                                  STENCILOP_REPLACE);
    Place(Box({-2.5f, -0.5f, 0}, {-1.5f, 0.5f, 0.01f}), marking);
    const RefPtr<NMaterial> band = Unlit(NMaterial::Blending::Alpha);
    NMaterialHelper::EnableStateFlags(FastName(NMaterial::kForwardPass), band.Get(), NMaterial::kStateStencilTest);
    NMaterialHelper::SetStencilFunc(FastName(NMaterial::kForwardPass), band.Get(), CMP_NOTEQUAL, CMP_NOTEQUAL, 128,
                                    128);
    Place(Box({-3.5f, -0.2f, 0.4f}, {-1.2f, 0.2f, 0.5f}, {0, 0, 255, 255}), band);

    EXPECT_THAT(At({-2, 0, 0}), Near(Pixel{128, 64, 255})) << "the marked patch, shadowed, with no band over it";
    EXPECT_THAT(At({-3.2f, 0, 0}), Near(Pixel{0, 0, 255})) << "the band beside the patch";
    EXPECT_THAT(At({-2, 0.4f, 0}), Near(Pixel{128, 64, 255}));
}
TEST_F(SceneRasterTest, ASkyFillsOnlyWhatTheSceneLeavesEmptyFromTheHazeAtTheHorizonToTheZenith)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // Looking level from a metre above the ground's block: the ground below the horizon, the sky above it.
    camera->SetPosition({0, -20, 1});
    camera->SetUp({0, 0, 1});
    camera->SetTarget({0, 0, 1});
    environment->environment.fogColor = Vector3(1, 0, 0);
    const Vector3 overhead(0, 60, 51);   // forty degrees up
    const Vector3 beyond(200, 500, -20); // past the ground's side, a little below the horizon
    EXPECT_THAT(At(overhead), Near(Pixel{255, 0, 0})) << "without a sky, empty space is the fog's colour";

    environment->environment.hasSky = true;
    environment->environment.zenithColor = Vector3(0, 0, 1);
    EXPECT_THAT(At({0, 0, 0}), Near(kWhite)) << "the ground stands before the sky";
    EXPECT_THAT(At({0, 0, 2}), Near(kWhite)) << "and so does the block";
    EXPECT_THAT(At(beyond), Near(Pixel{255, 0, 0})) << "below the horizon, the haze";
    const Pixel up = At(overhead);
    EXPECT_GT(up[2], 170) << "deep overhead";
    EXPECT_LT(up[0], 90);
}
} // namespace
