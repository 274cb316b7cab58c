#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector4.h"
#include "Engine/UI/UIControl.h"

#include <array>

class GameScene;
class TankModel;

/// Four corners round where a vehicle shows on the screen: the world layer frames the vehicle that follow aim has
/// locked onto, in one set of corners while it is under the aim and in another while it is not.
class UIAutoAimControl final : public Pelma::UIControl
{
public:
    enum eMarkerType : int
    {
        MARKER_AUTO_AIM = 0,
        MARKER_POTENTIAL_AUTO_AIM = 1,
        MARKER_FOLLOW_AIM = 2,
    };
    /// Corners narrower than this box are spread to it.
    static constexpr float kMinimumFrame = 48.0f;
    static constexpr float kCorner = 24.0f;

    UIAutoAimControl(eMarkerType type, const Pelma::Rect& viewport);

    /// Retained until the next one.
    void SetTankModel(TankModel* model);
    TankModel* GetTankModel() const { return tankModel.Get(); }
    int GetVehicleId() const { return vehicleId; }
    void SetTargetUnderAim(bool underAim);
    bool IsTargetUnderAim() const { return targetUnderAim; }
    /// Frames the model as the scene's battle camera shows it; hides while it is off the screen.
    void Update2dPosition(GameScene* scene);
    /// Frames a box (min x, min y, max x, max y) in screen units; a box whose maxima are not above 0 hides it.
    void FrameBox(Pelma::Vector4 box);
    Pelma::UIControl* GetCorner(int index) const { return corners[static_cast<size_t>(index)].Get(); }

private:
    ~UIAutoAimControl() override;

    std::array<Pelma::RefPtr<Pelma::UIControl>, 4> corners;
    int vehicleId = -1;
    Pelma::RefPtr<TankModel> tankModel;
    bool targetUnderAim = true;
    eMarkerType markerType;
    Pelma::Rect viewport;
};
