#pragma once

#include "Classes/Battle/Camera/FollowAimListener.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/HUD/MarkerObstacles.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/UI/UIControl.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class BattleUIObject;
class DrawOrderInUIScreen;
class UIAutoAimControl;
class UISightCursor;
class VehicleUIObject;

class GameScene;

namespace Pelma
{
class Camera;
class UIStaticText;
} // namespace Pelma
class FollowAimController;

/// The battle screen's full-screen layer of what is anchored to points of the world: the gun marker with its ring of
/// spread pieces, which fills as the gun reloads, the direction of the last hit, and the flashes of a hit and a
/// ricochet, the frame round the follow-aim target, and one object for each vehicle of the battle, whose columns over
/// the vehicles it keeps sorted so that nearer ones are drawn over farther ones. It takes no touches. Each frame it
/// projects its points with the scene's camera.
class BattleUILayer final : public Pelma::UIControl,
                            public GameLogicAware,
                            public ClientArenaDelegate,
                            public VehicleGunEventsDelegate,
                            public HitRicochetListener,
                            public VehicleDamageListener,
                            public HitDirectionListener,
                            public FollowAimListener,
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

    /// Made on the first call and kept for the battle: a `PlayerUIObject` for the player's own vehicle, else a
    /// `VehicleUIObject`. Callers that keep it retain it.
    BattleUIObject* GetUIObjectForId(ClientArena* arena, int vehicleId);
    /// Never makes one; null for the player's own vehicle.
    VehicleUIObject* FindVehicleUIObject(int vehicleId) const;
    /// A child whose place in depth `order` tells; the next frame sorts the children.
    void AddControlWithOrder(Pelma::UIControl* control, const DrawOrderInUIScreen* order, bool unused);
    void RemoveControl(Pelma::UIControl* control) override;
    /// Farther children first, then those without an order, each group as it was.
    void SortChildren();
    /// Whether a child of order `first` is drawn before one of order `second`; null stands for a child without one.
    static bool CompareByDynamicOrder(const DrawOrderInUIScreen* first, const DrawOrderInUIScreen* second);
    bool IsTutorial() const { return tutorial; }
    const Pelma::Rect& GetViewport() const { return viewport; }
    /// Not owned; null for none.
    void SetMarkerObstacles(const MarkerObstacles* obstacles) { markerObstacles = obstacles; }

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
    void OnFollowAim(int vehicleId, int previousVehicleId) override;
    void OnFollowAimCancelled(int vehicleId) override;
    void OnTeamKiller(const ArenaVehicleInfo* info, bool live) override;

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
    UIAutoAimControl* GetAutoAimMarker() const { return autoAimMarker.Get(); }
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
    void PlaceDistance();
    void SpreadMarkers();
    void OnHidePlayerControls();
    void OnArcadeMode();
    void OnSniperMode();
    void ApplyIndicatorSize(const Pelma::Vector2& size);
    void ShowDamageIndicator(bool damaged);
    void UpdateDamageVector();
    void OnDamageEnd();
    void SetAllSegmentsFrame(int frame);
    /// Hands the facade to an object as to every battle view.
    void Attach(BattleUIObject* object, GameLogicFacade* facade);

    GameScene* scene = nullptr;
    VehicleGunRotator* listenedRotator = nullptr;
    VehicleGun* listenedGun = nullptr;
    VehicleGameLogic* listenedVehicle = nullptr;
    Pelma::Vector2 notificationSize;
    bool tutorial = false;
    Pelma::Rect viewport;
    const MarkerObstacles* markerObstacles = nullptr;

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
    Pelma::RefPtr<UIAutoAimControl> autoAimMarker;
    FollowAimController* listenedFollowAim = nullptr;
    ClientArena* listenedArena = nullptr;
    float sortTimer = 0.0f;
    std::map<int, Pelma::RefPtr<BattleUIObject>> uiObjects;
    std::map<const Pelma::UIControl*, const DrawOrderInUIScreen*> drawOrders;
};
