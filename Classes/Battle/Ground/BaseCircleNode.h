#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Entity.h"

#include <vector>

class Terrain;

namespace Pelma
{
class Camera;
class PolygonGroup;
} // namespace Pelma

/// The ring on the ground that marks a base: 61 steps round the centre, each an inner, a middle and an outer vertex
/// just above the terrain. The middle line is lifted as the camera moves away, at most once a second.
class BaseCircleNode final : public Pelma::Entity, public Pelma::IUpdatableBeforeTransform, public GameLogicAware
{
public:
    static constexpr int kSteps = 61;

    BaseCircleNode(const Terrain* terrain, const Pelma::Vector2& centre, float radius);

    void UpdateBeforeTransform(float timeElapsed) override;
    void UpdateAdvancedHeight(const Pelma::Camera& camera);

    Pelma::PolygonGroup* GetPolygonGroup() const { return polygons.Get(); }
    const Pelma::Vector3& GetCentre() const { return centre; }

protected:
    ~BaseCircleNode() override;

private:
    float liftTimer = 0.0f;
    Pelma::Vector3 lastCameraPosition;
    std::vector<float> terrainOffsets;
    Pelma::RefPtr<Pelma::PolygonGroup> polygons;
    Pelma::Vector3 centre;
};
