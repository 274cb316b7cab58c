/*
 * Measures two costs of a battle's frame and prints them as named figures: the time of a camera
 * update beside that of its collision rays alone, and the memory allocations of a joypad update.
 * For the second, the global operator new is replaced for the whole program and counts its calls.
 * The camera part builds a scene with hills, a building and a vehicle, records the rays for each
 * of 360 directions, then times full updates and bare ray tests in alternating rounds. The main
 * function sets up the engine and the game's data first, because the scene looks up vehicles and
 * the controllers need them loaded.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Controls/JoypadController.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Tests/Unit/Classes/Battle/Ground/GroundFixtures.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>
#include <vector>

using namespace Pelma;

namespace
{
// Atomic because operator new may be called from several threads at once.
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    // A request for zero bytes must still yield a non-null pointer, which malloc(0) does not
    // promise, so one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    // Has to stay paired with the malloc in operator new; replacing one without the other would
    // release memory to the wrong allocator.
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
using Clock = std::chrono::steady_clock;

class FixedJoypad : public JoypadAnalogStateProvider
{
public:
    const JoypadAnalogState& GetJoypadAnalogState() override { return state; }
    JoypadAnalogState state;
};

/// Stands in for the avatar, which sends the word to the server.
class Sink : public JoypadController::OnStateChangeListener
{
public:
    void OnJoypadStateChange(const JoypadAnalogState&, const JoypadAnalogState& current) override
    {
        flags = current.flags;
    }
    std::uint32_t flags = 0;
};

/// The least seconds a call of each of two steps takes, their rounds taken in turn so that both see the same load.
template <class First, class Second>
std::pair<double, double> BestSecondsPerCall(First first, Second second)
{
    constexpr int kRounds = 40;
    // Ten full circles of the 360 directions used below, so each round gives every direction the
    // same weight.
    constexpr int kCalls = 3600;
    // Starts at one second a call, which is also the largest result that can come out.
    std::pair<double, double> best{1, 1};
    // Averages over the whole round, which keeps the clock's own cost and resolution out of a
    // single call's time.
    const auto time = [](auto& step) {
        const auto start = Clock::now();
        for (int call = 0; call < kCalls; ++call)
        {
            step(call);
        }
        return std::chrono::duration<double>(Clock::now() - start).count() / kCalls;
    };
    for (int round = 0; round < kRounds; ++round)
    {
        best.first = std::min(best.first, time(first));
        best.second = std::min(best.second, time(second));
    }
    return best;
}

/// An arcade frame over the hills, a building behind the vehicle in the camera's way.
void MeasureCameraFrame()
{
    constexpr float kFrame = 0.016f;
    auto scene = MakeRef<GameScene>();
    RefPtr<Landscape> hills = Testing::MakeHills();
    Entity* ground = scene->AddNode(MakeRef<Entity>("Landscape"));
    ground->AddComponent(std::make_unique<RenderComponent>(hills));
    scene->AddNode(Testing::MakeBox({{-10, -14, 0}, {10, -10, 60}}, CollisionType::Solid));
    scene->OnLevelLoaded();
    scene->InitBullet();
    ItemId vehicle;
    VehicleCache::Instance()->GetVehicleList().FindIDsByName("ussr:Siskin", vehicle);
    TankModel* model = scene->AddPrecachedTankModel(
        nullptr, 1, VehicleDescr::CreateStock({ItemType::Vehicle, vehicle.nation, vehicle.id}).Get());
    model->GetVisual()->SetLocalTransform(Matrix4::MakeTranslation({0, 0, 28}));

    InputController input;
    CameraController controller(scene.Get());
    controller.LoadResources(&input, Rect(0, 0, 1024, 768));
    controller.SetupCameraModes();
    controller.InitZoomControls();
    GameCamera* camera = scene->GetCamera();
    camera->SetOwner(model);
    FixedJoypad joypad;
    input.joypadController->SetJoypad(&joypad);
    // One update with the owner and joypad in place, before any ray is recorded or any time taken.
    scene->Update(kFrame);

    // The rays that each turn of the camera tests, to test them again alone.
    constexpr int kTurns = 360;
    const auto step = [&](int call) {
        // A new direction every frame, set at once, so that each pose and its rays are those of its turn.
        camera->SetXAngle(static_cast<float>(call % kTurns), true);
        // The controller goes first, then the camera settles its pose, and the joypad follows; the
        // recording loop below reads the pose that this order leaves.
        controller.Update(kFrame);
        camera->UpdateAfterTransform(kFrame);
        input.joypadController->Update(kFrame);
    };
    std::vector<std::array<CameraCollision::Segment, CameraCollision::kRays>> turns;
    for (int turn = 0; turn < kTurns; ++turn)
    {
        step(turn);
        // The place the camera would take with nothing in the way: back from the pivot along the
        // view by the arcade offset. The inverse of a look-at matrix from there turns camera space
        // into world space, which is how the collision's segments are obtained.
        const Vector3 wanted =
            camera->GetPivot() - camera->GetDirection() * camera->GetModeState(GameCamera::MODE_ARCADE).offset;
        Matrix4 inverse;
        Matrix4::MakeLookAt(wanted, wanted + camera->GetDirection(), camera->GetUp()).GetInverse(inverse);
        turns.push_back(camera->GetCollision().GetSegments(inverse));
    }
    BulletManager& world = *scene->GetBulletManager();
    const auto rays = [&](int call) {
        // Picks the same direction as the step does for that call: call 725 uses turn 5 in both,
        // so the two times cover the same rays.
        for (const auto& segment : turns[call % kTurns])
        {
            Vector3 hit;
            int crossings = 0;
            world.RayTest2(segment.from, segment.to, hit, crossings);
        }
    };
    const auto [frame, raysAlone] = BestSecondsPerCall(step, rays);
    // A frame of 3 microseconds whose rays take 2 would print 1.5; the part above 1 is the work
    // around the rays.
    std::cout << "camera_frame_vs_rays " << frame / raysAlone << '\n'
              << "camera_frame_us " << frame * 1e6 << '\n'
              << "camera_rays_us " << raysAlone * 1e6 << '\n';
    controller.UnloadResources(&input);
}

/// Frames in which the joypad's state changes every time, told to a listener.
void MeasureJoypadAllocations()
{
    constexpr int kFrames = 1000;
    JoypadController controller;
    FixedJoypad joypad;
    Sink sink;
    controller.AddListener(&sink);
    controller.SetJoypad(&joypad);
    // Run before the count is read, so that allocations made only by the first update are left
    // out.
    controller.Update(0.016f);
    const JoypadAnalogState states[] = {JoypadAnalogState::GetJoypadStateFromVector({0, 1}),
                                        JoypadAnalogState::GetJoypadStateFromVector({0.5f, 0.5f}), JoypadAnalogState()};
    const long before = allocations;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        // The three states take turns, 0, 1, 2, 0 and so on, so no two frames in a row share one
        // and the change is reported each time.
        joypad.state = states[frame % std::size(states)];
        controller.Update(0.016f);
    }
    // The cast keeps fractions: 500 allocations in 1000 frames print 0.5, where whole-number
    // division would give 0.
    std::cout << "joypad_allocations_per_frame " << static_cast<double>(allocations - before) / kFrames << '\n';
}
} // namespace

/// Whole game objects with no GPU attached: the times are those of the camera and the collision world alone.
int main()
{
    Core core;
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    FontManager::Instance()->LoadFontsForLocale("en");
    core.SetApplicationCore(MakeRef<ApplicationCore>());
    core.StartApplication();
    {
        // The inner block destroys these objects, in reverse order, while the core still exists.
        MapsList maps;
        GameOptions options;
        GraphicsDetect graphics;
        SfxSystem sfx;
        Items items;
        items.Init();
        sfx.LoadGameSfx();
        MeasureJoypadAllocations();
        MeasureCameraFrame();
    }
    // The figures are printed either way, but any recorded content problem fails the run, since a
    // scene with missing content would not be the one meant to be measured.
    return ContentProblems::GetAll().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
