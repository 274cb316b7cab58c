/*
 * Runs the small scene that mirrors the player's vehicle as a silhouette in the sniper view.
 * Update copies the real turret's pose and leans the direction arrows, and Draw then places the
 * scene's own camera to match the battle camera's bearing. The silhouette itself never turns with
 * the hull: the camera moves round it instead. LoadModel supplies the silhouette that both steps
 * work on, and a missing silhouette, tank or set of arrows just leaves out the work that needs it.
 */
#include "Classes/Battle/Visuals/TankDirectionNode.h"

#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr char kTurningSilhouette[] = "~res:/3d/Objects/Sniper_1.sc2";
constexpr char kCasemateSilhouette[] = "~res:/3d/Objects/Sniper_2.sc2";
/// The indicator's camera stays this far from the silhouette.
constexpr float kCameraDistance = 10.6f;
constexpr float kFieldOfView = 90.0f;
// The arrows hang under the half-size root, so they end up at 0.5 * 1.5 = 0.75 of their own size
// in the scene.
constexpr float kArrowsScale = 1.5f;
/// Keeps the colour of the battle beneath, and clears depth and stencil.
constexpr uint32 kClearDepthAndStencil = 6;

// Before the options exist this gives a value-initialised result: false for a switch, 0 for a
// number. The indicator then has no arrows and a level camera.
template <typename T>
T Option(const char* group, const char* name)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<T>(group, name) : T();
}
} // namespace

TankDirectionNode::TankDirectionNode(Camera* battleCamera, JoypadController* joypad)
    : ownCamera(MakeRef<Camera>())
    , battleCamera(battleCamera)
{
    SetName("TankDirectionNode");
    SetClearBuffers(kClearDepthAndStencil);
    AddCamera(ownCamera.Get());
    SetCurrentCamera(ownCamera.Get());
    OnDevOptionsChanged();
    // This option is read only here, so changing it later neither adds nor removes the arrows.
    // Without them the pointer stays null, which the other methods check for.
    if (Option<bool>(DIRECTION_ARROW_GROUP, DIRECTION_ARROW_SHOW_IN_SNIPER))
    {
        arrows = MakeRef<JoyDirNode>(true, false);
        arrows->SetJoypadController(joypad);
    }
}

TankDirectionNode::~TankDirectionNode()
{
    if (arrows)
    {
        // The arrows are reference-counted and may outlive this node, so they are made to let go
        // of the borrowed joypad here.
        arrows->SetJoypadController(nullptr);
    }
}

Matrix4 TankDirectionNode::RootTransform()
{
    // The scale applies first, so the half-metre lift is not halved: a point 2 m up in the model
    // stands at 2 * 0.5 + 0.5 = 1.5 m.
    return Matrix4::MakeScale(0.5f) * Matrix4::MakeTranslation({0.0f, 0.0f, 0.5f});
}

void TankDirectionNode::LoadModel(bool hasTurret)
{
    root = GetRootNode(FilePath(hasTurret ? kTurningSilhouette : kCasemateSilhouette));
    if (!root)
    {
        return;
    }
    // Borrowed from the tree that root keeps alive. It may be null, and Update then leaves the
    // turret alone.
    turret = root->FindByName("turret");
    root->SetLocalTransform(RootTransform());
    AddNode(root);
    if (!arrows)
    {
        return;
    }
    root->AddNode(arrows);
    arrows->LoadModel();
    arrows->GetDynamic()->SetHullLengthOffset(false);
    arrows->SetLocalTransform(Matrix4::MakeScale(kArrowsScale));
    Entity* hull = root->FindByName("MaxScene");
    hull = hull ? hull->FindByName("hull") : nullptr;
    if (const RenderObject* object = hull ? hull->GetRenderObject() : nullptr)
    {
        arrows->GetDynamic()->SetHullBox(object->GetBoundingBox());
    }
}

void TankDirectionNode::SetTankNode(TankModel* model)
{
    tank = model;
}

void TankDirectionNode::OnDevOptionsChanged()
{
    // The option is in degrees. Sine and cosine are kept so that Draw need not work them out each
    // frame, hence this must run again whenever the option changes.
    const float pitch =
        Option<float>(SNIPER_MODE_TANK_INDICATOR, SNIPER_MODE_TANK_INDICATOR_PITCH_ANGLE) * kPi / 180.0f;
    pitchCosine = std::cos(pitch);
    pitchSine = std::sin(pitch);
}

void TankDirectionNode::Update(float timeElapsed)
{
    const Entity* joint = tank ? tank->GetTurretJointOut() : nullptr;
    if (joint && turret)
    {
        // The joint's local transform is relative to its parent, so the turret follows the gun's
        // traverse without taking on the vehicle's place in the battle.
        turret->SetLocalTransform(joint->GetLocalTransform());
    }
    if (tank && arrows && root && Option<bool>(DIRECTION_ARROW_GROUP, DIRECTION_ARROW_ADJ_SNIPER_ARROW_POSITION))
    {
        // The arrows lean towards the viewer, so that they do not lie edge on.
        Matrix4 toRoot;
        if (root->GetWorldTransform().GetInverse(toRoot))
        {
            // Only Draw moves this camera, so the lean follows the view that the last Draw set up.
            Vector3 towardsCamera = -ownCamera->GetDirection();
            // Subtracting the transformed origin removes the translation and leaves a pure
            // direction. Normalising undoes the doubling that comes from inverting the root's half
            // scale.
            towardsCamera = (towardsCamera * toRoot - Vector3() * toRoot).Normalized();
            const Vector3 up(0.0f, 0.0f, 1.0f);
            // The option is a fraction of a half turn: 0.25 allows 45 degrees. With the camera
            // pitched 30 degrees the full lean would be 60, so it stops at 45. The inner clamp
            // keeps rounding from pushing acos out of its domain, and the max keeps the outer
            // clamp's bounds in order for a negative option.
            const float limit = Option<float>(DIRECTION_ARROW_GROUP, DIRECTION_ARROW_SNIPER_ARROW_MAX_ADJ) * kPi;
            const float angle = std::clamp(std::acos(std::clamp(up.DotProduct(towardsCamera), -1.0f, 1.0f)), 0.0f,
                                           std::max(limit, 0.0f));
            // Seen from straight above, the two vectors are parallel and the product is zero,
            // which gives no axis to turn about; the arrows then stay flat.
            const Vector3 axis = up.CrossProduct(towardsCamera);
            // Turning the up axis towards the viewer: anticlockwise about their cross product.
            const Matrix4 lean =
                axis.Length() > 1e-6f ? Quaternion::MakeRotation(axis, angle).GetMatrix() : Matrix4::Identity;
            arrows->SetLocalTransform(lean * Matrix4::MakeScale(kArrowsScale));
        }
    }
    Scene::Update(timeElapsed);
}

void TankDirectionNode::Draw()
{
    const TankVisual* visual = tank ? tank->GetVisual() : nullptr;
    if (visual && battleCamera && root)
    {
        // Seen from the side the battle camera sees the real vehicle from, at a fixed distance and height.
        const Matrix4& world = visual->GetWorldTransform();
        const Vector3 look = battleCamera->GetDirection();
        // The look direction in the hull's own horizontal axes, its vertical part dropped. Looking
        // along the hull's second axis gives (0, 1), and with a pitch of 30 degrees the camera
        // stands about 9.2 behind the centre and 5.3 above it.
        Vector2 across(world.GetAxis(0).DotProduct(look), world.GetAxis(1).DotProduct(look));
        // Straight down the hull's vertical there is no side to see it from: from behind, then.
        across = across.Length() > 1e-6f ? across / across.Length() : Vector2(0.0f, 1.0f);
        const Vector3 centre = root->GetLocalTransform().GetTranslationVector();
        ownCamera->SetPosition(centre +
                               Vector3(-across.x * pitchCosine, -across.y * pitchCosine, pitchSine) * kCameraDistance);
        ownCamera->SetTarget(centre);
        ownCamera->SetUp({0.0f, 0.0f, 1.0f});
        ownCamera->SetupPerspective(kFieldOfView, battleCamera->GetAspect(), battleCamera->GetZNear(),
                                    battleCamera->GetZFar());
    }
    Scene::Draw();
}
