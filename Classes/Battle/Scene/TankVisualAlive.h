#pragma once

#include "Classes/Battle/Scene/TankVisual.h"

class ParticleEffectPool;

/// The look of a vehicle that is alive: chassis, tracks, road wheels, hull, turret and gun put together from the model
/// file, with the joints, the marker point, the exhaust and the fire. Main thread only.
class TankVisualAlive : public TankVisual
{
public:
    struct Wheel
    {
        bool left = false;
        float inverseRadius = 0.0f;
        Pelma::FastName name;
        float angle = 0.0f; ///< radians
        Pelma::Vector3 centre;
        Pelma::Entity* rotator = nullptr; ///< turns about x through the centre
    };

    TankVisualAlive(VehicleDescr* descr, GameScene* scene, TankModel* model);

    void UpdateBeforeTransform(float timeElapsed) override;
    void UpdateAfterTransform(float timeElapsed) override;
    void UpdateWheels(float leftTrack, float rightTrack, float turn) override;
    void SetIsPlayer(bool isPlayer) override;
    void SetSniperMode(bool sniperMode) override;
    void SetLeftTrackCrash(bool crashed) override;
    void SetRightTrackCrash(bool crashed) override;
    void SetSilhouetteVisible(bool visible) override;
    void SetSilhouetteColor(const Pelma::Color& color) override;
    void SetSilhouetteWidth(float width) override;
    void ShowArmor(const Shot* current, const Shot* previous) override;
    void HideArmor() override;
    void OnDevOptionsChanged();
    /// A shot: the muzzle flash, small from the player's own sniper view.
    void GunShoot(bool withWave);
    void OnSceneDestroyed() override;

    const std::vector<Wheel>& GetWheels() const { return wheels; }
    /// Left front, right front, left rear, right rear follow the two carrying points.
    const std::vector<Pelma::Vector3>& GetTrackPoints() const { return trackPoints; }
    const std::vector<Pelma::RefPtr<Pelma::Entity>>& GetExhaustEffects() const { return exhaustEffects; }
    bool IsLeftTrackBroken() const { return leftTrackBroken; }
    bool IsRightTrackBroken() const { return rightTrackBroken; }
    float GetLeftTrackShift() const { return leftTrackShift; }
    float GetRightTrackShift() const { return rightTrackShift; }

protected:
    ~TankVisualAlive() override;

private:
    void SetupTrackPoints();
    void SetupGunFireJoint();
    void SetupTracks();
    void SetupWheels();
    void SetupExhaust();
    /// Shows the broken track of the side in place of the whole one.
    void ShowTrackCrash(bool crashed, bool& broken, Pelma::Entity* track, Pelma::Entity* brokenTrack);

    bool silhouetteVisible = false;
    Pelma::Color silhouetteColor{1.0f, 1.0f, 1.0f, 1.0f};
    float silhouetteWidth = 2.0f;
    float age = 0.0f;
    bool engineStartDone = false;
    bool firstSeconds = true;
    Pelma::RefPtr<Pelma::Entity> leftTrack;
    Pelma::RefPtr<Pelma::Entity> rightTrack;
    Pelma::RefPtr<Pelma::Entity> leftTrackCrash;
    Pelma::RefPtr<Pelma::Entity> rightTrackCrash;
    bool leftTrackBroken = false;
    bool rightTrackBroken = false;
    float leftTrackShift = 0.0f;
    float rightTrackShift = 0.0f;
    float trackTextureScale = 1.0f;
    std::vector<Pelma::RefPtr<Pelma::Entity>> exhaustEffects;
    std::vector<Wheel> wheels;
    float exhaustTimer = -1.0f;
    static void SetExhaustVelocity(Pelma::Entity* effect, float velocity);
    std::vector<Pelma::Vector3> trackPoints;
    ParticleEffectPool* gunShotPool = nullptr; ///< the scene's, which it keeps until it goes
    ParticleEffectPool* smallGunShotPool = nullptr;
};
