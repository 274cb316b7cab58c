/*
 * Carries out what test scripts ask of a running battle and measures memory for them. The vehicle
 * and camera methods start from the `battle` pointer and follow it step by step to the scene, the
 * camera or the player's entity, giving up quietly at the first null. Positions cross between the
 * scene's axes and the server's by swapping y and z, on the way out and on the way back. The
 * memory methods need no battle.
 */
#include "Classes/Autotesting/AutotestingProject.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/DropPoint.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Misc/ResidentMemory.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/PixelFormat.h"

#include <algorithm>
#include <limits>

// The generated bindings of the module.
extern "C" int luaopen_AutotestingProject(lua_State* state);

namespace
{
// Texture sizes are summed in bits; a megabyte is 2^20 bytes.
constexpr double kBitsPerMegabyte = 8.0 * 1024 * 1024;

const Avatar* PlayerEntity(const Battle* battle)
{
    const AvatarGameLogic* avatar = battle == nullptr ? nullptr : battle->GetPlayerAvatar();
    return avatar == nullptr ? nullptr : avatar->entity();
}
} // namespace

bool AutotestingProject::LoadWrappedLuaObjects(lua_State* state)
{
    luaopen_AutotestingProject(state);
    return true;
}

void AutotestingProject::TeleportPlayerVehicle(const Pelma::Vector3& position, float yaw)
{
    // A scene that is still loading has no ground yet, and would keep the empty one that it was asked for.
    GameScene* scene = battle == nullptr || battle->GetLoadingState() != Battle::LOADED ? nullptr : battle->GetScene();
    if (scene == nullptr)
    {
        return;
    }
    // The server's vertical axis is y.
    const NQ::Vector3 point(position.x, position.z, position.y);
    NQ::Vector3 placed;
    // Finds the ground for the requested point; when that fails, `placed` is not used and no
    // request goes to the server.
    if (!kv_filterDropPoint(scene->GetLandscape(), point, placed, 0, nullptr, nullptr))
    {
        return;
    }
    if (const Avatar* entity = PlayerEntity(battle))
    {
        entity->base().vehicle_teleport(placed, yaw);
    }
}

Pelma::Vector3 AutotestingProject::GetPlayerVehiclePosition() const
{
    const Avatar* entity = PlayerEntity(battle);
    if (entity == nullptr)
    {
        return {};
    }
    const NQ::Vector3 position = entity->position();
    // The same swap as in the teleport, reversed: a server position (10, 3, 20) is returned as
    // (10, 20, 3).
    return {position.x, position.z, position.y};
}

void AutotestingProject::SetCameraDirection(float xAngle, float yAngle)
{
    const GameScene* scene = battle == nullptr ? nullptr : battle->GetScene();
    GameCamera* camera = scene == nullptr ? nullptr : scene->GetCamera();
    if (camera != nullptr)
    {
        camera->SetXAngle(xAngle, false);
        camera->SetYAngle(yAngle, false);
    }
}

std::uint32_t AutotestingProject::GetMemoryUsage() const
{
    const std::uint64_t bytes = GetResidentMemory();
    // Capped rather than cut: 5 GiB reads as the largest 32-bit number, where a plain cast would
    // give 1 GiB.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
}

// Sums in bits because a pixel may take less than a byte. A 1024 by 1024 texture of 32 bits per
// pixel adds 33554432 bits, which is 4 megabytes. The factors are widened first, as 16384 by 16384
// at 32 bits would overflow 32-bit arithmetic.
float AutotestingProject::GetTextureMemoryUsage() const
{
    std::uint64_t bits = 0;
    Pelma::Texture::ForEach([&bits](const Pelma::Texture& texture) {
        if (texture.GetFormat() != Pelma::FORMAT_INVALID)
        {
            bits += std::uint64_t(texture.GetWidth()) * std::uint64_t(texture.GetHeight()) *
                    std::uint64_t(Pelma::GetBitsPerPixel(texture.GetFormat()));
        }
    });
    return static_cast<float>(double(bits) / kBitsPerMegabyte);
}
