#pragma once

#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Entity.h"
#include "Libs/math/Vector3.h"

#include <memory>
#include <vector>

class Terrain;

namespace Pelma
{
class RenderDataObject;
class SoundEvent;
} // namespace Pelma

/// One shell in flight as the player sees it: it flies a ballistic path from the muzzle at 80 % of real time, leaves
/// a glowing ribbon that fades point by point, carries a small bullet and moves its flight sound along. The flight is
/// kept in the server's axes (y up); the ribbon, the bullet, the sound and the getters are in the scene's (z up).
class TracerNode : public Pelma::Entity, public Pelma::IUpdatableBeforeTransform
{
public:
    struct TracePoint
    {
        Pelma::Vector3 position;
        float age = 0.0f;
        float alpha = 1.0f;
    };

    /// Builds the ribbon: a flat and an upright quad per segment, so that it is seen from every side, drawn wider far
    /// from the camera. Its state is read and written directly, by the node and by the post-mortem camera.
    class TracerGeometryBuilder
    {
    public:
        static constexpr int kMaxSegments = 80;
        static constexpr int kVerticesPerSegment = 8;
        static constexpr int kIndicesPerSegment = 12;

        explicit TracerGeometryBuilder(Pelma::RenderDataObject* data = nullptr);
        ~TracerGeometryBuilder();
        TracerGeometryBuilder(const TracerGeometryBuilder&) = delete;
        TracerGeometryBuilder& operator=(const TracerGeometryBuilder&) = delete;

        /// The first point after construction or a reset comes with `reset`; later ones join on to the last.
        void AddTracePoint(const Pelma::Vector3& position, bool reset, float dt, float alpha);
        void AddMeshSegment(const Pelma::Vector3& from, const Pelma::Vector3& to, float dt);
        /// Binds the arrays to the render data object; an empty one binds as none.
        void UpdateMesh();
        /// Ages and fades the points; true while a point after the first is still seen.
        bool UpdatePoints(float dt);
        void Reset();

        /// The shared tables of the segments.
        static const std::vector<float>& GetTexCoords();
        static const std::vector<uint16_t>& GetIndices();

        float halfWidth = 0.15f;
        float cameraDistance = 0.0f; ///< estimated, to the newest point
        float fadeTime = 2.0f;
        float fadeTimeInverse = 0.5f;
        Pelma::Color color{1.0f, 1.0f, 1.0f, 0.15f};
        float distanceRate = 0.0f; ///< change of the camera distance per second of flight
        std::vector<TracePoint> points;
        Pelma::RefPtr<Pelma::RenderDataObject> renderData;
        std::vector<float> vertexColors;    ///< four floats a vertex
        std::vector<float> vertexPositions; ///< three floats a vertex
        int firstDrawnSegment = 1;
        float accumulatedTime = 0.0f; ///< since the last point was added
    };

    explicit TracerNode(const Terrain* terrain);

    /// Gives the entity the ribbon's render object, with an additive material over the tracer's sprite; its data
    /// object is that of the first batch.
    static void SetupTracerNodeRenderComponent(Pelma::Entity* entity);

    void Start(int32_t shooterId, uint32_t shotId, const NQ::Vector3& referenceStart, const NQ::Vector3& visualStart,
               const NQ::Vector3& velocity, float gravity, bool showBullet, Pelma::SoundEvent* sound, float halfWidth,
               float fadeTime, const Pelma::Color& color);
    /// The flight ends when the shell passes the point, in a later update.
    void Stop(const NQ::Vector3& endPoint);
    void UpdateBeforeTransform(float dt) override;
    /// Free for reuse; it stays in the scene, hidden.
    void ClearAndRemove();

    int32_t GetShooterId() const { return shooterId; }
    /// -1 while the node is free.
    int32_t GetShotId() const { return shotId; }
    /// Server time of the start; the post-mortem camera orders tracers by it.
    double GetStartTime() const { return startTime; }
    bool IsFlying() const { return flying; }
    bool IsShown() const;
    Pelma::Entity* GetBullet() const { return bullet.Get(); }
    Pelma::SoundEvent* GetSound() const { return sound.Get(); }
    const TracerGeometryBuilder& GetBuilder() const { return *builder; }
    /// Where the shell is, in the scene's axes.
    Pelma::Vector3 GetPosition() const;

    Pelma::Vector3 GetGravity() const;
    Pelma::Vector3 GetStartPos() const;
    Pelma::Vector3 GetStartVelocity() const;
    const Pelma::Color& GetColor() const { return builder->color; }
    float GetHalfWidth() const { return builder->halfWidth; }

protected:
    ~TracerNode() override;

private:
    void UpdateTrajectory(float dt);
    void SetShown(bool shown);
    void CreateBullet();
    bool IsInTerrain(const NQ::Vector3& point) const;

    std::unique_ptr<TracerGeometryBuilder> builder;
    int32_t shooterId = 0;
    int32_t shotId = -1;
    NQ::Vector3 position;
    Pelma::Vector3 stopPoint;
    NQ::Vector3 velocity;
    NQ::Vector3 referenceStart;
    NQ::Vector3 gravity;
    NQ::Vector3 startVelocity;
    double startTime = 0.0; // a float would lose the fractions at today's server time
    bool flying = false;
    bool stopRequested = false;
    bool showBullet = false;
    Pelma::RefPtr<Pelma::SoundEvent> sound;
    Pelma::RefPtr<Pelma::Entity> bullet;
    NQ::Vector3 terrainMin;
    NQ::Vector3 terrainMax;
};
