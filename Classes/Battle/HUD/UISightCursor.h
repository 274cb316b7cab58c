#pragma once

#include "Engine/Render/2D/RenderSystem2D.h"

#include "Classes/Battle/Logic/AmmoType.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/UI/UIControl.h"

#include <cstdint>
#include <map>
#include <vector>

class TankModel;

/// The sight over the battle, as large as the world layer: a sight at the centre, one look for the arcade camera and
/// one for the sniper camera; for a gun with a clip, a row of icons on an arc below the centre, one per burst, by how
/// many are left; in the sniper look, marks where the gun's pitch and, for a gun that swings within a sector, its yaw
/// stop, turning from green to red as the gun nears them.
class UISightCursor final : public Pelma::UIControl, public AmmoChangeListener, public GameLogicAware
{
public:
    /// Yaw limits in radians, as the gun rotator measures the turret's yaw; below `kNoLimit` means none.
    struct YawLimits
    {
        float left = -100500.0f;
        float right = -100500.0f;
    };
    static constexpr float kNoLimit = -100499.0f;

    explicit UISightCursor(const Pelma::Rect& rect);

    /// The player's vehicle, whose gun the marks follow; none are moved before.
    void SetTankModel(TankModel* model) { tankModel = model; }
    /// Yaw marks show unless the vehicle has a turret that swings freely.
    void SetLimits(bool hasTurretRotator, const YawLimits& limits);
    void SetAimPos(const Pelma::Vector2& position) { aimPosition = position; }
    void SetMarkerInViewHalfSphere(bool inView);
    void SetTargetUnderAim(bool underAim);
    void OnArcadeMode();
    void OnSniperMode();
    /// The player's gun: an icon for each burst of a clip of two shots or more, all empty until the next report.
    /// Attaching to the battle sets it from the player's vehicle.
    void SetClip(std::uint32_t shots, std::uint32_t burst);
    /// Lays the clip's icons out for the look and the shots left.
    void UpdateSpritesAndFrames();

    void Update(float timeElapsed) override;
    /// In the sniper look, the scope's tube darkens the four corners over everything the control holds.
    void Draw(const Pelma::UIGeometricData& geometry) override;
    /// Three corners a triangle, one triangle a corner of the screen; empty without the tube's sprite.
    const std::vector<Pelma::Vertex2D>& GetTubeGeometry() const { return tubeGeometry; }

    void OnAmmoQuantityChanged(const AmmoType& ammo) override;
    void OnAmmoAdded(const AmmoType& ammo) override;
    void OnCurrentAmmoChanged(int index, bool hasShells) override;

    bool IsArcadeLook() const { return arcadeLook; }
    Pelma::UIControl* GetArcadeSight() const { return arcadeSight.Get(); }
    Pelma::UIControl* GetSniperSight() const { return sniperSight.Get(); }
    Pelma::UIControl* GetLeftYawMark() const { return leftYawMark.Get(); }
    Pelma::UIControl* GetRightYawMark() const { return rightYawMark.Get(); }
    Pelma::UIControl* GetUpperPitchMark() const { return upperPitchMark.Get(); }
    Pelma::UIControl* GetLowerPitchMark() const { return lowerPitchMark.Get(); }
    const std::vector<Pelma::RefPtr<Pelma::UIControl>>& GetBulletIcons() const { return bulletIcons; }

protected:
    ~UISightCursor() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void ShowYawMarks(bool show);
    void ShowPitchMarks(bool show);

    void BuildTube();

    bool arcadeLook = true;
    Pelma::RefPtr<Pelma::Sprite> tube;
    std::vector<Pelma::Vertex2D> tubeGeometry;
    Pelma::RefPtr<Pelma::UIControl> arcadeSight;
    Pelma::RefPtr<Pelma::UIControl> sniperSight;
    Pelma::RefPtr<Pelma::UIControl> leftYawMark;
    Pelma::RefPtr<Pelma::UIControl> rightYawMark;
    Pelma::RefPtr<Pelma::UIControl> upperPitchMark;
    Pelma::RefPtr<Pelma::UIControl> lowerPitchMark;
    std::uint32_t clipSize = 1;
    std::uint32_t burstSize = 1;
    std::uint32_t shotsInClip = 1;
    std::vector<Pelma::RefPtr<Pelma::UIControl>> bulletIcons;
    std::map<int, AmmoType> ammunition;
    TankModel* tankModel = nullptr;
    YawLimits yawLimits;
    Pelma::Vector2 aimPosition{-1.0f, -1.0f};
    bool noYawMarks = true;
    bool markerInView = true;
};
