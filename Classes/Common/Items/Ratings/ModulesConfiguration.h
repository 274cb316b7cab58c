#pragma once

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"

/// A set of modules for the garage to compare and rate: lighter than a `VehicleDescr`, and changeable.
class ModulesConfiguration
{
public:
    /// With the vehicle's stock modules, or with those installed.
    ModulesConfiguration(const VehicleDescr* descr, bool stock);

    /// Exchanges a chassis, engine, turret or gun; other kinds are not rated.
    void ReplaceModule(const VehicleComponent* module);

    /// Kilograms, with the devices' own weights.
    float GetWeight() const;
    int32_t GetMaxHealth() const;

    const Hull* hull;
    const Chassi* chassis;
    const Engine* engine;
    const FuelTank* fuelTank;
    const Radio* radio;
    const Turret* turret;
    const Gun* gun;
    float forwardSpeedLimit; ///< metres a second
    bool hasRotatingTurret;

private:
    float devicesWeight = 0;
};
