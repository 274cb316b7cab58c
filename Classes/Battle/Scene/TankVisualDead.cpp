/*
 * Assembles the burnt-out look of a vehicle from its destroyed model and then keeps it in step
 * with the vehicle each frame. The constructor builds the parts, the burning sound and the
 * collision model; SetVehicle sets the turret and gun angles. After that UpdateBeforeTransform
 * feeds the hull pose in, and UpdateAfterTransform passes the resulting matrices to the collision
 * model and switches the sound. StartFire starts a clock whose end sets burntOut, and from then on
 * the per-frame code leaves the sound alone.
 */
#include "Classes/Battle/Scene/TankVisualDead.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

#include <cmath>

using namespace Pelma;

namespace
{
constexpr char kModelFolder[] = "~res:/3d/";
constexpr char kDefaultFire[] = "~res:/3d/FX/Fire_and_Smoke.sc2";
const FastName kFireEmitter("fire");

} // namespace

// Without a descriptor or a loadable model the constructor stops early, so burningSound stays
// null. The other methods therefore test burningSound, bulletTank and fireMarkers before using
// them.
TankVisualDead::TankVisualDead(VehicleDescr* descr, GameScene* scene, TankModel* model)
    : TankVisual(descr, scene, model)
    , fireClock(MakeRef<AnimatedObject>())
{
    SetName("TankVisualDead");
    if (!descr || !LoadModel(kModelFolder + descr->type->destroyedModelPath))
    {
        return;
    }
    PrepereLODs();
    ReadPlacement();
    BuildHull("hull_crash");
    // The wreck's marker node lies in the file as the hull does, before the hull is moved into place.
    BuildGuiPoint("HP_gui_crash", *this, hullPosition + hullPointOffset);
    BuildTurretAndGun(descr->turret->partName + "_crash", descr->gun->partName + "_crash");
    SetupBoxes();

    InitFireAndSmoke("HP_Fire_01_crash", kModelFolder + descr->type->fireEffectPathDead, kDefaultFire);
    // The sound is made only when the model gave at least one fire marker, since the first marker
    // carries the sound component that places it in the scene.
    if (!fireMarkers.empty() && SoundSystem::Instance())
    {
        burningSound = SoundSystem::Instance()->CreateSoundEventByID(FastName("tank_physics/tank_burning/tank_burning"),
                                                                     SfxSystem::SFX_SOUNDGROUP_FX);
        if (burningSound)
        {
            auto* sounds = fireMarkers.front()->GetOrCreateComponent<SoundComponent>();
            sounds->AddSoundEvent(burningSound.Get());
        }
    }
    if (scene != nullptr && scene->GetBulletManager() != nullptr)
    {
        // The collision model is tied to this visual and gets its matrices in
        // UpdateAfterTransform. SetIsPlayer may delete it later, so bulletTank can become null
        // during the wreck's life.
        bulletTank = scene->GetBulletManager()->CreateTank(descr, this, true);
    }
    AddShadowVolumes(*this, NMaterial::CreateMaterial(FastName("ShadowVolume_material"),
                                                      FastName(NMaterialName::SHADOW_VOLUME),
                                                      FastName(NMaterial::DEFAULT_QUALITY_NAME)));
    BuildSkinnedHull(descr->type->destroyedModelPath);
    // These two calls work on the entity as a whole, so they come after the parts have been built;
    // a part added later would miss them.
    MoveOpaqueToAlphatestLayer(this);
    SetReflectionRefractionVisibility(this, RenderObject::VISIBLE_REFLECTION | RenderObject::VISIBLE_REFRACTION);
}

TankVisualDead::~TankVisualDead()
{
    // The sound component was handed the same event, so dropping our reference need not end the
    // sound; it is stopped explicitly.
    if (burningSound)
    {
        burningSound->Stop(false);
    }
}

// The gun angles are read once, here. The per-frame update takes only direction and position from
// the vehicle, so later changes of its gun angles do not move the wreck's turret. A null vehicle
// leaves the angles as they were.
void TankVisualDead::SetVehicle(VehicleGameLogic* newVehicle)
{
    TankVisual::SetVehicle(newVehicle);
    if (newVehicle)
    {
        float yaw = 0.0f;
        float pitch = 0.0f;
        newVehicle->GetGunAngles(yaw, pitch);
        SetTurretAngle(yaw);
        SetGunAngle(pitch);
    }
}

// The collision model is deleted through the manager that created it, and the pointer is cleared
// so that UpdateAfterTransform stops updating it. Passing false later does not create the model
// again.
void TankVisualDead::SetIsPlayer(bool isPlayer)
{
    player = isPlayer;
    if (isPlayer && bulletTank && scene->GetBulletManager())
    {
        scene->GetBulletManager()->DeleteTank(bulletTank);
        bulletTank = nullptr;
    }
}

void TankVisualDead::UpdateBeforeTransform(float)
{
    if (!vehicle)
    {
        return;
    }
    poseMatrix = MakePose(vehicle->GetDirection(), vehicle->GetPosition());
    // A standing wreck costs no transform update.
    const Matrix4& current = GetLocalTransform();
    // Starting from true under autotesting skips the comparison, so the transform is then set
    // every frame.
    bool changed = GameCore::IsAutotestingActive();
    for (int row = 0; row < 4 && !changed; ++row)
    {
        for (int column = 0; column < 4 && !changed; ++column)
        {
            // The comparison is with the transform last set, not with the previous frame's pose,
            // so a slow drift is not lost: steps of 0.00000004 are ignored twice and applied at
            // the third, when they add up to 0.00000012.
            changed = std::abs(poseMatrix.m[row][column] - current.m[row][column]) >= 1e-7f;
        }
    }
    if (changed)
    {
        SetLocalTransform(poseMatrix);
    }
}

// Runs once the world transforms are up to date, because the collision model and the marker are
// placed from them. A model without a separate turret passes null for the turret matrix.
void TankVisualDead::UpdateAfterTransform(float timeElapsed)
{
    TankVisual::UpdateAfterTransform(timeElapsed);
    if (bulletTank != nullptr)
    {
        bulletTank->UpdatePosition(&GetWorldTransform(), turretModel ? &GetTurretMatrix() : nullptr, &GetGunMatrix());
    }
    PlaceMarker();
    if (burningSound && !burntOut)
    {
        // Testing IsActive makes this follow fireWanted without triggering the event again each
        // frame, and starts it anew if it ended while the fire is still wanted.
        if (fireWanted && !burningSound->IsActive())
        {
            burningSound->Trigger();
        }
        else if (!fireWanted && burningSound->IsActive())
        {
            burningSound->Stop(false);
        }
    }
}

// Looks through the effects under the first fire marker for one with the fire emitter and times
// the fire by that layer's end time. The first match is enough, hence the return. If none has the
// emitter, no clock starts and burntOut stays false, so the sound goes on while fireWanted holds.
void TankVisualDead::StartFire()
{
    TankVisual::StartFire();
    if (fireMarkers.empty())
    {
        return;
    }
    for (Entity* child : fireMarkerChildren[fireMarkers.front()->GetName()])
    {
        auto* particles = child->GetComponent<ParticleEffectComponent>();
        const auto& definition = particles ? particles->GetEffect().GetDefinition() : nullptr;
        const ParticleLayer* fire = definition ? definition->FindEmitterLayer(kFireEmitter) : nullptr;
        if (fire)
        {
            RefPtr<Animation> clock = MakeRef<Animation>(fireClock.Get(), fire->endTime);
            clock->AddEvent(Animation::EVENT_ANIMATION_END, {this, &TankVisualDead::OnFireAndSmokeEffectsStopped});
            clock->Start();
            return;
        }
    }
}

// burntOut is set as well as stopping the sound, because fireWanted may still be true and
// UpdateAfterTransform would otherwise trigger the event again on the next frame.
void TankVisualDead::OnFireAndSmokeEffectsStopped(BaseObject*, void*, void*)
{
    // Once the fire's time is over the wreck stays silent, though it is still marked as burning.
    burntOut = true;
    if (burningSound)
    {
        burningSound->Stop(false);
    }
}

void TankVisualDead::UpdateSoundsViewParameter(float viewMode)
{
    if (burningSound)
    {
        burningSound->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, viewMode);
    }
}
