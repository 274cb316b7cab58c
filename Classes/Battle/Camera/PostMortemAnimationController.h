#pragma once

#include "Classes/Battle/Camera/DeathTracerPath.h"
#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/TracerManager.h"
#include "Classes/Battle/Scene/TracerNode.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CameraController;
class GameScene;

/// At the player's death turns the camera to the vehicle that made the kill, raises it, shows the killer's silhouette
/// and draws the killer's shell as a fading ribbon. Acts once a battle; a tracer of the killer that starts within
/// `kLateTracerSeconds` of the kill is still drawn, and so is one that started as long before it, when the kill comes
/// after its tracer has flown and faded.
class PostMortemAnimationController final : public ClientArenaDelegate,
                                            public GameLogicAware,
                                            public VehicleDamageListener,
                                            public TracerManagerListener,
                                            public PostMortemListener,
                                            public VehiclePresenceDelegate
{
public:
    /// Whole seconds after the kill in which a new tracer of the killer is drawn.
    static constexpr std::int64_t kLateTracerSeconds = 3;
    /// Tracers of the killer looked at when the kill comes.
    static constexpr int kTracersLookedAt = 25;

    /// The flight of a tracer as it started, kept after its node has finished or gone to another shell.
    struct Flight
    {
        Pelma::Vector3 start;
        Pelma::Vector3 velocity;
        Pelma::Vector3 gravity;
        float halfWidth = 0.0f;
        Pelma::Color color;
        double seenAt = 0.0; ///< server time at which the tracer came
    };

    PostMortemAnimationController(GameScene* scene, CameraController* cameraController);
    ~PostMortemAnimationController();

    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void OnShowDamageFromShot(const Pelma::Vector3& direction, const Pelma::Vector3& point, bool damaged,
                              int attackerId) override;
    void OnPostMortem(bool on) override;
    void OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    /// A tracer of the killer that starts soon after the kill is still drawn.
    void OnTracerCreated(TracerNode* node) override;

    /// The alpha profile of the options.
    static DeathTracerPath::AlphaProfile AlphaFromOptions();

    const Pelma::Vector3& GetLastShotDirection() const { return lastShotDirection; }
    int GetKillerId() const { return killerId; }
    /// The whole server second from which the killer's next tracer was waited for.
    std::int64_t GetKillTime() const { return killTime; }
    /// The points of the last death tracer, from its start to the victim.
    const std::vector<DeathTracerPath::Point>& GetDeathTracer() const { return deathTracer; }
    /// How many death tracers have been drawn.
    std::size_t GetDeathTracerCount() const { return tracerEntities.size(); }
    /// The ribbon of the last death tracer, while there is one.
    const TracerNode::TracerGeometryBuilder* GetDeathTracerRibbon() const
    {
        return tracerUpdates.empty() ? nullptr : &tracerUpdates.back()->builder;
    }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    /// Fades the points of one death tracer, and owns its builder.
    class DeathTracerUpdate final : public Pelma::IUpdatableBeforeTransform
    {
    public:
        explicit DeathTracerUpdate(Pelma::RenderDataObject* data)
            : builder(data)
        {
        }
        void UpdateBeforeTransform(float dt) override { builder.UpdatePoints(dt); }

        TracerNode::TracerGeometryBuilder builder;
    };

    /// A new ribbon in the scene, of the killer's tracer colour and life.
    TracerNode::TracerGeometryBuilder* CreateTracerBuilder();
    /// Along the flight of a real tracer, from its muzzle to the player's vehicle.
    void SetupFromFlight(const Flight& flight, TracerNode::TracerGeometryBuilder& builder);
    Flight FlightOf(const TracerNode& node) const;
    template <std::size_t Count>
    void FeedDeathTracer(TracerNode::TracerGeometryBuilder& builder,
                         const std::array<DeathTracerPath::Point, Count>& points);
    /// The unit direction to the killer; false when there is none.
    bool DirectionToKiller(const ArenaVehicleInfo* killer, Pelma::Vector3& direction) const;
    /// `direction` is null when there is no way to the killer.
    void ShowKillerTracer(const ArenaVehicleInfo* killer, const Pelma::Vector3* direction);
    VehicleGameLogic* PlayerVehicle() const;

    std::int64_t killTime = 0;
    std::int32_t killerId = 0;
    Pelma::Vector3 lastShotDirection;
    Pelma::Vector3 lastShotPoint;
    GameScene* scene;
    CameraController* cameraController;
    VehicleGameLogic* damageSource = nullptr; ///< the vehicle listened to
    std::vector<DeathTracerPath::Point> deathTracer;
    /// The newest tracer of each shooter: the tracer manager frees a node once its ribbon has faded, which a kill
    /// that comes late over the network may outlast.
    std::unordered_map<std::int32_t, Flight> newestFlights;
    std::vector<Pelma::RefPtr<Pelma::Entity>> tracerEntities;
    std::vector<std::unique_ptr<DeathTracerUpdate>> tracerUpdates;
};
