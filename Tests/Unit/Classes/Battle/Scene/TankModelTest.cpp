/*
 * Checks the life of a tank's model in a battle scene: how it is assembled from the model file,
 * how its turret and gun move, how it turns into a wreck, and what is drawn from the gun's view.
 * Many tests change the nodes that the scene keeps for a model file before they ask for a model,
 * because the visual is built from those nodes. A death swaps the model's visual for another
 * object, at once or after a delay, so the visual must be fetched again afterwards. Time passes
 * only through Wait or the scene's update.
 */
#include "Classes/Battle/Scene/TankModel.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/TankVisualDead.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"
#include "Tests/Unit/Classes/Battle/Scene/OwnVehicleScene.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class TankModelTest : public Testing::BattleSceneTest
{
protected:
    // A test that needs a second vehicle passes another id: asking again with an id already in use
    // brings the same model back, as the test of the returning vehicle relies on.
    TankModel* Model(int id = 1) { return scene->AddPrecachedTankModel(nullptr, id, Vehicle().Get()); }

    // Being a wreck is told by the class of the visual, so this turns true only when the visual
    // has been swapped, which may be later than the death.
    static bool IsWreck(const TankModel* model) { return dynamic_cast<TankVisualDead*>(model->GetVisual()); }
    /// The effects of every pool that play now.
    std::size_t EffectsPlaying() const
    {
        // The sum covers all pools, whatever else is playing, so tests compare it before and after
        // an event instead of expecting a fixed number.
        std::size_t playing = 0;
        for (const auto& [path, pool] : scene->GetEffectPoolManager()->GetPools())
        {
            playing += pool->GetActiveCount();
        }
        return playing;
    }
    // A visual that has been taken out of the scene has no parent, and so gives false.
    bool IsInScene(const TankModel* model) const { return model->GetVisual()->GetParent() == scene->GetTanksRoot(); }
};

TEST_F(TankModelTest, TheLiveVehicleStandsAssembledWithEveryPart)
{
    const TankModel* model = Model();
    Entity* visual = model->GetVisual();
    for (const char* part : {"hull", "track_L", "track_R", "chassis_L", "chassis_R"})
    {
        EXPECT_NE(visual->FindByName(part), nullptr) << part;
    }
    const auto* alive = dynamic_cast<TankVisualAlive*>(visual);
    ASSERT_NE(alive, nullptr);
    const std::vector<TankVisualAlive::Wheel>& wheels = alive->GetWheels();
    ASSERT_GE(wheels.size(), 4u);
    // Right before left, wheel by wheel.
    EXPECT_EQ(wheels[0].name, FastName("wheel_R_01"));
    EXPECT_EQ(wheels[1].name, FastName("wheel_L_01"));
    EXPECT_EQ(wheels[2].name, FastName("wheel_R_02"));
    EXPECT_THAT(alive->GetTrackPoints(), testing::SizeIs(6));
    EXPECT_THAT(alive->GetExhaustEffects(), testing::Not(testing::IsEmpty()));
    EXPECT_NE(model->GetGunFireJoint(), nullptr);
    EXPECT_FALSE(model->GetHullBbox().IsEmpty());
    EXPECT_TRUE(IsInScene(model));
}

TEST_F(TankModelTest, OnlyTheTracksOwnMaterialsScrollAndOnlyTheFirstBatchOfTheFirstMeshPerTurn)
{
    // Beside the track's own material, the model file's track node carries a part of another material, and one
    // with no template at all.
    const RefPtr<VehicleDescr> descr = Vehicle();
    // This is the scene's own node for the model file, not a copy: parts added here end up in the
    // model built from the same description further down.
    Entity* node = scene->GetRootNode("~res:/3d/" + descr->type->modelPath)->FindByName("chassis_track_L");
    ASSERT_NE(node, nullptr);
    RenderObject* object = node->GetRenderObject();
    ASSERT_NE(object, nullptr);
    // Taken by value, because batches are added to the same object below and that may move its
    // storage.
    const RenderBatch own = object->GetRenderBatches().front();
    ASSERT_NE(own.material->GetParent(), nullptr);
    // The word in the parent material's name is what marks a material as the track's own, in upper
    // or lower case. The test means nothing if the shipped model does not have it.
    ASSERT_THAT(own.material->GetParent()->GetName().c_str(), testing::ContainsRegex("[Tt][Rr][Aa][Cc][Kk]"));
    const std::size_t owned = object->GetRenderBatches().size();
    RenderBatch bolts = own;
    const NMaterial::Surface& surface = own.material->GetSurface();
    // The batch's material has no name of its own; only its parent is called bolts, which is how
    // the loop below finds it again.
    bolts.material = MakeRef<NMaterial>(MakeRef<NMaterial>(FastName("bolts"), surface));
    RenderBatch bare = own;
    // This one has track in its own name but no parent, so it must not be taken for the track's
    // material.
    bare.material = MakeRef<NMaterial>(FastName("bare_track"), surface);
    object->AddRenderBatch(bolts);
    object->AddRenderBatch(bare);

    auto* visual = dynamic_cast<TankVisualAlive*>(scene->AddPrecachedTankModel(nullptr, 1, descr.Get())->GetVisual());
    ASSERT_NE(visual, nullptr);
    visual->UpdateWheels(1.25f, 0.0f, 0.0f);
    // With a shift of 0, a material that scrolls could not be told from one that does not.
    ASSERT_NE(visual->GetLeftTrackShift(), 0.0f);

    static const FastName flag(NMaterial::FLAG_TEXTURESHIFT);
    static const FastName shift(NMaterial::PARAM_TEXTURE0_SHIFT);
    const Vector<RenderBatch>& batches = visual->FindByName("track_L")->GetRenderObject()->GetRenderBatches();
    // At least, not exactly: the assembled track also carries batches that the model file does not
    // have, such as its shadow volume.
    ASSERT_GE(batches.size(), owned + 2);
    EXPECT_TRUE(batches.front().material->IsFlagEffective(flag));
    const Vector4* scrolled = batches.front().material->GetPropertyValue(shift);
    ASSERT_NE(scrolled, nullptr);
    // The shift goes into y alone; the other three components stay 0.
    EXPECT_EQ(*scrolled, Vector4(0.0f, visual->GetLeftTrackShift(), 0.0f, 0.0f));
    int others = 0;
    for (const RenderBatch& batch : batches)
    {
        const NMaterial* parent = batch.material->GetParent();
        if (batch.material->GetName() == FastName("bare_track") || (parent && parent->GetName() == FastName("bolts")))
        {
            ++others;
            SCOPED_TRACE(others);
            EXPECT_FALSE(batch.material->IsFlagEffective(flag));
            EXPECT_EQ(batch.material->GetPropertyValue(shift), nullptr);
        }
    }
    // Both added parts must have been met, or the checks inside the loop would have passed without
    // looking at anything.
    EXPECT_EQ(others, 2);
}

TEST_F(TankModelTest, TheWrecksMarkerStandsAboveItsPointMovedWithTheHull)
{
    // A wreck whose hull point does not undo the hull's place on the chassis.
    const RefPtr<VehicleDescr> descr = Vehicle();
    Entity* root = scene->GetRootNode("~res:/3d/" + descr->type->destroyedModelPath);
    ASSERT_NE(root, nullptr);
    Entity* hullPoint = root->FindByName("HULL_POINT");
    ASSERT_NE(hullPoint, nullptr);
    // Points are multiplied from the left, so the matrix on the right acts last: the hull point
    // rises by 1 in its parent's space.
    hullPoint->SetLocalTransform(hullPoint->GetLocalTransform() * Matrix4::MakeTranslation({0.0f, 0.0f, 1.0f}));
    const Entity* marker = root->FindByName("HP_gui_crash");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->GetRenderObject(), nullptr);
    // The marker's centre is taken from the file's node before the wreck is built, and so does not
    // yet include the hull's move.
    const Vector3 centre = marker->GetRenderObject()->GetBoundingBox().GetCenter() * marker->GetWorldTransform();

    TankModel* model = scene->AddPrecachedTankModel(nullptr, 1, descr.Get());
    model->OnVehicleDeath(true);
    ASSERT_TRUE(IsWreck(model));
    TankVisual& wreck = *model->GetVisual();
    const Vector3 hull = wreck.FindByName("hull")->GetLocalTransform().GetTranslationVector();
    // The hull must really have moved. Were its offset near zero, the expected point would be the
    // same with or without it, and the test would prove nothing.
    ASSERT_GT(hull.Length(), 0.5f);
    EXPECT_EQ(wreck.GetGuiPoint()->GetParent(), &wreck);
    // The point follows the hull and lies 0.8 below the marker's centre. With a centre at height 2
    // and a hull moved up by 1, it would be at 2 + 1 - 0.8 = 2.2.
    const Vector3 expected = centre + hull - Vector3(0.0f, 0.0f, 0.8f);
    const Vector3 gui = wreck.GetGuiPoint()->GetLocalTransform().GetTranslationVector();
    EXPECT_NEAR((gui - expected).Length(), 0.0f, 1e-4f) << gui.x << " " << gui.y << " " << gui.z;
}

TEST_F(TankModelTest, TheFireIsTheMapsOwnWhereTheMapHasOne)
{
    const RefPtr<VehicleDescr> descr = Vehicle();
    const std::string fire = descr->type->fireEffectPathAlive;
    ASSERT_THAT(fire, testing::StartsWith("FX/"));
    // The map's variant is told apart by the names of its parts: the wreck's model stands in for it.
    const std::string other = "~res:/3d/" + descr->type->destroyedModelPath;
    const std::optional<String> bytes = FileSystem::ReadFile(other);
    ASSERT_TRUE(bytes.has_value());
    // The first three characters, FX/, are cut off and the map's folder is put in their place:
    // FX/a/b becomes 3d/FX/m1/a/b.
    WriteResource("3d/FX/m1/" + fire.substr(3), *bytes);
    DestructiblesCache destructibles;
    // The model below is not handed this object, so the map's name has to be set before the model
    // is built.
    destructibles.SetMapName("m1");

    // Lists everything below an entity, depth first, but not the entity itself: the marker and the
    // file's root need not share a name for their contents to be compared.
    const auto names = [](const Entity* entity) {
        std::vector<std::string> all;
        const auto collect = [&](auto& self, const Entity* below) -> void {
            for (const RefPtr<Entity>& child : below->GetChildren())
            {
                all.push_back(child->GetName().c_str());
                self(self, child.Get());
            }
        };
        collect(collect, entity);
        return all;
    };
    const std::vector<std::string> expected = names(scene->GetRootNode(other));
    // The names are the only evidence of which file was loaded, so the two files must differ in
    // them.
    ASSERT_NE(expected, names(scene->GetRootNode("~res:/3d/" + fire)));
    const Entity* marker =
        scene->AddPrecachedTankModel(nullptr, 1, descr.Get())->GetVisual()->FindByName("fireMarker0");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(names(marker), expected);
}

TEST_F(TankModelTest, ExhaustRisesFromEverySmokeMarkerAndEveryExhaustPointOfTheModelFile)
{
    const RefPtr<VehicleDescr> descr = Vehicle();
    // Counted before the file's node is changed, so that it covers the shipped exhausts only.
    const std::size_t shipped = dynamic_cast<TankVisualAlive*>(Model(1)->GetVisual())->GetExhaustEffects().size();
    ASSERT_GT(shipped, 0u);

    // The same model with a smoke marker on the hull and one more exhaust point, named out of the series.
    Entity* root = scene->GetRootNode(FilePath("~res:/3d/" + descr->type->modelPath));
    ASSERT_NE(root, nullptr);
    const Vector3 pipe(0.4f, -1.5f, 0.9f);
    RefPtr<Entity> marker = MakeRef<Entity>("smoke_pipe");
    marker->SetLocalTransform(Matrix4::MakeTranslation(pipe));
    // The marker hangs on the hull, so its position is given in the hull's space.
    root->FindByName("hull")->AddNode(marker);
    Entity* point = root->FindByName("HP_Track_Exhaus_1");
    ASSERT_NE(point, nullptr);
    RefPtr<Entity> spare = point->Clone();
    spare->SetName("HP_Track_Exhaus_spare");
    point->GetParent()->AddNode(spare);

    // A new id makes the scene build a second visual, this time from the changed node.
    auto* visual = dynamic_cast<TankVisualAlive*>(Model(2)->GetVisual());
    ASSERT_NE(visual, nullptr);
    // One more for the smoke marker and one for the spare point: a file that ships with 2 would
    // now give 4.
    EXPECT_EQ(visual->GetExhaustEffects().size(), shipped + 2);
    EXPECT_EQ(visual->FindByName("smoke_pipe"), nullptr) << "the effect takes the marker's place";
    // Effects are placed in the visual's space, so the marker's position has to go through the
    // hull's transform first.
    const Vector3 expected = pipe * visual->FindByName("hull")->GetLocalTransform();
    EXPECT_TRUE(std::ranges::any_of(visual->GetExhaustEffects(), [&](const RefPtr<Entity>& effect) {
        return Distance(effect->GetLocalTransform().GetTranslationVector(), expected) < 1e-4f;
    }));
}

TEST_F(TankModelTest, HullTurretAndGunAreOneSkinnedMeshWhoseJointsTurnWithTheAngles)
{
    TankModel* model = Model();
    TankVisual* visual = model->GetVisual();
    Entity* hull = visual->FindByName("hull");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(visual->FindByName("turret"), nullptr);
    EXPECT_EQ(visual->FindByName("gun"), nullptr);
    ASSERT_NE(hull->GetRenderObject(), nullptr);
    EXPECT_EQ(hull->GetRenderObject()->GetType(), RenderObject::TYPE_SKINNED_MESH);
    const auto* skeleton = hull->GetComponent<SkeletonComponent>();
    ASSERT_NE(skeleton, nullptr);
    const uint16 turret = skeleton->GetJointIndex(FastName("turret"));
    const uint16 gun = skeleton->GetJointIndex(FastName("gun"));
    ASSERT_LT(turret, skeleton->GetJointsCount());
    ASSERT_LT(gun, skeleton->GetJointsCount());
    // The gun's joint hangs on the turret's, so the gun follows the yaw without being turned
    // separately.
    EXPECT_EQ(skeleton->GetConfigJoints()[gun].parentIndex, turret);

    // Bound, each part of the skinned mesh goes where its joint entity is, turned as it is.
    visual->SetVehicle(nullptr);
    const Matrix4 toVisual = hull->AccamulateLocalTransform(visual);
    // At 0 the turret stands as it was modelled; at 1.2 a wrong pivot or a wrong order of the
    // joints would move the parts apart.
    for (const float yaw : {0.0f, 1.2f})
    {
        visual->SetTurretAngle(yaw);
        visual->SetGunAngle(0.1f);
        for (const auto& [joint, entity] :
             {std::pair(turret, visual->GetTurretJointOut()), std::pair(gun, visual->GetGunJointOut())})
        {
            const uint16 parent = skeleton->GetConfigJoints()[joint].parentIndex;
            // A joint's position is relative to its parent, so the gun's pivot needs the turret's
            // position added. With the turret at (0, 0, 1.5) and the gun at (0, 1, 0.25), the
            // gun's pivot is (0, 1, 1.75).
            const Vector3 pivot = skeleton->GetConfigJoints()[joint].position +
                                  (parent == turret ? skeleton->GetConfigJoints()[turret].position : Vector3());
            const Matrix4 expected = entity->AccamulateLocalTransform(visual);
            const Matrix4 actual = skeleton->GetSkinMatrices()[joint] * toVisual;
            // The first offset checks the place and the other two the turn: three points that are
            // not on one line fix a rigid transform.
            for (const Vector3& offset : {Vector3(), Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 0.0f, 0.5f)})
            {
                const Vector3 want = offset * expected;
                // The skin matrix takes points of the mesh as modelled, so the offset is added to
                // the pivot there, while the joint entity's transform takes the bare offset.
                const Vector3 got = (pivot + offset) * actual;
                EXPECT_NEAR(Distance(want, got), 0.0f, 0.01f) << yaw << " joint " << joint;
            }
        }
    }
}

TEST_F(TankModelTest, ADeathInViewShowsTheWreckAfterAFifthOfASecondAndTheFireAtThreeSeconds)
{
    TankModel* model = Model();
    // Counted beforehand, because the live vehicle may already have effects playing.
    const std::size_t playing = EffectsPlaying();
    model->OnVehicleDeath(false);
    EXPECT_EQ(EffectsPlaying(), playing + 1) << "the explosion, at once";
    // The waits fall on either side of both moments. The total is 0.15 and then 0.25 around the
    // switch at 0.2 seconds, and 2.85 and then 3.05 around the fire at 3 seconds.
    Wait(0.15f);
    EXPECT_FALSE(IsWreck(model));
    Wait(0.1f);
    ASSERT_TRUE(IsWreck(model));
    EXPECT_TRUE(IsInScene(model));
    EXPECT_FALSE(model->GetVisual()->IsFireWanted());
    Wait(2.6f);
    EXPECT_FALSE(model->GetVisual()->IsFireWanted());
    Wait(0.2f);
    EXPECT_TRUE(model->GetVisual()->IsFireRunning());

    // A second report of the death, now as one long past, must leave the wreck as it is.
    model->OnVehicleDeath(true);
    EXPECT_TRUE(IsWreck(model));
}

TEST_F(TankModelTest, AVehicleThatComesIntoViewDeadIsABurningWreckAtOnce)
{
    TankModel* model = Model();
    const std::size_t playing = EffectsPlaying();
    // With true the wreck is there when the call returns, so no time has to pass before the
    // checks.
    model->OnVehicleDeath(true);
    EXPECT_EQ(EffectsPlaying(), playing) << "no explosion for a vehicle long dead";
    ASSERT_TRUE(IsWreck(model));
    EXPECT_TRUE(IsInScene(model));
    EXPECT_TRUE(model->GetVisual()->IsFireRunning());
    EXPECT_FALSE(model->IsAlive());
}

TEST_F(TankModelTest, AVehicleThatLeavesBeforeTheSwitchKeepsItsWreckOutOfTheSceneUntilItComesBack)
{
    TankModel* model = Model();
    model->OnVehicleDeath(false);
    model->OnVehicleLeave();
    // Longer than the delay of 0.2 seconds, so the switch takes place while the vehicle is away.
    Wait(0.3f);
    ASSERT_TRUE(IsWreck(model));
    // The new visual exists but must not be hung into the scene, or a wreck would appear where no
    // vehicle is seen.
    EXPECT_EQ(model->GetVisual()->GetParent(), nullptr);

    // The same id finds the model that left, and its wreck goes back under the tanks' root.
    scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get());
    EXPECT_TRUE(IsInScene(model));
}

TEST_F(TankModelTest, TheWreckTakesThePlayersFlag)
{
    TankModel* model = Model();
    // Set on the live vehicle, before its visual is replaced, so the flag has to be carried over
    // to the wreck.
    model->SetIsPlayer(true);
    model->OnVehicleDeath(true);
    EXPECT_TRUE(model->IsPlayer());
    EXPECT_EQ(model->GetBulletTank(), nullptr);
}

/// A vehicle of a real battle, bound to its model in a battle scene.
class BoundTankModelTest : public Testing::OwnVehicleScene
{
protected:
    // Runs after the base class's constructor, when the scene and the sounds already exist.
    TankModel* model = ShowPlayersVehicle();
};

TEST_F(BoundTankModelTest, AStandingWreckLeavesItsTransformAloneAndBurnsOn)
{
    model->OnVehicleDeath(true);
    TankVisual& wreck = *model->GetVisual();
    ASSERT_NE(dynamic_cast<TankVisualDead*>(&wreck), nullptr);
    // One frame puts the wreck where its vehicle stands; only then is the pose worth remembering.
    scene->Update(kFrameSeconds);
    const Matrix4 pose = wreck.GetLocalTransform();

    // A column of the pose that is 0, moved by less than the wreck counts as a move, then by more.
    Matrix4 nudged = pose;
    // This works because the element is 0: added to 1, a step of 5e-8 would be lost in the
    // rounding of a float and nothing would have been nudged.
    nudged.m[0][3] += 5e-8f;
    wreck.SetLocalTransform(nudged);
    scene->Update(kFrameSeconds);
    // Exact equality is meant: had the frame written the transform again, the nudge would be gone.
    EXPECT_EQ(wreck.GetLocalTransform().m[0][3], nudged.m[0][3]) << "not written again";
    // Assigned, not added: the element is now 1e-6 away from the pose, beyond what the wreck
    // ignores.
    nudged.m[0][3] = 1e-6f;
    wreck.SetLocalTransform(nudged);
    scene->Update(kFrameSeconds);
    EXPECT_EQ(wreck.GetLocalTransform().m[0][3], pose.m[0][3]) << "put back where the vehicle stands";

    wreck.StopFire();
    EXPECT_TRUE(wreck.IsFireWanted()) << "a wreck burns on";
    EXPECT_TRUE(wreck.IsFireRunning());
}

TEST_F(TankModelTest, RaysMeetAWreckButPassThroughThePlayersOwn)
{
    for (const bool player : {false, true})
    {
        SCOPED_TRACE(player ? "the player's wreck" : "another vehicle's wreck");
        // Different ids, so that the second round gets a live vehicle of its own and not the first
        // round's wreck.
        TankModel* model = Model(player ? 2 : 1);
        model->SetIsPlayer(player);
        model->OnVehicleDeath(true);
        Wait(0.1f); // the collision world takes the wreck's place with the next frame
        NQ::Vector3 hit;
        BaseObject* met = nullptr;
        // The ray runs along y through the origin, where the wreck stands. The object that was met
        // must stay null when nothing is hit.
        const bool hits = scene->GetBulletManager()->RayTestNQ2({0, 20, 0}, {0, -20, 0}, hit, nullptr, &met);
        EXPECT_EQ(hits, !player);
        EXPECT_EQ(met, player ? nullptr : model->GetVisual());
        // The first wreck has to leave the ray's path, or the second round would hit it instead of
        // passing through the player's own.
        model->OnVehicleLeave();
    }
}

TEST_F(TankModelTest, AnglesAreKeptWithinOneTurn)
{
    TankVisual* visual = Model()->GetVisual();
    // 7.0 is more than a turn and is kept as about 0.717; -0.5 below is kept as about 5.783.
    visual->SetTurretAngle(7.0f);
    EXPECT_NEAR(visual->GetTurretAngle(), 7.0f - kTwoPi, 1e-5f);
    visual->SetTurretAngle(-0.5f);
    EXPECT_NEAR(visual->GetTurretAngle(), kTwoPi - 0.5f, 1e-5f);
    visual->SetGunAngle(0.1f);
    // The gun's joint turns down about the lateral axis.
    EXPECT_LT(visual->GetGunJointOut()->GetLocalTransform().GetAxis(1).z, 0.0f);
}

TEST_F(TankModelTest, TheCentreLiesOnTheHullsOwnVerticalAxis)
{
    TankModel* model = Model();
    Entity* visual = model->GetVisual();
    // Tilted forwards by 0.3 rad about x.
    Matrix4 pose = Matrix4::MakeRotation({1.0f, 0.0f, 0.0f}, 0.3f) * Matrix4::MakeTranslation({10.0f, 20.0f, 0.0f});
    visual->SetLocalTransform(pose);
    const Vector3 centre = model->GetCenter();
    // The centre is taken back into the hull's space, where the tilt no longer matters. Raised by
    // 2 along the world's vertical instead of the hull's, it would be off by 2 * sin(0.3), about
    // 0.59, in y.
    const Vector3 local = centre * [&] {
        Matrix4 inverse;
        EXPECT_TRUE(model->GetHullMatrix().GetInverse(inverse));
        return inverse;
    }();
    EXPECT_NEAR(local.x, model->GetHullBbox().GetCenter().x, 1e-3f);
    EXPECT_NEAR(local.y, model->GetHullBbox().GetCenter().y, 1e-3f);
    EXPECT_NEAR(local.z, model->GetTurretJoint()->GetLocalTransform().GetTranslationVector().z, 1e-3f);
}
} // namespace

namespace
{
TEST_F(TankModelTest, AModelHeldPastItsSceneNoLongerTouchesIt)
{
    // The counted reference keeps the model alive after the scene has let it go.
    RefPtr<TankModel> model = Model();
    // This death is in view, so the switch to the wreck is still pending when the scene goes away.
    model->OnVehicleDeath(false);
    scene = nullptr;
    Wait(0.3f);
    model->OnVehicleLeave();
    // The time for the switch has passed, but without its scene the model keeps the live visual.
    EXPECT_FALSE(IsWreck(model.Get()));
}
} // namespace

namespace
{
TEST_F(TankModelTest, AShotFlashesAtTheMuzzle)
{
    TankModel* model = Model();
    auto* alive = dynamic_cast<TankVisualAlive*>(model->GetVisual());
    ASSERT_NE(alive, nullptr);
    alive->GunShoot(false);
    // The flash hangs on the muzzle's joint and so moves with the gun; one shot adds exactly one
    // child.
    ASSERT_EQ(model->GetGunFireJoint()->GetChildren().size(), 1u);
    EXPECT_FALSE(model->GetGunFireJoint()->GetChildren().front()->GetComponent<ParticleEffectComponent>()->IsStopped());
}
} // namespace

namespace
{
class PlayerSniperViewTest : public Testing::BattleSceneTest
{
protected:
    PlayerSniperViewTest()
    {
        camera->SetPosition({0.0f, -8.0f, 3.0f});
        camera->SetTarget({0.0f, 0.0f, 1.0f});
        // The camera stays put for the whole test, about 8.2 from its target, so a change in what
        // is drawn comes from the view mode and not from another distance.
        scene->SetCurrentCamera(camera.Get());
    }

    /// The names of the vehicle's meshes that would be drawn.
    static std::vector<std::string> DrawnMeshes(TankVisualAlive* visual)
    {
        std::vector<std::string> drawn;
        const auto collect = [&](auto& self, Entity* entity) -> void {
            const RenderObject* object = entity->GetRenderObject();
            for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
            {
                // Asked batch by batch, because one object can hold batches that are not drawn at
                // the moment. One shown batch is enough, so each entity is listed once at most.
                if (object->IsShown(batch))
                {
                    drawn.push_back(entity->GetName().c_str());
                    break;
                }
            }
            for (const RefPtr<Entity>& child : entity->GetChildren())
            {
                self(self, child.Get());
            }
        };
        collect(collect, visual);
        return drawn;
    }

    RefPtr<Camera> camera = MakeRef<Camera>();
};

TEST_F(PlayerSniperViewTest, NothingOfThePlayersOwnVehicleIsDrawnFromTheGunAndAllOfItIsBackInTheArcadeView)
{
    TankModel* model = scene->AddPrecachedTankModel(nullptr, 1, Vehicle().Get());
    auto* visual = dynamic_cast<TankVisualAlive*>(model->GetVisual());
    ASSERT_NE(visual, nullptr);
    model->SetIsPlayer(true);
    // The direction arrows ride on the player's vehicle; with the joypad let go they are hidden.
    const RefPtr<JoyDirNode> arrows = MakeRef<JoyDirNode>(false, true);
    visual->AddNode(arrows);
    arrows->LoadModel();
    const RenderObject* arrow = arrows->GetDynamic()->GetArrow()->GetRenderObject();
    // Leaving the gun's view must not reveal what was hidden before it. The last check of the test
    // has meaning only if the arrow starts out hidden.
    ASSERT_TRUE(arrow->IsHidden());
    Wait(0.2f);
    // Kept as the measure for the way back: at the end the same names must be drawn again, in
    // whatever order.
    const std::vector<std::string> arcade = DrawnMeshes(visual);
    ASSERT_THAT(arcade, testing::Contains("hull"));

    model->SetSniperMode(true);
    // The scene picks the levels of detail again every few frames.
    Wait(0.2f);
    EXPECT_THAT(DrawnMeshes(visual), testing::IsEmpty());
    // A track broken from the gun's view is not drawn either.
    model->SetLeftTrackCrash(true);
    Wait(0.2f);
    EXPECT_THAT(DrawnMeshes(visual), testing::IsEmpty());
    for (const RefPtr<Entity>& effect : visual->GetExhaustEffects())
    {
        Entity* particles = GameplayUtils::GetEffectComponentEntity(effect.Get());
        ASSERT_NE(particles, nullptr);
        // The exhaust is made of particles, not of the meshes listed above, so it has to be
        // checked separately and is stopped instead.
        EXPECT_TRUE(particles->GetComponent<ParticleEffectComponent>()->IsStopped());
    }

    // Mended before the view changes back, or the list would name the broken track instead of the
    // whole one.
    model->SetLeftTrackCrash(false);
    model->SetSniperMode(false);
    Wait(0.2f);
    EXPECT_THAT(DrawnMeshes(visual), testing::UnorderedElementsAreArray(arcade));
    // Back from the gun, the arrows stay as their node left them: nothing is shown the joypad does not ask for.
    EXPECT_TRUE(arrow->IsHidden());
}

/// Another player's vehicle of a real battle, followed by the camera.
class OtherVehicleSniperViewTest : public Testing::OwnVehicleScene
{
protected:
    // The base class unbinds only the model that it showed itself. This one is unbound here, while
    // the battle and its vehicles still exist.
    ~OtherVehicleSniperViewTest() override { model->SetVehicle(nullptr); }

    // Declared before the model, whose initialiser reads the vehicle's description.
    VehicleGameLogic* enemy = Context().GetVehiclesInBattle()->GetVisibleVehiclesById(kEnemy);
    TankModel* model = scene->AddPrecachedTankModel(nullptr, kEnemy, enemy->GetVehicleDescr());
};

TEST_F(OtherVehicleSniperViewTest, AVehicleSeenFromItsGunIsHiddenAndItsLiveExhaustComesBackAfter)
{
    model->SetVehicle(enemy);
    model->OnConnectedToModel();
    auto* visual = dynamic_cast<TankVisualAlive*>(model->GetVisual());
    ASSERT_NE(visual, nullptr);
    // Gathers the objects of type mesh at each call; the skinned hull is of another type and not
    // among them.
    const auto meshes = [&] {
        std::vector<const RenderObject*> all;
        const auto collect = [&](auto& self, const Entity* entity) -> void {
            if (const RenderObject* object = entity->GetRenderObject();
                object && object->GetType() == RenderObject::TYPE_MESH)
            {
                all.push_back(object);
            }
            for (const RefPtr<Entity>& child : entity->GetChildren())
            {
                self(self, child.Get());
            }
        };
        collect(collect, visual);
        return all;
    };
    const auto exhaustStopped = [&] {
        std::vector<bool> stopped;
        for (const RefPtr<Entity>& effect : visual->GetExhaustEffects())
        {
            Entity* particles = GameplayUtils::GetEffectComponentEntity(effect.Get());
            // An effect without a particle entity counts as not stopped, and so would fail the
            // check made in the gun's view.
            stopped.push_back(particles && particles->GetComponent<ParticleEffectComponent>()->IsStopped());
        }
        return stopped;
    };
    ASSERT_THAT(meshes(), testing::Not(testing::IsEmpty()));
    // The exhaust must be running beforehand, or stopping it and bringing it back could not be
    // seen.
    ASSERT_THAT(exhaustStopped(), testing::Each(false));

    model->SetSniperMode(true);
    for (const RenderObject* object : meshes())
    {
        // Checked without waiting for a frame: the mode hides the objects themselves within the
        // call, whatever level of detail is chosen later.
        EXPECT_TRUE(object->IsHidden());
    }
    EXPECT_THAT(exhaustStopped(), testing::Each(true));

    model->SetSniperMode(false);
    for (const RenderObject* object : meshes())
    {
        EXPECT_FALSE(object->IsHidden());
    }
    // Every exhaust runs again as soon as the call returns, as it did before the view changed.
    EXPECT_THAT(exhaustStopped(), testing::Each(false));
}
} // namespace
