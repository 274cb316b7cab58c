/*
 * Gathers helpers for battle and its interface: effects, ban texts, icon and marker colours, and
 * tanks on screen. `LoadEffectEntity` chains the effect helpers: `FindCustomEffect` picks the
 * file, the scene loads it, and `GetEffectComponentEntity` finds the node that
 * `StartEffectInternal` and `StopEffectInternal` can act on. `IsTankInViewport` and
 * `GetViewportCoordsForTank` project the same box corners through `CornerOnScreen`. The functions
 * keep no state between calls, but some read singletons such as `GraphicsDetect`.
 */
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Utils/Dates/TimeUtils.h"

#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Logic/ClientArena.h"

#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UIControl.h"

#include <algorithm>

using namespace Pelma;

namespace GameplayUtils
{
namespace
{
bool IsSelfPropelledGun(Tank::eTankClass tankClass)
{
    return tankClass == Tank::SPG || tankClass == Tank::AT_SPG;
}

ParticleEffectComponent* GetEffect(const Entity* entity)
{
    return entity ? entity->GetComponent<ParticleEffectComponent>() : nullptr;
}

Color Tint(int red, int green, int blue)
{
    return Color(float(red) / 255.0f, float(green) / 255.0f, float(blue) / 255.0f, 0.0f);
}

struct MarkerPalette
{
    MarkerColors bright;
    MarkerColors dim;
};

// The third colour is that of the names over a vehicle, on their dark plate: a living one's is light enough to read
// there against the brightest sky of the maps.
constexpr MarkerPalette kEnemyMarkers = {{0xc8000000, 0xc8000000, 0xff9a8cff, 0xff0000ff, 0xde0200ff, 0xff0000ff},
                                         {0x21020100, 0x23040400, 0x471d1dff, 0x431b1bff, 0xde0200ff, 0x41414180}};
constexpr MarkerPalette kSquadMarkers = {{0xd2490100, 0xd2490100, 0xffa552ff, 0xff7800ff, 0xffcc00ff, 0xfc8a34ff},
                                         {0x2c1c0200, 0x29190200, 0x503e20ff, 0x4a391eff, 0xffcc00ff, 0x41414180}};
constexpr MarkerPalette kAllyMarkers = {{0x53841400, 0x53841400, 0x9be03cff, 0x83bb39ff, 0x91ff00ff, 0x9ae635ff},
                                        {0x131f0300, 0x0f170500, 0x354324ff, 0x243016ff, 0x91ff00ff, 0x41414180}};
constexpr MarkerColors kTeamKillerMarker = {0x0000af00, 0x0000af00, 0x5cc8ffff, 0x0000afff, 0x00ffffff, 0x0000afff};
} // namespace

bool IsCrewExtra(eExtrasTypes type)
{
    // Relies on the order of the enum: whatever stands between these two counts as crew, both ends
    // included.
    return type >= EXTRA_COMMANDER && type <= EXTRA_LOADER_2;
}

int GetTankmentNumberByExtra(const VehicleDescr* descr, eExtrasTypes type)
{
    const std::vector<const EntityExtra*>& extras = descr->type->crewExtras;
    const auto found = std::ranges::find(extras, descr->GetExtraByIndex(type));
    // The position in the vehicle's crew list, from 0. The null check covers a type with no extra
    // that happens to match an empty slot in the list.
    return found == extras.end() || !*found ? -1 : int(found - extras.begin());
}

bool VehicleHasTurretRotator(const VehicleDescr* descr)
{
    // Vehicles of other classes pass at once; a self-propelled gun passes only without fake
    // turrets for battle.
    return !IsSelfPropelledGun(descr->type->tank->tankClass) || descr->hull->fakeTurrets.battle.empty();
}

std::string FindCustomEffect(const std::string& path)
{
    const DestructiblesCache* destructibles = DestructiblesCache::Instance();
    return FindCustomEffect(path, destructibles != nullptr ? destructibles->GetMapName() : std::string());
}

std::string FindCustomEffect(const std::string& path, const std::string& mapName)
{
    constexpr std::string_view kEffectsFolder = "3d/FX/";
    // The folder may stand anywhere in the path; only its first occurrence is replaced.
    const std::size_t start = path.find(kEffectsFolder);
    if (start == std::string::npos)
    {
        return path;
    }

    const auto in = [&](const std::string& folder) {
        return std::string(path).replace(start, kEffectsFolder.size(), "3d/" + folder + "/");
    };
    const std::string& quality = GraphicsDetect::Instance()->GetLevel().fxQuality;
    // From most to least specific. With quality `low` and map `desert`, `3d/FX/a.sc2` is tried as
    // `3d/low/desert/a.sc2`, `3d/low/a.sc2` and `3d/FX/desert/a.sc2`, and the first that exists
    // wins.
    for (const std::string& variant : {in(quality + "/" + mapName), in(quality), in("FX/" + mapName)})
    {
        if (FileSystem::IsFile(variant))
        {
            return variant;
        }
    }
    return path;
}

void StartEffectInternal(Entity* entity, int repeatCount)
{
    if (ParticleEffectComponent* effect = GetEffect(entity))
    {
        effect->Start();
        if (repeatCount > 0)
        {
            effect->StopAfterNRepeats(repeatCount);
        }
    }
}

void StopEffectInternal(Entity* entity, bool deleteAllParticles)
{
    if (ParticleEffectComponent* effect = GetEffect(entity))
    {
        effect->Stop(deleteAllParticles);
    }
}

Entity* GetEffectComponentEntity(Entity* entity)
{
    // The entity itself comes before its children, and each child's whole branch before the next
    // child. Null comes back as null.
    if (!entity || GetEffect(entity))
    {
        return entity;
    }
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        if (Entity* found = GetEffectComponentEntity(child.Get()))
        {
            return found;
        }
    }
    return nullptr;
}

Entity* LoadEffectEntity(Scene& scene, const std::string& path)
{
    // Null for an empty path, and also when the loaded tree holds no effect.
    return path.empty() ? nullptr : GetEffectComponentEntity(scene.GetRootNode(FindCustomEffect(path)));
}

std::wstring FormatBanMessage(const std::string& reason, uint32 expiry)
{
    const WideString reasonText = LocalizationSystem::GetLocalizedStringQuiet(reason);
    // This value marks a kick without a ban. The raw key decides whether a reason was given, not
    // its translation.
    if (expiry == INVALID_BAN_EXPIRE_TIME)
    {
        return reason.empty() ? LocalizedString("You were disconnected from server.")
                              : Format(LocalizedString("KICK_MESSAGE"), reasonText);
    }
    // Zero is a ban without end, so it must not reach the date formatting below.
    if (expiry == 0)
    {
        return Format(LocalizedString("BAN_PERMANENT_MESSAGE"), reasonText);
    }
    return Format(LocalizedString("BAN_MESSAGE"), TimeUtils::FormatDateTime(expiry), reasonText);
}

void SetupTankIconByType(Tank::eTankClass tankClass, UIControl* icon, bool destroyed)
{
    const Color gunTint = destroyed ? Tint(91, 95, 130) : Tint(49, 56, 109);
    const Color tankTint = destroyed ? Tint(120, 124, 129) : Tint(63, 71, 81);
    icon->GetBackground()->SetShader(RenderSystem2D::TEXTURE_ADD_FLAT_COLOR);
    icon->GetBackground()->SetColor(IsSelfPropelledGun(tankClass) ? gunTint : tankTint);
}

void SetupMarkerColors(MarkerColors& colors, bool ally, bool bright, bool squadMate, bool teamKiller)
{
    // Only an ally can be marked so, and it outranks squad and brightness. An enemy with the flag
    // gets the enemy palette.
    if (ally && teamKiller)
    {
        colors = kTeamKillerMarker;
        return;
    }
    const MarkerPalette& friendly = squadMate ? kSquadMarkers : kAllyMarkers;
    const MarkerPalette& palette = ally ? friendly : kEnemyMarkers;
    colors = bright ? palette.bright : palette.dim;
}

// Red is the highest byte and alpha the lowest: 0xff7800ff gives 1, 120 / 255 = 0.47, 0 and 1.
Pelma::Color MarkerColor(std::uint32_t rgba)
{
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}
} // namespace GameplayUtils

namespace GameplayUtils
{
namespace
{
constexpr int kBoxCorners = 8;

/// Where the corner shows, when it lies in front of the camera.
bool CornerOnScreen(const Pelma::Camera& camera, const Pelma::Vector3& corner, const Pelma::Rect& viewport,
                    Pelma::Vector2& onScreen)
{
    // A perspective projection alone can also place a point behind the camera on the screen, so
    // the side is checked first.
    return (corner - camera.GetPosition()).DotProduct(camera.GetDirection()) > 0 &&
           camera.GetOnScreenPosition(corner, viewport, onScreen);
}
} // namespace

bool IsTankInViewport(const BulletTankModel* tank, const Pelma::Rect& viewport, const Pelma::Rect& checkRect,
                      const Pelma::Camera* camera, bool allCorners)
{
    if (!tank || !camera)
    {
        return false;
    }
    Pelma::Vector3 corners[kBoxCorners];
    tank->GetSelectBBox(corners);
    for (const Pelma::Vector3& corner : corners)
    {
        Pelma::Vector2 point;
        // The left and top edges belong to the rectangle, the right and bottom ones do not: x 10
        // with dx 5 takes 10 but not 15.
        const bool counts = CornerOnScreen(*camera, corner, viewport, point) && point.x >= checkRect.x &&
                            point.y >= checkRect.y && point.x < checkRect.x + checkRect.dx &&
                            point.y < checkRect.y + checkRect.dy;
        // One corner can settle the answer: with `allCorners` the first that fails gives false,
        // without it the first that counts gives true.
        if (counts != allCorners)
        {
            return counts;
        }
    }
    // No corner settled it: all counted, or none did.
    return allCorners;
}

void GetViewportCoordsForTank(const BulletTankModel* tank, const Pelma::Camera* camera, const Pelma::Rect& viewport,
                              Pelma::Vector4& box)
{
    if (!tank || !camera)
    {
        return;
    }
    Pelma::Vector3 corners[kBoxCorners];
    tank->GetSelectBBox(corners);
    for (const Pelma::Vector3& corner : corners)
    {
        Pelma::Vector2 point;
        if (CornerOnScreen(*camera, corner, viewport, point))
        {
            // The box only grows: x and y take the least, z and w the greatest coordinates. To get
            // the tank's bounds alone, the caller must start with very high x and y and very low z
            // and w, which stay so when no corner shows.
            box.x = std::min(box.x, point.x);
            box.y = std::min(box.y, point.y);
            box.z = std::max(box.z, point.x);
            box.w = std::max(box.w, point.y);
        }
    }
}

// An order for sorting: the living first, then the heavier balance weight, the vehicle name in the
// player's language and the player's name. Both pointers must be valid.
bool CompareVehicle(const ArenaVehicleInfo* first, const ArenaVehicleInfo* second)
{
    if (first->isAlive != second->isAlive)
    {
        return first->isAlive;
    }
    const VehicleDescr* a = first->vehicleDescr.Get();
    const VehicleDescr* b = second->vehicleDescr.Get();
    // A vehicle without a description counts as weight 0, behind those with a positive weight.
    const float weightA = a ? a->balanceWeight : 0.0f;
    const float weightB = b ? b->balanceWeight : 0.0f;
    if (weightA != weightB)
    {
        return weightA > weightB;
    }
    const std::string keyA = a && a->type && a->type->tank ? a->type->tank->shortUserString : std::string();
    const std::string keyB = b && b->type && b->type->tank ? b->type->tank->shortUserString : std::string();
    // Equal keys need no translation and leave the decision to the player's name.
    if (keyA != keyB)
    {
        return Pelma::LocalizationSystem::GetLocalizedString(std::string_view(keyA)) <
               Pelma::LocalizationSystem::GetLocalizedString(std::string_view(keyB));
    }
    return first->playerName < second->playerName;
}
} // namespace GameplayUtils
