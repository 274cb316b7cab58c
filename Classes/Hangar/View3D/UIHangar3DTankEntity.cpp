/*
 * Assembles a vehicle from clones of named nodes in one model file. PrepareForLoadingVehicle picks
 * the file and clears the old parts, and LoadVehicle fetches the file's root and adds hull,
 * turret, gun and chassis. The gun hangs below the turret's rotator and so turns with it, while
 * the turret is placed beside the hull, not below it. `modelRoot` is null until a file is loaded,
 * and the setup methods read it without a check, so they may run only after LoadVehicle has set
 * it.
 */
#include "Classes/Hangar/View3D/UIHangar3DTankEntity.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"

using namespace Pelma;

namespace
{
constexpr char kModelFolder[] = "~res:/3d/";

/// Names in the file and in the assembled vehicle.
constexpr std::pair<const char*, const char*> kChassisParts[] = {
    {"chassis_chassis_R", "chassis_R"},
    {"chassis_chassis_L", "chassis_L"},
    {"chassis_track_L", "track_L"},
    {"chassis_track_R", "track_R"},
};

/// Definitions have y up.
Vector3 ToSceneAxes(const Vector3& position)
{
    return {position.x, position.z, position.y};
}

/// The two digits that follow the prefix in a part's name, such as "turret_02".
std::string GetPartNumber(const std::string& partName, std::string_view prefix)
{
    // "turret_02" gives "02", which leads to the node "TURRET_02_POINT". A name shorter than the
    // prefix gives an empty string, where substr alone would throw.
    return partName.substr(std::min(prefix.size(), partName.size()), 2);
}

/// Adds a pivot at the position, and returns the entity in it that turns.
Entity& AddRotator(Entity& parent, const Vector3& position)
{
    Entity* pivot = parent.AddNode(MakeRef<Entity>());
    pivot->SetLocalTransform(Matrix4::MakeTranslation(position));
    return *pivot->AddNode(MakeRef<Entity>());
}

/// So that it stays in its place and can turn about its own middle.
void AddWheel(Entity& chassisPoint, const RefPtr<Entity>& wheel)
{
    const RenderObject* mesh = wheel->GetRenderObject();
    const Vector3 centre = mesh ? mesh->GetBoundingBox().GetCenter() : Vector3();
    // The two moves cancel out: a wheel centred at (1, 2, 3) goes back by that much inside a pivot
    // placed there, which puts the turning axis in its middle.
    wheel->SetLocalTransform(Matrix4::MakeTranslation(-centre));
    AddRotator(chassisPoint, centre).AddNode(wheel);
}
} // namespace

UIHangar3DTankEntity::UIHangar3DTankEntity(Scene* scene)
    : fileCache(scene)
{
}

UIHangar3DTankEntity::~UIHangar3DTankEntity()
{
    ReleaseModelFile();
}

// Returns true when no file is held and LoadVehicle is still to be called. A null `descr` gives
// true as well, and LoadVehicle then does nothing. If the same file is still held, the vehicle is
// rebuilt at once and the result is false.
bool UIHangar3DTankEntity::PrepareForLoadingVehicle(VehicleDescr* descr, bool isDestroyed)
{
    vehicle = descr;
    destroyed = isDestroyed;

    const FilePath path =
        vehicle ? kModelFolder + (destroyed ? vehicle->type->destroyedModelPath : vehicle->type->modelPath) : "";
    if (path != modelPath)
    {
        // Releases by the old path, so it has to come before the new one is stored.
        ReleaseModelFile();
        modelPath = path;
    }
    RemoveAllChildren();

    if (!modelRoot)
    {
        return true;
    }
    LoadVehicle();
    return false;
}

// Only adds parts, so the old ones must be gone before. If the file cannot be had, `modelRoot`
// stays null and the next preparation asks for loading again.
void UIHangar3DTankEntity::LoadVehicle()
{
    Scene* cache = fileCache.Get();
    if (!vehicle || !cache)
    {
        return;
    }
    modelRoot = cache->GetRootNode(modelPath);
    if (!modelRoot)
    {
        return;
    }
    SetupHull();
    if (!destroyed)
    {
        SetupChassis();
    }
    cache->GetLodSystem().SetForceUpdateAll();
}

void UIHangar3DTankEntity::UnloadVehicle()
{
    vehicle = nullptr;
    ReleaseModelFile();
    RemoveAllChildren();
}

void UIHangar3DTankEntity::ReleaseModelFile()
{
    modelRoot = nullptr;
    if (Scene* cache = fileCache.Get())
    {
        cache->ReleaseRootNode(modelPath);
    }
}

void UIHangar3DTankEntity::SetupHull()
{
    const Vector3 hullPosition = ToSceneAxes(vehicle->chassis->hullPosition);
    if (Entity* point = AddNode(ClonePart("HULL_POINT")))
    {
        point->SetLocalTransform(point->GetLocalTransform() * Matrix4::MakeTranslation(hullPosition));
        point->AddNode(CloneBody("hull", "hull"));
    }
    // Not below the hull's point, so the turret needs the hull's position added to its own.
    SetupTurret(hullPosition);
}

void UIHangar3DTankEntity::SetupTurret(const Vector3& hullPosition)
{
    const std::vector<Vector3>& rings = vehicle->hull->turretPositions;
    // Only the first ring is used; without any, the turret sits at the hull's position. A hull at
    // (0, 1, 0) and a ring at (0, 0.5, 0.2) give (0, 0.2, 1.5) in the scene.
    Entity& rotator = AddRotator(*this, hullPosition + (rings.empty() ? Vector3() : ToSceneAxes(rings.front())));

    const std::string& partName = vehicle->turret->partName;
    if (Entity* point = rotator.AddNode(ClonePart(Format("TURRET_%s_POINT", GetPartNumber(partName, "turret_")))))
    {
        point->AddNode(CloneBody(partName, "turret"));
    }
    SetupGun(rotator);
}

void UIHangar3DTankEntity::SetupGun(Entity& turretRotator)
{
    Entity& rotator = AddRotator(turretRotator, ToSceneAxes(vehicle->turret->gunPosition));

    const std::string& partName = vehicle->gun->partName;
    const RefPtr<Entity> point = ClonePart(Format("GUN_%s_POINT", GetPartNumber(partName, "gun_")));
    // The point joins the vehicle only once it holds a gun body.
    if (point && point->AddNode(CloneBody(partName, "gun")))
    {
        rotator.AddNode(point);
    }
}

void UIHangar3DTankEntity::SetupChassis()
{
    if (Entity* point = AddNode(ClonePart("CHASSIS_POINT")))
    {
        for (const auto& [node, newName] : kChassisParts)
        {
            point->AddNode(ClonePart(node, newName));
        }
        SetupWheels(*point);
    }
}

void UIHangar3DTankEntity::SetupWheels(Entity& chassisPoint)
{
    // Counts 01, 02 and so on until a right wheel is missing. A missing left wheel is passed over,
    // but left wheels beyond the last right one are not reached.
    for (int number = 1;; ++number)
    {
        const RefPtr<Entity> right = ClonePart(Format("chassis_wheel_R_%.2d", number), Format("wheel_R_%.2d", number));
        if (!right)
        {
            return;
        }
        AddWheel(chassisPoint, right);
        if (const RefPtr<Entity> left =
                ClonePart(Format("chassis_wheel_L_%.2d", number), Format("wheel_L_%.2d", number)))
        {
            AddWheel(chassisPoint, left);
        }
    }
}

// Gives null for an empty or unknown name, which callers have to expect. The new name goes to the
// clone, so the file's node can still be found by its own.
RefPtr<Entity> UIHangar3DTankEntity::ClonePart(const std::string& node, std::string_view newName) const
{
    const Entity* original = node.empty() ? nullptr : modelRoot->FindByName(node);
    RefPtr<Entity> clone = original ? original->Clone() : nullptr;
    if (clone && !newName.empty())
    {
        clone->SetName(newName);
    }
    return clone;
}

RefPtr<Entity> UIHangar3DTankEntity::CloneBody(const std::string& node, std::string_view newName) const
{
    // A wreck's "turret_02_crash" still ends up as "turret", so the assembled parts have the same
    // names in both states.
    return ClonePart(destroyed ? node + "_crash" : node, newName);
}
