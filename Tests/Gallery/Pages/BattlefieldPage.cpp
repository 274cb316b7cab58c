/*
 * Builds a GameScene from a map, stands a stock vehicle on its terrain and looks at it through a
 * camera. Show runs once on load with an empty request and again for the "battlefield" driver
 * command, replacing the scene each time. TimeAim answers "time_aim" by measuring aiming work in
 * the scene that the last Show left, so it depends on Show having run. Both commands answer with
 * Json.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Engine/Application/Driver/DriverCommand.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Tests/Gallery/Pages/VehicleNamed.h"

#include <chrono>

using namespace Pelma;

namespace
{
constexpr char kDefaultMap[] = "SaltFlats/SaltFlats.sc2";
constexpr char kVehicle[] = "ussr:Rook";

/// The marker's battle, without one: a shell that reaches 700 m, the page's collision world, no server.
struct StillHost final : GunRotatorHost
{
    bool HasPlayerVehicle() const override { return true; }
    bool IsPlayerVehicleAlive() const override { return true; }
    Matrix GetVehicleWorldMatrix() const override
    {
        Matrix world;
        world.setIdentity();
        return world;
    }
    const Shot* GetCurrentShot() const override { return &shot; }
    float GetShotDispersionAngle(float) override { return 0.002f; }
    void TrackPointWithGun(const NQ::Vector3&) override {}
    void StopTrackingWithGun(float, float) override {}
    double GetTime() const override { return 0.0; }
    BulletManager* GetBulletManager() const override { return manager; }
    void ScheduleTick(float) override {}

    // The speed equals the 620 that TimeAim puts into its velocity, so a change to one needs the
    // same change to the other.
    Shot shot = [] {
        Shot made;
        made.speed = 620.0f;
        made.gravity = 9.81f;
        made.maxDistance = 700.0f;
        return made;
    }();
    // Borrowed from the scene and null until Show sets it.
    BulletManager* manager = nullptr;
};
} // namespace

/// A battle map in the battle's scene, seen from a chosen place, with one vehicle standing on its ground.
class BattlefieldPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        // Items and destructibles are initialised before Show, which creates a vehicle and names
        // the map to the destructibles. The empty node makes each value in Show fall back to its
        // default.
        items.Init();
        destructibles.Init();
        view = FindByName<UI3DView>("view");
        Show(YamlNode());
    }

private:
    ~BattlefieldPage() override
    {
        // This body runs before the members are released, so the view lets go of the scene while
        // it still exists.
        view->SetScene(nullptr);
        RemoveAllControls();
    }

    /// {map, vehicle: [x, y] with the hull's yaw in degrees, eye: [x, y, height above the ground], target: [x, y]}
    Json Show(const YamlNode& request)
    {
        const std::string map = request["map"].AsString(kDefaultMap);
        const FilePath path("~res:/3d/Maps/" + map);
        destructibles.SetMapName(path.GetBasename());
        scene = MakeRef<GameScene>();
        scene->AddNode(RefPtr<Entity>(scene->GetRootNode(path)));
        scene->OnLevelLoaded();
        scene->InitBullet();
        scene->PlaceFlags(1);
        // The map must have a landscape: every height below is read through this reference.
        const Terrain& ground = *scene->GetLandscape();

        const YamlNode& where = request["vehicle"];
        const Vector2 place(where[0].AsFloat(-180.0f), where[1].AsFloat(138.0f));
        // Degrees become radians here, so the default 30 is passed on as about 0.524.
        const float yaw = where[2].AsFloat(30.0f) * 3.14159265f / 180.0f;
        model = scene->AddPrecachedTankModel(nullptr, 1, VehicleDescr::CreateStock(VehicleNamed(kVehicle)).Get());
        model->GetVisual()->SetLocalTransform(StandOn(ground, place, yaw));

        const YamlNode& eye = request["eye"];
        const YamlNode& target = request["target"];
        const Vector2 from(eye[0].AsFloat(0.0f), eye[1].AsFloat(-250.0f));
        const Vector2 towards(target[0].AsFloat(0.0f), target[1].AsFloat(0.0f));
        camera = MakeRef<Camera>();
        camera->SetupPerspective(75.0f, 0.75f, 2.0f, 1100.0f);
        camera->SetUp({0, 0, 1});
        // The height is counted from the terrain, not from zero: with ground at 12 m under the
        // eye, the default 6 puts it at 18 m.
        const Vector3 eyePoint(from.x, from.y, GroundHeight(ground, from) + eye[2].AsFloat(6.0f));
        camera->SetPosition(eyePoint);
        camera->SetTarget({towards.x, towards.y, GroundHeight(ground, towards) + 1.5f});
        scene->AddCamera(camera.Get());
        scene->SetCurrentCamera(camera.Get());
        view->SetScene(scene.Get());
        // Each Show makes a new scene with its own bullet manager, so the pointer must be renewed
        // here or TimeAim would work with the previous one.
        host.manager = scene->GetBulletManager();
        return Json::Object({{"gap", GroundGap(ground, place, yaw)}});
    }

    static float GroundHeight(const Terrain& ground, const Vector2& at)
    {
        // The z passed in is a plain 0; the height is read from the point that the terrain gives
        // back.
        Vector3 placed;
        ground.PlacePoint({at.x, at.y, 0}, placed);
        return placed.z;
    }

    /// Level with the ground under the tracks: the hull's up is the normal of the plane through four points round it.
    static Matrix4 StandOn(const Terrain& ground, const Vector2& at, float yaw)
    {
        // At yaw 0 forward is +y and side is +x. At 90 degrees forward is -x, so a growing yaw
        // turns the hull anticlockwise seen from above.
        const Vector3 forward(-std::sin(yaw), std::cos(yaw), 0);
        const Vector3 side(std::cos(yaw), std::sin(yaw), 0);
        const auto point = [&](const Vector3& offset) {
            const Vector2 xy(at.x + offset.x, at.y + offset.y);
            return Vector3(xy.x, xy.y, GroundHeight(ground, xy));
        };
        // The samples lie 2.5 m ahead and behind and 1.4 m to either side, each at its own ground
        // height.
        const Vector3 front = point(forward * 2.5f);
        const Vector3 back = point(forward * -2.5f);
        const Vector3 left = point(side * -1.4f);
        const Vector3 right = point(side * 1.4f);
        const Vector3 along = (front - back).Normalized();
        // The product points down, hence the -1. On flat ground at yaw 0, (0, 1, 0) x (2.8, 0, 0)
        // is (0, 0, -2.8), and the sign turns its unit vector into (0, 0, 1).
        const Vector3 up = along.CrossProduct(right - left).Normalized() * -1.0f;
        // On uneven ground the line from left to right need not be square to the line from back to
        // front. Deriving this axis from the other two keeps all three perpendicular.
        const Vector3 across = along.CrossProduct(up).Normalized();
        Matrix4 pose;
        pose.SetAxis(0, across);
        pose.SetAxis(1, along);
        pose.SetAxis(2, up);
        // The offsets cancel out, so x and y return to the requested place and z is the mean of
        // the four heights: 10, 12, 10 and 10 give 10.5.
        pose.SetAxis(3, (front + back + left + right) / 4.0f);
        return pose;
    }

    /// How far the drawn ground under the track corners lies from the hull's ground plane: the largest gap, m.
    float GroundGap(const Terrain& ground, const Vector2& at, float yaw) const
    {
        // The pose is fitted to points ahead, behind and beside the centre, not to the corners, so
        // the corners can lie off the ground even when the fit is good.
        const Matrix4 pose = StandOn(ground, at, yaw);
        float largest = 0.0f;
        for (const float x : {-1.4f, 1.4f})
        {
            for (const float y : {-2.5f, 2.5f})
            {
                const Vector3 corner = pose.TransformPoint({x, y, 0});
                Vector3 drawn;
                // A corner for which no landscape point is found is left out, so a result of 0 can
                // also mean that none was found. Gaps above and below count alike: 10.25 against
                // 10 gives 0.25.
                if (ground.PlaceLandscapePoint(corner, drawn))
                {
                    largest = std::max(largest, std::fabs(drawn.z - corner.z));
                }
            }
        }
        return largest;
    }

    /// The aim's work of one frame, timed: the gun marker of a 700 m shot that leaves the map, and one march of the
    /// aim's ray from corner to corner above the ground. Also what the marker found.
    Json TimeAim(const YamlNode& request)
    {
        // The rotator owns a copy of the host, but the copy points to the same bullet manager as
        // the page's.
        VehicleGunRotator rotator(std::make_unique<StillHost>(host), nullptr);
        // Must be above zero, because the total time is divided by it.
        const int count = request["count"].AsInt32(20);
        // These vectors have their height in y, unlike the scene's, which have it in z. The map
        // point (0, -250) therefore becomes x 0 and z -250, with the muzzle 2.2 m above the
        // ground.
        const NQ::Vector3 muzzle(0.0f, GroundHeight(*scene->GetLandscape(), {0, -250}) + 2.2f, -250.0f);
        // Rises 16.12 for every 620 forward, an elevation of about 1.5 degrees.
        const NQ::Vector3 velocity(0.0f, 620.0f * 0.026f, 620.0f);
        BulletManager& world = *scene->GetBulletManager();
        const Vector3 corner(-299.0f, -299.0f, 70.0f);
        // Only a direction of unit length, about (0.707, 0.707, 0); the far corner itself is not
        // passed to the ray test.
        const Vector3 step = (Vector3(299.0f, 299.0f, 70.0f) - corner).Normalized();
        float distance = 0.0f;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
        {
            distance = (rotator.GetGunMarkerPosition({muzzle, velocity}, 0.002f).position - muzzle).length();
            Vector3 end;
            BaseObject* user = nullptr;
            // Held for the ray test alone and released at the end of each pass, so the marker is
            // computed without it. The measured time includes taking the lock.
            const LockGuard lock(world.GetWorldMutex());
            world.RayTest1(corner, step, end, &user);
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The time is the mean of one pass, so 20 passes in 0.1 s give 0.005. The distance is that
        // of the last pass.
        return Json::Object({{"seconds", spent.count() / count}, {"distance", distance}});
    }

    Items items;
    DestructiblesCache destructibles;
    GraphicsDetect graphics;
    StillHost host;
    UI3DView* view = nullptr;
    RefPtr<GameScene> scene;
    RefPtr<Camera> camera;
    TankModel* model = nullptr;
    // The commands are declared last and so destroyed first, before the scene and items that their
    // handlers use through this.
    DriverCommand showCommand{"battlefield", [this](const YamlNode& request) { return Show(request); }};
    DriverCommand aimCommand{"time_aim", [this](const YamlNode& request) { return TimeAim(request); }};
};

PELMA_REGISTER_CLASS(BattlefieldPage);
