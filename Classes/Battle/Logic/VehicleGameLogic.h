#pragma once

#include "Classes/Battle/Scene/ShotResult.h"
#include "Classes/NQ/GeneratedSource/Entities/VehicleExtension.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Matrix4.h"
#include "Engine/Core/Math/Vector3.h"

#include <map>
#include <set>

class AvatarGameLogic;
class BattleContext;
class VehicleGunRotator;
class KVVehicleFilter2;
class KVVehicleFilterHelper;
class EntityExtra;
class TankModel;
class VehicleAppearance;
class VehicleDescr;
struct PitchLimits;

class BattleUIObject;

class VehicleHealthListener
{
public:
    virtual void InitTotalHealth(int total) = 0;
    virtual void InitCurrentHealth(int current) = 0;
    virtual void OnHealthChanged(int newHealth, int oldHealth) = 0;

protected:
    ~VehicleHealthListener() = default;
};

class HitRicochetListener
{
public:
    virtual void OnHit() = 0;
    virtual void OnRicochet() = 0;

protected:
    ~HitRicochetListener() = default;
};

class VehicleDamageListener
{
public:
    virtual void OnShowDamageFromShot(const Pelma::Vector3& direction, const Pelma::Vector3& point, bool isHit,
                                      int attackerID) = 0;

protected:
    ~VehicleDamageListener() = default;
};

class HitDamageListener
{
public:
    virtual void OnHitDamage(const Pelma::Vector3& point, ShotResult::Enum result, std::uint8_t effectsIndex,
                             bool isPlayerVehicle) = 0;

protected:
    ~HitDamageListener() = default;
};

class StaticCollisionListener
{
public:
    virtual void OnStaticCollision(const float& energy, const NQ::Vector3& point, const NQ::Vector3& normal,
                                   const std::uint8_t& flags) = 0;

protected:
    ~StaticCollisionListener() = default;
};

/// The logic of one vehicle in the player's world: it builds the vehicle's descriptor when the entity enters, binds it
/// to its tank model once the battle allows, turns the server's calls and property changes into calls on the scene,
/// the model and the listeners, and undoes all of it when the entity leaves.
class VehicleGameLogic final : public VehicleExtension, public TimerListener
{
public:
    /// One end of a damage segment, decoded against the component's box.
    struct DecodedSegment
    {
        int result = -1;   ///< a `ShotResult::Enum`
        int component = 0; ///< 0 chassis, 1 hull, 2 turret, 3 gun
        Pelma::Vector3 start;
        Pelma::Vector3 end;
    };

    /// yaw in (-pi, pi], pitch between the gun's basic limits, whatever its sectors allow beyond them.
    static void UnpackGunAngles(std::uint16_t packed, const PitchLimits& limits, float& yaw, float& pitch);
    /// Points in the box's frame, whose axes are those of the scene (z up): each point's bytes run x, z, y.
    static DecodedSegment DecodeSegment(std::uint64_t segment, const Pelma::AABBox3& box);

    explicit VehicleGameLogic(const Vehicle& entity);
    ~VehicleGameLogic() override;

    std::int32_t GetEntityId() const;
    /// `isCrewActive` set and health above 0.
    bool IsAlive() const;
    bool IsPlayer() const { return isPlayer; }
    /// The gun rotator of the player's avatar, on the player's own vehicle only.
    VehicleGunRotator* GetPlayerGunRotator() const;
    void SetIsPlayer(bool player) { isPlayer = player; }
    bool IsVisualStarted() const { return visualStarted; }
    int GetTeamId() const;
    std::string GetPlayerName() const;
    /// In scene axes.
    Pelma::Vector3 GetPosition() const;
    float GetVehicleYaw() const;
    /// Null until the vehicle's appearance has installed it.
    KVVehicleFilter2* GetFilter() const;
    KVVehicleFilterHelper* GetFilterHelper() const;
    /// Metres a second along the hull, from the filter; 0 without one.
    float GetSpeed() const;
    /// Where the player's Avatar stands, in server axes; false without one.
    bool GetPlayerAvatarPosition(NQ::Vector3& position) const;
    /// Roll, pitch and yaw, radians.
    Pelma::Vector3 GetDirection() const;
    /// The turret's yaw and the gun's pitch, radians, as the server last sent them.
    void GetGunAngles(float& yaw, float& pitch) const;
    /// The same from the server's samples alone, also for the player's own vehicle.
    void GetFilterGunAngles(float& yaw, float& pitch) const;
    /// Null until ConnectToModel, and once the vehicle has left.
    TankModel* GetTankModel() const { return tankModel.Get(); }
    /// Null until the vehicle has its model.
    BattleUIObject* GetUIObject() const { return uiObject.Get(); }
    /// Null before the entity enters the world and after its visual has stopped.
    VehicleAppearance* GetAppearance() const { return appearance.Get(); }
    VehicleDescr* GetVehicleDescr() const { return vehicleDescr.Get(); }

    void ConnectToModel();
    /// The scene is going: the model is given back to it before it goes.
    void DisconnectFromModel();
    void ShowShootingWithPredicted(int burstCount, bool predicted);
    void ShowPlayerMovementCommand(int flags);
    void OnFireStartExtra();
    void OnFireStopExtra();

    /// Runs an extra on this vehicle. Those that keep no state end at once; a fire, a broken track and a series of
    /// shots stay among the active extras until they are stopped, the shots until the last has been shown.
    /// `argument` is the number of shots of a series.
    void StartExtra(const EntityExtra* extra, std::uint32_t argument);
    /// Nothing for an extra that does not run.
    void StopExtra(std::int32_t index);
    bool IsExtraActive(std::int32_t index) const { return activeExtras.contains(index); }

    /// Tells the listener the full and the current health first.
    void AddVehicleHealthListener(VehicleHealthListener* listener);
    void RemoveVehicleHealthListener(VehicleHealthListener* listener) { healthListeners.erase(listener); }
    void AddHitDamageListener(HitDamageListener* listener) { hitDamageListeners.insert(listener); }
    void RemoveHitDamageListener(HitDamageListener* listener) { hitDamageListeners.erase(listener); }
    /// One at a time; removing clears it, whichever is named.
    void AddStaticCollisionListener(StaticCollisionListener* listener) { staticCollisionListener = listener; }
    void RemoveStaticCollisionListener(StaticCollisionListener* /*listener*/) { staticCollisionListener = nullptr; }

    std::set<HitRicochetListener*> hitRicochetListeners;
    std::set<VehicleDamageListener*> vehicleDamageListeners;

    void OnAppResume(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnTimer(Timer* timer) override;

    // What the server calls and changes.
    void showShooting(const uint8_t& burstCount) override;
    void onHealthChanged(const int16_t& newHealth, const int32_t& attackerID, const uint8_t& attackReasonID) override;
    void onPushed(const float& x, const float& z) override;
    void showDamageFromExplosion(const int32_t& attackerID, const NQ::Vector3& centre,
                                 const uint8_t& effectsIndex) override;
    void onStaticCollision(const float& energy, const NQ::Vector3& point, const NQ::Vector3& normal,
                           const uint8_t& flags) override;
    void showDamageFromShot(const int32_t& attackerID, const std::vector<uint64_t>& segments,
                            const uint8_t& effectsIndex) override;
    void set_isStrafing(const uint8_t& oldValue) override;
    void set_gunAnglesPacked(const uint16_t& oldValue) override;
    void set_health(const int16_t& oldValue) override;
    void set_isCrewActive(const uint8_t& oldValue) override;
    void set_engineMode(const FixedSizeSequence<uint8_t, 2>& oldValue) override;
    void set_publicStateModifiers(const std::vector<uint8_t>& oldValue) override;
    void setNested_publicStateModifiers(const PropertyPath& path, const std::vector<uint8_t>& oldValue) override;
    void setSlice_publicStateModifiers(const PropertyPath& path, int start, int end,
                                       const std::vector<uint8_t>& oldValue) override;
    void set_criticalDevices(const std::vector<uint8_t>& oldValue) override;
    void setNested_criticalDevices(const PropertyPath& path, const std::vector<uint8_t>& oldValue) override;
    void setSlice_criticalDevices(const PropertyPath& path, int start, int end,
                                  const std::vector<uint8_t>& oldValue) override;
    void set_destroyedDevices(const std::vector<uint8_t>& oldValue) override;
    void setNested_destroyedDevices(const PropertyPath& path, const std::vector<uint8_t>& oldValue) override;
    void setSlice_destroyedDevices(const PropertyPath& path, int start, int end,
                                   const std::vector<uint8_t>& oldValue) override;
    void set_activeEquipments(const std::vector<EquipmentStateInfo>& oldValue) override;
    void setNested_activeEquipments(const PropertyPath& path, const std::vector<EquipmentStateInfo>& oldValue) override;
    void setSlice_activeEquipments(const PropertyPath& path, int start, int end,
                                   const std::vector<EquipmentStateInfo>& oldValue) override;

protected:
    void onEnterWorld() override;
    void onLeaveWorld() override;

private:
    void StartVisual();
    void StopVisual();
    void OnDeath(bool instantly);
    /// Takes the vehicle's object from the world layer and tells it what the vehicle is now.
    void ConnectUIObject();
    /// A vehicle or crew that is gone, once.
    void ReportUIObjectDeath();
    void ShowDamageInfo();
    void ShowActiveEquipments();
    void SyncFilterGunAngles();
    /// Allies are not picked by the aim; the silhouette shows squad mates, allies and enemies apart.
    void ColourSilhouette();
    /// The impulse of the shot-effect table's entry; 0 for an index that the table does not have.
    float ShotEffectImpulse(std::uint8_t effectsIndex) const;

    Timer filterResetTimer1{this};
    Timer filterResetTimer2{this};
    Pelma::RefPtr<VehicleDescr> vehicleDescr;
    Pelma::RefPtr<BattleContext> battleContext;
    AvatarGameLogic* playerAvatar = nullptr;
    Pelma::RefPtr<VehicleAppearance> appearance;
    Pelma::RefPtr<TankModel> tankModel;
    /// The vehicle's object in the world layer, from ConnectToModel until the visual stops.
    Pelma::RefPtr<BattleUIObject> uiObject;
    bool isPlayer = false;
    bool visualStarted = false;
    bool subscribedToResume = false;
    /// Shows the effect of a started extra: again when the vehicle gets its model.
    void ApplyExtra(const EntityExtra* extra, bool on);
    void ShowNextShot(std::int32_t index);

    std::map<std::int32_t, const EntityExtra*> activeExtras;
    int shotsLeft = 0;
    bool firstShot = true;
    Pelma::RefPtr<Pelma::AnimatedObject> shotSeries = Pelma::MakeRef<Pelma::AnimatedObject>();
    std::set<VehicleHealthListener*> healthListeners;
    std::set<HitDamageListener*> hitDamageListeners;
    StaticCollisionListener* staticCollisionListener = nullptr;
};
