/*
 * Builds a base's ring as a textured strip that follows the terrain, then raises its middle line
 * according to the camera's distance. The constructor samples the ground at each step, stores the
 * heights in terrainOffsets and builds the mesh; the per-frame update decides when to rework it,
 * and UpdateAdvancedHeight rewrites the middle vertices from the stored heights. Both rely on the
 * same vertex order within a step: inner, middle, outer.
 */
#include "Classes/Battle/Ground/BaseCircleNode.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <cmath>

using Pelma::Vector3;

namespace
{
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfWidth = 0.3f;
constexpr float kAboveGround = 0.1f;
} // namespace

BaseCircleNode::BaseCircleNode(const Terrain* terrain, const Pelma::Vector2& where, float radius)
    : Pelma::Entity("base_circle")
{
    if (terrain != nullptr)
    {
        terrain->PlacePoint({where.x, where.y, 0.0f}, centre);
    }
    SetLocalTransform(Pelma::Matrix4::MakeTranslation(centre));

    std::vector<Pelma::PolygonGroup::Vertex> vertices;
    std::vector<Pelma::uint16> indices;
    for (int j = 0; j < kSteps; ++j)
    {
        // Steps are 6 degrees apart, and the last (j = 60) falls on the first again, which closes
        // the ring without special indices.
        const float angle = static_cast<float>(j) * kTwoPi / 60.0f;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        Vector3 ground;
        if (terrain != nullptr)
        {
            terrain->PlacePoint({centre.x + radius * c, centre.y + radius * s, centre.z}, ground);
        }
        // Height relative to the node: ground at 12.5 with the centre at 12 gives 0.5 + 0.1 = 0.6.
        // The inner and outer vertices reuse it, so the band is level across its width.
        const float offset = ground.z - centre.z + kAboveGround;
        terrainOffsets.push_back(offset);
        const auto u = static_cast<float>(j % 2);
        vertices.push_back({{(radius - kHalfWidth) * c, (radius - kHalfWidth) * s, offset},
                            {0, 0, 1},
                            {255, 255, 255, 255},
                            {u, 0.0f}});
        vertices.push_back(
            {{ground.x - centre.x, ground.y - centre.y, offset}, {0, 0, 1}, {255, 255, 255, 255}, {u, 0.5f}});
        vertices.push_back({{(radius + kHalfWidth) * c, (radius + kHalfWidth) * s, offset},
                            {0, 0, 1},
                            {255, 255, 255, 255},
                            {u, 1.0f}});
        if (j >= 1)
        {
            // Two quads link this step to the one before. For j = 1, p = 0 and q = 3: triangles
            // 0-1-4 and 0-4-3 inside, 1-2-5 and 1-5-4 outside.
            const auto p = static_cast<Pelma::uint16>(3 * (j - 1));
            const auto q = static_cast<Pelma::uint16>(3 * j);
            indices.insert(indices.end(), {p, static_cast<Pelma::uint16>(p + 1), static_cast<Pelma::uint16>(q + 1), p,
                                           static_cast<Pelma::uint16>(q + 1), q, static_cast<Pelma::uint16>(p + 1),
                                           static_cast<Pelma::uint16>(p + 2), static_cast<Pelma::uint16>(q + 2),
                                           static_cast<Pelma::uint16>(p + 1), static_cast<Pelma::uint16>(q + 2),
                                           static_cast<Pelma::uint16>(q + 1)});
        }
    }
    polygons = Pelma::MakeRef<Pelma::PolygonGroup>();
    polygons->SetData(std::move(vertices), std::move(indices));

    const Pelma::RefPtr<Pelma::Sprite> sprite =
        Pelma::Sprite::Create(Pelma::FilePath("~res:/Gfx/BaseCircle/basecircle"));
    Pelma::NMaterial::Surface surface;
    surface.albedo = sprite ? sprite->GetTexture() : nullptr;
    surface.lit = false;
    surface.blending = Pelma::NMaterial::Blending::Alpha;
    auto material = Pelma::MakeRef<Pelma::NMaterial>(Pelma::FastName("CircleRenderBatch_material"), surface);
    auto object = Pelma::MakeRef<Pelma::RenderObject>(Pelma::RenderObject::TYPE_RENDEROBJECT);
    object->AddRenderBatch({polygons, material});
    AddComponent(std::make_unique<Pelma::RenderComponent>(object));
    AddComponent(std::make_unique<Pelma::UpdatableComponent>(this));
}

BaseCircleNode::~BaseCircleNode()
{
    if (auto* updatable = GetComponent<Pelma::UpdatableComponent>())
    {
        // The component belongs to the base Entity and outlasts this body, so its pointer to the
        // node is cleared before the node is gone.
        updatable->SetUpdatableObject(nullptr);
    }
}

void BaseCircleNode::UpdateBeforeTransform(float timeElapsed)
{
    const Pelma::Camera* camera = gameLogic != nullptr ? gameLogic->GetCamera() : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    const Vector3& position = camera->GetPose().position;
    // 2500 is 50 units squared: a camera that jumps farther than that between two calls gets the
    // new height at once instead of waiting for the timer.
    if ((position - lastCameraPosition).SquareLength() > 2500.0f)
    {
        UpdateAdvancedHeight(*camera);
        liftTimer = 1.0f;
    }
    else if ((liftTimer -= timeElapsed) <= 0.0f)
    {
        UpdateAdvancedHeight(*camera);
        liftTimer = 1.0f;
    }
    lastCameraPosition = position;
}

void BaseCircleNode::UpdateAdvancedHeight(const Pelma::Camera& camera)
{
    const float squared = (camera.GetPose().position - centre).SquareLength();
    // The bounds are squared distances, 40 and 100 units. Between them the lift grows linearly
    // with the square: at 70 units, 0.1 + 3300 * 0.2 / 8400 is about 0.18.
    const float lift = squared < 1600.0f    ? 0.1f
                       : squared > 10000.0f ? 0.3f
                                            : 0.1f + (squared - 1600.0f) * 0.2f / 8400.0f;
    std::vector<Pelma::PolygonGroup::Vertex> vertices = polygons->GetVertices();
    for (int i = 0; i < kSteps; ++i)
    {
        vertices[3 * i + 1].position.z = lift + terrainOffsets[i];
    }
    std::vector<Pelma::uint16> indices = polygons->GetIndices();
    polygons->SetData(std::move(vertices), std::move(indices));
}
