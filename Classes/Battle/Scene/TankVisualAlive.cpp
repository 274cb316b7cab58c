#include "Classes/Battle/Scene/TankVisualAlive.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/BulletManager.h"
#include "Classes/Battle/Ground/BulletTankModel.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/VehicleAppearance.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Unset.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <cmath>

using namespace Pelma;

namespace
{
constexpr char kModelFolder[] = "~res:/3d/";
constexpr char kDefaultSmoke[] = "~res:/3d/FX/smoke_tank_type_black_new.sc2";
constexpr char kDefaultFire[] = "~res:/3d/FX/SmokeFire_tank_movement_new.sc2";
constexpr char kSmallGunShot[] = "~res:/3d/FX/gun_shot_small.sc2";
constexpr char kGunShot[] = "~res:/3d/FX/gun_shot.sc2";

/// Keeps the fraction with its sign.
float KeepFraction(float value)
{
    return value > 0.0f ? value - std::floor(value) : value + std::floor(-value);
}

/// Every material of the track's meshes, at every level of detail, moves its texture along v.
void ShiftTrackTexture(Entity* track, float shift)
{
    static const FastName flag(NMaterial::kFlagTextureShift);
    static const FastName parameter(NMaterial::kParamTexture0Shift);
    if (!track)
    {
        return;
    }
    Vector<Entity*> meshes = track->GetChildEntitiesWithComponent(Component::RENDER_COMPONENT);
    meshes.push_back(track);
    for (Entity* mesh : meshes)
    {
        const RenderObject* object = mesh->GetRenderObject();
        for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
        {
            batch.material->SetFlag(flag, true);
            batch.material->SetPropertyValue(parameter, Vector4(0.0f, shift, 0.0f, 0.0f));
        }
    }
}

Matrix4 MakeRotationX(float angle)
{
    Matrix4 rotation;
    rotation.m[1][1] = std::cos(angle);
    rotation.m[1][2] = -std::sin(angle);
    rotation.m[2][1] = std::sin(angle);
    rotation.m[2][2] = std::cos(angle);
    return rotation;
}

} // namespace

TankVisualAlive::TankVisualAlive(VehicleDescr* descr, GameScene* scene, TankModel* model)
    : TankVisual(descr, scene, model)
{
    SetName("TankVisualAlive");
    if (EffectPoolManager* pools = scene ? scene->GetEffectPoolManager() : nullptr)
    {
        // Loaded now, so that nothing is loaded while the battle runs.
        smallGunShotPool = pools->GetEffectPool(kSmallGunShot);
        gunShotPool = pools->GetEffectPool(kGunShot);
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
    trackTextureScale = IsSet(descr->chassis->tracks.textureScale) ? descr->chassis->tracks.textureScale : 1.0f;
    SetupTrackPoints();
    // TODO(ChassisEffectPool): dust, mud and wave effects by ground material, and the water trails.

    chassis = CloneNode("CHASSIS_POINT");
    if (!chassis)
    {
        chassis = MakeRef<Entity>("CHASSIS_POINT");
    }
    AddNode(chassis);

    ReadPlacement();
    BuildHull("hull");
    BuildGuiPoint("HP_gui", *chassis);
    BuildTurretAndGun(descr->turret->partName, descr->gun->partName);
    SetupGunFireJoint();
    SetupTracks();
    SetupWheels();
    // The player's own vehicle has no collision model, so that no ray of the scene meets it.
    if (!player && scene != nullptr && scene->GetBulletManager() != nullptr)
    {
        bulletTank = scene->GetBulletManager()->CreateTank(descr, this, true);
    }
    SetupExhaust();
    InitFireAndSmoke("HP_Fire_01", kModelFolder + descr->type->fireEffectPathAlive, kDefaultFire);
    SetupBoxes();
    // TODO(SkeletonComponent): hull, turret and gun merged into one skinned mesh, the wheels of each side another.
    MoveOpaqueToAlphatestLayer(this);
    // TODO(VehicleSounds): the engine, movement, gun and track sounds, at the turret.
    OnDevOptionsChanged();
    HideArmor();
}

TankVisualAlive::~TankVisualAlive() = default;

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

void TankVisualAlive::SetupGunFireJoint()
{
    Vector3 muzzle;
    if (!GetNodeCenter(Format("HP_gunFire_%s", GetPartCharacters(descriptor->gun->partName, 4)), muzzle))
    {
        muzzle = -gunPointOffset;
    }
    gunFireJoint = MakeRef<Entity>("gunFireJoint");
    gunFireJoint->SetLocalTransform(
        Matrix4::MakeTranslation(muzzle - gunJointOut->AccamulateLocalTransform(this).GetTranslationVector()));
    gunJointOut->AddNode(gunFireJoint);
}

void TankVisualAlive::SetupTracks()
{
    for (auto [node, name, track] :
         {std::tuple("chassis_track_L", "track_L", &leftTrack), std::tuple("chassis_track_R", "track_R", &rightTrack)})
    {
        *track = CloneNode(node, name);
        ShiftTrackTexture(track->Get(), 0.0f);
        chassis->AddNode(*track);
    }
    leftTrackCrash = CloneNode("chassis_track_crash_L", "track_crash_L");
    rightTrackCrash = CloneNode("chassis_track_crash_R", "track_crash_R");
    chassis->AddNode(CloneNode("chassis_chassis_R", "chassis_R"));
    chassis->AddNode(CloneNode("chassis_chassis_L", "chassis_L"));
}

void TankVisualAlive::SetupWheels()
{
    RefPtr<Entity> sides[2] = {MakeRef<Entity>(Format("chassis_wheels_L %s", descriptor->type->modelPath)),
                               MakeRef<Entity>(Format("chassis_wheels_R %s", descriptor->type->modelPath))};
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
            const float radius = box.IsEmpty() ? 0.0f : std::abs(box.max.z - box.min.z) * 0.5f;
            Wheel record{left, radius > 0.0f ? 1.0f / radius : 0.0f, wheel->GetName(), 0.0f,
                         box.IsEmpty() ? Vector3() : box.GetCenter()};
            // The wheel turns about its own middle.
            RefPtr<Entity> pivot = MakeRef<Entity>();
            pivot->SetLocalTransform(Matrix4::MakeTranslation(record.centre));
            record.rotator = pivot->AddNode(MakeRef<Entity>());
            wheel->SetLocalTransform(Matrix4::MakeTranslation(-record.centre));
            record.rotator->AddNode(wheel);
            sides[left ? 0 : 1]->AddNode(pivot);
            wheels.push_back(record);
        }
        if (!found)
        {
            break;
        }
    }
    chassis->AddNode(sides[0]);
    chassis->AddNode(sides[1]);
}

void TankVisualAlive::SetupExhaust()
{
    Entity* templateRoot = nullptr;
    const std::string smoke = kModelFolder + descriptor->type->smokeEffectPath;
    if (!descriptor->type->smokeEffectPath.empty() && FileSystem::IsFile(smoke))
    {
        templateRoot = scene->GetRootNode(smoke);
    }
    if (!templateRoot)
    {
        templateRoot = scene->GetRootNode(kDefaultSmoke);
    }
    const Entity* exhaust =
        templateRoot && !templateRoot->GetChildren().empty() ? templateRoot->GetChildren().front().Get() : nullptr;
    if (!exhaust)
    {
        return;
    }
    for (int number = 1;; ++number)
    {
        Vector3 centre;
        if (!GetNodeCenter(Format("HP_Track_Exhaus_%d", number), centre))
        {
            break;
        }
        RefPtr<Entity> effect = exhaust->Clone();
        effect->SetLocalTransform(Matrix4::MakeTranslation(centre));
        AddNode(effect);
        exhaustEffects.push_back(effect);
    }
    for (const RefPtr<Entity>& effect : exhaustEffects)
    {
        GameplayUtils::StartEffectInternal(effect.Get(), 0);
    }
}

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
            fashion->tick(timeElapsed, 0.0f);
        }
        const Matrix4 pose = MakePose(vehicle->GetDirection(), vehicle->GetPosition());
        poseMatrix = fashion ? fashion->getSwingingMatrix() * pose : pose;
        SetLocalTransform(poseMatrix);
        float yaw = 0.0f;
        float pitch = 0.0f;
        vehicle->GetGunAngles(yaw, pitch);
        SetTurretAngle(yaw);
        SetGunAngle(pitch);
    }
    exhaustTimer -= timeElapsed;
    if (vehicle && exhaustTimer <= 0.0f && !(player && sniper))
    {
        // Every 0.3 s the exhaust follows the speed: its "Velosity" is km/h over 50.
        exhaustTimer = 0.3f;
        const float velocity = std::abs(vehicle->GetSpeed()) * 3.6f / 50.0f;
        for (const RefPtr<Entity>& effect : exhaustEffects)
        {
            SetExhaustVelocity(effect.Get(), velocity);
        }
    }
    if (!engineStartDone || firstSeconds)
    {
        age += timeElapsed;
        engineStartDone = engineStartDone || age > 1.0f;
        firstSeconds = firstSeconds && age <= 2.0f;
    }
}

void TankVisualAlive::UpdateAfterTransform(float timeElapsed)
{
    TankVisual::UpdateAfterTransform(timeElapsed);
    if (bulletTank != nullptr)
    {
        bulletTank->UpdatePosition(&GetWorldTransform(), turretModel ? &GetTurretMatrix() : nullptr, &GetGunMatrix());
    }
    PlaceMarker();
}

void TankVisualAlive::GunShoot(bool /*withWave*/)
{
    const GameCamera* camera = scene ? scene->GetCamera() : nullptr;
    const bool fromTheGun = player && camera && camera->GetMode() == GameCamera::MODE_SNIPER;
    ParticleEffectPool* pool = fromTheGun ? smallGunShotPool : gunShotPool;
    if (Entity* effect = pool && gunFireJoint ? pool->StartEffect() : nullptr)
    {
        effect->SetLocalTransform(Matrix4());
        gunFireJoint->AddNode(RefPtr<Entity>(effect));
    }
    // TODO(DustWaveEffectPool): with the wave, the ground or the water around the vehicle is stirred.
    // TODO(VehicleSounds): the gun's sound and the cannonade.
}

void TankVisualAlive::OnSceneDestroyed()
{
    TankVisual::OnSceneDestroyed();
    gunShotPool = smallGunShotPool = nullptr;
}

void TankVisualAlive::UpdateWheels(float leftDistance, float rightDistance, float turn)
{
    if (player && sniper)
    {
        return;
    }
    for (Wheel& wheel : wheels)
    {
        wheel.angle += (wheel.left ? leftDistance : rightDistance) * wheel.inverseRadius + turn;
        if (wheel.angle >= kTwoPi)
        {
            wheel.angle -= kTwoPi;
        }
        else if (wheel.angle <= -kTwoPi)
        {
            wheel.angle += kTwoPi;
        }
        wheel.rotator->SetLocalTransform(MakeRotationX(wheel.angle));
    }
    leftTrackShift = KeepFraction(leftTrackShift + (leftDistance + turn) * trackTextureScale);
    rightTrackShift = KeepFraction(rightTrackShift + (rightDistance + turn) * trackTextureScale);
    ShiftTrackTexture(leftTrack.Get(), leftTrackShift);
    ShiftTrackTexture(rightTrack.Get(), rightTrackShift);
}

void TankVisualAlive::SetIsPlayer(bool isPlayer)
{
    player = isPlayer;
    // The gun marker and the aim are found by rays, which must pass through the player's own vehicle.
    if (isPlayer && bulletTank && scene->GetBulletManager())
    {
        scene->GetBulletManager()->DeleteTank(bulletTank);
        bulletTank = nullptr;
    }
}

void TankVisualAlive::SetSniperMode(bool sniperMode)
{
    TankVisual::SetSniperMode(sniperMode);
    // The player's own vehicle is not seen from the gun.
    if (!player)
    {
        return;
    }
    const bool shown = !sniperMode;
    SetVisibilityForMeshes(this, shown);
    // The track of each side that is not fitted now is out of the tree, and must match when it is swapped in.
    for (Entity* track : {leftTrack.Get(), rightTrack.Get(), leftTrackCrash.Get(), rightTrackCrash.Get()})
    {
        SetVisibilityForMeshes(track, shown);
    }
    for (const RefPtr<Entity>& effect : exhaustEffects)
    {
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

void TankVisualAlive::ShowTrackCrash(bool crashed, bool& broken, Entity* track, Entity* brokenTrack)
{
    broken = crashed;
    if (!brokenTrack || !track)
    {
        return;
    }
    if (crashed && track->GetParent())
    {
        track->RemoveFromParent();
        chassis->AddNode(RefPtr<Entity>(brokenTrack));
    }
    else if (!crashed && brokenTrack->GetParent())
    {
        brokenTrack->RemoveFromParent();
        chassis->AddNode(RefPtr<Entity>(track));
    }
}

void TankVisualAlive::SetSilhouetteVisible(bool visible)
{
    silhouetteVisible = visible;
}

void TankVisualAlive::SetSilhouetteColor(const Color& color)
{
    silhouetteColor = color;
}

void TankVisualAlive::SetSilhouetteWidth(float width)
{
    silhouetteWidth = width;
}

void TankVisualAlive::ShowArmor(const Shot*, const Shot*)
{
    // TODO(ArmorNodeController): enemies show their armour, coloured for the shell.
}

void TankVisualAlive::HideArmor() {}

void TankVisualAlive::OnDevOptionsChanged() {}
