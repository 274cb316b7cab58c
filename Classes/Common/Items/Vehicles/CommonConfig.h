#pragma once

#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Vector2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// What all vehicles share: the extras, the balance tables and some parameters of the battle.
struct CommonConfig
{
    explicit CommonConfig(const Pelma::FilePath& path);

    /// These answer 0 for what the tables lack.
    float GetBalanceByVehicleClass(const std::string& className) const;
    float GetBalanceByLevel(int32_t level) const;
    float GetModuleWeightMultiplier(const std::string& moduleKind) const;
    float GetLodDist(const std::string& lodName) const;

    std::vector<std::unique_ptr<EntityExtra>> extras; ///< by index, which is also the `eExtrasTypes`
    std::map<std::string, const EntityExtra*> extrasByName;
    std::map<int32_t, const EntityExtra*> materialDevices;   ///< by material kind; null for plain armour
    std::map<uint32_t, Vehicles::eDeviceType> deviceTypes;   ///< by extra index
    std::map<uint32_t, Vehicles::eTankmanType> tankmanTypes; ///< by extra index

    std::map<std::string, float> vehicleBalanceWeights; ///< by full vehicle name, in place of its level's weight
    std::vector<float> componentLevelBalance;           ///< from level 1
    std::map<std::string, float> classBalance;
    std::map<std::string, float> modulesWeightMultipliers;
    std::vector<float> squadSizeBalance;

    std::map<std::string, float> lodLevels;
    float damageStickersLodDist = 0.0f;
    float projectileSpeedFactor = 1.0f;
    float window = 0.0f;
    float clientWindowExpansion = 0.0f;
    int32_t maxSignals = 0;
    float minFireStartingDamage = 0.0f;
    Pelma::Vector2 hullCollisionEnergies; ///< of the weakest and the strongest collision effect
    Pelma::Vector2 trackCollisionEnergies;
    Pelma::Vector2 waterContactSpeeds; ///< from which the low and the high splash are shown
};
