#pragma once

#include "Classes/Common/Items/Components/VehicleModule.h"

#include <string>

struct ShellProperties
{
    std::string kind;         ///< one of `Shell`'s constants
    std::string abbreviation; ///< localisation key
    int32_t caliber = Unset::INT;
    float armorDamage = Unset::FLOAT; ///< to the vehicle's health
    float deviceDamage = Unset::FLOAT;
    float damageSpread = 0.25f; ///< to either side of the mean, as a fraction
    float piercingPowerSpread = 0.25f;
    bool isTracer = false;
    std::string effects;             ///< name of a `ShotEffectDict`
    float normalizationAngle = 0.0f; ///< radians
    float ricochetAngleCos = 0.0f;
    float explosionRadius = Unset::FLOAT;
};

class Shell final : public VehicleModule, public ShellProperties
{
public:
    static constexpr const char* HOLLOW_CHARGE = "HOLLOW_CHARGE";
    static constexpr const char* HIGH_EXPLOSIVE = "HIGH_EXPLOSIVE";
    static constexpr const char* ARMOR_PIERCING = "ARMOR_PIERCING";
    static constexpr const char* ARMOR_PIERCING_HE = "ARMOR_PIERCING_HE";
    static constexpr const char* ARMOR_PIERCING_CR = "ARMOR_PIERCING_CR";

    Shell();

    void CopyDataFrom(const VehicleComponent* source) override;

    int32_t iconFrame = 0; ///< in the ammunition sprites
};
