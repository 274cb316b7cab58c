#include "Classes/Battle/Scene/TankVisual.h"

#include "Classes/Battle/Ground/BulletManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <cmath>

using namespace Pelma;

namespace
{

/// Every entity below `root` whose name holds `part`, depth first.
void CollectByNamePart(Entity* root, const std::string& part, Vector<Entity*>& found)
{
    for (const RefPtr<Entity>& child : root->GetChildren())
    {
        if (std::string_view(child->GetName().c_str()).find(part) != std::string_view::npos)
        {
            found.push_back(child.Get());
        }
        CollectByNamePart(child.Get(), part, found);
    }
}

void CollectDescendants(Entity* root, std::vector<Entity*>& found)
{
    for (const RefPtr<Entity>& child : root->GetChildren())
    {
        found.push_back(child.Get());
        CollectDescendants(child.Get(), found);
    }
}

void StartOrStop(const std::vector<Entity*>& entities, bool start)
{
    for (Entity* entity : entities)
    {
        if (auto* particles = entity->GetComponent<ParticleEffectComponent>())
        {
            start ? particles->Start() : particles->Stop(false);
        }
    }
}

/// Rows for row vectors: the y axis turns towards x as the angle grows, about z; about x, y turns towards -z.
Matrix4 MakeJointRotation(float angle, int axis)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    Matrix4 rotation;
    if (axis == 2)
    {
        rotation.m[0][0] = c;
        rotation.m[0][1] = -s;
        rotation.m[1][0] = s;
        rotation.m[1][1] = c;
    }
    else
    {
        rotation.m[1][1] = c;
        rotation.m[1][2] = -s;
        rotation.m[2][1] = s;
        rotation.m[2][2] = c;
    }
    return rotation;
}

/// The translation moved by an offset given in the transform's own axes.
Matrix4 MoveByOffset(Matrix4 transform, const Vector3& offset)
{
    transform.SetTranslationVector(transform.GetTranslationVector() + transform.GetAxis(0) * offset.x +
                                   transform.GetAxis(1) * offset.y + transform.GetAxis(2) * offset.z);
    return transform;
}
} // namespace

TankVisual::TankVisual(VehicleDescr* descr, GameScene* scene, TankModel* model)
    : tankModel(model)
    , descriptor(descr)
    , scene(scene)
{
    AddComponent(std::make_unique<UpdatableComponent>(this));
}

TankVisual::~TankVisual()
{
    RemoveComponent(Component::UPDATABLE_COMPONENT);
    if (bulletTank && scene && scene->GetBulletManager())
    {
        scene->GetBulletManager()->DeleteTank(bulletTank);
    }
}

void TankVisual::UpdateAfterTransform(float)
{
    if (fireWanted)
    {
        // TODO(VehicleAppearance): off while the turret is under water.
        SetFireEffectEnabled(true);
    }
    if (turretJointOut)
    {
        turretMatrix = MoveByOffset(turretJointOut->GetWorldTransform(), turretPointOffset);
    }
    if (gunJointOut)
    {
        gunMatrix = MoveByOffset(gunJointOut->GetWorldTransform(), gunPointOffset);
    }
}

void TankVisual::SetVehicle(VehicleGameLogic* newVehicle)
{
    vehicle = newVehicle;
    // TODO(SkeletonComponent): place the gun joint of the hull's skeleton at the gun position and the turret joint at
    // hull position + turret position. Until the hull is skinned the joint entities carry the meshes.
}

void TankVisual::UpdateSoundsViewParameter()
{
    UpdateSoundsViewParameter(scene ? scene->GetViewModeValue() : 0.0f);
}

const Matrix4& TankVisual::GetHullMatrix() const
{
    return hull ? hull->GetWorldTransform() : GetWorldTransform();
}

const Matrix4& TankVisual::GetChassisMatrix() const
{
    return chassis ? chassis->GetWorldTransform() : GetWorldTransform();
}

void TankVisual::StartFire()
{
    if (!fireRunning)
    {
        fireRunning = true;
        for (const auto& [name, children] : fireMarkerChildren)
        {
            StartOrStop(children, true);
        }
    }
    fireWanted = true;
}

void TankVisual::StopFire()
{
    if (fireRunning)
    {
        fireRunning = false;
        for (const auto& [name, children] : fireMarkerChildren)
        {
            StartOrStop(children, false);
        }
    }
    fireWanted = false;
}

void TankVisual::SetFireEffectEnabled(bool enabled)
{
    if (enabled == fireRunning)
    {
        return;
    }
    fireRunning = enabled;
    for (const auto& [name, children] : fireMarkerChildren)
    {
        StartOrStop(children, enabled);
    }
}

void TankVisual::ReleaseRootNode()
{
    if (scene && !modelPath.empty())
    {
        scene->ReleaseRootNode(modelPath);
    }
    modelRoot = nullptr;
    modelPath.clear();
}

void TankVisual::SetTurretAngle(float angle)
{
    ApplyAngle(angle, turretAngle, turretJointOut.Get(), 2);
}

void TankVisual::SetGunAngle(float angle)
{
    ApplyAngle(angle, gunAngle, gunJointOut.Get(), 0);
}

void TankVisual::ApplyAngle(float angle, float& stored, Entity* jointOut, int axis)
{
    while (angle > kTwoPi)
    {
        angle -= kTwoPi;
    }
    while (angle < 0.0f)
    {
        angle += kTwoPi;
    }
    if (!GameCore::IsAutotestingActive() && angle == stored)
    {
        return;
    }
    stored = angle;
    if (jointOut)
    {
        jointOut->SetLocalTransform(MakeJointRotation(angle, axis));
    }
}

void TankVisual::SetVisibilityForMeshes(Entity* entity, bool visible)
{
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        if (RenderObject* object = child->GetRenderObject())
        {
            object->SetLodIndex(visible ? 0 : -1);
        }
        SetVisibilityForMeshes(child.Get(), visible);
    }
}

void TankVisual::PrepereLODs()
{
    if (!modelRoot)
    {
        return;
    }
    const GraphicsLevel& level = GraphicsDetect::Instance()->GetLevel();
    const float distances[LodComponent::kMaxLayers] = {0.0f, level.voduvLod0Distance, level.voduvLod1Distance, 1000.0f};
    const auto prepare = [&](Entity* entity) {
        auto* lod = entity->GetComponent<LodComponent>();
        if (!lod || entity->GetComponent<ParticleEffectComponent>())
        {
            return;
        }
        for (int layer = 0; layer < lod->GetLodLayersCount() && layer < LodComponent::kMaxLayers; ++layer)
        {
            lod->SetLodLayerDistance(layer, distances[layer]);
        }
    };
    prepare(modelRoot.Get());
    for (Entity* entity : modelRoot->GetChildEntitiesWithComponent(LodComponent::kType))
    {
        prepare(entity);
    }
}

void TankVisual::InitFireAndSmoke(const std::string& markerPart, const std::string& effectPath,
                                  const std::string& fallbackPath)
{
    if (!modelRoot || !scene)
    {
        return;
    }
    Vector<Entity*> markers;
    CollectByNamePart(modelRoot.Get(), markerPart, markers);

    const std::string resolved = GameplayUtils::FindCustomEffect(effectPath, {});
    Entity* effectRoot = nullptr;
    if (FileSystem::IsFile(resolved))
    {
        effectRoot = scene->GetRootNode(resolved);
    }
    else
    {
        Logger::Error("[%s] wrong fire effect specified: %s", "InitFireAndSmoke", effectPath);
        effectRoot = scene->GetRootNode(fallbackPath);
    }
    if (markers.empty() || !effectRoot)
    {
        return;
    }

    RefPtr<Entity> marker = effectRoot->Clone();
    marker->SetName(Format("fireMarker%d", 0));
    fireMarkers.push_back(marker);
    std::vector<Entity*>& children = fireMarkerChildren[marker->GetName()];
    CollectDescendants(marker.Get(), children);
    if (marker->GetComponent<ParticleEffectComponent>())
    {
        children.push_back(marker.Get());
    }

    const RenderObject* object = markers.front()->GetRenderObject();
    const Vector3 place = object ? object->GetBoundingBox().GetCenter() * markers.front()->GetWorldTransform()
                                 : markers.front()->GetWorldTransform().GetTranslationVector();
    marker->SetLocalTransform(Matrix4::MakeTranslation(place));
    AddNode(marker);
    for (Entity* child : children)
    {
        if (auto* particles = child->GetComponent<ParticleEffectComponent>())
        {
            particles->Stop(true);
        }
    }
}

void TankVisual::MoveOpaqueToAlphatestLayer(Entity*)
{
    // TODO(RenderLayers): the opaque materials below the entity move into the alpha-test layer, so that vehicles are
    // drawn after the map's opaque geometry.
}

bool TankVisual::LoadModel(const std::string& path)
{
    modelPath = path;
    modelRoot = scene ? scene->GetRootNode(path) : nullptr;
    return modelRoot != nullptr;
}

RefPtr<Entity> TankVisual::CloneNode(const std::string& node, std::string_view newName) const
{
    const Entity* original = modelRoot && !node.empty() ? modelRoot->FindByName(node) : nullptr;
    RefPtr<Entity> clone = original ? original->Clone() : nullptr;
    if (clone && !newName.empty())
    {
        clone->SetName(newName);
    }
    return clone;
}

bool TankVisual::GetNodeCenter(const std::string& node, Vector3& centre) const
{
    Entity* found = modelRoot ? modelRoot->FindByName(node) : nullptr;
    const RenderObject* object = found ? found->GetRenderObject() : nullptr;
    if (!object)
    {
        return false;
    }
    centre = object->GetBoundingBox().GetCenter() * found->GetWorldTransform();
    return true;
}
