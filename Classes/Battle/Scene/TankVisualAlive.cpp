/*
 * Assembles a living vehicle's visual from its model file: hull, turret, gun, tracks, wheels,
 * armour overlay, outline and particle effects hang below one entity. The constructor does this in
 * a fixed order, because later steps read the points, joints and clones that earlier ones leave.
 * In each frame UpdateBeforeTransform poses the vehicle, turret and gun, and UpdateAfterTransform
 * then hands the finished world matrices to the collision model, the armour and the water trails.
 * In between, callers report track distances, ground materials, shots, broken tracks and sniper
 * mode. The track points, indexed by side and end, place the dust, the mud and the trails alike.
 */
#include "Classes/Battle/Scene/TankVisualAlive.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/ChassisEffectPool.h"
#include "Classes/Battle/Scene/DustWaveEffectPool.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankSound.h"
#include "Classes/Battle/Scene/VehicleAppearance.h"
#include "Classes/Battle/Visuals/ArmorNode.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Unset.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Utils/Diagnostics/DebugChartControl.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Math/FastMath.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Render/Gpu/RenderState.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/Scene/Geometry/MeshUtils.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/NMaterialHelper.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr char kModelFolder[] = "~res:/3d/";
constexpr char kDefaultSmoke[] = "~res:/3d/FX/smoke_tank_type_black_new.sc2";
constexpr char kDefaultFire[] = "~res:/3d/FX/SmokeFire_tank_movement_new.sc2";
constexpr char kSmallGunShot[] = "~res:/3d/FX/gun_shot_small.sc2";
constexpr char kGunShot[] = "~res:/3d/FX/gun_shot.sc2";
constexpr char kArmorFolder[] = "~res:/3d/Voduv/CollisionMeshes/";
/// The armour sits just outside the hull and the turret, and further out on the thin gun.
constexpr float kArmorScale = 1.03f;
constexpr float kGunArmorScale = 1.065f;
/// Loads every vertex attribute of a file, the armour's thickness in its texture coordinates among them.
constexpr std::int32_t kEveryVertexAttribute = 0x7fffffff;
/// The exhaust, the fire and the dust follow the speed about three times a second.
constexpr float kExhaustPeriod = 0.3003003f;
constexpr float kKmhPerMetrePerSecond = 3.6f;
/// "Velosity" of the exhaust and the fire: km/h over this.
constexpr float kExhaustKmhScale = 50.0f;
/// Dust stays at least this far out from the track.
constexpr float kLeastDustSideOffset = 0.3f;
/// The trails float this far over the water.
constexpr float kTrailLift = 0.05f;
/// Track speeds per second over this are the trails' full strength.
constexpr float kFullTrailSpeed = 20.0f;
// Compared with the mean of both tracks' trail strengths, which are fractions of kFullTrailSpeed:
// 0.01 stands for a mean of 0.2 per second.
constexpr float kStillWater = 0.01f;

/// Keeps the fraction with its sign.
float KeepFraction(float value)
{
    // 2.3 becomes 0.3 and -2.3 becomes -0.3. Dropping the whole part keeps the shift small however
    // far the vehicle drives, so that a float does not lose its fine steps.
    return value > 0.0f ? value - std::floor(value) : value + std::floor(-value);
}

/// The track's own materials, known by their template's name, take a texture shift; the rest of the node keeps still.
/// Returns the first mesh of the track, whose first batch carries the shift as the track turns.
RenderObject* PrepareTrackTexture(Entity* track)
{
    static const FastName flag(NMaterial::FLAG_TEXTURESHIFT);
    static const FastName parameter(NMaterial::PARAM_TEXTURE0_SHIFT);
    RenderObject* first = nullptr;
    // A lambda cannot name itself, so it is handed itself as the first argument in order to
    // recurse.
    const auto walk = [&](auto& self, Entity* entity) -> void {
        RenderObject* object = entity->GetRenderObject();
        if (object && object->GetType() == RenderObject::TYPE_MESH && !first)
        {
            first = object;
        }
        // The conditional yields a temporary vector, which the loop keeps alive. The batches in it
        // are copies, but each points to the same material as the mesh's own batch, so the changes
        // below reach what is drawn.
        for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
        {
            const NMaterial* parent = batch.material ? batch.material->GetParent() : nullptr;
            std::string name = parent ? parent->GetName().c_str() : "";
            // The cast to unsigned char matters: tolower is undefined for a negative char. Lower
            // case lets "Track" match as well as "track".
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (name.find("track") != std::string::npos)
            {
                batch.material->SetFlag(flag, true);
                batch.material->SetPropertyValue(parameter, Vector4());
            }
        }
        for (const RefPtr<Entity>& child : entity->GetChildren())
        {
            self(self, child.Get());
        }
    };
    if (track)
    {
        walk(walk, track);
    }
    return first;
}

void ShiftTrackTexture(RenderObject* track, float shift)
{
    static const FastName parameter(NMaterial::PARAM_TEXTURE0_SHIFT);
    // A side without a track mesh comes here as null, and front() on an empty list would be
    // undefined, so both are tested before the first material is touched.
    if (track && !track->GetRenderBatches().empty() && track->GetRenderBatches().front().material)
    {
        track->GetRenderBatches().front().material->SetPropertyValue(parameter, Vector4(0.0f, shift, 0.0f, 0.0f));
    }
}

} // namespace

// Needs both a description and a model that loads. Otherwise the constructor stops after fetching
// the effect pools, and the joints, tracks, wheels and materials set up further down stay empty,
// which is why many methods test them before use.
TankVisualAlive::TankVisualAlive(VehicleDescr* descr, GameScene* scene, TankModel* model)
    : TankVisual(descr, scene, model)
{
    SetName("TankVisualAlive");
    if (EffectPoolManager* pools = scene ? scene->GetEffectPoolManager() : nullptr)
    {
        // Loaded now, so that nothing is loaded while the battle runs.
        smallGunShotPool = pools->GetEffectPool(kSmallGunShot);
        const GunEffectDict* gunEffects = descr && descr->gun ? descr->gun->effects.Get() : nullptr;
        // The gun's own effect comes first, then the common one for a gun that names none. The
        // next line falls back to the small shot if the chosen pool cannot be had.
        gunShotPool = pools->GetEffectPool(gunEffects && !gunEffects->effect.empty() ? gunEffects->effect : kGunShot);
        gunShotPool = gunShotPool ? gunShotPool : smallGunShotPool;
        if (descr)
        {
            pools->GetEffectPool(descr->type->destructionEffect);
        }
    }
    if (!descr || !LoadModel(kModelFolder + descr->type->modelPath))
    {
        return;
    }
    PrepereLODs();
    // Multiplies the distance driven to give the texture shift in UpdateWheels. A chassis that
    // leaves the value unset gets a factor of 1, so that the unset marker does not enter the sum.
    trackTextureScale = IsSet(descr->chassis->tracks.textureScale) ? descr->chassis->tracks.textureScale : 1.0f;
    // Goes before the chassis effects and the water trails, which take their places from
    // trackPoints by index.
    SetupTrackPoints();
    SetupChassisEffects();
    SetupWaterTrails();

    chassis = CloneNode("CHASSIS_POINT");
    if (!chassis)
    {
        // An empty entity stands in when the file has no such node, so that the tracks and wheels
        // can be added below chassis without a test.
        chassis = MakeRef<Entity>("CHASSIS_POINT");
    }
    AddNode(chassis);

    ReadPlacement();
    BuildHull("hull");
    BuildGuiPoint("HP_gui", *chassis);
    BuildTurretAndGun(descr->turret->partName, descr->gun->partName);
    // Uses gunJointOut without a test, so it has to follow BuildTurretAndGun.
    SetupGunFireJoint();
    SetupTracks();
    SetupWheels();
    // The player's own vehicle has no collision model, so that no ray of the scene meets it.
    if (!player && scene != nullptr && scene->GetBulletManager() != nullptr)
    {
        bulletTank = scene->GetBulletManager()->CreateTank(descr, this, true);
    }
    // Comes after SetupWheels, whose separate wheel entities it merges and then removes.
    BuildSkinnedWheels();
    SetupExhaust();
    InitFireAndSmoke("HP_Fire_01", kModelFolder + descr->type->fireEffectPathAlive, kDefaultFire);
    SetupBoxes();
    // The outline batches must be in place before CollectSilhouetteSwitchData, which finds them by
    // their material's template.
    CreateSilhouetteVolumes();
    BuildSkinnedHull(descr->type->modelPath);
    CollectSilhouetteSwitchData();
    if (model != nullptr && model->IsEnemy())
    {
        // Runs after the outline data is collected, so that the armour clones' materials do not
        // get into switchMaterials and the vehicle's stencil marks.
        SetupArmor();
    }
    MoveOpaqueToAlphatestLayer(this);
    LodSystem::MergeChildLods(this);
    CreateSoundEntities(this, hullPosition + turretPosition);
    OnDevOptionsChanged();
    SetReflectionRefractionVisibility(this, RenderObject::VISIBLE_REFLECTION | RenderObject::VISIBLE_REFRACTION);
    if (const Entity* side = FindByName("chassis_L"); side && !trackPoints.empty())
    {
        const AABBox3 box = side->GetWTMaximumBoundingBoxSlow();
        if (!box.IsEmpty())
        {
            // The distance from the left track's middle to the outer edge of its chassis. With the
            // middle at -1.30 and the edge at -1.75 it is 0.45; a result below 0.3 is raised to
            // 0.3. UpdateDustPosition shifts the dust by up to this much.
            dustSideOffset = std::max(std::abs(trackPoints[0].x - box.min.x), kLeastDustSideOffset);
        }
    }
    HideArmor();
}

// Clones the hull, turret and gun from a separate collision file and hangs each clone beside the
// visible part it belongs to, under a controller of its own. A part that the file lacks leaves its
// controller null, and the other methods skip it.
void TankVisualAlive::SetupArmor()
{
    QualitySettingsSystem* quality = QualitySettingsSystem::Instance();
    const std::int32_t savedFormat = quality ? quality->GetPrerequiredVertexFormat() : 0;
    if (quality)
    {
        quality->SetPrerequiredVertexFormat(kEveryVertexAttribute);
    }
    armorPath = std::string(kArmorFolder) + Nations::NAMES[descriptor->type->nation] + "-" +
                descriptor->type->tank->name + ".sc2";
    armorRoot = scene ? scene->GetRootNode(armorPath) : nullptr;
    // Put back before the early return below, because the format is a setting shared by whatever
    // loads next. Left as it was, later models would load every attribute too.
    if (quality)
    {
        quality->SetPrerequiredVertexFormat(savedFormat);
    }
    if (!armorRoot)
    {
        // An empty path tells ReleaseRootNode that no armour file is held.
        armorPath.clear();
        return;
    }
    // Gives null for an empty name, for a name the file lacks and for a node without a mesh, so
    // callers need just one test.
    auto cloneArmor = [this](const std::string& name) -> RefPtr<Entity> {
        Entity* original = name.empty() ? nullptr : armorRoot->FindByName(name);
        RefPtr<Entity> clone = original ? original->Clone() : nullptr;
        return clone && clone->GetRenderObject() ? clone : nullptr;
    };
    if (RefPtr<Entity> clone = cloneArmor("hull"))
    {
        hullArmor = std::make_unique<ArmorNodeController>(clone.Get(), 0.0f);
        AddNode(clone);
        // Vectors multiply from the left here, so the first matrix acts first: the armour grows
        // about its own origin and is then moved, and hullPosition itself is not scaled by 1.03.
        clone->SetLocalTransform(Matrix4::MakeScale(kArmorScale) * Matrix4::MakeTranslation(hullPosition));
    }
    const std::string& turretName = descriptor->turret->partName;
    if (RefPtr<Entity> clone = turretJointOut ? cloneArmor(turretName) : nullptr)
    {
        turretArmor = std::make_unique<ArmorNodeController>(clone.Get(), 0.0f);
        turretJointOut->AddNode(clone);
        clone->SetLocalTransform(Matrix4::MakeScale(kArmorScale));
    }
    if (RefPtr<Entity> clone = gunJointOut ? cloneArmor(descriptor->gun->partName) : nullptr)
    {
        // Behind the mantlet a gun is as thick as the turret that carries it.
        const KeyedArchive* properties = clone->GetCustomProperties();
        // Looked up on the gun's node under the turret's part name, so the same gun can have a
        // different offset in another turret. Without an entry the offset is 0.
        const float offset = properties ? properties->GetFloat(turretName, 0.0f) : 0.0f;
        gunArmor = std::make_unique<ArmorNodeController>(clone.Get(), offset);
        gunJointOut->AddNode(clone);
        clone->SetLocalTransform(Matrix4::MakeScale(kGunArmorScale));
    }
}

// Hands the armour file back to the scene and forgets its path, so that a second call does not
// release it twice, then lets the base class release the model.
void TankVisualAlive::ReleaseRootNode()
{
    if (scene && !armorPath.empty())
    {
        scene->ReleaseRootNode(armorPath);
    }
    armorRoot = nullptr;
    armorPath.clear();
    TankVisual::ReleaseRootNode();
}

TankVisualAlive::~TankVisualAlive() = default;

// Indices 0 and 1 are the left and right track's middle, the left one mirrored from the right
// carrying point. With all four markers in the file, 2 and 3 are the front left and right and 4
// and 5 the rear ones, which users reach as 2 + side + 2 * end.
void TankVisualAlive::SetupTrackPoints()
{
    const float carrying = descriptor->chassis->topRightCarryingPoint.x;
    trackPoints = {Vector3(-carrying, 0.0f, 0.0f), Vector3(carrying, 0.0f, 0.0f)};
    for (const char* name : {"HP_Track_LFront", "HP_Track_RFront", "HP_Track_LRear", "HP_Track_RRear"})
    {
        Vector3 centre;
        if (GetNodeCenter(name, centre))
        {
            trackPoints.push_back(centre);
        }
    }
}

namespace
{
/// The track point, or the visual's origin for one that the model file lacks.
Vector3 TrackPoint(const std::vector<Vector3>& points, int index)
{
    return index >= 0 && index < int(points.size()) ? points[std::size_t(index)] : Vector3();
}
} // namespace

void TankVisualAlive::SetupChassisEffects()
{
    const GraphicsLevel& level = GraphicsDetect::Instance()->GetLevel();
    // With both dust and mud turned off nothing is made, not even the wave of a shot. The pools
    // stay null then, and each user tests its pool first.
    if (level.dustLevel == 0.0f && level.mudLevel == 0.0f)
    {
        return;
    }
    const Chassi::Effects& effects = descriptor->chassis->effects;
    chassisEffectsHolder = MakeRef<Entity>("chassisEffects");
    AddNode(chassisEffectsHolder);
    if (level.dustLevel != 0.0f && effects.dust)
    {
        dustPool = std::make_unique<ChassisEffectPool>(*effects.dust, scene);
        AddChassisPoolEffects(*dustPool);
    }
    if (level.mudLevel != 0.0f && effects.mud)
    {
        mudPool = std::make_unique<ChassisEffectPool>(*effects.mud, scene);
        AddChassisPoolEffects(*mudPool);
    }
    if (level.waveLevel != 0.0f && effects.mudWave)
    {
        // One wave for each ground material that has one, attached up front; GunShoot later only
        // picks the one for the current material.
        wavePool = std::make_unique<DustWaveEffectPool>(*effects.mudWave, scene, level.waveLevel);
        for (int material = 0; material < DustWaveEffectPool::kMaterialCount; ++material)
        {
            if (Entity* wave = wavePool->GetEffect(MaterialIndex::MaterialEnum(material)))
            {
                chassisEffectsHolder->AddNode(RefPtr<Entity>(wave));
            }
        }
    }
}

void TankVisualAlive::AddChassisPoolEffects(ChassisEffectPool& pool)
{
    for (int material = 0; material < ChassisEffectPool::kMaterialCount; ++material)
    {
        for (int track = 0; track < 2; ++track)
        {
            for (int reverse = 0; reverse < 2; ++reverse)
            {
                Entity* effect = pool.GetEffect(MaterialIndex::MaterialEnum(material), track, reverse);
                if (!effect)
                {
                    continue;
                }
                // Driving forwards the dust blows back from the track, backwards it blows on ahead.
                const Matrix4 place = Matrix4::MakeTranslation(TrackPoint(trackPoints, 2 + track + 2 * reverse));
                // The turn acts first, about the effect's own origin, and the move second. The
                // other way round, a point at (-1.3, 2, 0) would land at (1.3, -2, 0), on the
                // wrong side and at the wrong end.
                effect->SetLocalTransform(reverse == 0 ? Matrix4::MakeRotation({0.0f, 0.0f, 1.0f}, kPi) * place
                                                       : place);
                chassisEffectsHolder->AddNode(RefPtr<Entity>(effect));
            }
        }
    }
}

void TankVisualAlive::SetupWaterTrails()
{
    waterTrailsHolder = MakeRef<Entity>("waterTrails");
    AddNode(waterTrailsHolder);
    const Chassi::Effects& effects = descriptor->chassis->effects;
    const auto waterPath = [](const Effect* group) {
        // For a null group the iterator is empty and must not be compared; the test of group on
        // the next line comes first and sees to that. A group without a water entry gives an empty
        // path.
        const auto found = group ? group->find(MaterialIndex::Water) : Effect::const_iterator();
        return group && found != group->end() ? found->second : std::string();
    };
    for (int end = 0; end < 2; ++end)
    {
        // The front pair takes its effect from the dust group and the rear pair from the mud
        // group.
        const std::string path = waterPath(end == 0 ? effects.dust : effects.mud);
        Entity* prototype = scene ? GameplayUtils::LoadEffectEntity(*scene, path) : nullptr;
        for (int side = 0; prototype && side < 2; ++side)
        {
            RefPtr<Entity> trail = prototype->Clone();
            trail->SetLocalTransform(Matrix4::MakeTranslation(TrackPoint(trackPoints, 2 + side + 2 * end)));
            waterTrailsHolder->AddNode(trail);
            // Slots 0 and 1 are the front left and right, 2 and 3 the rear left and right. If the
            // effect is missing the pair's slots stay null, which UpdateWaterTrails allows for.
            waterTrails[std::size_t(side + 2 * end)] = trail;
        }
    }
    const std::string wavePath = waterPath(effects.mudWave);
    Entity* wave =
        scene && !wavePath.empty() ? GameplayUtils::GetEffectComponentEntity(scene->GetRootNode(wavePath)) : nullptr;
    if (wave)
    {
        // Not one of the running trails: GunShoot restarts it with each shot fired in water.
        waterWave = wave->Clone();
        waterTrailsHolder->AddNode(waterWave);
    }
}

void TankVisualAlive::SetupGunFireJoint()
{
    Vector3 muzzle;
    if (!GetNodeCenter(FormatPartNode("HP_gunFire_%c%c", descriptor->gun->partName, 4), muzzle))
    {
        // Used when the model file has no muzzle marker for this gun.
        muzzle = -gunPointOffset;
    }
    gunFireJoint = MakeRef<Entity>("gunFireJoint");
    // The muzzle is given in the vehicle's space and has to become an offset from the gun joint: a
    // muzzle at y = 5.0 with the joint at y = 1.2 gives 3.8. Only positions are subtracted, so
    // this must run before the turret or the gun is turned.
    gunFireJoint->SetLocalTransform(
        Matrix4::MakeTranslation(muzzle - gunJointOut->AccamulateLocalTransform(this).GetTranslationVector()));
    gunJointOut->AddNode(gunFireJoint);
}

void TankVisualAlive::SetupTracks()
{
    // The tuples carry the addresses of the members, so that writing through track and mesh fills
    // the left pair and then the right one.
    for (auto [node, name, track, mesh] : {std::tuple("chassis_track_L", "track_L", &leftTrack, &leftTrackMesh),
                                           std::tuple("chassis_track_R", "track_R", &rightTrack, &rightTrackMesh)})
    {
        *track = CloneNode(node, name);
        *mesh = PrepareTrackTexture(track->Get());
        chassis->AddNode(*track);
    }
    // The broken tracks are cloned but not added to the tree; ShowTrackCrash swaps them in. A walk
    // over this entity therefore misses them, and the outline set-up and SetSniperMode name them
    // separately.
    leftTrackCrash = CloneNode("chassis_track_crash_L", "track_crash_L");
    rightTrackCrash = CloneNode("chassis_track_crash_R", "track_crash_R");
    chassis->AddNode(CloneNode("chassis_chassis_R", "chassis_R"));
    chassis->AddNode(CloneNode("chassis_chassis_L", "chassis_L"));
}

void TankVisualAlive::SetupWheels()
{
    wheelSides = {MakeRef<Entity>(Format("chassis_wheels_L %s", descriptor->type->modelPath)),
                  MakeRef<Entity>(Format("chassis_wheels_R %s", descriptor->type->modelPath))};
    // One level of detail serves every wheel.
    const Entity* first = modelRoot->FindByName("chassis_wheel_R_01");
    const auto* lod = first ? first->GetComponent<LodComponent>() : nullptr;
    for (const RefPtr<Entity>& side : wheelSides)
    {
        if (lod)
        {
            side->AddComponent(lod->Clone());
        }
    }
    // Wheels are numbered from 01 on each side. The search ends at the first number that neither
    // side has, so sides of unequal length work: with 7 on the left and 6 on the right it stops at
    // 08. A number missing on both sides hides the ones after it.
    for (int number = 1;; ++number)
    {
        bool found = false;
        for (const bool left : {false, true})
        {
            const char side = left ? 'L' : 'R';
            RefPtr<Entity> wheel =
                CloneNode(Format("chassis_wheel_%c_%.2d", side, number), Format("wheel_%c_%.2d", side, number));
            if (!wheel)
            {
                continue;
            }
            found = true;
            const RenderObject* mesh = wheel->GetRenderObject();
            const AABBox3 box = mesh ? mesh->GetBoundingBox() : AABBox3();
            // Half the height of the wheel's box. A box 0.8 high gives a radius of 0.4 and an
            // inverse of 2.5; an empty box gives an inverse of 0, so that distance does not turn
            // that wheel and nothing is divided by zero.
            const float radius = box.IsEmpty() ? 0.0f : std::abs(box.max.z - box.min.z) * 0.5f;
            wheels.push_back({left, radius > 0.0f ? 1.0f / radius : 0.0f, wheel->GetName(), 0.0f,
                              box.IsEmpty() ? Vector3() : box.GetCenter()});
            // Index 0 is the left side and 1 the right, the same as in wheelSkeletons.
            wheelSides[left ? 0 : 1]->AddNode(wheel);
        }
        if (!found)
        {
            break;
        }
    }
    chassis->AddNode(wheelSides[0]);
    chassis->AddNode(wheelSides[1]);
}

void TankVisualAlive::BuildSkinnedWheels()
{
    for (std::size_t side = 0; side < wheelSides.size(); ++side)
    {
        Entity& entity = *wheelSides[side];
        Vector<SkeletonComponent::JointConfig> joints;
        // Merges one side's wheels into a single mesh with joints to turn them by. It reads the
        // children, so they may be removed only after it.
        RefPtr<RenderObject> skinned = MeshUtils::CreateSkinnedMesh(&entity, joints);
        entity.GetOrCreateComponent<RenderComponent>()->SetRenderObject(skinned.Get());
        entity.RemoveAllChildren();
        // Each wheel turns about its own middle.
        for (Wheel& wheel : wheels)
        {
            if (wheel.left != (side == 0))
            {
                continue;
            }
            // Matched by name, since the order of the joints is up to CreateSkinnedMesh and need
            // not be the order of wheels.
            const auto found = std::ranges::find(joints, wheel.name, &SkeletonComponent::JointConfig::name);
            if (found != joints.end())
            {
                wheel.jointIndex = std::uint32_t(found - joints.begin());
                found->position = wheel.centre;
            }
        }
        // Moves the joints away, so the indices and positions must be settled before. The entity
        // owns the skeleton; wheelSkeletons only keeps a pointer for UpdateWheels.
        wheelSkeletons[side] = static_cast<SkeletonComponent*>(
            entity.AddComponent(std::make_unique<SkeletonComponent>(std::move(joints))));
    }
}

void TankVisualAlive::SetupExhaust()
{
    Entity* templateRoot = nullptr;
    const std::string smoke = kModelFolder + descriptor->type->smokeEffectPath;
    if (!descriptor->type->smokeEffectPath.empty() && FileSystem::IsFile(smoke))
    {
        templateRoot = scene->GetRootNode(smoke);
    }
    // Catches three cases: no effect named, a file that does not exist, and a file that fails to
    // load.
    if (!templateRoot)
    {
        templateRoot = scene->GetRootNode(kDefaultSmoke);
    }
    // The first child of the file's root is the effect itself; a file without children leaves the
    // vehicle with no exhaust.
    const Entity* exhaust =
        templateRoot && !templateRoot->GetChildren().empty() ? templateRoot->GetChildren().front().Get() : nullptr;
    if (!exhaust)
    {
        return;
    }
    // A smoke marker in the assembled vehicle gives its place and turn to the effect that replaces it.
    for (Entity* marker : FindAllByNamePart(this, "smoke"))
    {
        RefPtr<Entity> effect = exhaust->Clone();
        // Read before the marker leaves the tree, because the transform is gathered through its
        // parents up to this entity.
        effect->SetLocalTransform(marker->AccamulateLocalTransform(this));
        marker->RemoveFromParent();
        AddNode(effect);
        exhaustEffects.push_back(effect);
    }
    // An exhaust point of the model file gives its middle.
    for (Entity* point : FindAllByNamePart(modelRoot.Get(), "HP_Track_Exhaus_"))
    {
        const RenderObject* object = point->GetRenderObject();
        if (!object)
        {
            continue;
        }
        RefPtr<Entity> effect = exhaust->Clone();
        // Only the middle of the point's mesh is used, taken into the model's space by the node's
        // transform. Unlike a smoke marker, the point gives the effect no turn.
        effect->SetLocalTransform(
            Matrix4::MakeTranslation(object->GetBoundingBox().GetCenter() * point->GetWorldTransform()));
        AddNode(effect);
        exhaustEffects.push_back(effect);
    }
    StartExhaust();
}

// Goes down the whole subtree, since the particles may sit on any entity below the cloned one.
void TankVisualAlive::SetExhaustVelocity(Entity* effect, float velocity)
{
    if (auto* particles = effect->GetComponent<ParticleEffectComponent>())
    {
        particles->SetExtertnalValue("Velosity", velocity);
    }
    for (const RefPtr<Entity>& child : effect->GetChildren())
    {
        SetExhaustVelocity(child.Get(), velocity);
    }
}

void TankVisualAlive::UpdateBeforeTransform(float timeElapsed)
{
    if (vehicle)
    {
        KVVehicleFashion* fashion = vehicle->GetAppearance() ? vehicle->GetAppearance()->GetFashion() : nullptr;
        if (fashion)
        {
            // Ticked before its matrix is read, so that the swinging shown belongs to this frame.
            fashion->tick(timeElapsed, 0.0f);
        }
        const Matrix4 pose = MakePose(vehicle->GetDirection(), vehicle->GetPosition());
        // The swing acts first, in the vehicle's own space, and the pose then carries the swung
        // body to its place in the world.
        poseMatrix = fashion ? fashion->getSwingingMatrix() * pose : pose;
        SetLocalTransform(poseMatrix);
        UpdateTurretAndGun();
        FeedGunChart();
    }
    exhaustTimer -= timeElapsed;
    // The timer goes on falling while the player looks through the gun, so the values are
    // refreshed in the first frame after leaving sniper mode.
    if (vehicle && exhaustTimer < 0.0f && !(player && sniper))
    {
        exhaustTimer = kExhaustPeriod;
        // The sign is dropped, so reversing smokes as much as driving ahead. At 10 metres per
        // second this is 36 km/h over 50, or 0.72.
        const float velocity = std::abs(vehicle->GetSpeed()) * kKmhPerMetrePerSecond / kExhaustKmhScale;
        for (const RefPtr<Entity>& effect : exhaustEffects)
        {
            SetExhaustVelocity(effect.Get(), velocity);
        }
        if (fireRunning)
        {
            UpdateFireToSpeed(velocity);
        }
        // The camera is fetched only if there is a dust pool, and UpdateDustPosition counts on
        // that: it uses dustPool without a test.
        const Camera* camera = dustPool && scene ? scene->GetCurrentCamera() : nullptr;
        if (camera)
        {
            UpdateDustPosition(camera->GetDirection());
        }
    }
    UpdateSilhouette(timeElapsed);
    if (!engineStartDone || firstSeconds)
    {
        // Runs only until both flags have settled: engineStartDone turns true after 1 second and
        // firstSeconds false after 2. After that age stands still.
        age += timeElapsed;
        engineStartDone = engineStartDone || age > 1.0f;
        firstSeconds = firstSeconds && age <= 2.0f;
    }
}

// The angles have two sources. The player's living vehicle follows its own rotator while that
// works in client mode; other vehicles, and the player's in server mode, show the angles of the
// filter.
void TankVisualAlive::UpdateTurretAndGun()
{
    VehicleGunRotator* rotator = player && vehicle->IsAlive() ? vehicle->GetPlayerGunRotator() : nullptr;
    if (rotator != nullptr)
    {
        // The second condition gives the rotator one more frame after it leaves client mode. In
        // that frame the filter is set to the last shown angles, so the turret does not jump when
        // the filter takes over in the next one.
        if (rotator->IsClientMode() || prevHandledInClientMode)
        {
            const float yaw = rotator->GetShownTurretYaw();
            const float pitch = rotator->GetShownGunPitch();
            SetTurretAngle(yaw);
            SetGunAngle(pitch);
            KVVehicleFilterHelper* filter = vehicle->GetFilterHelper();
            if (prevHandledInClientMode && filter != nullptr)
            {
                // The server's samples start again from where the rotator left the turret.
                filter->clearGunAngles();
                filter->syncGunAngles(yaw, pitch);
            }
            prevHandledInClientMode = rotator->IsClientMode();
            return;
        }
        prevHandledInClientMode = false;
    }
    float yaw = 0.0f;
    float pitch = 0.0f;
    vehicle->GetFilterGunAngles(yaw, pitch);
    SetTurretAngle(yaw);
    SetGunAngle(pitch);
}

void TankVisualAlive::FeedGunChart() const
{
    const GameOptions* options = GameOptions::Instance();
    if (!player || options == nullptr || !(options->debugCharts.gunYaw || options->debugCharts.gunPitch))
    {
        return;
    }
    VehicleGunRotator* rotator = vehicle->IsAlive() ? vehicle->GetPlayerGunRotator() : nullptr;
    if (rotator != nullptr)
    {
        // Angles are charted as parts of a full turn, a quarter turn as 0.25. A curve that is
        // switched off is fed 0, so that each sample still has two values.
        rotator->GetDebugChart()->AddData({options->debugCharts.gunYaw ? turretAngle / Pelma::kTwoPi : 0.0f,
                                           options->debugCharts.gunPitch ? gunAngle / Pelma::kTwoPi : 0.0f});
    }
}

void TankVisualAlive::UpdateAfterTransform(float timeElapsed)
{
    TankVisual::UpdateAfterTransform(timeElapsed);
    if (bulletTank != nullptr)
    {
        // Must wait for this stage: it passes on world matrices, which are this frame's only after
        // the transforms have been worked out. A vehicle without a turret model passes null for
        // the turret.
        bulletTank->UpdatePosition(&GetWorldTransform(), turretModel ? &GetTurretMatrix() : nullptr, &GetGunMatrix());
    }
    PlaceMarker();
    const Camera* camera = scene && (hullArmor || turretArmor || gunArmor) ? scene->GetCurrentCamera() : nullptr;
    for (ArmorNodeController* armor : {hullArmor.get(), gunArmor.get(), turretArmor.get()})
    {
        if (armor)
        {
            armor->Update(camera);
        }
    }
    if (IsInWater())
    {
        UpdateWaterTrails();
    }
    else
    {
        StopWaterEffects();
    }
}

bool TankVisualAlive::IsInWater() const
{
    const VehicleAppearance* appearance = vehicle ? vehicle->GetAppearance() : nullptr;
    return appearance && appearance->IsInWater();
}

// Side 0 is the left track and 1 the right. The sign tells the direction, and the value may go
// past 1: 10 per second gives 0.5, and 30 gives 1.5, which UpdateWaterTrails caps.
float TankVisualAlive::GetWaterTrailSpeed(int side) const
{
    const VehicleAppearance* appearance = vehicle ? vehicle->GetAppearance() : nullptr;
    const KVVehicleFashion* fashion = appearance ? appearance->GetFashion() : nullptr;
    // The swinging model's speeds per second: the centre's, then the left and the right track's.
    return fashion ? fashion->GetSpeedsPerSecond()[std::size_t(1 + side)] / kFullTrailSpeed : 0.0f;
}

void TankVisualAlive::UpdateWaterTrails()
{
    const Matrix4& world = GetWorldTransform();
    // Level on the water, turned only with the heading.
    const Vector3 ahead = world.GetAxis(1);
    // The y axis points ahead, so the arguments are x and then y: facing along y gives 0 and along
    // x a quarter turn. Negative results are brought into the range from 0 to a full turn.
    float heading = std::atan2(ahead.x, ahead.y);
    heading = heading < 0.0f ? heading + kTwoPi : heading;
    Matrix4 level = Matrix4::MakeRotation({0.0f, 0.0f, 1.0f}, heading);
    const Vector3 position = world.GetTranslationVector();
    // The appearance is not tested here. UpdateAfterTransform calls this method only when
    // IsInWater has found one.
    level.SetTranslationVector({position.x, position.y, vehicle->GetAppearance()->GetWaterLevel() + kTrailLift});
    Matrix4 inverse;
    // The holder is a child of the vehicle, whose transform is applied on top. Multiplying by the
    // inverse cancels it, so the trails lie level even when the hull tilts. If there is no
    // inverse, the holder keeps its last place.
    if (world.GetInverse(inverse))
    {
        waterTrailsHolder->SetLocalTransform(level * inverse);
    }

    float total = 0.0f;
    for (int side = 0; side < 2; ++side)
    {
        const float speed = GetWaterTrailSpeed(side);
        total += std::abs(speed);
        Entity* front = waterTrails[std::size_t(side)].Get();
        Entity* rear = waterTrails[std::size_t(side + 2)].Get();
        // The trail that runs ahead of the vehicle is the front's when it drives forwards, the rear's otherwise.
        const bool forwards = speed > 0.0f;
        if (front)
        {
            Matrix4 place = front->GetLocalTransform();
            // For the right side this is point 3 driving forwards and point 5 otherwise. Only the
            // position changes; the trail keeps its turn.
            place.SetTranslationVector(TrackPoint(trackPoints, (forwards ? 2 : 4) + side));
            front->SetLocalTransform(place);
        }
        if (rear)
        {
            const Vector3 point = TrackPoint(trackPoints, (forwards ? 4 : 2) + side);
            // Set anew from nothing each time, so that the half turn for driving backwards does
            // not add up from frame to frame.
            rear->SetLocalTransform(forwards ? Matrix4::MakeTranslation(point)
                                             : Matrix4::MakeRotation({0.0f, 0.0f, 1.0f}, kPi) *
                                                   Matrix4::MakeTranslation(point));
        }
        const float strength = std::min(std::abs(speed), 1.0f);
        for (Entity* trail : {front, rear})
        {
            if (auto* particles = trail ? trail->GetComponent<ParticleEffectComponent>() : nullptr)
            {
                particles->SetExtertnalValue("velocity", strength);
            }
        }
    }
    // The speeds are added without their signs, so a vehicle turning on the spot, with its tracks
    // at 0.1 and -0.1, has a mean of 0.1 and keeps its trails.
    if (total / 2.0f < kStillWater)
    {
        StopWaterEffects();
    }
    else
    {
        StartWaterEffects();
    }
}

void TankVisualAlive::StartWaterEffects()
{
    // UpdateWaterTrails calls this in each frame of movement; the flag lets only the first call
    // start the effects. UpdateTerrainMaterial reads the same flag.
    if (waterEffectsRunning)
    {
        return;
    }
    waterEffectsRunning = true;
    for (const RefPtr<Entity>& trail : waterTrails)
    {
        GameplayUtils::StartEffectInternal(trail.Get(), 0);
    }
}

void TankVisualAlive::StopWaterEffects()
{
    if (!waterEffectsRunning)
    {
        return;
    }
    waterEffectsRunning = false;
    for (const RefPtr<Entity>& trail : waterTrails)
    {
        GameplayUtils::StopEffectInternal(trail.Get(), false);
    }
}

// Both arrays hold an entry for the left track and then one for the right. The left track's ground
// also becomes currentMaterial, which picks the wave of the next shot.
void TankVisualAlive::UpdateTerrainMaterial(const MaterialIndex::MaterialEnum* kinds, const float* values)
{
    currentMaterial = kinds[0];
    UpdateTrackSoundSurfaceParams(kinds);
    const GraphicsLevel& level = GraphicsDetect::Instance()->GetLevel();
    // In water the tracks throw up nothing but the trails.
    const bool inWater = waterEffectsRunning;
    for (int track = 0; track < 2; ++track)
    {
        // Zero is still passed on to the pools, so that dust and mud begun on land are told to
        // end. A vehicle standing still in water has no trails running and passes its real values.
        const float value = inWater ? 0.0f : values[track];
        if (dustPool)
        {
            dustPool->UpdateChassisEffect(kinds[track], value * level.dustLevel, track);
        }
        if (mudPool)
        {
            // Mud gets the opposite sign from dust: with a value of 0.5 and both levels at 1, the
            // dust pool receives 0.5 and the mud pool -0.5.
            mudPool->UpdateChassisEffect(kinds[track], -(value * level.mudLevel), track);
        }
    }
}

void TankVisualAlive::UpdateDustPosition(const Vector3& cameraDirection)
{
    // One shift for both tracks: out from under the hull on the camera's side.
    const Vector3 lateral = GetWorldTransform().GetAxis(0);
    // The shift follows how far the camera looks across the vehicle. Looking along its right axis,
    // so from the left, with an offset of 0.4, dust at -1.3 moves to -1.7 and dust at 1.3 to 0.9.
    // From straight ahead or behind there is no shift.
    const float shift = dustSideOffset * lateral.DotProduct(cameraDirection);
    for (int track = 0; track < 2; ++track)
    {
        Entity* dust = dustPool->GetActiveEffect(track);
        if (!dust)
        {
            continue;
        }
        // Starts from the fixed track point each time and not from the effect's present place, or
        // the shifts would pile up.
        Vector3 point = TrackPoint(trackPoints, 2 + track + 2 * dustPool->GetActiveReverse(track));
        point.x -= shift;
        Matrix4 place = dust->GetLocalTransform();
        place.SetTranslationVector(point);
        dust->SetLocalTransform(place);
    }
}

// Sets the marker's children only, without going deeper as SetExhaustVelocity does.
void TankVisualAlive::UpdateFireToSpeed(float velocity)
{
    for (const auto& [name, children] : fireMarkerChildren)
    {
        for (Entity* child : children)
        {
            if (auto* particles = child->GetComponent<ParticleEffectComponent>())
            {
                particles->SetExtertnalValue("Velosity", velocity);
            }
        }
    }
}

void TankVisualAlive::GunShoot(bool withWave)
{
    const GameCamera* camera = scene ? scene->GetCamera() : nullptr;
    const bool fromTheGun = player && camera && camera->GetMode() == GameCamera::MODE_SNIPER;
    ParticleEffectPool* pool = fromTheGun ? smallGunShotPool : gunShotPool;
    // Either pool may be null, and the joint is missing when no model was loaded; the shot then
    // has no flash, but its wave and sounds are still tried.
    if (Entity* effect = pool && gunFireJoint ? pool->StartEffect() : nullptr)
    {
        // Cleared because the effect comes from a pool and may still carry a transform from
        // before; at the joint it should sit exactly on the muzzle.
        effect->SetLocalTransform(Matrix4());
        gunFireJoint->AddNode(RefPtr<Entity>(effect));
    }
    if (withWave && wavePool)
    {
        if (IsInWater())
        {
            // Stopped first, so that a wave still running from the last shot starts again from the
            // beginning.
            GameplayUtils::StopEffectInternal(waterWave.Get(), true);
            GameplayUtils::StartEffectInternal(waterWave.Get(), 1);
        }
        else
        {
            // The wave points where the filter has the gun; without a vehicle the angle last shown
            // is used.
            const KVVehicleFilterHelper* helper = vehicle ? vehicle->GetFilterHelper() : nullptr;
            wavePool->ShowWave(currentMaterial, helper ? helper->GetGunYaw() : turretAngle);
        }
    }
    if (gunSound)
    {
        gunSound->TriggerCurrent();
    }
    if (cannonade)
    {
        cannonade->Trigger();
    }
}

void TankVisualAlive::StartExhaust()
{
    for (const RefPtr<Entity>& effect : exhaustEffects)
    {
        GameplayUtils::StartEffectInternal(effect.Get(), 0);
    }
}

void TankVisualAlive::OnConnectedToModel()
{
    const auto* entity = vehicle ? vehicle->entity() : nullptr;
    if (entity && entity->health() >= 1)
    {
        StartExhaust();
        TankVisual::UpdateSoundsViewParameter();
    }
}

// The exhaust and the engine would otherwise go on over the wreck. SetSniperMode tests that the
// vehicle is alive, so it does not start the exhaust again afterwards.
void TankVisualAlive::OnVehicleDeath()
{
    if (engineSound)
    {
        engineSound->StopCurrent();
    }
    if (movementSound)
    {
        movementSound->StopCurrent();
    }
    for (const RefPtr<Entity>& effect : exhaustEffects)
    {
        GameplayUtils::StopEffectInternal(effect.Get(), true);
    }
    StopFire();
}

void TankVisualAlive::StartFire()
{
    TankVisual::StartFire();
    // Looked up only for the player, so a fire on another vehicle does not sound the alarm.
    const SfxSystem* sfx = player ? SfxSystem::Instance() : nullptr;
    if (SoundEvent* alarm = sfx ? sfx->FindSound(SOUND_FIRE_STARTED_FX) : nullptr)
    {
        alarm->Trigger();
    }
}

void TankVisualAlive::StopFire()
{
    TankVisual::StopFire();
    const SfxSystem* sfx = player ? SfxSystem::Instance() : nullptr;
    if (SoundEvent* alarm = sfx ? sfx->FindSound(SOUND_FIRE_STARTED_FX) : nullptr)
    {
        alarm->Stop(false);
    }
}

void TankVisualAlive::OnSceneDestroyed()
{
    TankVisual::OnSceneDestroyed();
    // The pools come from the scene's manager and must not be used once the scene is gone.
    // GunShoot takes null to mean no flash.
    gunShotPool = smallGunShotPool = nullptr;
}

void TankVisualAlive::UpdateWheels(float leftDistance, float rightDistance, float turn)
{
    if (player && sniper)
    {
        return;
    }
    // Nothing is seen of the turning further off.
    const auto* lod = GetComponent<LodComponent>();
    // Distance driven while the vehicle is further off is dropped and not caught up: wheels and
    // tracks go on from where they stopped.
    if (!lod || lod->GetCurrentLod() != 0)
    {
        return;
    }
    for (Wheel& wheel : wheels)
    {
        // Distance over radius is the angle: 0.8 rolled on a wheel of radius 0.4 adds 2 radians.
        // The turn is added as an angle already.
        wheel.angle += (wheel.left ? leftDistance : rightDistance) * wheel.inverseRadius + turn;
        // Taking off one full turn is enough as long as a single step is shorter than that. It
        // keeps the angle small over a long drive.
        if (wheel.angle >= kTwoPi)
        {
            wheel.angle -= kTwoPi;
        }
        else if (wheel.angle <= -kTwoPi)
        {
            wheel.angle += kTwoPi;
        }
        if (SkeletonComponent* skeleton = wheelSkeletons[wheel.left ? 0 : 1])
        {
            // A quaternion about the x axis, which takes the sine and cosine of half the angle: an
            // angle of pi gives (-1, 0, 0, 0). Taking a full turn off the angle only flips the
            // quaternion's sign, which is the same orientation, so the wheel does not jump.
            skeleton->SetJointOrientation(std::uint16_t(wheel.jointIndex),
                                          {SinFast(-wheel.angle / 2.0f), 0.0f, 0.0f, CosFast(-wheel.angle / 2.0f)});
        }
    }
    // With 0.9 held over and 0.3 more to go, the sum 1.2 is kept as 0.2, the same picture on a
    // repeating texture. Here the turn is added to the distance, before the scale.
    leftTrackShift = KeepFraction(leftTrackShift + (leftDistance + turn) * trackTextureScale);
    rightTrackShift = KeepFraction(rightTrackShift + (rightDistance + turn) * trackTextureScale);
    ShiftTrackTexture(leftTrackMesh.Get(), leftTrackShift);
    ShiftTrackTexture(rightTrackMesh.Get(), rightTrackShift);
}

void TankVisualAlive::SetIsPlayer(bool isPlayer)
{
    player = isPlayer;
    // The gun marker and the aim are found by rays, which must pass through the player's own vehicle.
    if (isPlayer && bulletTank && scene->GetBulletManager())
    {
        // The scene needs no test of its own: bulletTank exists only if the constructor had a
        // scene. The pointer is cleared at once, since UpdateAfterTransform would go on using it.
        scene->GetBulletManager()->DeleteTank(bulletTank);
        bulletTank = nullptr;
    }
    if (isPlayer)
    {
        // Marked apart, so that no outline and no direction arrow is drawn over it.
        static const FastName pass(NMaterial::kForwardPass);
        for (const RefPtr<NMaterial>& material : switchMaterials)
        {
            // 192 is 64 and 128 together, so the player's pixels carry the bit that
            // CollectSilhouetteSwitchData gives to vehicles and one more that sets them apart.
            NMaterialHelper::SetStencilFunc(pass, material.Get(), CMP_ALWAYS, CMP_ALWAYS, 192, 192);
            // Switched on here because UpdateSilhoetteVisibility runs only when the outline
            // changes; its test of player keeps the state on from then on.
            NMaterialHelper::EnableStateFlags(pass, material.Get(), NMaterial::kStateStencilTest);
        }
        SetIsPlayerCharacterSounds(true);
    }
}

void TankVisualAlive::SetSniperMode(bool sniperMode)
{
    TankVisual::SetSniperMode(sniperMode);
    // Nothing of the vehicle the gun looks out of is seen from it.
    const bool shown = !sniperMode;
    SetVisibilityForMeshes(this, shown);
    // The track of each side that is not fitted now is out of the tree, and must match when it is swapped in.
    for (Entity* track : {leftTrack.Get(), rightTrack.Get(), leftTrackCrash.Get(), rightTrackCrash.Get()})
    {
        SetVisibilityForMeshes(track, shown);
    }
    for (const RefPtr<Entity>& effect : exhaustEffects)
    {
        // The exhaust is restarted only for a living vehicle, since OnVehicleDeath stopped it for
        // good.
        if (sniperMode)
        {
            GameplayUtils::StopEffectInternal(effect.Get(), true);
        }
        else if (vehicle && vehicle->IsAlive())
        {
            GameplayUtils::StartEffectInternal(effect.Get(), 0);
        }
    }
    for (const auto& [name, children] : fireMarkerChildren)
    {
        for (Entity* child : children)
        {
            if (auto* particles = child->GetComponent<ParticleEffectComponent>())
            {
                // Hidden and not stopped, so that the fire is still burning when sniper mode ends.
                particles->SetHidden(sniperMode);
            }
        }
    }
}

void TankVisualAlive::SetLeftTrackCrash(bool crashed)
{
    ShowTrackCrash(crashed, leftTrackBroken, leftTrack.Get(), leftTrackCrash.Get());
}

void TankVisualAlive::SetRightTrackCrash(bool crashed)
{
    ShowTrackCrash(crashed, rightTrackBroken, rightTrack.Get(), rightTrackCrash.Get());
}

// broken is the side's own flag, passed by reference. Comparing it first makes a repeated report
// of the same state do nothing, so the sound is heard once for each change.
void TankVisualAlive::ShowTrackCrash(bool crashed, bool& broken, Entity* track, Entity* brokenTrack)
{
    // A model without a broken track keeps the whole one, and is heard neither breaking nor mended.
    if (crashed == broken || !brokenTrack || !track)
    {
        return;
    }
    broken = crashed;
    // Just one of the two tracks hangs below chassis at a time. The one taken out lives on through
    // the member that holds it, ready to be swapped back.
    Entity* shown = crashed ? brokenTrack : track;
    (crashed ? track : brokenTrack)->RemoveFromParent();
    chassis->AddNode(RefPtr<Entity>(shown));
    // At the level that the rest of the vehicle is drawn at, until the next choice of it.
    const auto* lod = GetComponent<LodComponent>();
    if (RenderObject* object = shown->GetRenderObject(); object && lod)
    {
        object->SetLodIndex(lod->GetCurrentLod());
    }
    if (TankSound* sound = crashed ? trackBreakdownSound.Get() : trackRepairSound.Get())
    {
        sound->TriggerCurrent();
    }
}

void TankVisualAlive::SetSilhouetteVisible(bool visible)
{
    // Only notes the wish. UpdateSilhouette compares it with silhouetteShown in the next frame, so
    // switching it several times in one frame rebuilds the batches at most once.
    silhouetteVisible = visible;
}

void TankVisualAlive::SetSilhouetteColor(const Color& color)
{
    // Kept even when there is no material yet; CreateSilhouetteVolumes applies it once it has made
    // one.
    silhouetteColor = color;
    if (silhouetteMaterial)
    {
        silhouetteMaterial->SetPropertyValue(FastName(UNIFORM_SILHOUETTE_COLOR),
                                             Vector4(color.r, color.g, color.b, color.a));
    }
}

void TankVisualAlive::SetSilhouetteWidth(float width)
{
    // Reaches the material at the next periodic refresh in UpdateSilhouette, where it is
    // multiplied by the camera's zoom.
    silhouetteWidth = width;
}

void TankVisualAlive::CreateSilhouetteVolumes()
{
    silhouetteMaterial =
        NMaterial::CreateMaterial(FastName("SilhouetteVolume_material"), FastName(NMaterialName::SILHOUETTE),
                                  FastName(NMaterial::DEFAULT_QUALITY_NAME));
    SetSilhouetteColor(silhouetteColor);
    shadowMaterial =
        NMaterial::CreateMaterial(FastName("ShadowVolume_material"), FastName(NMaterialName::SHADOW_VOLUME),
                                  FastName(NMaterial::DEFAULT_QUALITY_NAME));
    for (Entity* entity : {static_cast<Entity*>(this), leftTrackCrash.Get(), rightTrackCrash.Get()})
    {
        if (entity)
        {
            AddSilhouetteVolumes(*entity);
            AddShadowVolumes(*entity, shadowMaterial);
        }
    }
}

void TankVisualAlive::AddSilhouetteVolumes(Entity& entity)
{
    if (SkipsVolumes(entity))
    {
        return;
    }
    // Works on a copy of the list, which also holds a reference to each child during the walk.
    for (const RefPtr<Entity>& child : std::vector(entity.GetChildren()))
    {
        AddSilhouetteVolumes(*child);
    }
    RenderObject* object = GetVolumeSource(entity);
    if (!object)
    {
        return;
    }
    static const FastName volume(NMaterialName::SHADOW_VOLUME);
    RefPtr<PolygonGroup> geometry;
    for (const RenderBatch& batch : object->GetRenderBatches())
    {
        // A shadow volume that the model brings along is preferred and used as it is; its polygons
        // are shared, not copied.
        if (batch.material->GetTemplateName() == volume)
        {
            geometry = batch.polygons;
            break;
        }
    }
    // Otherwise the coarsest level, the same shape from near and far.
    const int coarsest = object->GetMaxLodIndex();
    for (const RenderBatch& batch : object->GetRenderBatches())
    {
        // Once geometry is set this condition fails, so the first fitting batch wins and later
        // ones at the same level are not merged in.
        if (!geometry && batch.lodIndex == coarsest && batch.material->GetTemplateName() != volume)
        {
            geometry = MeshUtils::CreateShadowPolygonGroup(*batch.polygons);
        }
    }
    // A mesh with nothing at its coarsest level gives no outline.
    if (geometry && !geometry->GetIndices().empty())
    {
        // Added after the loops, because a batch added to the list while it is being walked could
        // invalidate the walk.
        object->AddRenderBatch({geometry, MakeRef<NMaterial>(silhouetteMaterial)});
    }
}

void TankVisualAlive::CollectSilhouetteSwitchData()
{
    for (Entity* entity : {static_cast<Entity*>(this), leftTrackCrash.Get(), rightTrackCrash.Get()})
    {
        if (entity)
        {
            CollectSilhouetteSwitchData(*entity);
        }
    }
    // The vehicle marks its pixels, behind cover too, and the outline keeps outside them.
    static const FastName pass(NMaterial::kForwardPass);
    for (const RefPtr<NMaterial>& material : switchMaterials)
    {
        NMaterialHelper::SetStencilFunc(pass, material.Get(), CMP_ALWAYS, CMP_ALWAYS, 64, 64);
        NMaterialHelper::SetStencilOp(pass, material.Get(), STENCILOP_REPLACE, STENCILOP_REPLACE, STENCILOP_REPLACE,
                                      STENCILOP_REPLACE, STENCILOP_REPLACE, STENCILOP_REPLACE);
    }
    // Brings the meshes into line with silhouetteShown: as long as no outline is wanted, its
    // batches are taken out of them again.
    UpdateSilhoetteVisibility();
}

void TankVisualAlive::CollectSilhouetteSwitchData(Entity& entity)
{
    for (const RefPtr<Entity>& child : entity.GetChildren())
    {
        CollectSilhouetteSwitchData(*child);
    }
    RenderObject* object = entity.GetRenderObject();
    static const FastName outline(NMaterialName::SILHOUETTE);
    static const FastName volume(NMaterialName::SHADOW_VOLUME);
    for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
    {
        const FastName& kind = batch.material->GetTemplateName();
        if (kind == outline)
        {
            // The two lists run in parallel: silhouetteObjects[i] is the mesh that
            // silhouetteBatches[i] belongs to, so they must grow together.
            silhouetteBatches.push_back(batch);
            silhouetteObjects.emplace_back(object);
        }
        else if (kind != volume && std::ranges::find(switchMaterials, batch.material) == switchMaterials.end())
        {
            // Each material is listed once, however many batches share it. Shadow volumes are left
            // out, as they must not mark the vehicle's pixels.
            switchMaterials.push_back(batch.material);
        }
    }
}

void TankVisualAlive::UpdateSilhoetteVisibility()
{
    // Set to the full period, so that UpdateSilhouette refreshes the scale right away when an
    // outline appears and does not wait for half a second.
    silhouetteTimer = silhouettePeriod;
    static const FastName pass(NMaterial::kForwardPass);
    for (const RefPtr<NMaterial>& material : switchMaterials)
    {
        // The player's own vehicle marks its pixels for good.
        if (silhouetteShown || player)
        {
            NMaterialHelper::EnableStateFlags(pass, material.Get(), NMaterial::kStateStencilTest);
        }
        else
        {
            NMaterialHelper::DisableStateFlags(pass, material.Get(), NMaterial::kStateStencilTest);
        }
    }
    for (std::size_t index = 0; index < silhouetteBatches.size(); ++index)
    {
        RenderObject& object = *silhouetteObjects[index];
        // Removed first in either case, so a batch that is already there is not added a second
        // time.
        object.RemoveRenderBatch(silhouetteBatches[index]);
        if (silhouetteShown)
        {
            object.AddRenderBatch(silhouetteBatches[index]);
        }
    }
}

void TankVisualAlive::UpdateSilhouette(float timeElapsed)
{
    // Showing and hiding takes effect at once; only the refresh of the scale below waits for
    // silhouettePeriod.
    if (silhouetteShown != silhouetteVisible)
    {
        silhouetteShown = silhouetteVisible;
        UpdateSilhoetteVisibility();
    }
    silhouetteTimer += timeElapsed;
    if (silhouetteTimer < silhouettePeriod)
    {
        return;
    }
    silhouetteTimer = 0.0f;
    const Camera* camera = scene ? scene->GetCurrentCamera() : nullptr;
    if (silhouetteVisible && camera && silhouetteMaterial)
    {
        // A width of 2 at a zoom factor of 1.5 gives a scale of 3. Between refreshes the outline
        // keeps the last scale, even if the zoom changes.
        silhouetteScale = camera->GetZoomFactor() * silhouetteWidth;
        silhouetteMaterial->SetPropertyValue(FastName(UNIFORM_SILHOUETTE_SCALE), silhouetteScale);
    }
}

// The controllers are made in SetupArmor, which the constructor calls only for an enemy; with none
// of them this does nothing.
void TankVisualAlive::ShowArmor(const Shot* current, const Shot* reference)
{
    for (ArmorNodeController* armor : {hullArmor.get(), turretArmor.get(), gunArmor.get()})
    {
        if (armor)
        {
            armor->SetShowArmor(true);
            armor->SetShot(current, reference);
        }
    }
}

void TankVisualAlive::HideArmor()
{
    for (ArmorNodeController* armor : {hullArmor.get(), turretArmor.get(), gunArmor.get()})
    {
        if (armor)
        {
            armor->SetShowArmor(false);
        }
    }
}

void TankVisualAlive::OnDevOptionsChanged()
{
    const auto option = [](const char* name, float absent) {
        // The second argument counts only when there are no game options at all; otherwise the
        // stored option is used as it is.
        return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<float>("Silhouette", name) : absent;
    };
    SetSilhouetteWidth(option("Silhouette Width", 2.0f));
    silhouettePeriod = option("Update Time", 0.5f);
    silhouetteExponent = option("Silhouette exponent", 0.6f);
    // The constructor calls this after the material is made. Without a model there is none, and
    // the values are only kept.
    if (silhouetteMaterial)
    {
        silhouetteMaterial->SetPropertyValue(FastName(UNIFORM_SILHOUETTE_EXPONENT), silhouetteExponent);
    }
}
