#pragma once

#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Engine/Core/Base/Message.h"

#include <vector>

/// The developer's functions of a battle, which the developer functions dialog offers. Each handler below calls its
/// operation, so that a button can be bound to the delegate directly.
class DevelopmentFeatureDelegate
{
public:
    virtual ~DevelopmentFeatureDelegate() = default;

    virtual void DevFeatureAddAllyBot() = 0;
    virtual void DevFeatureAddEnemyBot() = 0;
    virtual void DevFeatureRestoreHealth() = 0;
    virtual void DevFeatureReloadGun() = 0;
    virtual void DevFeatureStartFire() = 0;
    virtual void DevFeatureExplode() = 0;
    virtual void DevFeatureDeactivateCrew() = 0;
    virtual void DevFeatureDestroySelf() = 0;
    virtual void DevFeatureBulletTest() = 0;
    /// Replaces the list's contents with the crew roles of the player's vehicle, in crew order.
    virtual void EnumTankmenList(std::vector<eExtrasTypes>& roles) const = 0;
    virtual void DevFeatureContuseTankman(eExtrasTypes tankman) = 0;
    virtual void DevFeatureDestroyModule(eExtrasTypes module) = 0;
    virtual void DevFeatureCompleteTutor() = 0;

    void OnAddAllyBot(Pelma::BaseObject*, void*, void*) { DevFeatureAddAllyBot(); }
    void OnAddEnemyBot(Pelma::BaseObject*, void*, void*) { DevFeatureAddEnemyBot(); }
    void OnRestoreHealth(Pelma::BaseObject*, void*, void*) { DevFeatureRestoreHealth(); }
    void OnReloadGun(Pelma::BaseObject*, void*, void*) { DevFeatureReloadGun(); }
    void OnStartFire(Pelma::BaseObject*, void*, void*) { DevFeatureStartFire(); }
    void OnExplode(Pelma::BaseObject*, void*, void*) { DevFeatureExplode(); }
    void OnDeactivateCrew(Pelma::BaseObject*, void*, void*) { DevFeatureDeactivateCrew(); }
    void OnDestroySelf(Pelma::BaseObject*, void*, void*) { DevFeatureDestroySelf(); }
    void OnBulletTest(Pelma::BaseObject*, void*, void*) { DevFeatureBulletTest(); }
    void OnCompleteTutor(Pelma::BaseObject*, void*, void*) { DevFeatureCompleteTutor(); }
    /// The user data is the `eExtrasTypes` value.
    void OnContuseTankman(Pelma::BaseObject*, void* tankman, void*) { DevFeatureContuseTankman(Extra(tankman)); }
    void OnDestroyModule(Pelma::BaseObject*, void* module, void*) { DevFeatureDestroyModule(Extra(module)); }

private:
    static eExtrasTypes Extra(const void* data) { return Pelma::FromMessageData<eExtrasTypes>(data); }
};
