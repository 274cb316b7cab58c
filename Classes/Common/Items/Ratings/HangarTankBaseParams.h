#pragma once

class ModulesConfiguration;

/// Computes the four ratings that the garage draws as bars. The scales come from a balance file, and a rating may lie
/// outside its bounds.
class HangarTankBaseParams
{
public:
    HangarTankBaseParams();

    float GetProtectability(const ModulesConfiguration* configuration) const;
    /// Damage a minute with the standard round.
    float GetFirePower(const ModulesConfiguration* configuration) const;
    float GetShotEfficiency(const ModulesConfiguration* configuration) const;
    float GetMobility(const ModulesConfiguration* configuration) const;

    float GetMinProtectability() const { return protectability.min; }
    float GetMaxProtectability() const { return protectability.max; }
    float GetMinFirePower() const { return firePower.min; }
    float GetMaxFirePower() const { return firePower.max; }
    float GetMinShotEfficiency() const { return shotEfficiency.min; }
    float GetMaxShotEfficiency() const { return shotEfficiency.max; }
    float GetMinMobility() const { return mobility.min; }
    float GetMaxMobility() const { return mobility.max; }

private:
    struct Scale
    {
        /// 0 at the minimum and 100 at the maximum.
        float Percent(float value) const { return (value - min) * 100.0f / (max - min); }
        float Score(float value) const { return Percent(value) * weight; }

        float min = 0.0f;
        float max = 0.0f;
        float weight = 0.0f;
    };

    Scale protectability;
    Scale firePower;
    Scale shotEfficiency;
    Scale mobility;

    Scale averageThickness;
    Scale maxHealth;
    Scale shotDispersionAngle;
    Scale piercingPower;
    Scale chassisRotationSpeed;
    Scale enginePowerPerTon;
    Scale maxSpeed;
};
