/*
 * Rates a set of modules against scales from a balance file. Protectability, shot efficiency and
 * mobility are sums of weighted percentages, one for each contributing value, while fire power is
 * a plain product. The four scales named after the ratings supply only the bounds that the getters
 * return; the calculations do not use them.
 */
#include "Classes/Common/Items/Ratings/HangarTankBaseParams.h"

#include "Classes/Common/Items/DefinitionArchive.h"
#include "Classes/Common/Items/Ratings/ModulesConfiguration.h"

HangarTankBaseParams::HangarTankBaseParams()
{
    const auto archive = LoadDefinitionArchive("~res:/hangarBaseParamsBalance.yaml");
    const auto read = [&archive](const std::string& name) {
        return Scale{archive->GetFloat(name + "Min"), archive->GetFloat(name + "Max"),
                     archive->GetFloat(name + "Weight")};
    };

    protectability = read("protectability");
    firePower = read("firePower");
    shotEfficiency = read("shotEfficiency");
    mobility = read("mobility");

    averageThickness = read("averageThickness");
    maxHealth = read("maxHealth");
    shotDispersionAngle = read("shotDispersionAngle");
    // The weight of this scale has a key with a different name, so it replaces what `read` has
    // just stored.
    shotDispersionAngle.weight = archive->GetFloat("shotAccuracyWeight");
    piercingPower = read("piercingPower");
    chassisRotationSpeed = read("chassisRotationSpeed");
    enginePowerPerTon = read("enginePowerPerTon");
    maxSpeed = read("maxSpeed");
}

float HangarTankBaseParams::GetProtectability(const ModulesConfiguration* configuration) const
{
    // With bounds of 50 and 150 and a weight of 0.4, a value of 100 is 50 percent and adds 20
    // points.
    return averageThickness.Score(configuration->hull->GetAverageThickness(configuration->turret->partName)) +
           maxHealth.Score(static_cast<float>(configuration->GetMaxHealth()));
}

float HangarTankBaseParams::GetFirePower(const ModulesConfiguration* configuration) const
{
    const Gun& gun = *configuration->gun;
    const Shell* shell = gun.shots.empty() ? nullptr : gun.shots.front().shell;
    // Only the first shot counts. A gun without shots, or whose first shot has no shell, rates 0.
    return shell ? gun.GetShotsPerMinute(1.0f) * shell->armorDamage : 0.0f;
}

float HangarTankBaseParams::GetShotEfficiency(const ModulesConfiguration* configuration) const
{
    const Gun& gun = *configuration->gun;
    const bool pierces = !gun.shots.empty() && !gun.shots.front().piercingPower.empty();
    // Less dispersion is better, so the percentage is turned round: 30 percent counts as 70.
    // Missing piercing power is still scored, as the value 0.
    return (100.0f - shotDispersionAngle.Percent(gun.shotDispersionAngle)) * shotDispersionAngle.weight +
           piercingPower.Score(pierces ? gun.shots.front().piercingPower.front() : 0.0f);
}

float HangarTankBaseParams::GetMobility(const ModulesConfiguration* configuration) const
{
    // Converts from kilograms: 30000 become 30 tonnes, and an engine power of 15000 then gives 500
    // a tonne.
    const float tonnes = configuration->GetWeight() / 1000.0f;
    return chassisRotationSpeed.Score(configuration->chassis->rotationSpeed) +
           enginePowerPerTon.Score(configuration->engine->power / tonnes) +
           maxSpeed.Score(configuration->forwardSpeedLimit);
}
