#pragma once

#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <optional>

class UISightCursor;

class GameScene;

namespace Pelma
{
class Camera;
class UIStaticText;
} // namespace Pelma

/// The battle screen's full-screen layer of what is anchored to points of the world: the gun marker with its ring of
/// spread pieces, which fills as the gun reloads, the direction of the last hit, and the flashes of a hit and a
/// ricochet. It takes no touches. Each frame it projects its points with the scene's camera.
class BattleUILayer final : public Pelma::UIControl,
                            public GameLogicAware,
                            public VehicleGunEventsDelegate,
                            public HitRicochetListener,
                            public VehicleDamageListener,
                            public HitDirectionListener,
                            public GunMarkerListener
{
public:
    static constexpr int kSpreadSegments = 32;
    static constexpr float kMinSpread = 9.0f;
    static constexpr float kMaxSpread = 280.0f;
    static constexpr float kFlashSeconds = 0.4f;
    static constexpr float kIndicatorHoldSeconds = 0.7f;

    /// Covers the virtual screen. `notificationSize` is the size of a chat-command notification, which the vehicles'
    /// markers leave room for.
    BattleUILayer(GameScene* scene, const Pelma::Vector2& notificationSize);

    /// Builds the children over the layer's present rectangle.
    void LoadData(bool tutorial);
    /// Re-reads the developer options.
    void OnDevOptionsChanged();

    void Update(float timeElapsed) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    /// From the server, through the gun rotator: the marker glides to `position` (engine axes) over `time` seconds,
    /// and its spread, in world units, with it. A NaN component counts as 0.
    void UpdateGunMarker(const Pelma::Vector3& position, float spreadSize, float time) override;
    void OnHit() override;
    void OnRicochet() override;
    void OnShowDamageFromShot(const Pelma::Vector3& direction, const Pelma::Vector3& point, bool damaged,
                              int attackerId) override;
    void OnShowHitDirection(float yaw, bool damaged) override;
    void ReloadingStart() override;
    void ReloadingDone() override;

    /// Puts the gun marker and its ring where `camera` shows them; the frame's update does this with the scene's
    /// camera while a battle is attached.
    void PlaceGunMarker(const Pelma::Camera& camera);
    /// Pieces below `progress` of the ring show as reloaded; 0 changes none.
    void ShowReloadProgress(float progress);

    /// The distance to the aimed vehicle, from its square; none empties the text. The frame's update gives it every
    /// 0.1 s; a square of the same whole number leaves the text alone.
    void ShowDistance(std::optional<float> squared);
    Pelma::UIStaticText* GetDistanceText() const { return distanceText.Get(); }
    UISightCursor* GetSightCursor() const { return sightCursor.Get(); }
    Pelma::UIControl* GetGunMarker() const { return gunMarker.Get(); }
    Pelma::UIControl* GetSpreadSegment(int index) const { return segments[static_cast<size_t>(index)].Get(); }
    Pelma::UIControl* GetDamageIndicator() const { return damageIndicator.Get(); }
    const Pelma::Vector3& GetMarkerPosition() const { return markerPosition; }
    float GetSpreadSize() const { return spreadSize; }
    float GetHitFlashTime() const { return hitFlashTime; }
    float GetRicochetFlashTime() const { return ricochetFlashTime; }

protected:
    ~BattleUILayer() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    /// Listens to the gun, its rotator and the player's vehicle that the battle has now.
    void FollowPlayerVehicle();
    void UpdateDistance();
    void OnHidePlayerControls();
    void OnArcadeMode();
    void OnSniperMode();
    void ApplyIndicatorSize(const Pelma::Vector2& size);
    void ShowDamageIndicator(bool damaged);
    void UpdateDamageVector();
    void OnDamageEnd();
    void SetAllSegmentsFrame(int frame);

    GameScene* scene = nullptr;
    VehicleGunRotator* listenedRotator = nullptr;
    VehicleGun* listenedGun = nullptr;
    VehicleGameLogic* listenedVehicle = nullptr;
    Pelma::Vector2 notificationSize;
    bool tutorial = false;
    Pelma::Rect viewport;

    Pelma::RefPtr<Pelma::UIControl> gunMarker;
    std::array<Pelma::RefPtr<Pelma::UIControl>, kSpreadSegments> segments;
    float segmentHeight = 0.0f;
    Pelma::RefPtr<Pelma::UIControl> spreadDot;
    Pelma::Vector3 markerPosition;
    Pelma::Vector3 targetMarkerPosition;
    float spreadSize = 0.0f;
    bool highlightAimedEnemy = false;

    Pelma::RefPtr<Pelma::UIControl> damageIndicator;
    Pelma::RefPtr<Pelma::UIControl> damageIndicatorInner;
    Pelma::Vector2 arcadeIndicatorSize;
    Pelma::Vector2 sniperIndicatorSize;
    Pelma::Vector2 damageVector;
    int attackerId = 0;

    float hitFlashTime = 0.0f;
    float ricochetFlashTime = 0.0f;
    Pelma::RefPtr<UISightCursor> sightCursor;
    Pelma::RefPtr<Pelma::UIStaticText> distanceText;
    bool showDistance = false;
    float distanceTimer = 0.0f;
    unsigned lastSquaredDistance = 0;
    // TODO(UIAutoAimControl): the auto-aim frame around the follow-aim target, added on OnFollowAim.
    // TODO(VehicleUIObject): one object per vehicle (GetUIObjectForId, FindVehicleUIObject), updated each frame and
    // sorted by distance every 0.1 s.
};
