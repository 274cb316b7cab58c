#pragma once

#include "Classes/Battle/Scene/TankVisual.h"
#include "Engine/Core/Animation/AnimatedObject.h"

namespace Pelma
{
class SoundEvent;
}

/// The wreck: built with the live look from the vehicle's destroyed model, out of the scene until the vehicle dies.
/// Its turret and gun keep the angles they had; it burns, with a sound, for as long as its "fire" emitter lasts.
class TankVisualDead : public TankVisual
{
public:
    TankVisualDead(VehicleDescr* descr, GameScene* scene, TankModel* model);

    void UpdateBeforeTransform(float timeElapsed) override;
    void UpdateAfterTransform(float timeElapsed) override;
    void SetVehicle(VehicleGameLogic* newVehicle) override;
    /// The player's own wreck leaves the collision world, so that no ray meets it.
    void SetIsPlayer(bool isPlayer) override;
    void SetSilhouetteVisible(bool) override {}
    void SetSilhouetteColor(const Pelma::Color&) override {}
    void SetSilhouetteWidth(float) override {}
    void StartFire() override;
    /// A wreck that has begun to burn stays so.
    void StopFire() override {}
    Pelma::Entity* GetGunFireJoint() const override { return guiPoint.Get(); }
    void OnVehicleDeath() override {}
    void UpdateSoundsViewParameter(float viewMode) override;
    const Pelma::Matrix4& GetChassisMatrix() const override { return GetHullMatrix(); }
    void ShowArmor(const Shot*, const Shot*) override {}
    void HideArmor() override {}

    Pelma::SoundEvent* GetBurningSound() const { return burningSound.Get(); }
    bool IsBurntOut() const { return burntOut; }

protected:
    ~TankVisualDead() override;

private:
    void OnFireAndSmokeEffectsStopped(Pelma::BaseObject* sender, void* data, void* callerData);

    Pelma::RefPtr<Pelma::SoundEvent> burningSound;
    Pelma::RefPtr<Pelma::AnimatedObject> fireClock;
    bool burntOut = false; ///< the fire's time is over: the sound stays stopped
};
