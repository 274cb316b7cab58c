#pragma once

#include "Engine/Scene/Scene.h"

class JoyDirNode;
class JoypadController;
class TankModel;

/// The sniper view's tank indicator: a small scene over the battle's that shows a silhouette of the player's vehicle
/// from the side the battle camera sees it from, its turret turned as the real one, and, when the options ask for it,
/// the joypad's direction arrows on it. Main thread only.
class TankDirectionNode : public Pelma::Scene
{
public:
    /// Both borrowed: the battle camera outlives the indicator, and the joypad controller is taken away before it goes.
    TankDirectionNode(Pelma::Camera* battleCamera, JoypadController* joypad);

    /// The silhouette with a turret that turns, or the one with a casemate.
    void LoadModel(bool hasTurret);
    /// Null while there is no player's vehicle to follow.
    void SetTankNode(TankModel* model);
    TankModel* GetTankNode() const { return tank.Get(); }
    void OnDevOptionsChanged();

    void Update(float timeElapsed) override;
    void Draw() override;

    Pelma::Entity* GetSilhouette() const { return root.Get(); }
    Pelma::Entity* GetTurret() const { return turret; }
    JoyDirNode* GetJoyDirNode() const { return arrows.Get(); }
    Pelma::Camera* GetOwnCamera() const { return ownCamera.Get(); }

protected:
    ~TankDirectionNode() override;

private:
    /// Where the silhouette stands in the scene: half size, half a metre up.
    static Pelma::Matrix4 RootTransform();

    Pelma::RefPtr<Pelma::Camera> ownCamera;
    Pelma::Camera* battleCamera;
    Pelma::RefPtr<TankModel> tank;
    Pelma::RefPtr<Pelma::Entity> root;
    Pelma::Entity* turret = nullptr;
    Pelma::RefPtr<JoyDirNode> arrows;
    float pitchCosine = 1.0f;
    float pitchSine = 0.0f;
};
