/*
 * Loads the model files named by the vehicle definitions and checks that they contain the parts,
 * points and markers that the game finds by name, with shapes that agree with the definitions. The
 * fixture supplies the list of vehicles, the loader and the checks for single nodes. Positions in
 * the definitions are turned into the models' axes and added up from hull to turret to gun, which
 * gives the pivot each part is measured about. Further tests compare the drawn turrets with their
 * boxes, hold the wreck and armour models against the live one, and inspect the hangar maps and
 * effects.
 */
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/UI/UITest.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr int kCollisionLod = 2;         // the bare shape, which the battle collides with
constexpr float kFitTolerance = 0.005f;  // metres that a shape may stand proud of its definition's box
constexpr float kPlaceTolerance = 1e-4f; // metres between a point and the pivot that the definition gives

/// The definitions have y up.
Vector3 ToSceneAxes(const Vector3& position)
{
    // Swaps y and z: a position of (1, 2, 3), 2 high, becomes (1, 3, 2).
    return {position.x, position.z, position.y};
}

/// A part's box about its pivot, in vehicle space.
AABBox3 ToSceneAxes(const AABBox3& box, const Vector3& pivot)
{
    // Swapping axes changes no sign, so the smallest corner stays the smallest and needs no
    // sorting.
    return {ToSceneAxes(box.min) + pivot, ToSceneAxes(box.max) + pivot};
}

/// The two digits of a part's name that name its point, such as "02" in "turret_02".
std::string PartNumber(const std::string& partName, std::size_t at)
{
    // The start is clamped because substr throws beyond the end. A name that is too short gives an
    // empty number, and the lookup that uses it then fails by name.
    return partName.substr(std::min(at, partName.size()), 2);
}

/// Every entity below the root whose name contains the text.
std::vector<const Entity*> NamesContaining(const Entity& root, std::string_view text)
{
    std::vector<const Entity*> found;
    for (const RefPtr<Entity>& child : root.GetChildren())
    {
        if (std::string_view(child->GetName().c_str()).find(text) != std::string_view::npos)
        {
            // The pointers do not own their entities, so the list is good only while the model is
            // loaded.
            found.push_back(child.Get());
        }
        const std::vector<const Entity*> below = NamesContaining(*child, text);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Joins the boxes of the batches drawn at this level, counting those that belong to every level.
// With no such batch the box stays empty, which Fits refuses.
AABBox3 BoxOfLod(const RenderObject& object, int lod)
{
    AABBox3 box;
    for (const RenderBatch& batch : object.GetRenderBatches())
    {
        if (batch.lodIndex == lod || batch.lodIndex == RenderBatch::kEveryLod)
        {
            box.AddAABBox(batch.polygons->GetBoundingBox());
        }
    }
    return box;
}

::testing::AssertionResult Fits(const AABBox3& shape, const AABBox3& definition)
{
    // The shape may be smaller than its box but not stick out by more than the tolerance. With a
    // limit of 1.000, an edge at 1.004 passes and one at 1.006 fails.
    for (int axis = 0; axis < 3; ++axis)
    {
        if (shape.IsEmpty() || shape.min[axis] < definition.min[axis] - kFitTolerance ||
            shape.max[axis] > definition.max[axis] + kFitTolerance)
        {
            return ::testing::AssertionFailure()
                   << "the shape spans " << Format("(%.3f %.3f %.3f)", shape.min.x, shape.min.y, shape.min.z) << " to "
                   << Format("(%.3f %.3f %.3f)", shape.max.x, shape.max.y, shape.max.z) << ", its box "
                   << Format("(%.3f %.3f %.3f)", definition.min.x, definition.min.y, definition.min.z) << " to "
                   << Format("(%.3f %.3f %.3f)", definition.max.x, definition.max.y, definition.max.z);
        }
    }
    return ::testing::AssertionSuccess();
}

/// Reads the shipped model files as the garage and the battle do, and holds them to what both look up in them.
/// Effects name sprites, so the files are read where a screen could show them.
class ShippedModels : public Testing::UITest
{
protected:
    ShippedModels() { items.Init(); }

    static std::vector<const VehicleType*> AllVehicles()
    {
        VehicleCache& cache = *VehicleCache::Instance();
        std::vector<const VehicleType*> vehicles;
        for (const Nations::eNationId nation : Nations::GetAvailableNations())
        {
            for (const auto& [id, tank] : cache.GetVehicleList().GetList(nation))
            {
                vehicles.push_back(cache.GetVehicle(nation, id));
            }
        }
        return vehicles;
    }

    // A missing file is recorded as a failure and an empty entity stands in for it, so callers can
    // go on using the reference and report the parts they miss.
    Entity& Load(const std::string& path)
    {
        Entity* root = scene->GetRootNode("~res:/3d/" + path);
        EXPECT_NE(root, nullptr) << path;
        return root ? *root : *empty;
    }

    /// The game clones the parts one by one and assembles them itself, so none may lie below another.
    static const Entity* FindPart(Entity& model, const std::string& name)
    {
        // A missing part passes here and comes back as null, because it is for the caller to
        // decide whether that is an error.
        const Entity* part = model.FindByName(name);
        EXPECT_TRUE(part == nullptr || part->GetParent() == &model) << name << " is not at the top";
        return part;
    }

    /// A node that only gives a place: where the definition puts the part's pivot, as minus its translation.
    static void ExpectPoint(Entity& model, const std::string& name, const Vector3& pivot)
    {
        const Entity* point = FindPart(model, name);
        // A fatal assertion leaves only this function, not the test, so the caller goes on to its
        // next check.
        ASSERT_NE(point, nullptr) << name;
        EXPECT_EQ(point->GetRenderObject(), nullptr) << name;
        EXPECT_LT(Distance(point->GetLocalTransform().GetTranslationVector(), -pivot), kPlaceTolerance) << name;
    }

    /// A node of geometry in vehicle space: the garage clones it, and the battle also collides with its level 2.
    static const RenderObject* ExpectMesh(Entity& model, const std::string& name)
    {
        const Entity* mesh = FindPart(model, name);
        // Null tells the caller to skip measuring the part. The failures further down still return
        // the object, so its box is checked as well.
        if (mesh == nullptr)
        {
            ADD_FAILURE() << name << " is missing";
            return nullptr;
        }
        // The vertices already stand in vehicle space. With another transform, the boxes read from
        // the batches could not be compared with the definitions directly.
        EXPECT_EQ(mesh->GetLocalTransform(), Matrix4::Identity) << name;
        EXPECT_NE(mesh->GetComponent<LodComponent>(), nullptr) << name;
        const RenderObject* object = mesh->GetRenderObject();
        // At least one batch must be marked with the collision level itself. One marked for every
        // level is not enough here, although BoxOfLod would measure it.
        EXPECT_TRUE(object && std::ranges::count(object->GetRenderBatches(), kCollisionLod, &RenderBatch::lodIndex))
            << name << " has no collision shape";
        return object;
    }

    /// Its position is the middle of its box, and it is never drawn.
    static void ExpectMarker(Entity& model, const std::string& name)
    {
        const Entity* marker = FindPart(model, name);
        EXPECT_TRUE(marker && marker->GetRenderObject()) << name;
    }

    Items items;
    RefPtr<Scene> scene = MakeRef<Scene>();
    // Shared by failed loads. It has no children, so lookups in it find nothing.
    RefPtr<Entity> empty = MakeRef<Entity>();
};
} // namespace

TEST_F(ShippedModels, EveryVehicleCarriesWhatTheGarageAndTheBattleLookUpAndFitsItsDefinitions)
{
    const std::vector<const VehicleType*> vehicles = AllVehicles();
    // Without a lower bound an empty list would let the loop pass with nothing checked.
    ASSERT_GE(vehicles.size(), 24u);
    for (const VehicleType* vehicle : vehicles)
    {
        SCOPED_TRACE(vehicle->modelPath);
        Entity& live = Load(vehicle->modelPath);
        // The start of the chain of pivots. A hull position of (0, 1, 0) becomes (0, 0, 1), and a
        // turret position of (0, 0.5, 0) raises that to (0, 0, 1.5), so the turret's point node
        // must stand at (0, 0, -1.5).
        const Vector3 hullPivot = ToSceneAxes(vehicle->chassis.front()->hullPosition);
        ExpectPoint(live, "HULL_POINT", hullPivot);
        ExpectPoint(live, "CHASSIS_POINT", {});
        if (const RenderObject* hull = ExpectMesh(live, "hull"))
        {
            EXPECT_TRUE(Fits(BoxOfLod(*hull, kCollisionLod), ToSceneAxes(vehicle->hull->boundingBox, hullPivot)))
                << "hull";
        }

        const Vector3 turretPivot = hullPivot + ToSceneAxes(vehicle->hull->turretPositions.front());
        for (const RefPtr<Turret>& turret : vehicle->turrets)
        {
            // A casemate has neither: its superstructure is part of the hull.
            const std::string turretPoint = Format("TURRET_%s_POINT", PartNumber(turret->partName, 7));
            // The point and the part must be both there or both missing. One without the other is
            // an error in the file, not a casemate.
            ASSERT_EQ(live.FindByName(turretPoint) != nullptr, live.FindByName(turret->partName) != nullptr)
                << turret->partName;
            if (live.FindByName(turretPoint))
            {
                ExpectPoint(live, turretPoint, turretPivot);
                if (const RenderObject* mesh = ExpectMesh(live, turret->partName))
                {
                    EXPECT_TRUE(Fits(BoxOfLod(*mesh, kCollisionLod), ToSceneAxes(turret->boundingBox, turretPivot)))
                        << turret->partName;
                }
            }

            // Worked out for casemates too: their gun still hangs from the turret position in the
            // definitions, even with no turret in the model.
            const Vector3 gunPivot = turretPivot + ToSceneAxes(turret->gunPosition);
            for (const RefPtr<Gun>& gun : turret->guns)
            {
                const std::string number = PartNumber(gun->partName, 4);
                ExpectPoint(live, Format("GUN_%s_POINT", number), gunPivot);
                ExpectMarker(live, "HP_gunFire_" + number);
                if (const RenderObject* mesh = ExpectMesh(live, gun->partName))
                {
                    EXPECT_TRUE(Fits(BoxOfLod(*mesh, kCollisionLod), ToSceneAxes(gun->boundingBox, gunPivot)))
                        << gun->partName;
                }
            }
        }

        // The definition has one box for the whole running gear, so the boxes of both sides,
        // tracks and wheels are joined before they are compared.
        AABBox3 chassis;
        for (const char* name : {"chassis_chassis_L", "chassis_chassis_R", "chassis_track_L", "chassis_track_R"})
        {
            if (const RenderObject* mesh = ExpectMesh(live, name))
            {
                chassis.AddAABBox(BoxOfLod(*mesh, kCollisionLod));
            }
        }
        for (const char* name : {"chassis_track_L", "chassis_track_R"})
        {
            // The battle scrolls the texture of a track's materials by their name.
            const RenderObject* track = live.FindByName(name)->GetRenderObject();
            // The name is taken from the parent of the batch's material, not from the material
            // itself. Without a render object the result is null, and the assertion below stops
            // the test before it is used.
            const NMaterial* material = track ? track->GetRenderBatches().front().material->GetParent() : nullptr;
            ASSERT_TRUE(material) << name;
            std::string materialName = material->GetName().c_str();
            std::ranges::transform(materialName, materialName.begin(), [](char c) { return std::tolower(c); });
            EXPECT_NE(materialName.find("track"), std::string::npos) << name << " is drawn with " << materialName;
        }

        int wheels = 0;
        // Counts the right side until a number is missing, so the numbering must start at 01
        // without gaps. With R_01 to R_05 the count ends at 5, each having had its left twin
        // checked, and L_06 must then not exist.
        for (; live.FindByName(Format("chassis_wheel_R_%.2d", wheels + 1)); ++wheels)
        {
            for (const char side : {'L', 'R'})
            {
                const Entity* wheel = live.FindByName(Format("chassis_wheel_%c_%.2d", side, wheels + 1));
                ASSERT_TRUE(wheel && wheel->GetRenderObject()) << side << wheels + 1;
                chassis.AddAABBox(BoxOfLod(*wheel->GetRenderObject(), kCollisionLod));
            }
        }
        EXPECT_GE(wheels, 3);
        EXPECT_FALSE(live.FindByName(Format("chassis_wheel_L_%.2d", wheels + 1))) << "the left has a wheel more";
        // The component is asked of the first right wheel only, while the shapes are needed on
        // each wheel.
        EXPECT_NE(live.FindByName("chassis_wheel_R_01")->GetComponent<LodComponent>(), nullptr)
            << "it serves all wheels";
        EXPECT_TRUE(Fits(chassis, ToSceneAxes(vehicle->chassis.front()->boundingBox, {}))) << "chassis";

        for (const char* name : {"HP_gui", "HP_Track_LFront", "HP_Track_RFront", "HP_Track_LRear", "HP_Track_RRear"})
        {
            ExpectMarker(live, name);
        }
        // These names may go on with something further, so they are searched as parts of names at
        // any depth, and at least one must turn up.
        for (const char* part : {"HP_Fire_01", "HP_Track_Exhaus_"})
        {
            const std::vector<const Entity*> markers = NamesContaining(live, part);
            EXPECT_FALSE(markers.empty()) << part;
            for (const Entity* marker : markers)
            {
                EXPECT_TRUE(marker->GetRenderObject()) << marker->GetName().c_str();
            }
        }
    }
}

TEST_F(ShippedModels, ALightTankWearsASmallTurretAndTheOthersFillTheirs)
{
    // The area seen from above: z is up in the models, so x and y span the ground.
    const auto footprint = [](const AABBox3& box) { return (box.max.x - box.min.x) * (box.max.y - box.min.y); };
    for (const VehicleType* vehicle : AllVehicles())
    {
        Entity& live = Load(vehicle->modelPath);
        const Vector3 turretPivot =
            ToSceneAxes(vehicle->chassis.front()->hullPosition) + ToSceneAxes(vehicle->hull->turretPositions.front());
        for (const RefPtr<Turret>& turret : vehicle->turrets)
        {
            const Entity* part = live.FindByName(turret->partName);
            // Skips casemates, which have no turret to measure.
            if (!part || !part->GetRenderObject())
            {
                continue;
            }
            // Level 0 is the drawn shape, unlike the collision level used for fitting. The pivot
            // only moves the box and does not change its area. A drawn 1.4 by 2 in a box of 2 by 2
            // gives 0.7, small enough for a light tank and too small for the others.
            const float share = footprint(BoxOfLod(*part->GetRenderObject(), 0)) /
                                footprint(ToSceneAxes(turret->boundingBox, turretPivot));
            if (vehicle->tank->tankClass == Tank::LightTank)
            {
                EXPECT_LT(share, 0.75f) << vehicle->modelPath << " " << turret->partName;
            }
            else
            {
                EXPECT_GT(share, 0.85f) << vehicle->modelPath << " " << turret->partName;
            }
        }
    }
}

TEST_F(ShippedModels, EveryWreckAndArmourModelHasTheTurretsAndGunsOfItsVehicle)
{
    for (const VehicleType* vehicle : AllVehicles())
    {
        SCOPED_TRACE(vehicle->modelPath);
        // The live model is loaded as well because it tells whether a turret is a separate part.
        Entity& live = Load(vehicle->modelPath);
        Entity& wreck = Load(vehicle->destroyedModelPath);
        Entity& armour =
            Load(Format("Voduv/CollisionMeshes/%s-%s.sc2", Nations::IdToName(vehicle->nation), vehicle->tank->name));
        ExpectMesh(wreck, "hull_crash");
        ExpectMarker(wreck, "HP_gui_crash");
        ExpectMarker(wreck, "HP_Fire_01_crash");
        EXPECT_TRUE(wreck.FindByName("HULL_POINT"));

        // Each part lies about its own pivot, and the thickness of the plate under a point, in millimetres, is the v
        // of its texture coordinates.
        const auto expectPlates = [&](const std::string& name, const AABBox3& definition) {
            const Entity* part = armour.FindByName(name);
            ASSERT_TRUE(part && part->GetRenderObject()) << name;
            // The parts are not placed in vehicle space here, so the definition's box is used with
            // a zero pivot.
            EXPECT_TRUE(Fits(part->GetRenderObject()->GetBoundingBox(), ToSceneAxes(definition, {}))) << name;
            for (const RenderBatch& batch : part->GetRenderObject()->GetRenderBatches())
            {
                for (const PolygonGroup::Vertex& vertex : batch.polygons->GetVertices())
                {
                    // The normals must have unit length to within a thousandth, and a thickness of
                    // zero is refused at any vertex.
                    ASSERT_NEAR(vertex.normal.Length(), 1.0f, 1e-3f) << name;
                    ASSERT_GT(vertex.texCoord.y, 0.0f) << name;
                }
            }
        };
        expectPlates("hull", vehicle->hull->boundingBox);

        for (const RefPtr<Turret>& turret : vehicle->turrets)
        {
            // A casemate has no turret of its own.
            if (live.FindByName(turret->partName))
            {
                // The wreck uses the live part's name with a suffix, while the armour model uses
                // the name unchanged.
                ExpectMesh(wreck, turret->partName + "_crash");
                expectPlates(turret->partName, turret->boundingBox);
            }
            for (const RefPtr<Gun>& gun : turret->guns)
            {
                EXPECT_TRUE(wreck.FindByName(Format("GUN_%s_POINT", PartNumber(gun->partName, 4)))) << gun->partName;
                ExpectMesh(wreck, gun->partName + "_crash");
                expectPlates(gun->partName, gun->boundingBox);
                // What the mantlet adds to the barrel depends on the turret that carries it.
                const KeyedArchive* properties = armour.FindByName(gun->partName)->GetCustomProperties();
                // The value is stored on the gun under the turret's part name, so a gun shared by
                // two turrets needs an entry for each of them.
                EXPECT_TRUE(properties && properties->GetFloat(turret->partName) > 0) << gun->partName;
            }
        }
    }
}

TEST_F(ShippedModels, TheHangarsHaveOneSpawnPointAndEveryEffectOneEmitter)
{
    for (const char* path : {"Maps/hangar/hv1.sc2", "Maps/hangarlow/hv01.sc2"})
    {
        // The view searches only below entities that have no custom properties.
        std::vector<const Entity*> spawnPoints;
        // The lambda receives itself as an argument, since it cannot name itself while it is being
        // defined.
        const auto search = [&](const auto& self, const Entity& entity) -> void {
            // The search stops at an entity with properties whatever its type. A spawn point
            // placed below such an entity would not be counted.
            if (const KeyedArchive* properties = entity.GetCustomProperties())
            {
                if (properties->GetString("type") == "spawnpoint")
                {
                    spawnPoints.push_back(&entity);
                }
                return;
            }
            for (const RefPtr<Entity>& child : entity.GetChildren())
            {
                self(self, *child);
            }
        };
        search(search, Load(path));
        // Both none and more than one fail, so the view has exactly one place to find.
        EXPECT_EQ(spawnPoints.size(), 1u) << path;
    }

    for (const char* path : {"FX/glow_hangar.sc2", "FX/hangar/fireworks.sc2", "FX/hangar/fireworks2.sc2"})
    {
        Entity& root = Load(path);
        ASSERT_EQ(root.GetChildren().size(), 1u) << path;
        // The emitter must be the root's only child and have nothing below it, so taking the first
        // child reaches the whole effect.
        const Entity& effect = *root.GetChildren().front();
        EXPECT_TRUE(effect.GetComponent<ParticleEffectComponent>()) << path;
        EXPECT_TRUE(effect.GetChildren().empty()) << path;
    }
}
