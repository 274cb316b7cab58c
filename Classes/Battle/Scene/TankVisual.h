#pragma once

#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Entity.h"

#include <map>
#include <string>
#include <vector>

namespace Pelma
{
class NMaterial;
class RenderObject;
} // namespace Pelma

class BulletTankModel;
class GameScene;
class TankModel;
class VehicleDescr;
class VehicleGameLogic;
struct Shot;

/// What the live vehicle and its wreck have in common: an entity that holds the assembled model, the joints that
/// follow the turret's yaw and the gun's pitch (for effects, the camera and the armour display), the world matrices of
/// turret and gun, four boxes in the look's own space, and the fire on the model. Main thread only.
///
/// The tank model hangs it in the scene while it is current. Every frame the scene calls `UpdateBeforeTransform` and,
/// once the world transforms are known, `UpdateAfterTransform`.
class TankVisual : public Pelma::Entity, public Pelma::IUpdatableBeforeTransform, public Pelma::IUpdatableAfterTransform
{
public:
    TankVisual(VehicleDescr* descr, GameScene* scene, TankModel* model);

    void UpdateBeforeTransform(float /*timeElapsed*/) override {}
    /// Switches the fire off under water and keeps the turret and gun matrices.
    void UpdateAfterTransform(float timeElapsed) override;
    /// Distances moved by each track since the last call, and an extra turn of the wheels.
    virtual void UpdateWheels(float /*leftTrack*/, float /*rightTrack*/, float /*turn*/) {}
    /// Null for none. Places the turret and gun joints of the hull's skeleton.
    virtual void SetVehicle(VehicleGameLogic* newVehicle);
    VehicleGameLogic* GetVehicle() const { return vehicle; }
    virtual void OnConnectedToModel() {}
    virtual void SetIsPlayer(bool isPlayer) = 0;
    virtual void SetSniperMode(bool sniperMode) { sniper = sniperMode; }
    virtual void SetLeftTrackCrash(bool /*crashed*/) {}
    virtual void SetRightTrackCrash(bool /*crashed*/) {}
    virtual void SetSilhouetteVisible(bool visible) = 0;
    virtual void SetSilhouetteColor(const Pelma::Color& color) = 0;
    virtual void SetSilhouetteWidth(float width) = 0;
    /// Once, however often it is called.
    virtual void StartFire();
    virtual void StopFire();
    virtual Pelma::Entity* GetGunFireJoint() const { return gunFireJoint.Get(); }
    virtual Pelma::Entity* GetGunJoint() const { return gunJoint.Get(); }
    virtual Pelma::Entity* GetGunJointOut() const { return gunJointOut.Get(); }
    virtual Pelma::Entity* GetTurretJoint() const { return turretJoint.Get(); }
    virtual Pelma::Entity* GetTurretJointOut() const { return turretJointOut.Get(); }
    virtual void OnVehicleDeath() {}
    /// 1 in the sniper view, 0 in the arcade view.
    virtual void UpdateSoundsViewParameter(float /*viewMode*/) {}
    virtual const Pelma::Matrix4& GetHullMatrix() const;
    virtual const Pelma::Matrix4& GetChassisMatrix() const;
    virtual const Pelma::Matrix4& GetTurretMatrix() const { return turretMatrix; }
    virtual const Pelma::Matrix4& GetGunMatrix() const { return gunMatrix; }
    virtual void ShowArmor(const Shot* current, const Shot* previous) = 0;
    virtual void HideArmor() = 0;
    /// Lets the scene's file cache forget the model file.
    virtual void ReleaseRootNode();

    /// Forgets the scene and the collision world, which go with it.
    virtual void OnSceneDestroyed();

    /// Takes the sound value of the scene's camera mode.
    void UpdateSoundsViewParameter();

    BulletTankModel* GetBulletTank() const { return bulletTank; }
    TankModel* GetTankModel() const { return tankModel; }
    /// Null once the scene has gone.
    GameScene* GetGameScene() const { return scene; }
    VehicleDescr* GetDescriptor() const { return descriptor.Get(); }
    Pelma::Entity* GetGuiPoint() const { return guiPoint.Get(); }
    Pelma::Entity* GetHull() const { return hull.Get(); }
    Pelma::Entity* GetChassis() const { return chassis.Get(); }
    const Pelma::AABBox3& GetHullBbox() const { return hullBox; }
    const Pelma::AABBox3& GetChassisBbox() const { return chassisBox; }
    const Pelma::AABBox3& GetTurretBbox() const { return turretBox; }
    const Pelma::AABBox3& GetGunBbox() const { return gunBox; }
    const Pelma::Vector3& GetGunPosition() const { return gunPosition; }
    float GetTurretAngle() const { return turretAngle; }
    float GetGunAngle() const { return gunAngle; }
    const Pelma::Matrix4& GetPoseMatrix() const { return poseMatrix; }
    bool IsFireWanted() const { return fireWanted; }
    bool IsFireRunning() const { return fireRunning; }
    bool HasTurretModel() const { return turretModel; }

    /// Radians, brought into [0, 2π). An unchanged angle touches nothing.
    void SetTurretAngle(float angle);
    void SetGunAngle(float angle);

protected:
    /// Nothing of the model, of the fire or of the world that it holds.
    ~TankVisual() override;

    /// Starts or stops the fire's particles, leaving what is wanted alone.
    void SetFireEffectEnabled(bool enabled);
    /// Of the entity's mesh and of every mesh below it, attached to the scene or not.
    static void SetVisibilityForMeshes(Pelma::Entity* entity, bool visible);
    /// Every entity below `root` whose name holds `part`, depth first.
    static Pelma::Vector<Pelma::Entity*> FindAllByNamePart(Pelma::Entity* root, const std::string& part);
    /// The distances of the model's levels of detail, by the graphics level.
    void PrepereLODs();
    /// Places a clone of the effect at the first node of the model whose name holds `markerPart`, stopped.
    void InitFireAndSmoke(const std::string& markerPart, const std::string& effectPath,
                          const std::string& fallbackPath);
    /// Moves the opaque materials below `entity` into the alpha-test layer.
    static void MoveOpaqueToAlphatestLayer(Pelma::Entity* entity);
    /// Whether a subtree is left without volumes, for outlines and shadows: the wheels and the chassis sides, which
    /// would only thicken them along the ground.
    static bool SkipsVolumes(const Pelma::Entity& entity);
    /// The entity's mesh, when it gives volumes: a mesh or skinned mesh under levels of detail, and no effect.
    static Pelma::RenderObject* GetVolumeSource(Pelma::Entity& entity);
    /// Every mesh below `entity` that gives volumes casts a shadow: by its file's `SHADOW_VOLUME` batch, or else by a
    /// volume of its coarsest level, walled off along its open edges, in an instance of `parent`.
    static void AddShadowVolumes(Pelma::Entity& entity, const Pelma::RefPtr<Pelma::NMaterial>& parent);
    /// Whether the meshes below `entity` show in the water's reflection and refraction: the render-object flags 0xC00.
    static void SetReflectionRefractionVisibility(Pelma::Entity* entity, Pelma::uint32 flags);
    /// Loads the model file through the scene's cache; false when it is missing.
    bool LoadModel(const std::string& path);
    /// A clone of the node of the model file, renamed when a name is given; null when the file has none.
    Pelma::RefPtr<Pelma::Entity> CloneNode(const std::string& node, std::string_view newName = {}) const;
    /// The centre of the world box of the node's render object; false without either.
    bool GetNodeCenter(const std::string& node, Pelma::Vector3& centre) const;
    /// The three pivots of the definitions and the point nodes of the model file.
    void ReadPlacement();
    /// The hull, cloned from the node (an empty one without it), where the definitions put it.
    void BuildHull(const std::string& node);
    /// The marker point, 0.8 m below the centre of the node moved by the shift.
    void BuildGuiPoint(const std::string& node, Pelma::Entity& parent, const Pelma::Vector3& shift = {});
    /// Tells the vehicle's object in the world layer where the marker point now is.
    void PlaceMarker() const;
    /// The joints, and the turret and gun meshes cloned from the nodes where the model file has them.
    void BuildTurretAndGun(const std::string& turretNode, const std::string& gunNode);
    /// Hull, turret and gun become one skinned mesh of the hull, whose skeleton turns the turret and the gun.
    void BuildSkinnedHull(const std::string& modelPath);
    /// The definitions' boxes, in the look's space.
    void SetupBoxes();
    /// Rx(pitch) · Ry(roll) · Rz(yaw) · T(position), for a direction of roll, pitch and yaw.
    static Pelma::Matrix4 MakePose(const Pelma::Vector3& direction, const Pelma::Vector3& position);
    /// A node's name of a format with "%c%c", filled with two characters of a part's name from `first`:
    /// "TURRET_%c%c_POINT" with "turret_02" from 7 gives "TURRET_02_POINT". Empty for a shorter part name.
    static std::string FormatPartNode(const char* format, const std::string& partName, std::size_t first);

    Pelma::RefPtr<Pelma::Entity> guiPoint;
    TankModel* tankModel = nullptr;
    bool player = false;
    bool sniper = false;
    bool turretModel = false;
    Pelma::RefPtr<Pelma::Entity> modelRoot;
    std::string modelPath;
    Pelma::Matrix4 turretMatrix;
    float turretAngle = 0.0f;
    Pelma::Matrix4 gunMatrix;
    float gunAngle = 0.0f;
    VehicleGameLogic* vehicle = nullptr;
    Pelma::RefPtr<VehicleDescr> descriptor;
    BulletTankModel* bulletTank = nullptr;
    Pelma::Matrix4 poseMatrix;
    Pelma::RefPtr<Pelma::Entity> turretJoint;
    Pelma::RefPtr<Pelma::Entity> turretJointOut;
    Pelma::RefPtr<Pelma::Entity> gunJoint;
    Pelma::RefPtr<Pelma::Entity> gunJointOut;
    Pelma::RefPtr<Pelma::Entity> gunFireJoint;
    Pelma::RefPtr<Pelma::Entity> chassis;
    Pelma::RefPtr<Pelma::Entity> hull;
    /// Until they are merged into the hull's skinned mesh.
    Pelma::RefPtr<Pelma::Entity> turretMesh;
    Pelma::RefPtr<Pelma::Entity> gunMesh;
    Pelma::uint16 turretJointIndex = 0; ///< in the hull's skeleton
    Pelma::uint16 gunJointIndex = 0;
    Pelma::Vector3 gunPosition;    ///< of the gun's pivot, from the turret's
    Pelma::Vector3 turretPosition; ///< of the turret's pivot, from the hull's origin
    Pelma::Vector3 hullPosition;   ///< of the hull's origin, from the chassis's
    Pelma::Vector3 gunPointOffset;
    Pelma::Vector3 turretPointOffset;
    Pelma::Vector3 hullPointOffset;
    Pelma::AABBox3 hullBox = kEmptyBox;
    Pelma::AABBox3 chassisBox = kEmptyBox;
    Pelma::AABBox3 turretBox = kEmptyBox;
    Pelma::AABBox3 gunBox = kEmptyBox;
    GameScene* scene = nullptr;
    std::vector<Pelma::RefPtr<Pelma::Entity>> fireMarkers;
    std::map<Pelma::FastName, std::vector<Pelma::Entity*>> fireMarkerChildren; ///< the effects below each marker
    bool fireWanted = false;
    bool fireRunning = false;

private:
    static constexpr Pelma::AABBox3 kEmptyBox{{1000000.0f, 1000000.0f, 1000000.0f},
                                              {-1000000.0f, -1000000.0f, -1000000.0f}};

    /// Rotates the joint entity and the hull's skeleton joint; the turret about z, the gun about x.
    void ApplyAngle(float angle, float& stored, Pelma::Entity* jointOut, Pelma::uint16 jointIndex, int axis);
};
