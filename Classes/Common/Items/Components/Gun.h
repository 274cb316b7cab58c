#pragma once

#include "Classes/Common/Items/Components/Armor.h"
#include "Classes/Common/Items/Components/PitchLimits.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Components/VehicleModule.h"
#include "Classes/Common/Items/Effects/GunEffectDict.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/AABBox3.h"

#include <map>
#include <string>
#include <vector>

struct GunParsingData;

/// How one shell flies from one gun.
struct Shot
{
    std::string shellName;
    const Shell* shell = nullptr;        ///< null when the nation has no shell of that name
    float defaultPortion = Unset::FLOAT; ///< its share of a new vehicle's ammunition
    float speed = Unset::FLOAT;
    float gravity = Unset::FLOAT;
    float maxDistance = Unset::FLOAT;
    std::vector<float> piercingPower; ///< millimetres at 100 m and at 500 m
};

/// A clip or a burst. A gun without one has a count of 1.
struct ShotSeries
{
    int32_t count = 1;
    float interval = 0.0f; ///< seconds between two shots
};

struct GunProperties
{
    struct Recoil
    {
        float lodDist = Unset::FLOAT;
        float amplitude = Unset::FLOAT;
        float backoffTime = Unset::FLOAT;
        float returnTime = Unset::FLOAT;
    };

    struct ShotDispersionFactors
    {
        float turretRotation = Unset::FLOAT;
        float afterShot = Unset::FLOAT;
        float afterShotInBurst = Unset::FLOAT;
        float whileGunDamaged = Unset::FLOAT;
    };

    std::map<std::string, std::string> models;
    std::string partName; ///< its mesh in the vehicle's model
    ArmorMap armor;
    Pelma::RefPtr<GunEffectDict> effects;
    float impulse = Unset::FLOAT;
    Recoil recoil;
    PitchLimits pitchLimits;
    float rotationSpeed = Unset::FLOAT; ///< radians a second
    float reloadTime = Unset::FLOAT;    ///< seconds
    int32_t maxAmmo = Unset::INT;
    ShotSeries burst;
    ShotSeries clip;
    float aimingTime = Unset::FLOAT;          ///< seconds
    float shotDispersionAngle = Unset::FLOAT; ///< metres of spread per metre of range
    ShotDispersionFactors shotDispersionFactors;
    std::vector<Shot> shots; ///< the standard round first
};

/// A gun as one turret carries it. It swings as far as that turret's `yawLimits` allow.
class Gun final : public VehicleModule, public GunProperties
{
public:
    Gun();

    void CopyDataFrom(const VehicleComponent* source) override;
    GunParsingData* GetParsingData() const;

    /// The sustained rate of fire with the reload time multiplied by the factor.
    float GetShotsPerMinute(float reloadFactor) const;
    /// Metres from the pivot to the muzzle; 0 without a bounding box.
    float GetLength() const;

    Pelma::AABBox3 boundingBox; ///< about the pivot, with the barrel along z
};
