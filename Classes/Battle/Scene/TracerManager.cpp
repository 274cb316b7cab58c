/*
 * Turns the server's shot messages into tracers, flight sounds and impact effects. OnLevelLoaded
 * fills a fixed list of nodes, which OnShowTracer reuses in turn, so no node is created during
 * battle. A shot id links the messages: OnShowTracer gives it to a node, and OnStopTracer and
 * OnExplodeProjectile find the node by it. A node with shot id -1 counts as free. The list is kept
 * in order of start, which both the reuse of nodes and the lookup by shooter rely on.
 */
#include "Classes/Battle/Scene/TracerManager.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TracerNode.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

#include <array>

using namespace Pelma;

namespace
{
// Indexed directly by the effects index, so the order matters: index 3 gives HIGH_EXPLOSIVE. Each
// name used here must also be a key of fadeFactors, because OnShowTracer reads the found entry
// without a check.
constexpr std::array<std::string_view, TracerManager::kShellKindCount> kShellKinds = {
    "ARMOR_PIERCING", "ARMOR_PIERCING_CR", "ARMOR_PIERCING", "HIGH_EXPLOSIVE",    "HOLLOW_CHARGE",  "ARMOR_PIERCING_CR",
    "ARMOR_PIERCING", "HIGH_EXPLOSIVE",    "HOLLOW_CHARGE",  "ARMOR_PIERCING_CR", "ARMOR_PIERCING", "HIGH_EXPLOSIVE",
    "HOLLOW_CHARGE",  "ARMOR_PIERCING_CR", "ARMOR_PIERCING", "HIGH_EXPLOSIVE",    "HOLLOW_CHARGE",  "ARMOR_PIERCING_CR",
};
constexpr float kDefaultCalibre = 80.0f;
// Multiplied by the calibre and the kind's Width: a 100 mm shell with Width 1 gets a half width of
// 0.15.
constexpr float kHalfWidthPerMillimetre = 0.0015f;
const Color kDefaultColor(1.0f, 1.0f, 1.0f, 0.15f);
// Both limits are exclusive, so calibres of exactly 50 and 110 take the medium sound.
constexpr float kLightCalibreBelow = 50.0f;
constexpr float kHardCalibreAbove = 110.0f;
constexpr float kUnderSurfaceLift = 0.05f;
constexpr float kRayHalfLength = 0.5f;
constexpr char kFallbackHit[] = "~res:/3d/FX/explosion_earth.sc2";

// Server points have their height in y and the scene has it in z, so the two are swapped: (1, 2,
// 3) becomes (1, 3, 2).
Vector3 ToScene(const NQ::Vector3& point)
{
    return {point.x, point.z, point.y};
}

// Gives null when there is no sound system; ChooseSound passes that null on and the tracer flies
// silently.
RefPtr<SoundEvent> CreateFxEvent(const char* id)
{
    SoundSystem* sounds = SoundSystem::Instance();
    return sounds ? sounds->CreateSoundEventByID(FastName(id), SfxSystem::SFX_SOUNDGROUP_FX) : nullptr;
}
} // namespace

TracerManager::TracerManager(GameScene* scene)
    : scene(scene)
    , hardSound(CreateFxEvent("guns/tracers/tracer_hard"))
    , mediumSound(CreateFxEvent("guns/tracers/tracer_medium"))
    , lightSound(CreateFxEvent("guns/tracers/tracer_light"))
    , options(MakeRef<KeyedArchive>())
    , fadeFactors{
          {"ARMOR_PIERCING", 0.37f}, {"ARMOR_PIERCING_CR", 0.40f}, {"HIGH_EXPLOSIVE", 0.30f}, {"HOLLOW_CHARGE", 0.30f}}
{
    options->LoadFromYamlFile(FilePath(kOptionsPath));
}

TracerManager::~TracerManager()
{
    ReleaseNodes();
}

std::string_view TracerManager::GetShellKind(uint8_t effectsIndex)
{
    return effectsIndex < kShellKinds.size() ? kShellKinds[effectsIndex] : std::string_view();
}

// Each node is cleared and taken out of the scene before the list drops its reference, since the
// scene would otherwise keep the old nodes.
void TracerManager::ReleaseNodes()
{
    for (const RefPtr<TracerNode>& node : nodes)
    {
        node->ClearAndRemove();
        node->RemoveFromParent();
    }
    nodes.clear();
}

// The old nodes go first because a node receives its terrain on construction and cannot be carried
// over to the new level here. Until the first call the list is empty and OnShowTracer does
// nothing.
void TracerManager::OnLevelLoaded(const Landscape* newLandscape, const Terrain* newTerrain)
{
    ReleaseNodes();
    landscape = newLandscape;
    terrain = newTerrain;
    AllocateTracerNodes();
}

void TracerManager::AllocateTracerNodes()
{
    for (int i = 0; i < kNodeCount; ++i)
    {
        auto node = MakeRef<TracerNode>(terrain);
        node->ClearAndRemove();
        scene->AddNode(node);
        nodes.push_back(node);
    }
}

// Registers a plain pointer to this object, which OnGameLogicLeaves has to take back from the same
// game logic.
void TracerManager::OnGameLogicComes()
{
    gameLogic->AddTracerExplosionListener(this);
}

void TracerManager::OnGameLogicLeaves()
{
    gameLogic->RemoveTracerExplosionListener(this);
}

// The caller's array must have room for count entries; with a count of zero or less nothing is
// written. Free nodes are passed over even if their shooter id matches.
int TracerManager::GetTracerNodesByShooter(int32_t shooterId, int count, TracerNode** found) const
{
    int written = 0;
    for (const RefPtr<TracerNode>& node : nodes)
    {
        if (written >= count)
        {
            break;
        }
        if (node->GetShooterId() == shooterId && node->GetShotId() != -1)
        {
            found[written++] = node.Get();
        }
    }
    return written;
}

// Returns null for a shot that has no node, such as one whose node was since given to a newer
// shot. The id -1 would match a free node, so it is not usable as a shot id.
TracerNode* TracerManager::FindNode(int32_t shotId) const
{
    for (const RefPtr<TracerNode>& node : nodes)
    {
        if (node->GetShotId() == shotId)
        {
            return node.Get();
        }
    }
    return nullptr;
}

// Returns null, meaning a silent tracer, when the shooter is not visible or is the player's own
// vehicle. The three events are shared between tracers, so the view mode is set anew on each
// choice: 1 in sniper mode, 0 otherwise.
SoundEvent* TracerManager::ChooseSound(int32_t shooterId, float calibre) const
{
    const VehiclesInBattle* vehicles = gameLogic ? gameLogic->GetVehiclesInBattle() : nullptr;
    const VehicleGameLogic* shooter = vehicles ? vehicles->GetVisibleVehiclesById(shooterId) : nullptr;
    // The player hears his own gun, not the shell leaving it.
    if (!shooter || shooter == vehicles->GetPlayerVehicle())
    {
        return nullptr;
    }
    SoundEvent* sound = calibre < kLightCalibreBelow  ? lightSound.Get()
                        : calibre > kHardCalibreAbove ? hardSound.Get()
                                                      : mediumSound.Get();
    if (sound)
    {
        const GameCamera* camera = gameLogic->GetCamera();
        sound->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE,
                                 camera && camera->GetMode() == GameCamera::MODE_SNIPER ? 1.0f : 0.0f);
    }
    return sound;
}

// Gathers the start point, calibre and look, then starts a node with them. Missing data falls back
// to defaults, so a tracer is still shown for an unknown shooter or shell kind.
void TracerManager::OnShowTracer(const std::int32_t& shooterId, const std::int32_t& shotId,
                                 const std::uint8_t& effectsIndex, const NQ::Vector3& start,
                                 const NQ::Vector3& velocity, const float& gravity)
{
    if (nodes.empty())
    {
        return;
    }
    const VehiclesInBattle* vehicles = gameLogic ? gameLogic->GetVehiclesInBattle() : nullptr;
    // Two starts are passed on: the one the server sent and the one to draw from. The second is
    // moved to the shooter's gun joint when its model is at hand, converted back to server axes so
    // that both are in the same system.
    NQ::Vector3 visualStart = start;
    if (const VehicleGameLogic* shooter = vehicles ? vehicles->GetVisibleVehiclesById(shooterId) : nullptr)
    {
        if (const TankModel* model = shooter->GetTankModel())
        {
            if (const Entity* joint = model->GetGunFireJoint())
            {
                visualStart = BulletManager::ToServer(joint->GetWorldTransform().GetTranslationVector());
            }
        }
    }

    float calibre = kDefaultCalibre;
    const VehicleDescr* descr = vehicles ? vehicles->FindVehicleDescriptor(shooterId) : nullptr;
    // The first shot in the gun's list sets the calibre, whichever shell was fired. A descriptor
    // without a usable shot silently keeps the default of 80; only a missing descriptor is logged.
    if (descr && descr->gun && !descr->gun->shots.empty() && descr->gun->shots.front().shell)
    {
        calibre = static_cast<float>(descr->gun->shots.front().shell->caliber);
    }
    else if (!descr)
    {
        Logger::Error("GameScene::StartTrace vehicleDescriptor (%d) is not avalible", shooterId);
    }

    float widthFactor = 1.0f;
    float fadeFactor = 1.0f;
    Color color = kDefaultColor;
    const std::string_view kind = GetShellKind(effectsIndex);
    if (kind.empty())
    {
        Logger::Error("GameScene::StartTrace effectsIndex (%d) is not acceptable", effectsIndex);
    }
    else if (const KeyedArchive* look = options->GetArchive(kind); !look)
    {
        Logger::Error("GameScene::StartTrace Can't find proper shell type (%s)", std::string(kind));
    }
    else
    {
        widthFactor = look->GetFloat("Width");
        // A look without a Color entry gives a fully transparent tracer, unlike a missing look,
        // which keeps the faint white default.
        color = look->GetColor("Color", Color(0.0f, 0.0f, 0.0f, 0.0f));
        fadeFactor = fadeFactors.find(kind)->second;
    }

    SoundEvent* sound = ChooseSound(shooterId, calibre);

    // A free node, else the one started longest ago; the one started goes to the end.
    auto chosen = std::ranges::find_if(nodes, [](const RefPtr<TracerNode>& node) { return node->GetShotId() == -1; });
    if (chosen == nodes.end())
    {
        chosen = nodes.begin();
    }
    // Splicing relinks the list element without copying it, so the chosen node becomes the last
    // one and back() is that node. With A, B, C and B free, the order becomes A, C, B.
    nodes.splice(nodes.end(), nodes, chosen);
    TracerNode* node = nodes.back().Get();
    // The node taken may still be flying for an older shot, so it is cleared before it is started
    // again.
    node->ClearAndRemove();
    // The fade factor is doubled here: 0.37 for ARMOR_PIERCING is passed as 0.74.
    node->Start(shooterId, static_cast<uint32_t>(shotId), start, visualStart, velocity, gravity, true, sound,
                calibre * kHalfWidthPerMillimetre * widthFactor, 2.0f * fadeFactor, color);
    // Told after Start, so the listener sees the node with its new shot already set.
    if (listener)
    {
        listener->OnTracerCreated(node);
    }
}

// A stop for a shot without a node is ignored.
void TracerManager::OnStopTracer(const std::int32_t& shotId, const NQ::Vector3& endPoint)
{
    if (TracerNode* node = FindNode(shotId))
    {
        node->Stop(endPoint);
    }
}

// Finds what the shell met, water first, then landscape or an object, and picks the effect and
// sound for it. The tracer is stopped last, because the water branch still reads the flight data
// from its node.
void TracerManager::OnExplodeProjectile(const std::int32_t& shotId, const std::uint8_t& effectsIndex,
                                        const std::uint8_t& materialIndex, const NQ::Vector3& endPoint,
                                        const NQ::Vector3& velocity, const std::uint8_t& /*unused*/)
{
    const VehicleCache* cache = VehicleCache::Instance();
    // An index beyond the tables shows and plays nothing; the tracer still stops.
    if (!cache || effectsIndex >= cache->GetShotEffects().size() ||
        materialIndex >= VehicleCache::EFFECT_MATERIALS.size())
    {
        OnStopTracer(shotId, endPoint);
        return;
    }
    const ShotEffectDict& effects = *cache->GetShotEffects()[effectsIndex];
    Vector3 position = ToScene(endPoint);
    std::string material = VehicleCache::EFFECT_MATERIALS[materialIndex];
    Matrix4 transform;
    bool onLandscape = false;

    const WaterManager& water = scene->GetWaterManager();
    // The ray goes straight up from the impact point. A result of zero or more is the distance to
    // the surface above, so the shell ended in water; a negative one means there is none.
    const float depth = water.IntersectWaterRay(position, {0.0f, 0.0f, 1.0f});
    if (depth >= 0.0f)
    {
        if (const TracerNode* node = FindNode(shotId))
        {
            Vector3 surface;
            // The burst belongs where the shell entered the water, so the node's flight path is
            // used first. Failing that, the point is raised to the surface: z of -2 with a depth
            // of 1.5 gives -0.5, or -0.45 when there is no node and the small lift is added.
            if (water.IntersectWaterProjectileTrajectory(node->GetStartPos(), node->GetStartVelocity(),
                                                         node->GetGravity(), surface))
            {
                position = surface;
            }
            else
            {
                position.z += depth;
            }
        }
        else
        {
            position.z += depth + kUnderSurfaceLift;
        }
        // Replaces the material the server sent. A depth equal to shallowWaterDepth already counts
        // as deep.
        material = depth < effects.shallowWaterDepth ? "shallowWater" : "deepWater";
    }
    else if (BulletManager* bullets = scene->GetBulletManager(); bullets && velocity.lengthSquared() > 0.0f)
    {
        // The ray runs half a unit to either side of the end point along the flight, so that it
        // crosses the surface that was hit. The check for a non-zero velocity above keeps this
        // division from dividing by zero.
        const NQ::Vector3 half = velocity * (kRayHalfLength / velocity.length());
        NQ::Vector3 hit;
        Vector3 normal;
        BaseObject* object = nullptr;
        if (bullets->RayTestNQ2(endPoint - half, endPoint + half, hit, &normal, &object))
        {
            if (landscape && object == static_cast<const BaseObject*>(landscape))
            {
                onLandscape = true;
            }
            else
            {
                // Turns the effect's upward axis to the normal of the object hit. On landscape, in
                // water or when the ray meets nothing, no rotation is applied.
                transform = Quaternion::MakeRotation(Vector3(0.0f, 0.0f, 1.0f), normal).GetMatrix();
            }
        }
    }
    // Comes after the rotation, since assigning the rotation matrix replaces the whole transform,
    // position included.
    transform.SetTranslationVector(position);

    // Keys are the material name plus Hit, as in deepWaterHit. Without an entry there is neither
    // effect nor sound, but the tracer is still stopped below.
    const auto hit = effects.hits.find(material + "Hit");
    if (hit != effects.hits.end())
    {
        const ShotEffectDict::HitDescr& descr = hit->second;
        // The object effect is used for everything but landscape, water included, provided the
        // entry names one; otherwise the common effect serves.
        const std::string& effect = !onLandscape && !descr.objectEffect.empty() ? descr.objectEffect : descr.effect;
        Logger::Info("OnExplodeProjectile %s %d", effect, onLandscape ? 1 : 0);
        EffectPoolManager* pools = scene->GetEffectPoolManager();
        ParticleEffectPool* pool = pools ? pools->GetEffectPool(effect) : nullptr;
        // An effect without a pool of its own is replaced by the fallback explosion. The error
        // below is logged only if that has no pool either or there is no pool manager.
        if (!pool && pools)
        {
            pool = pools->GetEffectPool(kFallbackHit);
        }
        if (pool)
        {
            pool->PutEffectToScene(transform);
        }
        else
        {
            Logger::Error("for \"%s\" type \"%s\" effect with name \"%s\" is not found", effects.name, material,
                          descr.effect);
        }
        const SfxSystem* sfx = SfxSystem::Instance();
        // The sound does not depend on the effect: it is requested even if no pool was found.
        scene->PlayGameSoundEvent(sfx ? sfx->FindSound(descr.soundNPC) : nullptr, position);
    }
    OnStopTracer(shotId, endPoint);
}
