#include "Classes/Battle/Scene/TankVisualDead.h"

#include "Classes/Battle/Ground/BulletManager.h"
#include "Classes/Battle/Ground/BulletTankModel.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

using namespace Pelma;

namespace
{
constexpr char kModelFolder[] = "~res:/3d/";
constexpr char kDefaultFire[] = "~res:/3d/FX/Fire_and_Smoke.sc2";
const FastName kFireEmitter("fire");

Vector3 ToSceneAxes(const Vector3& position)
{
    return {position.x, position.z, position.y};
}

AABBox3 ToSceneAxes(const AABBox3& box)
{
    if (box.IsEmpty())
    {
        return box;
    }
    AABBox3 result;
    result.AddPoint(ToSceneAxes(box.min));
    result.AddPoint(ToSceneAxes(box.max));
    return result;
}

std::string GetPartCharacters(const std::string& partName, std::size_t first)
{
    return first + 2 <= partName.size() ? partName.substr(first, 2) : std::string();
}

Vector3 GetLocalTranslation(const Entity* entity)
{
    return entity ? entity->GetLocalTransform().GetTranslationVector() : Vector3();
}

AABBox3 Moved(const AABBox3& box, const Vector3& offset)
{
    return box.IsEmpty() ? box : AABBox3(box.min + offset, box.max + offset);
}
} // namespace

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
    turretPointOffset = GetLocalTranslation(
        modelRoot->FindByName(Format("TURRET_%s_POINT", GetPartCharacters(descr->turret->partName, 7))));
    gunPointOffset =
        GetLocalTranslation(modelRoot->FindByName(Format("GUN_%s_POINT", GetPartCharacters(descr->gun->partName, 4))));
    const std::vector<Vector3>& rings = descr->hull->turretPositions;
    turretPosition = rings.empty() ? Vector3() : ToSceneAxes(rings.front());
    hullPosition = ToSceneAxes(descr->chassis->hullPosition);
    gunPosition = ToSceneAxes(descr->turret->gunPosition);
    hullPointOffset = GetLocalTranslation(modelRoot->FindByName("HULL_POINT"));

    hull = CloneNode("hull_crash", "hull");
    if (!hull)
    {
        hull = MakeRef<Entity>("hull");
    }
    // The file's hull stands where the definitions put it: its origin is the vehicle's.
    hull->SetLocalTransform(Matrix4::MakeTranslation(hullPosition - hullPointOffset));
    AddNode(hull);

    Vector3 gui;
    if (!GetNodeCenter("HP_gui_crash", gui))
    {
        gui = hullPosition;
    }
    guiPoint = MakeRef<Entity>("HP_gui_crash");
    guiPoint->SetLocalTransform(Matrix4::MakeTranslation(gui - Vector3(0.0f, 0.0f, 0.8f)));
    AddNode(guiPoint);

    turretJoint = MakeRef<Entity>("turretJoint");
    turretJoint->SetLocalTransform(Matrix4::MakeTranslation(hullPosition + turretPosition));
    AddNode(turretJoint);
    turretJointOut = MakeRef<Entity>("turretJointOut");
    turretJoint->AddNode(turretJointOut);
    RefPtr<Entity> turret = CloneNode(descr->turret->partName + "_crash", "turret");
    turretModel = turret != nullptr;
    if (!turret)
    {
        turret = MakeRef<Entity>("turret");
    }
    turret->SetLocalTransform(Matrix4::MakeTranslation(-turretPointOffset));
    turretJointOut->AddNode(turret);

    gunJoint = MakeRef<Entity>("gunJoint");
    gunJoint->SetLocalTransform(Matrix4::MakeTranslation(gunPosition));
    turretJointOut->AddNode(gunJoint);
    gunJointOut = MakeRef<Entity>("gunJointOut");
    gunJoint->AddNode(gunJointOut);
    if (RefPtr<Entity> gun = CloneNode(descr->gun->partName + "_crash", "gun"))
    {
        gun->SetLocalTransform(Matrix4::MakeTranslation(-gunPointOffset));
        gunJointOut->AddNode(gun);
    }

    chassisBox = ToSceneAxes(descr->chassis->boundingBox);
    hullBox = Moved(ToSceneAxes(descr->hull->boundingBox), hullPosition);
    turretBox = Moved(ToSceneAxes(descr->turret->boundingBox), hullPosition + turretPosition);
    gunBox = Moved(ToSceneAxes(descr->gun->boundingBox), hullPosition + turretPosition + gunPosition);

    InitFireAndSmoke("HP_Fire_01_crash", kModelFolder + descr->type->fireEffectPathDead, kDefaultFire);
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
        bulletTank = scene->GetBulletManager()->CreateTank(descr, this, true);
    }
    // TODO(SkeletonComponent): hull, turret and gun merged into one skinned mesh.
    MoveOpaqueToAlphatestLayer(this);
}

TankVisualDead::~TankVisualDead()
{
    if (burningSound)
    {
        burningSound->Stop(false);
    }
}

void TankVisualDead::SetVehicle(VehicleGameLogic* newVehicle)
{
    TankVisual::SetVehicle(newVehicle);
    // TODO(VehicleGameLogic): take the turret yaw and gun pitch of the vehicle's movement filter, and keep them.
}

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
    // TODO(VehicleGameLogic): the pose from the vehicle's position and direction, written only when it has changed.
}

void TankVisualDead::UpdateAfterTransform(float timeElapsed)
{
    TankVisual::UpdateAfterTransform(timeElapsed);
    if (bulletTank != nullptr)
    {
        bulletTank->UpdatePosition(&GetWorldTransform(), &GetTurretMatrix(), &GetGunMatrix());
    }
    // TODO(VehicleGameLogic): the vehicle's marker goes to the world place of the marker point.
    if (burningSound && !burntOut)
    {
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
