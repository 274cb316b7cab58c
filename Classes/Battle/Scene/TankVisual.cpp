/*
 * Assembles a vehicle from the nodes of a cached model file and keeps it posed, burning and
 * visible as asked. LoadModel has to succeed first; ReadPlacement then takes the pivots from the
 * definitions and the file, and the Build methods place hull, joints, turret and gun by them
 * before the meshes are merged into one skinned hull. From then on each angle is written twice, to
 * a joint entity and to the hull's skeleton, and UpdateAfterTransform turns the joints' world
 * transforms into the turret and gun matrices. ReleaseRootNode ends the building phase, as it
 * drops the file's root.
 */
#include "Classes/Battle/Scene/TankVisual.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/HUD/BattleUIObject.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/VehicleAppearance.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Math/FastMath.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Geometry/MeshUtils.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/NMaterialHelper.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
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
        // The search goes on below a match as well, so an entity comes before its own matching
        // descendants.
        CollectByNamePart(child.Get(), part, found);
    }
}

// The root itself is not added, which is why InitFireAndSmoke appends its marker separately when
// that is an effect.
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
        // Entities without particles are passed over, so the lists may hold whole subtrees.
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
        // With a quarter turn c is 0 and s is 1, so the second row becomes (1, 0, 0): what pointed
        // along +y now points along +x. The cells not written must be those of an identity matrix.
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

/// The object when it is a plain or a skinned mesh, else null.
RenderObject* AsMesh(RenderObject* object)
{
    const bool mesh = object && (object->GetType() == RenderObject::TYPE_MESH ||
                                 object->GetType() == RenderObject::TYPE_SKINNED_MESH);
    return mesh ? object : nullptr;
}

/// The definitions have y up.
Vector3 ToSceneAxes(const Vector3& position)
{
    // (1, 2, 3) becomes (1, 3, 2): the height moves from y to z.
    return {position.x, position.z, position.y};
}

AABBox3 ToSceneAxes(const AABBox3& box, const Vector3& offset)
{
    // An empty box has its corners reversed, as kEmptyBox does with min at 1000000 and max at
    // -1000000. Adding those corners as points would make it a huge real box.
    if (box.IsEmpty())
    {
        return box;
    }
    AABBox3 result;
    // Exchanging two axes negates nothing, so min and max stay opposite corners and two points are
    // enough.
    result.AddPoint(ToSceneAxes(box.min) + offset);
    result.AddPoint(ToSceneAxes(box.max) + offset);
    return result;
}

Vector3 GetLocalTranslation(const Entity* entity)
{
    // A model file without the point node gives no offset.
    return entity ? entity->GetLocalTransform().GetTranslationVector() : Vector3();
}

/// The translation moved by an offset given in the transform's own axes.
Matrix4 MoveByOffset(Matrix4 transform, const Vector3& offset)
{
    // If the transform's y axis points along the world's +x, an offset of (0, 2, 0) moves the
    // translation by 2 along the world's x.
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
    // The component was made with a pointer to this object, so it goes while the object is still
    // whole.
    RemoveComponent(Component::UPDATABLE_COMPONENT);
    // After OnSceneDestroyed both pointers are null and this is skipped, because the collision
    // world has gone with the scene.
    if (bulletTank && scene && scene->GetBulletManager())
    {
        scene->GetBulletManager()->DeleteTank(bulletTank);
    }
}

void TankVisual::UpdateAfterTransform(float)
{
    if (fireWanted)
    {
        // A fire goes out while the turret is under water, and burns again once it is out.
        const VehicleAppearance* appearance = vehicle ? vehicle->GetAppearance() : nullptr;
        const bool underWater = appearance && appearance->IsTurretUnderWater();
        // Changes what runs but not fireWanted, so the fire can return when the turret surfaces.
        // Calling it every frame costs little, since an unchanged state returns at once.
        SetFireEffectEnabled(!underWater);
    }
    if (turretJointOut)
    {
        // The point offset is the negated pivot, so the matrix has its origin where the model
        // file's origin lands, not at the joint. With a pivot 2 above that origin and an unturned
        // joint at height 2, the offset of -2 brings the matrix back to 0.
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
    if (SkeletonComponent* skeleton = hull ? hull->GetComponent<SkeletonComponent>() : nullptr)
    {
        // The same positions that BuildTurretAndGun gives the gunJoint and turretJoint entities,
        // so that skeleton and entities agree. This needs the skeleton from BuildSkinnedHull;
        // without one nothing is placed.
        skeleton->SetJointPosition(gunJointIndex, gunPosition);
        skeleton->SetJointPosition(turretJointIndex, hullPosition + turretPosition);
    }
}

void TankVisual::OnSceneDestroyed()
{
    scene = nullptr;
    bulletTank = nullptr;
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
    // The water is not looked at here: UpdateAfterTransform puts the fire out on its next run if
    // the turret is submerged.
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
    // Cleared even when the particles were already off, otherwise a fire that went out under water
    // would burn again on surfacing.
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
    // The path is the key for the release, so it is cleared afterwards. With the root gone,
    // CloneNode returns null and both PrepereLODs and InitFireAndSmoke do nothing, so they have to
    // run before this.
    if (scene && !modelPath.empty())
    {
        scene->ReleaseRootNode(modelPath);
    }
    modelRoot = nullptr;
    modelPath.clear();
}

void TankVisual::SetTurretAngle(float angle)
{
    ApplyAngle(angle, turretAngle, turretJointOut.Get(), turretJointIndex, 2);
}

void TankVisual::SetGunAngle(float angle)
{
    ApplyAngle(angle, gunAngle, gunJointOut.Get(), gunJointIndex, 0);
}

void TankVisual::ApplyAngle(float angle, float& stored, Entity* jointOut, uint16 jointIndex, int axis)
{
    // An angle of 7 becomes about 0.717 and one of -1 about 5.283.
    while (angle > kTwoPi)
    {
        angle -= kTwoPi;
    }
    while (angle < 0.0f)
    {
        angle += kTwoPi;
    }
    // Compared after the wrapping, so that angles a full turn apart can count as unchanged.
    // Autotests apply the angle regardless.
    if (!GameCore::IsAutotestingActive() && angle == stored)
    {
        return;
    }
    stored = angle;
    if (jointOut)
    {
        // Replaces the whole local transform, translation included. That is why the pivot's
        // position is kept in the parent joint and this entity does nothing but turn.
        jointOut->SetLocalTransform(MakeJointRotation(angle, axis));
    }
    if (SkeletonComponent* skeleton = hull ? hull->GetComponent<SkeletonComponent>() : nullptr)
    {
        // The same turn as the joint entity's: +y towards +x about z, +y towards -z about x.
        const float sine = SinFast(-angle / 2.0f);
        const float cosine = CosFast(-angle / 2.0f);
        // For a quarter turn of the turret, sine is about -0.707 and cosine about 0.707: a turn of
        // -90 degrees about z, which takes +y to +x just as MakeJointRotation does.
        skeleton->SetJointOrientation(jointIndex, axis == 2 ? Quaternion{0.0f, 0.0f, sine, cosine}
                                                            : Quaternion{sine, 0.0f, 0.0f, cosine});
    }
}

void TankVisual::SetVisibilityForMeshes(Entity* entity, bool visible)
{
    if (!entity)
    {
        return;
    }
    // Not through the level of detail, which the scene chooses again every few frames. Only the vehicle's own
    // meshes: what else hangs below it, such as the direction arrows, keeps the visibility its owner gave it.
    if (RenderObject* object = AsMesh(entity->GetRenderObject()))
    {
        object->SetHidden(!visible);
    }
    // Goes on below entities that have no mesh themselves, so a mesh under a plain grouping node
    // is reached too.
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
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
        // Effects keep the distances they came with.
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

Vector<Entity*> TankVisual::FindAllByNamePart(Entity* root, const std::string& part)
{
    Vector<Entity*> found;
    if (root)
    {
        CollectByNamePart(root, part, found);
    }
    return found;
}

void TankVisual::InitFireAndSmoke(const std::string& markerPart, const std::string& effectPath,
                                  const std::string& fallbackPath)
{
    if (!modelRoot || !scene)
    {
        return;
    }
    const Vector<Entity*> markers = FindAllByNamePart(modelRoot.Get(), markerPart);

    const std::string resolved = GameplayUtils::FindCustomEffect(effectPath);
    Entity* effectRoot = nullptr;
    // The fallback path is used as given, without the lookup for a custom effect.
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

    // A clone, because the root belongs to the scene's cache and this one is renamed, moved and
    // stopped for a single vehicle.
    RefPtr<Entity> marker = effectRoot->Clone();
    marker->SetName(Format("fireMarker%d", 0));
    fireMarkers.push_back(marker);
    // The marker's name does not vary, so the effects of several calls gather in one list and
    // start and stop together.
    std::vector<Entity*>& children = fireMarkerChildren[marker->GetName()];
    CollectDescendants(marker.Get(), children);
    if (marker->GetComponent<ParticleEffectComponent>())
    {
        children.push_back(marker.Get());
    }

    // A marker with a mesh may have its transform far from its geometry, so the centre of its box
    // is preferred. The first match alone places the effect.
    const RenderObject* object = markers.front()->GetRenderObject();
    const Vector3 place = object ? object->GetBoundingBox().GetCenter() * markers.front()->GetWorldTransform()
                                 : markers.front()->GetWorldTransform().GetTranslationVector();
    marker->SetLocalTransform(Matrix4::MakeTranslation(place));
    AddNode(marker);
    // Brings the particles in line with fireRunning, which is false until something starts the
    // fire.
    for (Entity* child : children)
    {
        if (auto* particles = child->GetComponent<ParticleEffectComponent>())
        {
            particles->Stop(true);
        }
    }
}

void TankVisual::MoveOpaqueToAlphatestLayer(Entity* entity)
{
    // Drawn after the map's opaque geometry, so that a vehicle behind cover meets it and can still mark its pixels.
    static const FastName layer(NMaterial::kAlphaTestLayer);
    if (!entity)
    {
        return;
    }
    const RenderObject* object = entity->GetRenderObject();
    for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
    {
        if (NMaterialHelper::IsOpaque(batch.material.Get()))
        {
            // Set on the material itself, so everything that shares the material changes layer
            // with it.
            batch.material->SetRenderLayer(layer);
        }
    }
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        MoveOpaqueToAlphatestLayer(child.Get());
    }
}

bool TankVisual::SkipsVolumes(const Entity& entity)
{
    const std::string_view name = entity.GetName().c_str();
    // The underscore matters: an entity named just "chassis" does not match and its subtree is
    // still searched, whereas "chassis_L" ends the descent.
    return name.find("wheel") != std::string_view::npos || name.find("chassis_") != std::string_view::npos;
}

RenderObject* TankVisual::GetVolumeSource(Entity& entity)
{
    RenderObject* object = entity.GetRenderObject();
    if (!object || !entity.GetComponent<LodComponent>() || entity.GetComponent<ParticleEffectComponent>() ||
        (object->GetType() != RenderObject::TYPE_MESH && object->GetType() != RenderObject::TYPE_SKINNED_MESH))
    {
        return nullptr;
    }
    return object;
}

void TankVisual::AddShadowVolumes(Entity& entity, const RefPtr<NMaterial>& parent)
{
    if (SkipsVolumes(entity))
    {
        return;
    }
    // The children come before the entity's own checks, so a mesh that already brings a volume
    // from its file does not keep those below it from getting theirs.
    for (const RefPtr<Entity>& child : std::vector(entity.GetChildren()))
    {
        AddShadowVolumes(*child, parent);
    }
    RenderObject* object = GetVolumeSource(entity);
    static const FastName volume(NMaterialName::SHADOW_VOLUME);
    // The conditional yields a copy that the reference keeps alive, so the batch added to the
    // object below leaves this list and its iterators alone.
    const Vector<RenderBatch>& batches = object ? object->GetRenderBatches() : Vector<RenderBatch>();
    if (std::ranges::any_of(batches,
                            [](const RenderBatch& batch) { return batch.material->GetTemplateName() == volume; }))
    {
        return;
    }
    const int coarsest = object ? object->GetMaxLodIndex() : 0;
    // Takes the first batch of the coarsest level: with levels 0 to 2, the first whose lodIndex is
    // 2. Without an object the list is empty, so the block that uses the object is not entered.
    const auto source = std::ranges::find_if(batches, [&](const RenderBatch& batch) {
        return batch.lodIndex == coarsest && batch.material->GetTemplateName() != volume;
    });
    if (source != batches.end())
    {
        RefPtr<PolygonGroup> shadow = MeshUtils::CreateShadowPolygonGroup(*source->polygons, true);
        if (!shadow->GetIndices().empty())
        {
            object->AddRenderBatch({shadow, MakeRef<NMaterial>(parent)});
        }
    }
}

void TankVisual::SetReflectionRefractionVisibility(Entity* entity, uint32 flags)
{
    constexpr uint32 kInWater = RenderObject::VISIBLE_REFLECTION | RenderObject::VISIBLE_REFRACTION;
    if (!entity)
    {
        return;
    }
    if (RenderObject* object = AsMesh(entity->GetRenderObject()))
    {
        // Replaces the two water bits and keeps the rest: an object with 0x403 becomes 0xC03 for
        // flags of 0xC00, and 0x003 for flags of 0.
        object->SetFlags((object->GetFlags() & ~kInWater) | (flags & kInWater));
    }
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        SetReflectionRefractionVisibility(child.Get(), flags);
    }
}

bool TankVisual::LoadModel(const std::string& path)
{
    // Stored even when loading fails, so ReleaseRootNode still passes the path on to the scene.
    modelPath = path;
    modelRoot = scene ? scene->GetRootNode(path) : nullptr;
    return modelRoot != nullptr;
}

RefPtr<Entity> TankVisual::CloneNode(const std::string& node, std::string_view newName) const
{
    // An empty name, such as FormatPartNode gives for a short part name, counts as a missing node.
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
    // The world transform here is that of the loaded file's tree, so the centre is in the file's
    // space. On failure the caller's value is left as it was.
    centre = object->GetBoundingBox().GetCenter() * found->GetWorldTransform();
    return true;
}

std::string TankVisual::FormatPartNode(const char* format, const std::string& partName, std::size_t first)
{
    // Both characters must exist: "turret_2" has 8 characters, and 7 + 2 exceeds that, so the
    // result is empty.
    return first + 2 <= partName.size() ? Format(format, partName[first], partName[first + 1]) : std::string();
}

void TankVisual::ReadPlacement()
{
    // The root is used unchecked, so LoadModel must have returned true. The hull, joints and boxes
    // are placed from the values set here and have to be built afterwards.
    turretPointOffset = GetLocalTranslation(
        modelRoot->FindByName(FormatPartNode("TURRET_%c%c_POINT", descriptor->turret->partName, 7)));
    gunPointOffset =
        GetLocalTranslation(modelRoot->FindByName(FormatPartNode("GUN_%c%c_POINT", descriptor->gun->partName, 4)));
    hullPointOffset = GetLocalTranslation(modelRoot->FindByName("HULL_POINT"));
    const std::vector<Vector3>& rings = descriptor->hull->turretPositions;
    // Of several turret rings the first one counts.
    turretPosition = rings.empty() ? Vector3() : ToSceneAxes(rings.front());
    hullPosition = ToSceneAxes(descriptor->chassis->hullPosition);
    gunPosition = ToSceneAxes(descriptor->turret->gunPosition);
}

void TankVisual::BuildHull(const std::string& node)
{
    hull = CloneNode(node, "hull");
    if (!hull)
    {
        // An empty hull still gives the skinned mesh and its skeleton an entity to live on.
        hull = MakeRef<Entity>("hull");
    }
    // A point node is moved by the negated pivot, so the two cancel where the file agrees with the definitions.
    hull->SetLocalTransform(Matrix4::MakeTranslation(hullPosition + hullPointOffset));
    AddNode(hull);
}

void TankVisual::BuildGuiPoint(const std::string& node, Entity& parent, const Vector3& shift)
{
    Vector3 gui;
    if (GetNodeCenter(node, gui))
    {
        gui += shift;
    }
    else
    {
        // Without the node the hull's origin serves instead, and the shift is not applied.
        gui = hullPosition;
    }
    guiPoint = MakeRef<Entity>(node);
    guiPoint->SetLocalTransform(Matrix4::MakeTranslation(gui - Vector3(0.0f, 0.0f, 0.8f)));
    parent.AddNode(guiPoint);
}

void TankVisual::BuildTurretAndGun(const std::string& turretNode, const std::string& gunNode)
{
    turretJoint = MakeRef<Entity>("turretJoint");
    turretJoint->SetLocalTransform(Matrix4::MakeTranslation(hullPosition + turretPosition));
    AddNode(turretJoint);
    // Each joint is a pair: the outer entity holds the pivot, the inner one turns in it. The gun's
    // pair hangs below the turret's inner entity, so the gun follows the yaw.
    turretJointOut = MakeRef<Entity>("turretJointOut");
    turretJoint->AddNode(turretJointOut);

    turretMesh = CloneNode(turretNode, "turret");
    // Recorded before the empty replacement is made, after which the pointer no longer tells
    // whether the file had a turret.
    turretModel = turretMesh != nullptr;
    if (!turretMesh)
    {
        turretMesh = MakeRef<Entity>("turret");
    }
    AddNode(turretMesh);

    gunJoint = MakeRef<Entity>("gunJoint");
    gunJoint->SetLocalTransform(Matrix4::MakeTranslation(gunPosition));
    turretJointOut->AddNode(gunJoint);
    gunJointOut = MakeRef<Entity>("gunJointOut");
    gunJoint->AddNode(gunJointOut);
    // Apart from the turret until the hull is skinned, so that each is a collision part of its own.
    gunMesh = CloneNode(gunNode, "gun");
    if (gunMesh)
    {
        AddNode(gunMesh);
    }
}

void TankVisual::BuildSkinnedHull(const std::string& path)
{
    // The turret pointer is cleared at the end, so a second call does nothing.
    if (!hull || !turretMesh)
    {
        return;
    }
    // The point nodes hold the negated pivots: so each part's joint sits at its pivot, and the bind pose is the
    // vehicle as the file has it.
    RefPtr<Entity> assembly = MakeRef<Entity>(Format("HULL %s", path));
    assembly->AddNode(hull);
    assembly->AddNode(turretMesh);
    turretMesh->SetLocalTransform(Matrix4::MakeTranslation(-turretPointOffset));
    if (gunMesh)
    {
        turretMesh->AddNode(gunMesh);
        // Relative to the turret: with pivots at heights 2 and 2.5 the offsets are -2 and -2.5,
        // and the gun sits 0.5 above the turret's joint.
        gunMesh->SetLocalTransform(Matrix4::MakeTranslation(turretPointOffset - gunPointOffset));
    }
    Vector<SkeletonComponent::JointConfig> joints;
    RefPtr<RenderObject> skinned = MeshUtils::CreateSkinnedMesh(assembly.Get(), joints);
    hull->GetOrCreateComponent<RenderComponent>()->SetRenderObject(skinned.Get());
    // Whatever was hung below the hull earlier goes as well, so anything meant to stay there has
    // to be added after this call.
    hull->RemoveAllChildren();
    // Brings the hull back from the temporary assembly before that is dropped.
    AddNode(hull);
    assembly = nullptr;
    turretMesh = nullptr;
    gunMesh = nullptr;

    auto skeleton = std::make_unique<SkeletonComponent>(std::move(joints));
    // The joints are looked up by the names that BuildTurretAndGun gave the two meshes; renaming
    // them there would break this.
    turretJointIndex = skeleton->GetJointIndex(FastName("turret"));
    gunJointIndex = skeleton->GetJointIndex(FastName("gun"));
    hull->AddComponent(std::move(skeleton));
}

void TankVisual::SetupBoxes()
{
    // The boxes are those of the unturned vehicle, each shifted by the sum of the pivots leading
    // to it. With heights of 1 for the hull, 0.5 for the turret and 0.3 for the gun, the gun's box
    // moves up by 1.8.
    chassisBox = ToSceneAxes(descriptor->chassis->boundingBox, Vector3());
    hullBox = ToSceneAxes(descriptor->hull->boundingBox, hullPosition);
    turretBox = ToSceneAxes(descriptor->turret->boundingBox, hullPosition + turretPosition);
    gunBox = ToSceneAxes(descriptor->gun->boundingBox, hullPosition + turretPosition + gunPosition);
}

Matrix4 TankVisual::MakePose(const Vector3& direction, const Vector3& position)
{
    const float roll = direction.x;
    const float pitch = direction.y;
    const float yaw = direction.z;
    Matrix4 rx;
    // A positive pitch takes +y towards -z: at 0.1, (0, 1, 0) becomes about (0, 0.995, -0.1).
    rx.m[1][1] = std::cos(pitch);
    rx.m[1][2] = -std::sin(pitch);
    rx.m[2][1] = std::sin(pitch);
    rx.m[2][2] = std::cos(pitch);
    Matrix4 ry;
    // A positive roll takes +x towards +z.
    ry.m[0][0] = std::cos(roll);
    ry.m[0][2] = std::sin(roll);
    ry.m[2][0] = -std::sin(roll);
    ry.m[2][2] = std::cos(roll);
    Matrix4 rz;
    // The same sense as the turret's turn in MakeJointRotation, so on level ground the two yaws
    // simply add up.
    rz.m[0][0] = std::cos(yaw);
    rz.m[0][1] = -std::sin(yaw);
    rz.m[1][0] = std::sin(yaw);
    rz.m[1][1] = std::cos(yaw);
    // Vectors are rows, so the leftmost matrix acts first: pitch, roll, yaw, then the move.
    // Translating earlier would swing the position around the origin.
    return rx * ry * rz * Matrix4::MakeTranslation(position);
}

void TankVisual::PlaceMarker() const
{
    BattleUIObject* object = vehicle != nullptr ? vehicle->GetUIObject() : nullptr;
    if (object != nullptr && guiPoint)
    {
        // Takes the world transform as last computed, so the marker follows the current frame only
        // if this runs after the transforms are updated.
        object->Set3dPosition(guiPoint->GetWorldTransform().GetTranslationVector());
    }
}
