/*
 * Flies a shell under gravity and draws the fading trail behind it. Start takes over a node and
 * lays down the first point. From then on UpdateBeforeTransform steps the flight, which appends
 * points and ribbon segments to the builder, and then ages the points, which sets the vertex
 * alphas and the range of indices drawn. Stop merely leaves a request that a later step resolves.
 * After the flight ends the trail goes on fading, and once no point is left to see, the node
 * clears itself and can be started again.
 */
#include "Classes/Battle/Scene/TracerNode.h"

#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/RenderState.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/SoundEvent.h"

#include <bit>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr int kMaxPoints = TracerNode::TracerGeometryBuilder::kMaxSegments;
// 80 segments of 8 vertices make 640, the room the vertex arrays reserve up front.
constexpr int kReservedVertices = kMaxPoints * TracerNode::TracerGeometryBuilder::kVerticesPerSegment;
/// Points come every step at first, then no oftener than this, in seconds of flight.
constexpr float kPointInterval = 0.03f;
// While the trail holds this many points or fewer, a step adds a point whatever its length, so the
// ribbon is dense near the muzzle.
constexpr int kPointsAddedEveryStep = 10;
/// Tracers fly slower than real shells, so that the eye can follow them.
constexpr float kFlightTimeScale = 0.8f;
// Shortest horizontal step that may serve as a divisor when a stop point is placed along the
// flight.
constexpr float kHorizontalEpsilon = 1e-7f;
constexpr char kTracerSprite[] = "~res:/Gfx/Tracer/tracer";
constexpr char kBulletSprite[] = "~res:/Gfx/UI/BattleScreenHUD/BulletBlur";
constexpr float kBulletScale = 0.005f;
constexpr float kBulletPivot = 32.0f;

// Server and scene differ by a swap of y and z, so (1, 2, 3) becomes (1, 3, 2). Directions and
// velocities convert the same way as points, as nothing is shifted or scaled.
Vector3 ToScene(const NQ::Vector3& point)
{
    return {point.x, point.z, point.y};
}

// The swap is its own inverse. It moves whole axes without changing signs, so the minimum corner
// of a box is still the minimum afterwards.
NQ::Vector3 ToServer(const Vector3& point)
{
    return {point.x, point.z, point.y};
}

/// One Newton step after the bit-level estimate: plenty for the width of a ribbon.
float FastInverseSqrt(float value)
{
    const float half = 0.5f * value;
    // Shifting the bits right halves the exponent and the subtraction negates it, which lands near
    // 1/sqrt(value). The value must be above zero. For 4 the refined result is close to 0.5.
    float y = std::bit_cast<float>(0x5F3759DF - (std::bit_cast<uint32_t>(value) >> 1));
    return y * (1.5f - half * y * y);
}

void AppendPosition(std::vector<float>& positions, const Vector3& p)
{
    positions.insert(positions.end(), {p.x, p.y, p.z});
}

// Source alpha with a destination factor of one adds light to what is already drawn, so a vertex
// with alpha 0 leaves the picture unchanged. That is what lets the ribbon fade through its vertex
// alphas alone.
RefPtr<NMaterial> MakeAdditiveMaterial(const char* name, const char* spritePath)
{
    NMaterial::Surface surface;
    surface.lit = false;
    surface.blending = NMaterial::Blending::Additive;
    // Without the sprite the material is still made, only with no albedo set.
    if (const RefPtr<Sprite> sprite = Sprite::Create(FilePath(spritePath)))
    {
        surface.albedo = sprite->GetTexture();
    }
    auto material = MakeRef<NMaterial>(MakeRef<NMaterial>(FastName(name), surface));
    const FastName pass(NMaterial::kForwardPass);
    material->SetStateFlag(pass, NMaterial::kStateBlend, true);
    material->SetBlendFactors(pass, BLEND_SRC_ALPHA, BLEND_ONE);
    // The quads are single sheets, so with culling on they would vanish when seen from behind.
    material->SetStateFlag(pass, NMaterial::kStateCull, false);
    return material;
}
} // namespace

// Geometry builder

TracerNode::TracerGeometryBuilder::TracerGeometryBuilder(RenderDataObject* data)
    : renderData(data)
{
    // Room for a full trail is taken once, so appending segments in flight does not reallocate the
    // arrays.
    vertexPositions.reserve(kReservedVertices * RenderDataObject::kPositionSize);
    vertexColors.reserve(kReservedVertices * RenderDataObject::kColorSize);
    points.reserve(kMaxPoints + 1);
    GetTexCoords();
    GetIndices();
}

TracerNode::TracerGeometryBuilder::~TracerGeometryBuilder() = default;

const std::vector<float>& TracerNode::TracerGeometryBuilder::GetTexCoords()
{
    // Built on first use and shared by all builders, since the coordinates depend only on a
    // vertex's place within its segment. The first coordinate runs from 0 at the segment's start
    // to 1 at its end, the second goes across the width.
    static const std::vector<float> texCoords = [] {
        std::vector<float> table;
        table.reserve(kReservedVertices * RenderDataObject::kTexCoordSize);
        for (int segment = 0; segment < kMaxSegments; ++segment)
        {
            table.insert(table.end(), {0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0});
        }
        return table;
    }();
    return texCoords;
}

const std::vector<uint16_t>& TracerNode::TracerGeometryBuilder::GetIndices()
{
    static const std::vector<uint16_t> indices = [] {
        std::vector<uint16_t> table;
        table.reserve(kMaxSegments * kIndicesPerSegment);
        for (int segment = 0; segment < kMaxSegments; ++segment)
        {
            // The highest index is 79 * 8 + 7 = 639, well within 16 bits. The offsets give two
            // triangles for the flat quad (vertices 0 to 3) and two for the upright one (4 to 7),
            // in the order AddMeshSegment appends them.
            const auto b = static_cast<uint16_t>(segment * kVerticesPerSegment);
            for (const int offset : {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5})
            {
                table.push_back(static_cast<uint16_t>(b + offset));
            }
        }
        return table;
    }();
    return indices;
}

// Empties the trail but keeps width, colour, fade time and camera distance, so Start may set those
// before it adds the resetting first point.
void TracerNode::TracerGeometryBuilder::Reset()
{
    points.clear();
    vertexPositions.clear();
    vertexColors.clear();
    firstDrawnSegment = 1;
    accumulatedTime = 0.0f;
    if (renderData)
    {
        renderData->SetIndexRange(0, 0);
    }
}

// The resetting point only opens the trail, as a segment needs two ends. After that a point is
// dropped while the trail is empty, when it already holds 80 points, or when it holds more than 10
// and less than 0.03 s of flight has passed since the last one. The time of dropped points stays
// in accumulatedTime, so the next segment covers it.
void TracerNode::TracerGeometryBuilder::AddTracePoint(const Vector3& position, bool reset, float dt, float alpha)
{
    if (reset)
    {
        Reset();
        points.push_back({position, 0.0f, alpha});
        return;
    }
    accumulatedTime += dt;
    const std::size_t count = points.size();
    if ((accumulatedTime < kPointInterval && count > kPointsAddedEveryStep) || count >= kMaxPoints || count == 0)
    {
        return;
    }
    // The segment joins the last kept point to this one, so it has to be built before the new
    // point is pushed.
    AddMeshSegment(points.back().position, position, accumulatedTime);
    accumulatedTime = 0.0f;
    // The streams are bound with the first segment, when the arrays stop being empty. They are
    // bound by address, so later segments go into the same vectors.
    if (count <= 1)
    {
        UpdateMesh();
    }
    points.push_back({position, 0.0f, alpha});
}

// Appends the four corners of the flat quad, then the four of the upright one, start before end in
// both. UpdatePoints and the index table rely on this order.
void TracerNode::TracerGeometryBuilder::AddMeshSegment(const Vector3& from, const Vector3& to, float dt)
{
    const float dist0 = cameraDistance;
    // The distance is carried forward at the rate fixed in Start and not measured again, so each
    // segment starts exactly as wide as the one before it ended.
    const float dist1 = dist0 + distanceRate * dt;
    cameraDistance = dist1;
    // Far tracers are drawn wider, so that they stay visible.
    const float w0 = halfWidth * 0.35f + dist0 * halfWidth / 70.0f;
    const float w1 = halfWidth * 0.35f + dist1 * halfWidth / 70.0f;

    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float squared = dx * dx + dy * dy;
    // A segment straight up or down has no horizontal direction; its side vector becomes zero and
    // the flat quad collapses to a line.
    const float inverse = squared > 0.0f ? FastInverseSqrt(squared) : 0.0f;
    const Vector3 side(-dy * inverse, dx * inverse, 0.0f);

    AppendPosition(vertexPositions, from + side * w0);
    AppendPosition(vertexPositions, from - side * w0);
    AppendPosition(vertexPositions, to + side * w1);
    AppendPosition(vertexPositions, to - side * w1);
    AppendPosition(vertexPositions, from + Vector3(0, 0, w0));
    AppendPosition(vertexPositions, from - Vector3(0, 0, w0));
    AppendPosition(vertexPositions, to + Vector3(0, 0, w1));
    AppendPosition(vertexPositions, to - Vector3(0, 0, w1));
    for (int vertex = 0; vertex < kVerticesPerSegment; ++vertex)
    {
        vertexColors.insert(vertexColors.end(), {1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void TracerNode::TracerGeometryBuilder::UpdateMesh()
{
    if (!renderData)
    {
        return;
    }
    renderData->SetPositionStream(vertexPositions.empty() ? nullptr : &vertexPositions);
    renderData->SetTexCoordStream(&GetTexCoords());
    renderData->SetColorStream(vertexColors.empty() ? nullptr : &vertexColors);
    renderData->SetIndices(&GetIndices());
}

// Point k is the far end of segment k - 1, so its alpha goes to all eight vertices of that
// segment. With a fade time of 2 s, a point aged 0.5 s keeps 0.75 of its alpha.
bool TracerNode::TracerGeometryBuilder::UpdatePoints(float dt)
{
    const int count = static_cast<int>(points.size());
    bool visible = false;
    // The first point, at the muzzle, never ages.
    for (int k = 1; k < count; ++k)
    {
        TracePoint& point = points[k];
        point.age += dt;
        if (point.age < fadeTime)
        {
            const float alpha = point.alpha * color.a * (1.0f - point.age * fadeTimeInverse);
            const std::size_t first = static_cast<std::size_t>(k - 1) * kVerticesPerSegment * 4;
            for (std::size_t c = first; c + 3 < vertexColors.size() && c < first + kVerticesPerSegment * 4; c += 4)
            {
                vertexColors[c] = color.r;
                vertexColors[c + 1] = color.g;
                vertexColors[c + 2] = color.b;
                vertexColors[c + 3] = alpha;
            }
            visible = true;
        }
        else
        {
            // Points age alike and were added in order, so the oldest fade first and the last k to
            // get here is the newest faded point. Segment k starts at that point and is the first
            // still worth drawing; the colours of those before it are left stale.
            firstDrawnSegment = k;
        }
    }
    // The first drawn segment fades in from its start, in both quads.
    if (vertexColors.size() >= 9 * 4 && vertexColors[8 * 4 + 3] > 0.0f)
    {
        for (const int vertex : {8, 9, 12, 13})
        {
            vertexColors[vertex * 4 + 3] = 0.0f;
        }
    }
    if (renderData)
    {
        // The segment from the muzzle to the first flight point is never drawn.
        if (count > 0 && firstDrawnSegment < count - 1)
        {
            // Five points make segments 0 to 3. With firstDrawnSegment at 1 the range starts at
            // index 12 and holds 3 * 12 = 36 indices.
            renderData->SetIndexRange(static_cast<uint32_t>(firstDrawnSegment * kIndicesPerSegment),
                                      static_cast<uint32_t>((count - 1 - firstDrawnSegment) * kIndicesPerSegment));
        }
        else
        {
            renderData->SetIndexRange(0, 0);
        }
    }
    return visible;
}

// Node

TracerNode::TracerNode(const Terrain* terrain)
    : Entity("tracer")
{
    if (terrain)
    {
        terrainMin = ToServer(terrain->GetBBox().min);
        terrainMax = ToServer(terrain->GetBBox().max);
    }
    AddComponent(std::make_unique<UpdatableComponent>(this));
    SetupTracerNodeRenderComponent(this);
    RenderObject* object = GetRenderObject();
    builder = std::make_unique<TracerGeometryBuilder>(object->GetRenderBatches().front().data.Get());
}

TracerNode::~TracerNode()
{
    // The component belongs to the Entity base and so outlives this class's own members; its
    // pointer back to the node is cleared first.
    if (auto* updatable = GetComponent<UpdatableComponent>())
    {
        updatable->SetUpdatableObject(nullptr);
    }
    if (sound)
    {
        sound->Stop();
    }
}

void TracerNode::SetupTracerNodeRenderComponent(Entity* entity)
{
    auto object = MakeRef<RenderObject>(RenderObject::TYPE_RENDEROBJECT);
    object->SetFlags(object->GetFlags() | RenderObject::ALWAYS_CLIPPING_VISIBLE);
    RenderBatch batch;
    batch.data = MakeRef<RenderDataObject>();
    batch.material = MakeAdditiveMaterial("TracerRenderBatch_material", kTracerSprite);
    object->AddRenderBatch(std::move(batch));
    entity->AddComponent(std::make_unique<RenderComponent>(object));
}

// Runs once per node, on the first Start; later shots reuse the same entity.
void TracerNode::CreateBullet()
{
    // Two crossed quads round the shell's centre, seen from every side.
    const float half = kBulletPivot * kBulletScale;
    Vector<PolygonGroup::Vertex> vertices;
    const Vector2 uv[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vector3 corners[][4] = {
        {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}},
        {{0, -half, -half}, {0, half, -half}, {0, half, half}, {0, -half, half}},
    };
    for (const auto& quad : corners)
    {
        for (int corner = 0; corner < 4; ++corner)
        {
            vertices.push_back({quad[corner], {0, 0, 1}, {255, 255, 255, 255}, uv[corner]});
        }
    }
    auto polygons = MakeRef<PolygonGroup>();
    polygons->SetData(std::move(vertices), {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    auto object = MakeRef<RenderObject>(RenderObject::TYPE_SPRITE);
    object->SetFlags(object->GetFlags() | RenderObject::ALWAYS_CLIPPING_VISIBLE);
    object->AddRenderBatch({polygons, MakeAdditiveMaterial("TracerBullet_material", kBulletSprite)});
    bullet = MakeRef<Entity>("bullet");
    bullet->AddComponent(std::make_unique<RenderComponent>(object));
}

bool TracerNode::IsShown() const
{
    const RenderObject* object = GetRenderObject();
    return object && !object->IsHidden();
}

// Showing the ribbon does not show the bullet, which waits for the first flight step. Hiding takes
// both away.
void TracerNode::SetShown(bool shown)
{
    GetRenderObject()->SetHidden(!shown);
    if (!shown && bullet)
    {
        bullet->GetRenderObject()->SetHidden(true);
    }
}

Vector3 TracerNode::GetPosition() const
{
    return ToScene(position);
}

Vector3 TracerNode::GetGravity() const
{
    return ToScene(gravity);
}

Vector3 TracerNode::GetStartPos() const
{
    return ToScene(referenceStart);
}

Vector3 TracerNode::GetStartVelocity() const
{
    return ToScene(startVelocity);
}

// The shell flies from visualStart; the reference start is kept just for GetStartPos. Gravity is
// given as a positive number, since the flight step subtracts it along the server's y axis.
void TracerNode::Start(int32_t newShooterId, uint32_t newShotId, const NQ::Vector3& reference,
                       const NQ::Vector3& visualStart, const NQ::Vector3& newVelocity, float gravityValue,
                       bool withBullet, SoundEvent* newSound, float halfWidth, float fadeTime, const Color& color)
{
    if (!bullet)
    {
        CreateBullet();
    }
    AddNode(bullet);
    // The bullet still stands where the last shot left it, so it stays hidden until
    // UpdateTrajectory has moved it.
    bullet->GetRenderObject()->SetHidden(true);

    shooterId = newShooterId;
    shotId = static_cast<int32_t>(newShotId);
    velocity = startVelocity = newVelocity;
    gravity = {0.0f, gravityValue, 0.0f};
    referenceStart = reference;
    position = visualStart;
    const AccountSingleton* account = AccountSingleton::Instance();
    startTime = account ? account->GetServerUTCTime() : 0.0;
    flying = true;
    stopRequested = false;
    showBullet = withBullet;
    SetShown(true);

    builder->halfWidth = halfWidth;
    builder->color = color;
    builder->fadeTime = fadeTime;
    // A fade time of zero would divide by zero here; UpdatePoints then finds no point young enough
    // and does not use the inverse.
    builder->fadeTimeInverse = fadeTime > 0.0f ? 1.0f / fadeTime : 0.0f;

    const Vector3 start = ToScene(visualStart);
    const Camera* camera = GetScene() ? GetScene()->GetCurrentCamera() : nullptr;
    const Vector3 toStart = camera ? start - camera->GetPosition() : Vector3();
    builder->cameraDistance = toStart.Length();
    // A start at the camera itself tells nothing of where the shell goes.
    builder->distanceRate =
        builder->cameraDistance > 0.0f ? (toStart / builder->cameraDistance).DotProduct(ToScene(newVelocity)) : 0.0f;
    builder->AddTracePoint(start, true, 0.0f, 1.0f);

    // A reused node may still hold the sound of its last shot, which has to stop before the
    // pointer is replaced.
    if (sound)
    {
        sound->Stop();
    }
    sound = newSound;
    if (sound)
    {
        sound->SetPosition(start);
        sound->SetVelocity(ToScene(newVelocity));
        sound->Trigger();
    }
}

// Leaves the shell flying until a step reaches the point. Start clears the request, so Stop has to
// come after the Start of the same shot.
void TracerNode::Stop(const NQ::Vector3& endPoint)
{
    stopPoint = ToScene(endPoint);
    stopRequested = true;
}

// The flight is stepped before the points are aged, so the first update after Start already has a
// second point and the node is not cleared for want of one.
void TracerNode::UpdateBeforeTransform(float dt)
{
    if (flying)
    {
        UpdateTrajectory(dt);
    }
    else if (sound)
    {
        sound->Stop();
        sound = nullptr;
    }
    if (builder->points.empty())
    {
        return;
    }
    // This can also end a shell still in flight: once the trail is full no new points come, and
    // when the last of them has faded the node is freed.
    if (!builder->UpdatePoints(dt))
    {
        ClearAndRemove();
    }
}

bool TracerNode::IsInTerrain(const NQ::Vector3& point) const
{
    return point.x >= terrainMin.x && point.x <= terrainMax.x && point.y >= terrainMin.y && point.y <= terrainMax.y &&
           point.z >= terrainMin.z && point.z <= terrainMax.z;
}

void TracerNode::UpdateTrajectory(float dt)
{
    const float t = kFlightTimeScale * dt;
    const NQ::Vector3 old = position;
    const bool wasInside = IsInTerrain(old);

    // Exact for constant gravity, whatever the step, as long as the position is moved before the
    // velocity changes. From level flight with gravity 10, a step of 0.1 s drops the shell by
    // 0.05.
    position = position + velocity * t - gravity * (t * t / 2.0f);
    velocity = velocity - gravity * t;

    if (stopRequested)
    {
        // Along the horizontal direction of flight: how far through this step the stop point lies.
        float ux = velocity.x;
        float uz = velocity.z;
        const float length = std::sqrt(ux * ux + uz * uz);
        if (length > 0.0f)
        {
            ux /= length;
            uz /= length;
        }
        // Length of this step along the horizontal heading. In near vertical flight it is about
        // zero, the test is skipped and the request stays open for the next step.
        const float m = ux * (position.x - old.x) + uz * (position.z - old.z);
        if (m <= -kHorizontalEpsilon || m >= kHorizontalEpsilon)
        {
            // stopPoint is in scene axes, so its y pairs with the server's z. On a step from 0 to
            // 20 with the stop point at 5, f is 0.25 and the shell ends a quarter of the way along
            // its own path; the height of the stop point plays no part. A point already behind
            // gives f of zero or less and ends the flight with the full step kept, and f above 1
            // lets the shell fly on.
            const float f = (ux * stopPoint.x + uz * stopPoint.y - (ux * old.x + uz * old.z)) / m;
            if (f <= 0.0f)
            {
                flying = false;
            }
            else if (f <= 1.0f)
            {
                flying = false;
                position = old + (position - old) * f;
            }
        }
    }

    builder->AddTracePoint(ToScene(position), false, t, 1.0f);
    // Two points mean the first flight step is done. The transform is set further down in the same
    // call, and a shell that ends on this very step is hidden again there.
    if (showBullet && builder->points.size() == 2)
    {
        bullet->GetRenderObject()->SetHidden(false);
    }
    // Crossing the terrain's bounding box ends the flight in either direction; a shell that starts
    // outside and stays outside keeps flying.
    if (wasInside != IsInTerrain(position))
    {
        flying = false;
    }
    if (showBullet)
    {
        bullet->SetLocalTransform(Matrix4::MakeTranslation(ToScene(position)));
        if (!flying)
        {
            bullet->GetRenderObject()->SetHidden(true);
        }
    }
    if (sound)
    {
        sound->SetPosition(ToScene(position));
        sound->UpdateInstancesPosition();
        sound->SetVelocity(ToScene(velocity));
    }
}

// Clearing the points makes later updates return early, so a free node costs next to nothing until
// the next Start.
void TracerNode::ClearAndRemove()
{
    SetShown(false);
    shotId = -1;
    flying = false;
    builder->Reset();
    if (sound)
    {
        sound->Stop();
        sound = nullptr;
    }
}
