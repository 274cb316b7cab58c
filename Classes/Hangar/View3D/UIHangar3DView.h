#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Scene/Controls/UI3DView.h"

#include <memory>

namespace Pelma
{
class Entity;
class SoundEvent;
} // namespace Pelma

class DragPinchCapture;
class HangarFanfares;
class HangarOrbitCamera;
class LoadingControl;
class UIHangar3DTankEntity;
class VehicleDescr;

/// The garage in 3D: a hangar, the chosen vehicle on its spawn point, and a camera that the player turns around it.
class UIHangar3DView final : public Pelma::UI3DView
{
public:
    UIHangar3DView();

    /// Null shows none. A model that must be loaded comes a moment later, behind a loading indicator.
    void SelectTank(VehicleDescr* descr, bool destroyed);
    /// An empty path removes the hangar, and the vehicle with it.
    void SetHangarScene(const std::string& path);
    const std::string& GetHangarScenePath() const { return scenePath; }
    /// Also puts the camera back to its default view.
    void OnDevOptionsChanged();

    /// Celebrates a purchase until `EndFanfares`.
    void OnFanfares(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void EndFanfares();
    /// Frames the vehicle in what a panel of this width on the right leaves free; 0 for the whole view.
    void SetCoveredOnTheRight(float width);
    /// Muffles the hangar's sounds while something covers it.
    void SetHangarSoundsHovered(bool hovered);

    void DidAppear() override;
    void WillDisappear() override;
    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;

private:
    ~UIHangar3DView() override;

    void SetUpCamera();
    void LoadTank();
    void OnTankShown();
    void RemoveHangarScene();
    void FindHangarSounds();
    void FindTankSpawn(Pelma::Entity& entity);

    Pelma::RefPtr<Pelma::Entity> hangarRoot;
    Pelma::Entity* hangar = nullptr; // below the root; null when its file could not be loaded
    Pelma::RefPtr<Pelma::Entity> spawnPoint;
    Pelma::RefPtr<UIHangar3DTankEntity> tank;
    std::string scenePath;
    std::vector<Pelma::RefPtr<Pelma::SoundEvent>> ambience;
    std::unique_ptr<HangarFanfares> fanfares;

    Pelma::RefPtr<HangarOrbitCamera> orbit;
    Pelma::RefPtr<DragPinchCapture> gestures;
    Pelma::RefPtr<LoadingControl> loadingIndicator;
    Timer loadTimer;
};
