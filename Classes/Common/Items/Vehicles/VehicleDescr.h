#pragma once

#include "Classes/Common/Items/Vehicles/VehicleCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class OptionalDevice;

/// One concrete vehicle: a type, the modules and devices installed on it, and what follows from them. It is only read
/// once created, on any thread, and must not outlive `VehicleCache`.
class VehicleDescr final : public Pelma::BaseObject
{
public:
    using OptionalDevices = std::array<const OptionalDevice*, VehicleCompactDescr::DEVICE_SLOT_COUNT>;

    struct InstalledModules
    {
        ItemCompactDescr chassis;
        ItemCompactDescr engine;
        ItemCompactDescr fuelTank;
        ItemCompactDescr radio;
        ItemCompactDescr turret;
        ItemCompactDescr gun;
    };

    /// The definitions that the ids of a compact descriptor stand for.
    struct VehicleConfig
    {
        const VehicleType* type = nullptr;
        const Chassi* chassis = nullptr;
        const Engine* engine = nullptr;
        const FuelTank* fuelTank = nullptr;
        const Radio* radio = nullptr;
        const Turret* turret = nullptr;
        const Gun* gun = nullptr;
        OptionalDevices optionalDevices = {};
    };

    /// What the optional devices do to the vehicle.
    struct DeviceEffects
    {
        float repairSpeedFactor = 1.0f;
        float shotDispersionFactor = 1.0f;
        float splashProtectionFactor = 1.0f;
        float visionRadiusFactor = 1.0f;
        float reloadTimeFactor = 1.0f;
        float aimingTimeFactor = 1.0f;
        float ammoBayHealthFactor = 1.0f;
        float engineHealthFactor = 1.0f;
        float chassisHealthFactor = 1.0f;
        float fuelTankHealthFactor = 1.0f;
        int32_t crewLevelIncrease = 0;
    };

    /// Falls back to the stock configuration when a module is unknown. Like the next three, null when the vehicle is.
    static Pelma::RefPtr<VehicleDescr> Create(std::string_view compactDescr);
    static Pelma::RefPtr<VehicleDescr> CreateStock(ItemCompactDescr vehicle);
    static Pelma::RefPtr<VehicleDescr> CreateTop(ItemCompactDescr vehicle);
    /// As the shop hands it over: with the best modules researched so far, except at level 1.
    static Pelma::RefPtr<VehicleDescr> CreateServerBoughtConfig(ItemCompactDescr vehicle,
                                                                const std::set<ItemCompactDescr>& unlockedItems);

    /// `VehicleCompactDescr::INVALID_VALUE` for an unknown vehicle.
    static VehicleCompactDescr CreateStockDescr(ItemCompactDescr vehicle);
    static VehicleCompactDescr CreateServerBoughtConfigDescr(ItemCompactDescr vehicle,
                                                             const std::set<ItemCompactDescr>& unlockedItems);

    /// These fill in the vehicle and its modules and leave the devices alone; false for an unknown vehicle.
    static bool MakeDescrWithStockItems(ItemCompactDescr vehicle, VehicleCompactDescr& result);
    static bool MakeDescrWithTopItems(ItemCompactDescr vehicle, VehicleCompactDescr& result);
    static bool MakeDescrWithBestAvailableItems(ItemCompactDescr vehicle, const std::set<ItemCompactDescr>& available,
                                                VehicleCompactDescr& result);

    /// False when the vehicle is unknown or cannot mount one of the modules.
    static bool MakeConfigFromVehicleCompactDescr(const VehicleCompactDescr& descr, VehicleConfig& config);

    /// These read the bytes alone and need no definitions.
    static ItemCompactDescr ExtractItemCompDescr(std::string_view compactDescr);
    static void GetInstalledModules(std::string_view compactDescr, InstalledModules& modules);
    static void GetInstalledModules(std::string_view compactDescr, std::set<ItemCompactDescr>& modules);

    /// Returns the weight with the devices, and gives the load that the chassis bears with them.
    float ComputeWeight(float& loadLimit) const;

    /// Null when there is none.
    const EntityExtra* GetExtraByIndex(uint32_t index) const;
    const EntityExtra* GetExtraByName(const std::string& name) const;

    // None of these is null, but for an empty device slot.
    const VehicleType* const type;
    const Hull* const hull;
    const Chassi* const chassis;
    const Engine* const engine;
    const FuelTank* const fuelTank;
    const Radio* const radio;
    const Turret* const turret;
    const Gun* const gun;
    const OptionalDevices optionalDevices;

    int32_t maxHealth = 0;
    float averageThickness = 0.0f;
    float balanceWeight = 0.0f; ///< battle lists show the heaviest first
    float weight = 0.0f;        ///< kilograms
    float maxLoad = 0.0f;
    float enginePower = 0.0f;       ///< watts
    float forwardSpeedLimit = 0.0f; ///< metres a second
    float backwardSpeedLimit = 0.0f;
    float rotationSpeed = 0.0f;  ///< radians a second, with this engine and this weight
    float rotationFactor = 0.0f; ///< the energy that a turn of one radian takes
    DeviceEffects deviceEffects;

private:
    explicit VehicleDescr(const VehicleConfig& config);

    static Pelma::RefPtr<VehicleDescr> Build(const VehicleCompactDescr& descr);
    void UpdateAttributes();
    float ComputeBalanceWeight() const;
    void ComputeRotation();
};
