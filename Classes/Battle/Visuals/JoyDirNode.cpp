/*
 * Draws the arrows on the ground that show which way the joypad drives the player's vehicle.
 * OnJoypadStateChange turns the stick into one of the DIR_ sides and hands it, with speed and
 * angle, to JoyDirNodeDynamic. A new side only stores the points of a curve and starts an
 * animation; UpdateAfterTransform then builds the strip of quads from them, fills it by speed and
 * places it. LoadModel has to run first, since input that comes before it is dropped.
 */
#include "Classes/Battle/Visuals/JoyDirNode.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Render/Gpu/RenderState.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/NMaterialHelper.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr char kArrowTexture[] = "~res:/3d/Objects/DriveArrows/arrow_dyn.tex";
/// Overlays on the ground draw after the blended rest.
constexpr int kOverlaySortingKey = 10;
/// The player's own vehicle marks this stencil bit: no arrow is drawn over it.
constexpr uint8 kPlayerMark = 128;
/// Just over the ground the vehicle stands on, so that the ground does not cut through the arrows.
constexpr float kGroundClearance = 0.05f;

template <typename T>
T Option(const char* name)
{
    // Without the store a number is 0 and a flag false, so callers must cope with a zero point
    // count or animation time.
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<T>(DIRECTION_ARROW_GROUP, name) : T();
}

Color ColourOption(const char* name)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<Color>(DIRECTION_ARROW_GROUP, name)
                                              : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

float BackZoneSign()
{
    const bool inverted = GameOptions::Instance() != nullptr &&
                          GameOptions::GetOptionValue<bool>(JOYPAD_ANALOG_GROUP, JOYPAD_ANALOG_INVERT_BACK_ZONES);
    return inverted ? -1.0f : 1.0f;
}

bool IsTurning(int side)
{
    return side == JoyDirNode::DIR_TURN_LEFT || side == JoyDirNode::DIR_TURN_RIGHT;
}

bool IsStraight(int side)
{
    return side == JoyDirNode::DIR_FORWARD || side == JoyDirNode::DIR_BACKWARD;
}

bool IsCurved(int side)
{
    return side == JoyDirNode::DIR_FORWARD_LEFT || side == JoyDirNode::DIR_FORWARD_RIGHT ||
           side == JoyDirNode::DIR_BACKWARD_RIGHT || side == JoyDirNode::DIR_BACKWARD_LEFT;
}

bool IsForwards(int side)
{
    // A range test, so it rests on the order of the DIR_ values: the forward sides must lie
    // together between these two.
    return side >= JoyDirNode::DIR_FORWARD && side <= JoyDirNode::DIR_FORWARD_RIGHT;
}

float SideSign(int side)
{
    // Straight sides get -1 as well. CreateTopBottomArrows multiplies the sign by a bend of 0 for
    // them, so it has no effect there.
    return side == JoyDirNode::DIR_FORWARD_RIGHT || side == JoyDirNode::DIR_BACKWARD_RIGHT ? 1.0f : -1.0f;
}

/// Turned by 90 degrees about z: counter-clockwise seen from above, or clockwise.
Vector3 TurnedQuarter(const Vector3& v, bool counterClockwise)
{
    return counterClockwise ? Vector3(-v.y, v.x, 0.0f) : Vector3(v.y, -v.x, 0.0f);
}
} // namespace

JoyDirNode::JoyDirNode(bool sniperForm, bool heightAdjustment)
    : Entity("JoyDirNode")
    , sniperForm(sniperForm)
    , heightAdjustment(heightAdjustment)
{
}

JoyDirNode::~JoyDirNode()
{
    // The joypad holds this node as a listener, so it must be told before the node is gone.
    Listen(false);
    RemoveComponent(Component::UPDATABLE_COMPONENT);
}

void JoyDirNode::LoadModel()
{
    // Added only when missing, so that loading again does not attach a second one.
    if (!GetComponent<UpdatableComponent>())
    {
        AddComponent(std::make_unique<UpdatableComponent>(this));
    }
    dynamic = std::make_unique<JoyDirNodeDynamic>(this);
    dynamic->LoadModel();
}

void JoyDirNode::Listen(bool on)
{
    // The `listening` flag makes repeated calls harmless: the node is added once and removed once.
    if (joypad && on != listening)
    {
        on ? joypad->AddListener(this) : joypad->RemoveListener(this);
    }
    // Without a joypad this stays false even when asked to listen, so a controller set later is
    // still subscribed to.
    listening = on && joypad;
}

void JoyDirNode::SetJoypadController(JoypadController* controller)
{
    // Leaves the old controller while the pointer still leads to it. The new one is listened to at
    // once only if the node is already in a scene.
    Listen(false);
    joypad = controller;
    Listen(GetScene() != nullptr);
}

void JoyDirNode::SetScene(Scene* newScene)
{
    // Uses the argument because GetScene() still gives the old scene until the base class has run.
    Listen(newScene != nullptr);
    Entity::SetScene(newScene);
}

void JoyDirNode::OnGameLogicComes()
{
    gameLogic->AddCanPlayerMoveListener(this);
    GameCamera* camera = gameLogic->GetCamera();
    // The sniper form shows its arrows in any camera mode, so it has no need of the mode events.
    if (!sniperForm && camera)
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &JoyDirNode::OnArcadeMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &JoyDirNode::OnSniperMode});
    }
}

void JoyDirNode::OnGameLogicLeaves()
{
    // Mirrors OnGameLogicComes: each listener and event added there is removed here under the same
    // condition.
    gameLogic->RemoveCanPlayerMoveListener(this);
    GameCamera* camera = gameLogic->GetCamera();
    if (!sniperForm && camera)
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &JoyDirNode::OnArcadeMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &JoyDirNode::OnSniperMode});
    }
}

int JoyDirNode::SideOf(const JoypadAnalogState& state)
{
    const float h = state.dirX;
    const float v = state.dirY;
    // Negative dirY is forward. So (0.3, -0.7) is DIR_FORWARD_RIGHT and (-1, 0) is DIR_TURN_LEFT.
    // The tests are against exact zero, so the slightest dirX makes a straight side a curved one.
    if (v < 0.0f)
    {
        return h < 0.0f ? DIR_FORWARD_LEFT : h > 0.0f ? DIR_FORWARD_RIGHT : DIR_FORWARD;
    }
    if (v > 0.0f)
    {
        return h < 0.0f ? DIR_BACKWARD_LEFT : h > 0.0f ? DIR_BACKWARD_RIGHT : DIR_BACKWARD;
    }
    return h < 0.0f ? DIR_TURN_LEFT : h > 0.0f ? DIR_TURN_RIGHT : DIR_NONE;
}

void JoyDirNode::OnJoypadStateChange(const JoypadAnalogState&, const JoypadAnalogState& current)
{
    // From the gun the player's vehicle is not seen, nor the arrows round it.
    const GameCamera* camera = gameLogic ? gameLogic->GetCamera() : nullptr;
    if (!dynamic || !(sniperForm || (camera && camera->GetMode() != GameCamera::MODE_SNIPER)))
    {
        return;
    }
    // The angle goes in before the side, because building a new side's curve reads it.
    dynamic->SetJoypad(current.speed, current.angle);
    dynamic->SetActiveSide(SideOf(current));
}

void JoyDirNode::OnArcadeMode(BaseObject*, void*, void*)
{
    if (joypad && GetScene())
    {
        // Input was ignored in the sniper view, so the joypad's present state is replayed. This
        // works only if the camera has already left MODE_SNIPER when the event comes.
        OnJoypadStateChange(joypad->GetState(), joypad->GetState());
    }
}

void JoyDirNode::OnSniperMode(BaseObject*, void*, void*)
{
    if (dynamic && GetScene())
    {
        // Hides the arrow now, since further joypad changes are ignored until the arcade view
        // returns.
        dynamic->SetActiveSide(DIR_NONE);
    }
}

void JoyDirNode::OnCanMoveChange(bool canMove)
{
    if (dynamic)
    {
        dynamic->SetCanMove(canMove);
    }
}

void JoyDirNode::UpdateAfterTransform(float timeElapsed)
{
    if (dynamic)
    {
        dynamic->UpdateAfterTransform(timeElapsed);
    }
}

JoyDirNode::JoyDirNodeDynamic::JoyDirNodeDynamic(JoyDirNode* owner)
    : owner(owner)
{
    // An inverted box, ready to be grown by real bounds. Taken as it is, it would measure
    // 2,000,000 across, so the hull must be set before a side becomes active.
    hull.min = {1000000.0f, 1000000.0f, 1000000.0f};
    hull.max = {-1000000.0f, -1000000.0f, -1000000.0f};
}

void JoyDirNode::JoyDirNodeDynamic::LoadModel()
{
    NMaterial::Surface surface;
    surface.lit = false;
    surface.albedo = Texture::CreateFromFile(FilePath(kArrowTexture));
    material = MakeRef<NMaterial>(MakeRef<NMaterial>(FastName("JoyDirNodeDynamic_material"), surface));
    const FastName pass(NMaterial::kForwardPass);
    material->SetFlag(FastName(NMaterial::FLAG_FLATCOLOR), true);
    material->SetFlag(FastName("ALPHABLEND"), true);
    NMaterialHelper::EnableStateFlags(pass, material.Get(), NMaterial::kStateBlend | NMaterial::kStateStencilTest);
    // Without culling the quads are drawn whichever way their corners wind.
    NMaterialHelper::DisableStateFlags(pass, material.Get(), NMaterial::kStateCull);
    material->SetBlendFactors(pass, BLEND_SRC_ALPHA, BLEND_ONE_MINUS_SRC_ALPHA);
    // Reference and mask are the same single bit, so a pixel passes when that bit is clear,
    // whatever the other stencil bits hold.
    NMaterialHelper::SetStencilFunc(pass, material.Get(), CMP_NOTEQUAL, CMP_NOTEQUAL, kPlayerMark, kPlayerMark);
    material->SetRenderLayer(FastName(NMaterial::kTranslucentLayer));

    data = MakeRef<RenderDataObject>();
    // The streams are handed over once, by address. Later frames only refill the vectors and reset
    // the index range, so the vectors must stay where they are.
    data->SetPositionStream(&positions);
    data->SetTexCoordStream(&texCoords);
    data->SetIndices(&indices);
    RenderBatch batch;
    batch.material = material;
    batch.data = data;
    auto object = MakeRef<RenderObject>(RenderObject::TYPE_RENDEROBJECT);
    // No bounds are recomputed when the vertices are rewritten, so the object is flagged as
    // visible to clipping at all times.
    object->SetFlags(object->GetFlags() | RenderObject::ALWAYS_CLIPPING_VISIBLE);
    object->AddRenderBatch(std::move(batch));
    arrow = MakeRef<Entity>("JoyDirArrow");
    arrow->AddComponent(std::make_unique<RenderComponent>(object));
    // There is no geometry yet; ShowArrow reveals the object once a strip has been built.
    object->SetHidden(true);
    owner->AddNode(arrow);
    // Comes after AddNode, because the walk reaches the arrow as a child of the owner.
    UpdateRenderBatchesSortIndexRecursive(owner);
}

void JoyDirNode::JoyDirNodeDynamic::UpdateRenderBatchesSortIndexRecursive(Entity* entity)
{
    if (RenderObject* object = entity->GetRenderObject())
    {
        // The batches are values: they are put back with the key.
        Vector<RenderBatch> batches = object->GetRenderBatches();
        for (RenderBatch& batch : batches)
        {
            // Removed before its key changes, while the copy still matches the object's own batch.
            // All are taken out before the first goes back, which keeps their order.
            object->RemoveRenderBatch(batch);
            batch.sortingKey = kOverlaySortingKey;
        }
        for (RenderBatch& batch : batches)
        {
            object->AddRenderBatch(std::move(batch));
        }
    }
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        UpdateRenderBatchesSortIndexRecursive(child.Get());
    }
}

void JoyDirNode::JoyDirNodeDynamic::SetJoypad(float newSpeedLevel, float newAngle)
{
    speedLevel = newSpeedLevel;
    angle = newAngle;
}

void JoyDirNode::JoyDirNodeDynamic::SetCanMove(bool can)
{
    canMove = can;
    // With no side active the flag is only stored; SetActiveSide colours the next arrow by it.
    if (activeSide != DIR_NONE)
    {
        Colour();
    }
}

void JoyDirNode::JoyDirNodeDynamic::SetActiveSide(int side)
{
    // Moving the stick within one side must not restart the animation. The new speed and angle
    // still take effect, as Fill and Place read them on each update.
    if (side == activeSide)
    {
        return;
    }
    const int previous = activeSide;
    activeSide = side;
    if (RenderObject* object = arrow ? arrow->GetRenderObject() : nullptr)
    {
        // The old strip would show in the new side's colour until the next update builds the new
        // one.
        object->SetHidden(true);
    }
    UpdateArrowState(side, previous, Option<float>(DIRECTION_ARROW_ANIM_TIME));
    if (side != DIR_NONE)
    {
        Colour();
    }
}

void JoyDirNode::JoyDirNodeDynamic::Colour()
{
    // Being unable to move outranks the side, so every arrow then takes the same colour.
    const char* option = !canMove                 ? DIRECTION_ARROW_CANT_MOVE_COLOR
                         : IsTurning(activeSide)  ? DIRECTION_ARROW_TURN_COLOR
                         : IsForwards(activeSide) ? DIRECTION_ARROW_FORWARD_COLOR
                                                  : DIRECTION_ARROW_BACKWARD_COLOR;
    const Color colour = ColourOption(option);
    if (material)
    {
        material->SetPropertyValue(FastName(NMaterial::PARAM_FLAT_COLOR),
                                   Vector4(colour.r, colour.g, colour.b, colour.a));
    }
}

void JoyDirNode::JoyDirNodeDynamic::UpdateArrowState(int side, int previousSide, float animationTime)
{
    if (side == DIR_NONE)
    {
        // Ends any animation, so that UpdateAfterTransform does not rebuild the strip and show it
        // again.
        animatingSide = DIR_NONE;
        elapsed = duration;
        return;
    }
    const float width = Option<float>(DIRECTION_ARROW_WIDTH) * std::abs(hull.max.x - hull.min.x);
    const float length = std::abs(hull.max.y - hull.min.y);
    if (IsTurning(activeSide))
    {
        CreateLeftRightArrows(activeSide, width, length, animationTime);
    }
    else
    {
        CreateTopBottomArrows(activeSide, previousSide, width, length, animationTime, angle);
    }
}

float JoyDirNode::JoyDirNodeDynamic::AngleTerm() const
{
    // Measures the turn away from straight, in degrees: 90 and 270 give 0, 45 gives 45 and 135
    // gives -45. In the back half 225 gives 45, or -45 when the back zones are inverted.
    return angle <= 180.0f ? 90.0f - angle : (270.0f - angle) * BackZoneSign();
}

void JoyDirNode::JoyDirNodeDynamic::CreateTopBottomArrows(int side, int previousSide, float width, float length,
                                                          float animationTime, float)
{
    const float sx = SideSign(side);
    const float sy = IsForwards(side) ? 1.0f : -1.0f;
    const float bend = IsStraight(side) ? 0.0f : 1.0f;
    const float hullWidth = std::abs(hull.max.x - hull.min.x);
    const float curvature = Option<float>(DIRECTION_ARROW_ENDPOINT_HORIZONTAL_OFFSET);
    const Vector3 base = BuildDynamicArrowTranslation(side);
    start = {base.x, base.y, 0.0f};
    // For DIR_FORWARD_RIGHT, a hull 3 wide and 6 long with an offset of 0.5 and a length of 0.8
    // puts the tip 1.5 to the right and 4.8 ahead of the base. Height stays 0 here because Place
    // supplies it.
    end = {base.x + curvature * sx * bend * hullWidth, base.y + Option<float>(DIRECTION_ARROW_LENGTH) * length * sy,
           0.0f};

    const float k = std::abs(AngleTerm()) / 90.0f;
    const float least = Option<float>(DIRECTION_ARROW_MIN_CONTROL_POINT_DISTANCE);
    // Blends from the least to the greatest distance as the stick leaves the straight: between 0.2
    // and 0.6, an angle term of 45 gives 0.4.
    const float controlDistance = least + k * (Option<float>(DIRECTION_ARROW_MAX_CONTROL_POINT_DISTANCE) - least);
    const Vector3 d = end - start;
    const float f =
        Option<float>(IsStraight(side) ? DIRECTION_ARROW_CONTROL_POINT_STRAIGHT : DIRECTION_ARROW_CONTROL_POINT_CURVE);
    const Vector3 along = d * f;
    // Chooses the quarter turn that points back towards the hull's axis and away from the hull, so
    // the arrow sets off straight and then bends. An `along` of (1.5, 4.8) turns counter-clockwise
    // to (-4.8, 1.5), and (-1.5, 4.8) turns clockwise to (4.8, 1.5).
    const bool sameSigns = (along.x > 0.0f && along.y > 0.0f) || (along.x < 0.0f && along.y < 0.0f);
    const Vector3 across = TurnedQuarter(along, sameSigns).Normalized();
    control = start + along + across * (bend * d.Length() * controlDistance);

    // A straight arrow bends from straight, a bent one straightens from its bend.
    second = end;
    if (IsStraight(previousSide) && IsCurved(side))
    {
        second = {base.x, end.y, 0.0f};
    }
    else if (IsCurved(previousSide) && IsStraight(side))
    {
        // Starts the tip where the bent arrow's horizontal offset had it, but on the new side's
        // own y.
        second.x = end.x + curvature * SideSign(previousSide) * hullWidth;
    }
    animatingSide = side;
    elapsed = 0.0f;
    duration = animationTime;
    arrowWidth = width;
    hullLength = length;
}

void JoyDirNode::JoyDirNodeDynamic::CreateLeftRightArrows(int side, float width, float length, float animationTime)
{
    // Built ahead and behind, then turned by a quarter to lie beside the hull.
    const float d = side == DIR_TURN_LEFT ? -1.0f : 1.0f;
    const float w = std::abs(hull.max.x - hull.min.x);
    const float reach = Option<float>(DIRECTION_ARROW_LENGTH) * length;
    const float curve = Option<float>(DIRECTION_ARROW_CONTROL_POINT_CURVE);
    const float sideCurvature = Option<float>(DIRECTION_ARROW_ROTATION_ARROWS_CURVATURE);

    const Vector3 front = BuildDynamicArrowTranslation(DIR_FORWARD);
    // With a centred hull 3 wide and a right turn, the first point is (-1.5, 3), which the later
    // quarter turn (x, y) to (y, -x) moves to (3, 1.5): right of the hull, in its front half.
    const float y1 = w + d * front.x;
    start = {front.x - 0.5f * d * w, y1, 0.0f};
    end = {start.x + d * sideCurvature * w, y1 + reach, 0.0f};
    // The control point shares the first point's x, so the arrow leaves the hull squarely before
    // it curves.
    control = {start.x, y1 + reach * curve, 0.0f};

    const Vector3 back = BuildDynamicArrowTranslation(DIR_BACKWARD);
    // For a turn `second` is the first point of the other arrow, not the tip's starting place as
    // in CreateTopBottomArrows. With a centred hull this arrow mirrors the first through the
    // origin, so the pair suggests a rotation.
    second = {back.x + 0.5f * d * w, -w - d * back.x, 0.0f};
    secondEnd = {second.x - d * sideCurvature * w, second.y - reach, 0.0f};
    secondControl = {second.x, second.y - reach * curve, 0.0f};

    animatingSide = side;
    elapsed = 0.0f;
    duration = animationTime;
    arrowWidth = width;
    hullLength = length;
}

Vector3 JoyDirNode::JoyDirNodeDynamic::BuildDynamicArrowTranslation(int side) const
{
    if (IsTurning(side) || side == DIR_NONE)
    {
        return {};
    }
    const bool forwards = IsForwards(side);
    Vector3 base;
    // The middle of a hull that spans x = 0: from -1.6 to 1.4 it gives -1.6 + 1.5 = -0.1.
    base.x = hull.min.x + (std::abs(hull.max.x) + std::abs(hull.min.x)) * 0.5f;
    base.y = forwards ? hull.max.y : hull.min.y;
    const float height = LiftOverHull(base.y, forwards);
    // A lift that is not positive, or that exceeds the hull's top, is discarded and the arrow lies
    // on the ground.
    base.z = height > 0.0f && height <= hull.max.z ? height : 0.0f;
    return base;
}

float JoyDirNode::JoyDirNodeDynamic::LiftOverHull(float y, bool forwards) const
{
    const Scene* scene = owner->GetScene();
    const Camera* camera = scene ? scene->GetCurrentCamera() : nullptr;
    Matrix4 toNode;
    if (!camera || !owner->GetWorldTransform().GetInverse(toNode))
    {
        return 0.0f;
    }
    // In the node's own frame: the hull's top edge, and a plane across the hull one metre beyond it.
    const Vector3 eye = camera->GetPose().position * toNode;
    const Vector3 edge(hull.min.x + (hull.max.x - hull.min.x) * 0.5f, y, hull.max.z);
    const float planeY = forwards ? y + 1.0f : y - 1.0f;
    const Vector3 ray = edge - eye;
    // A ray parallel to the plane never meets it, and dividing by its y would blow up.
    if (std::abs(ray.y) < 1e-7f)
    {
        return 0.0f;
    }
    const float along = (planeY - eye.y) / ray.y;
    // The crossing would lie behind the eye, where it says nothing about what the hull hides.
    if (along < 0.0f)
    {
        return 0.0f;
    }
    // The height at which the sight line over the edge meets the plane. An eye at (0, -10, 5)
    // looking over an edge at y = 3, z = 2 meets y = 4 at 5 - 3 * 14 / 13, about 1.77.
    const float offset = eye.z + ray.z * along;
    // Seen from the side the arrow lies flat; looking the way it points, it rises over the edge.
    Vector3 view(-eye.x, -eye.y, 0.0f);
    if (view.Length() < 1e-6f)
    {
        return 0.0f;
    }
    view = view.Normalized();
    const float c = std::max(0.0f, forwards ? view.y : -view.y);
    // The fifth power makes the lift fade fast as the view swings aside: at 45 degrees about 0.18
    // of it is left. Looking against the arrow gives 0.
    return offset * std::pow(c, 5.0f);
}

void JoyDirNode::JoyDirNodeDynamic::BuildRegularDynamicArrowFromVec(const Vector3& from, const Vector3& to,
                                                                    const Vector3& bulge, int count, float width,
                                                                    float elementLength, bool append)
{
    if (!append)
    {
        positions.clear();
        texCoords.clear();
        indices.clear();
    }
    // The step below divides by count - 1, and a tangent needs two points.
    count = std::max(count, 2);
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float t = float(i) / float(count - 1);
        // A quadratic Bezier curve: it starts at `from`, ends at `to` and is drawn towards `bulge`
        // without touching it in general. The height is taken from `from` throughout, so the strip
        // is flat.
        const Vector3 point = from * ((1 - t) * (1 - t)) + bulge * (2 * t * (1 - t)) + to * (t * t);
        points.emplace_back(point.x, point.y, from.z);
    }
    // Place turns curved arrows about this point. An appended strip overwrites it, but only
    // turning sides append, and they are not rotated there.
    pivot = points.front();
    for (int i = 0; i < count; ++i)
    {
        // Inner points take the direction between their neighbours, which smooths the bend; the
        // two ends have one neighbour each.
        const Vector3 tangent = (i == 0           ? points[1] - points[0]
                                 : i == count - 1 ? points[i] - points[i - 1]
                                                  : points[i + 1] - points[i - 1])
                                    .Normalized();
        const Vector3 u = tangent * (elementLength / 2.0f);
        const Vector3 s = Vector3(-tangent.y, tangent.x, 0.0f) * (width / 2.0f);
        // Counted from the vertices already present, so that an appended strip's indices refer to
        // its own corners. Being 16-bit, they reach 65,536 vertices, or 16,384 quads.
        const auto first = static_cast<uint16>(positions.size() / 3);
        for (const Vector3& corner : {points[i] + u + s, points[i] - u + s, points[i] - u - s, points[i] + u - s})
        {
            positions.insert(positions.end(), {corner.x, corner.y, corner.z});
        }
        // Two floats for each of four corners, so eight to a quad. Fill and GetFilledCount rely on
        // this layout.
        texCoords.insert(texCoords.end(), {0.0f, 0.5f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f});
        for (const int corner : {0, 1, 2, 0, 2, 3})
        {
            indices.push_back(static_cast<uint16>(first + corner));
        }
    }
}

void JoyDirNode::JoyDirNodeDynamic::BuildAndShowArrow(const Vector3& from, const Vector3& to, const Vector3& bulge,
                                                      int count, float width, float, bool append, bool turn)
{
    BuildRegularDynamicArrowFromVec(from, to, bulge, count, width, std::abs(to.y - from.y) / float(count), append);
    if (turn)
    {
        // Turns everything in `positions` clockwise by a quarter, including a strip built before
        // this one was appended. It must therefore run once per rebuild, after the last strip.
        for (std::size_t i = 0; i + 2 < positions.size(); i += 3)
        {
            const float x = positions[i];
            positions[i] = positions[i + 1];
            positions[i + 1] = -x;
        }
    }
    ShowArrow();
}

void JoyDirNode::JoyDirNodeDynamic::ShowArrow()
{
    // The number of indices changes with the point count and with a second strip, so the range is
    // set again after each build.
    data->SetIndexRange(0, static_cast<uint32>(indices.size()));
    if (RenderObject* object = arrow->GetRenderObject())
    {
        object->SetHidden(false);
    }
}

int JoyDirNode::JoyDirNodeDynamic::GetFilledCount() const
{
    int filled = 0;
    for (std::size_t quad = 0; quad * 8 + 1 < texCoords.size(); ++quad)
    {
        // Reads the v of each quad's first corner, which Fill sets to 0.5 for a filled element and
        // 0 for an empty one.
        filled += texCoords[quad * 8 + 1] >= 0.5f ? 1 : 0;
    }
    return filled;
}

void JoyDirNode::JoyDirNodeDynamic::Fill()
{
    const auto quads = static_cast<int>(texCoords.size() / 8);
    const float level = IsTurning(activeSide) ? 1.0f : speedLevel;
    // Any part of an element fills it whole: of 10 quads, 0.51 fills 6. The small subtraction
    // keeps a rounding error from adding one, so 0.3 fills 3, and a level of 0 fills none.
    const int filled = static_cast<int>(std::ceil(level * float(quads) - 1e-4f));
    for (int quad = 0; quad < quads; ++quad)
    {
        // The texture's upper half is a filled element, its lower half an empty one.
        const float low = quad < filled ? 0.5f : 0.0f;
        float* uv = &texCoords[std::size_t(quad) * 8];
        const float rows[8] = {0.0f, low, 0.0f, low + 0.5f, 1.0f, low + 0.5f, 1.0f, low};
        std::copy(std::begin(rows), std::end(rows), uv);
    }
}

void JoyDirNode::JoyDirNodeDynamic::Place()
{
    const Vector3 base = BuildDynamicArrowTranslation(activeSide);
    const float z = (owner->HasHeightAdjustment() ? base.z : 0.0f) + kGroundClearance;
    const float shift = IsForwards(activeSide)  ? Option<float>(DIRECTION_ARROW_FRONT_OFFSET)
                        : IsTurning(activeSide) ? 0.0f
                                                : -Option<float>(DIRECTION_ARROW_BACK_OFFSET);
    // The offset is a share of the hull's length: 0.1 on a hull of 6 moves the arrow 0.6 further
    // out, ahead or behind.
    const float y = hullLengthOffset ? hullLength * shift + base.y : base.y;
    const Matrix4 place = Matrix4::MakeTranslation({base.x, y, z});
    if (!IsCurved(activeSide))
    {
        arrow->SetLocalTransform(place);
        return;
    }
    // Curved arrows follow the joypad's angle, turned about their first point.
    const float limit = Option<float>(DIRECTION_ARROW_CLAMP_ANGLE);
    // Clamped in degrees, then converted: a term of 45 with a limit of 30 turns by 0.52 radians.
    // The limit must not be negative, as std::clamp needs its lower bound first.
    const float turn = std::clamp(AngleTerm(), -limit, limit) * kPi / 180.0f;
    Matrix4 rotation;
    rotation.m[0][0] = std::cos(turn);
    rotation.m[0][1] = -std::sin(turn);
    rotation.m[1][0] = std::sin(turn);
    rotation.m[1][1] = std::cos(turn);
    // Applied from left to right: the first point goes to the origin, the strip is turned, the
    // point goes back, and then the whole is placed. In another order the arrow's root would swing
    // away.
    arrow->SetLocalTransform(Matrix4::MakeTranslation(-pivot) * rotation * Matrix4::MakeTranslation(pivot) * place);
    if (animatingSide == DIR_NONE)
    {
        // Once the animation is over, the curve is recomputed for the current angle. The zero
        // duration makes the next update rebuild it in its final shape, and passing the same side
        // twice keeps the tip from moving.
        UpdateArrowState(activeSide, activeSide, 0.0f);
    }
}

void JoyDirNode::JoyDirNodeDynamic::UpdateAfterTransform(float timeElapsed)
{
    if (animatingSide != DIR_NONE)
    {
        elapsed += timeElapsed;
        const bool ended = elapsed >= duration;
        // A duration of 0 counts as ended, so it is never divided by.
        const float u = ended ? 1.0f : elapsed / duration;
        const int count = Option<int>(DIRECTION_ARROW_POINT_COUNT);
        if (ended)
        {
            elapsed = duration;
        }
        const int side = animatingSide;
        // Cleared before Place runs, which takes DIR_NONE as the sign that the curve may be
        // recomputed.
        animatingSide = ended ? DIR_NONE : animatingSide;
        if (!IsTurning(side))
        {
            const Vector3 to = ended ? end : second + (end - second) * u;
            BuildRegularDynamicArrowFromVec(start, to, control, count, arrowWidth,
                                            std::abs(to.y - start.y) / float(std::max(count, 1)), false);
            ShowArrow();
        }
        else
        {
            // Only x moves: the arrow has its full reach from the start, and its bend grows.
            const Vector3 to = ended ? end : Vector3(start.x + u * (end.x - start.x), end.y, end.z);
            BuildRegularDynamicArrowFromVec(start, to, control, count, arrowWidth,
                                            std::abs(to.y - start.y) / float(std::max(count, 1)), false);
            const Vector3 to2 =
                ended ? secondEnd : Vector3(second.x + u * (secondEnd.x - second.x), secondEnd.y, secondEnd.z);
            // Appends the second arrow, then turns and shows both together.
            BuildAndShowArrow(second, to2, secondControl, count, arrowWidth, 0.0f, true, true);
        }
    }
    // Runs after the build, which writes every quad as filled, and also without one, so that the
    // filling follows the speed.
    Fill();
    if (activeSide != DIR_NONE && arrow)
    {
        // Repeated on each update because the lift depends on the camera and the turn on the
        // joypad's angle.
        Place();
    }
}
