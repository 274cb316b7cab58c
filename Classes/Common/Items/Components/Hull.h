#pragma once

#include "Classes/Common/Items/Components/Armor.h"
#include "Classes/Common/Items/Components/Decoration.h"
#include "Classes/Common/Items/Components/DeviceHealth.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Vector3.h"

#include <map>
#include <string>
#include <vector>

/// The one part of a vehicle that cannot be exchanged.
struct Hull
{
    /// How the hull rocks on its springs.
    struct Swinging
    {
        float lodDist = Unset::FLOAT;
        float sensitivityToImpulse = Unset::FLOAT;
        std::vector<float> pitchParams;
        std::vector<float> rollParams;
    };

    struct Exhaust
    {
        std::string effect;
        std::vector<std::string> nodes;
        std::vector<float> rates;
    };

    /// Indexes of the turrets that are only a gun mount. Both are empty for a vehicle with a real turret.
    struct FakeTurrets
    {
        std::vector<int32_t> lobby;
        std::vector<int32_t> battle;
    };

    /// The mean armour of hull and turret with the turret of that part name; 0 when none is given.
    float GetAverageThickness(const std::string& turretPartName) const;

    std::map<std::string, std::string> models;
    Swinging swinging;
    Exhaust exhaust;
    std::vector<EmblemSlot> emblemSlots;
    std::vector<Pelma::Vector3> turretPositions; ///< y is up
    FakeTurrets fakeTurrets;
    ArmorMap armor;
    PrimaryArmor primaryArmor;
    float weight = Unset::FLOAT; ///< kilograms
    int32_t maxHealth = Unset::INT;
    DeviceHealth ammoBayHealth;
    Pelma::AABBox3 boundingBox;
    std::map<std::string, float> averageThickness;
};
