#pragma once

#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/Core/Math/Color.h"

#include <array>
#include <string>

class ArenaVehicleInfo;
class BulletTankModel;
class Gun;
class VehicleDescr;

namespace Pelma
{
class Camera;
struct Rect;
struct Vector4;
class Entity;
class Scene;
class UIControl;
} // namespace Pelma

/// Small rules that the hangar, the shop and the battle share. Main thread only.
namespace GameplayUtils
{
// The battle

/// The first shell slot and the first consumable slot of the player's slot commands.
inline constexpr int _START_AMMO_SLOT_IDX = 0;
inline constexpr int _START_EQUIPMENT_SLOT_IDX = 3;

/// Whether the corners of the vehicle's selection box that lie in front of the camera show inside `checkRect`, left and
/// top inclusive, on a screen of `viewport`: one of them, or with `allCorners` all eight.
bool IsTankInViewport(const BulletTankModel* tank, const Pelma::Rect& viewport, const Pelma::Rect& checkRect,
                      const Pelma::Camera* camera, bool allCorners);
/// Widens `box` (min x, min y, max x, max y) by where the vehicle's selection box shows on a screen of `viewport`.
/// Start from (1000000, 1000000, -1000000, -1000000); a box whose maxima are not above 0 is off the screen.
void GetViewportCoordsForTank(const BulletTankModel* tank, const Pelma::Camera* camera, const Pelma::Rect& viewport,
                              Pelma::Vector4& box);
/// The order of team lists: the living first, then the heavier by balance weight, then by the localised short name of
/// the vehicle, and within one name by the player's.
bool CompareVehicle(const ArenaVehicleInfo* first, const ArenaVehicleInfo* second);

// Vehicles

/// The first of the numbers that the battle gives the vehicle's shell kinds, and of those of its consumable slots.
inline constexpr int START_AMMO_SLOT_IDX = 0;
inline constexpr int START_EQUIPMENT_SLOT_IDX = 3;

bool IsCrewExtra(eExtrasTypes type);
/// The place in the vehicle's crew list; -1 when nobody has this extra.
int GetTankmentNumberByExtra(const VehicleDescr* descr, eExtrasTypes type);
/// False for a gun that is mounted in the hull.
bool VehicleHasTurretRotator(const VehicleDescr* descr);

// Prices, in GameplayPrices.cpp. They need an account, whose money and shop they go by.

bool MayAffordPrice(const Price& price);
/// What the gold of a price is worth in credits. False, and a plain copy, when it has none.
bool ConvertPriceToCreditsOnly(const Price& source, Price& converted);
/// Whether `left` is the cheaper.
bool ComparePrice(const Price& left, const Price& right);
/// `Price::None` for what the shop does not sell.
const Price& GetServerPrice(ItemCompactDescr item);
Price GetDefaultAmmoPrice(const Gun* gun);

// Particle effects

/// The variant of an effect for the graphics quality and the map, as far as there is one.
std::string FindCustomEffect(const std::string& path, const std::string& mapName);
/// The same on the current battle's map.
std::string FindCustomEffect(const std::string& path);
/// A `repeatCount` of 0 leaves the end to the effect. These two ignore an entity that is null or no effect.
void StartEffectInternal(Pelma::Entity* entity, int repeatCount);
void StopEffectInternal(Pelma::Entity* entity, bool deleteAllParticles);
/// The entity or its first descendant that is an effect; null when there is none.
Pelma::Entity* GetEffectComponentEntity(Pelma::Entity* entity);
/// The effect of the file's variant on the current map, loaded through the scene's cache; null for an empty path, a
/// file that does not load and one without an effect.
Pelma::Entity* LoadEffectEntity(Pelma::Scene& scene, const std::string& path);

// Texts and colours

/// `reason` is a text or a string key. `expiry` is in seconds since 1970, 0 for never, and
/// `INVALID_BAN_EXPIRE_TIME` for a kick that is no ban.
std::wstring FormatBanMessage(const std::string& reason, std::uint32_t expiry);

void SetupTankIconByType(Tank::eTankClass tankClass, Pelma::UIControl* icon, bool destroyed);

/// Each is 0xRRGGBBAA.
using MarkerColors = std::array<std::uint32_t, 6>;
/// `squadMate` and `teamKiller` count for allies only, and the second for more.
void SetupMarkerColors(MarkerColors& colors, bool ally, bool bright, bool squadMate, bool teamKiller);
/// One colour of the set, as the engine's.
Pelma::Color MarkerColor(std::uint32_t rgba);
} // namespace GameplayUtils
