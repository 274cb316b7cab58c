#pragma once

#include "Classes/Options/Screens/Developer/DevelopmentFeatureDelegate.h"
#include "Engine/Core/Base/RefPtr.h"

#include <string>
#include <vector>

class AvatarGameLogic;
class BulletManager;
class VehicleDescr;

/// The battle's developer functions: bots, healing, fire and damage by the server's development commands, a stress test
/// of the collision world, and the end of the battle tutorial. One for each battle, owned by the battle.
class DevFunctions final : public DevelopmentFeatureDelegate
{
public:
    /// The stock vehicles that bots are drawn from.
    static const std::vector<std::int32_t>& BotVehicleItems();
    static constexpr int BULLET_TEST_RAYS = 1000;

    explicit DevFunctions(AvatarGameLogic* avatar);
    ~DevFunctions() override;

    /// Set while the battle has its scene.
    void SetBulletManager(BulletManager* world) { bulletManager = world; }
    void SetPlayerVehicleDescr(VehicleDescr* descr);
    const std::vector<std::string>& GetBotVehicles() const { return botVehicles; }

    void DevFeatureAddAllyBot() override;
    void DevFeatureAddEnemyBot() override;
    void DevFeatureRestoreHealth() override;
    void DevFeatureReloadGun() override;
    void DevFeatureStartFire() override;
    void DevFeatureExplode() override;
    void DevFeatureDeactivateCrew() override;
    void DevFeatureDestroySelf() override;
    void DevFeatureBulletTest() override;
    void EnumTankmenList(std::vector<eExtrasTypes>& roles) const override;
    void DevFeatureContuseTankman(eExtrasTypes tankman) override;
    void DevFeatureDestroyModule(eExtrasTypes module) override;
    void DevFeatureCompleteTutor() override;

private:
    /// To the player's own team, or to the other.
    void AddBot(bool ally);
    void Send(const std::string& name, std::int32_t value) const;

    std::vector<std::string> botVehicles; ///< string descriptors
    bool randomSeeded = false;
    AvatarGameLogic* avatar;
    BulletManager* bulletManager = nullptr;
    Pelma::RefPtr<VehicleDescr> playerVehicleDescr;
};
