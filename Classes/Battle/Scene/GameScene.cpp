/*
 * Holds a battle's 3D scene together: it prepares the loaded map, keeps the vehicle models and the
 * game camera, and turns game events into effects and sounds. OnLevelLoaded has to run before
 * vehicles can be shown, because it makes the node that they hang under. Game logic arrives and
 * leaves through a pair of handlers that register and withdraw the scene as a listener; vehicle
 * hits and collisions then come in as callbacks. These take effects from the shared pools and play
 * sound events that follow the camera's view mode. Each frame the base scene is updated first,
 * then the explosions, the bullets and the tree fading.
 */
#include "Classes/Battle/Scene/GameScene.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/BaseCircleNode.h"
#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Classes/Battle/Ground/DominantMap.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/TracerManager.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Common/Items/Effects/ShotEffectDict.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/Scene/Drawing/RenderSystem.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Pelma;

namespace
{
// The number of effect instances that all pools of the scene share, not a limit for each pool.
constexpr int kEffectBudget = 20;
constexpr char kDefaultExplosion[] = "~res:/3d/FX/explosion_tank_1.sc2";
constexpr char kDefaultHit[] = "~res:/3d/FX/explosion_earth.sc2";
constexpr char kCollisionEffect[] = "~res:/3d/FX/collision.sc2";
constexpr char kBaseFlag[] = "~res:/3d/Objects/base_flag/base_flag.sc2";
constexpr float kExplosionSortingOffset = 18.0f;
// Tied to the factor 2 in OnStaticCollision: 1 - 2 × 0.5 is 0, so a repeated hit starts from no
// strength at all. A longer cooldown with the same factor would make the strength negative.
constexpr float kCollisionCooldown = 0.5f;

// Null when there is no sound system. The scene keeps such a null as it is: PlayGameSoundEvent
// ignores it and the other users check for it.
RefPtr<SoundEvent> CreateFxEvent(const char* id)
{
    SoundSystem* sounds = SoundSystem::Instance();
    return sounds ? sounds->CreateSoundEventByID(FastName(id), SfxSystem::SFX_SOUNDGROUP_FX) : nullptr;
}

/// From the server's axes, where y is up.
Vector3 ToSceneAxes(const NQ::Vector3& point)
{
    // Swaps the last two coordinates, so (1, 2, 3) becomes (1, 3, 2) and the height ends up in z.
    return {point.x, point.z, point.y};
}

// Goes depth first, a parent before its children, and leaves out the root itself. The visitor
// returns false to skip what lies below an entity. A visitor should not add nodes to the tree
// being walked; PlaceFlags gathers its entities first for that reason.
void ForEachEntity(Entity* root, const Function<bool(Entity*)>& visit)
{
    for (const RefPtr<Entity>& child : root->GetChildren())
    {
        if (visit(child.Get()))
        {
            ForEachEntity(child.Get(), visit);
        }
    }
}
} // namespace

GameScene::GameScene()
{
    // Comes first, since the lines below hand the camera its bullet manager and add handlers to
    // its events.
    CreateGameCameraObject();
    // The landscape is passed as a function because the map is not in the scene yet; it can be
    // looked up when it is needed.
    bulletManager = std::make_unique<BulletManager>(this, [this] { return GetLandscape(); });
    camera->SetBulletManager(bulletManager.get());
    // The collision world keeps the vehicles' sniper shapes in step with the view.
    camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE,
                                  {bulletManager.get(), &BulletManager::OnArcadeModeEntered});
    camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE,
                                  {bulletManager.get(), &BulletManager::OnSniperModeEntered});
    effectPoolManager = MakeRef<EffectPoolManager>(this, kEffectBudget);
    deathSound = CreateFxEvent("hits/tank_death/tank_death");
    collisionSound = CreateFxEvent("tank_physics/collision/collision_hit");
    downfallSound = CreateFxEvent("tank_physics/collision/downfall_hard_hit");
    if (SoundSystem* sounds = SoundSystem::Instance())
    {
        sounds->PreloadFMODEventGroupData("hits/tank_death");
    }
    tracerManager = MakeRef<TracerManager>(this);
}

GameScene::~GameScene()
{
    // The camera is reference counted and could outlive the scene, so the handlers that point to
    // the scene are withdrawn before anything is torn down.
    for (const GameCamera::eModeEvent event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
    {
        camera->GetEvents()->RemoveEvent(event, {this, &GameScene::OnGameCameraModeChanged});
    }
    for (TankExplosion& explosion : explosions)
    {
        // The effects are instances from the pools, so they are taken out of the scene before the
        // records of them are dropped.
        explosion.effect->RemoveFromParent();
    }
    explosions.clear();
    if (joyDirNode)
    {
        joyDirNode->SetJoypadController(nullptr);
    }
    RemoveAllChildren();
    ReleaseAllRootNodes();
    // The models hear of the end after the nodes have been removed and before the map lets go of
    // them.
    for (auto& [id, model] : tankModels)
    {
        model->OnSceneDestroyed();
    }
    tankModels.clear();
    // Both handlers and the camera's own pointer refer to the bullet manager, so they have to go
    // before it is destroyed at the end.
    camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE,
                                     {bulletManager.get(), &BulletManager::OnArcadeModeEntered});
    camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE,
                                     {bulletManager.get(), &BulletManager::OnSniperModeEntered});
    camera->SetBulletManager(nullptr);
    // The component was made with a bare pointer to the camera, so it is taken off the entity here
    // rather than left to whoever may still hold the entity.
    cameraEntity->RemoveComponent(UpdatableComponent::kType);
    bulletManager.reset();
}

void GameScene::CreateGameCameraObject()
{
    // The camera is driven through an updatable component on an entity of its own. That entity is
    // made here but joins the scene in OnLevelLoaded.
    camera = MakeRef<GameCamera>();
    cameraEntity = MakeRef<Entity>("GameCamera");
    cameraEntity->AddComponent(std::make_unique<UpdatableComponent>(camera.Get()));
    SetCurrentCamera(camera.Get());
    AddCamera(camera.Get());
    for (const GameCamera::eModeEvent event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
    {
        camera->GetEvents()->AddEvent(event, {this, &GameScene::OnGameCameraModeChanged});
    }
}

// Gathers the map's sound events that know the view mode parameter, so that
// UpdateViewModeInAllVisual can set it without searching the scene again. They start at 0. The
// list is emptied first, so a repeated call does not enter an event twice.
void GameScene::FindSceneSounds()
{
    sceneSounds.clear();
    for (Entity* entity : GetChildEntitiesWithComponent(Component::SOUND_COMPONENT))
    {
        const auto* sounds = entity->GetComponent<SoundComponent>();
        for (uint32 index = 0; index < sounds->GetEventsCount(); ++index)
        {
            SoundEvent* event = sounds->GetSoundEvent(index);
            if (event && event->IsParameterExists(SfxSystem::SOUND_PARAM_VIEWMODE))
            {
                event->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);
                sceneSounds.push_back(event);
            }
        }
    }
}

void GameScene::OnLevelLoaded()
{
    // Done before the scene's own nodes are added, so the distances are scaled for what the map
    // brought along.
    PrepereLODs();
    // Until this node exists, AddTank does nothing and the loops over the vehicles' visuals are
    // skipped.
    tanksRoot = MakeRef<Entity>("tanks");
    AddNode(tanksRoot);
    joyDirNode = MakeRef<JoyDirNode>(false, true);
    AddNode(joyDirNode);
    joyDirNode->LoadModel();
    AddNode(cameraEntity);
    CheckForInvisible(this);
    waterManager.BuildWaters(this);
    Terrain* ground = GetLandscape();
    tracerManager->OnLevelLoaded(ground->GetLandscape(), ground);
    if (Entity* landscape = FindByName("Landscape"))
    {
        if (const KeyedArchive* properties = landscape->GetCustomProperties();
            properties && properties->IsKeyExists("ShadowColor"))
        {
            shadowColor = properties->GetColor("ShadowColor");
        }
    }
    // The layer distances have just been changed, so the levels of detail have to be chosen afresh
    // for all objects.
    GetLodSystem().SetForceUpdateAll();
    treeFading.EnableTrees(this);
    // Gathered once here; UpdateGrassVisibility goes through this list at each change of camera
    // mode or options instead of walking the scene.
    vegetation.clear();
    ForEachEntity(this, [this](Entity* entity) {
        if (const RenderObject* object = entity->GetRenderObject();
            object && object->GetType() == RenderObject::TYPE_VEGETATION)
        {
            vegetation.push_back(entity);
        }
        return true;
    });
}

// Scales the switching distances in place, so a second call would scale them again. Despite its
// name the percent value is used as a plain factor: 0.5 turns a distance of 100 into 50.
void GameScene::PrepereLODs()
{
    const GraphicsLevel& level = GraphicsDetect::Instance()->GetLevel();
    for (Entity* entity : GetChildEntitiesWithComponent(LodComponent::kType))
    {
        auto* lod = entity->GetComponent<LodComponent>();
        const int count = lod->GetLodLayersCount();
        // A bush keeps the two levels that it is seen in from close by.
        for (int layer = IsBush(entity) ? 2 : 0; layer < count; ++layer)
        {
            lod->SetLodLayerDistance(layer, lod->GetLodLayer(layer).distance * level.mapObjectsLodSwitchPercent);
        }
        PrecalculateLODVisibility(entity, lod, count);
    }
}

// The collision type alone does not decide: an entity of the bush type with a batch whose parent
// material has "trunk" in its name is not counted as a bush.
bool GameScene::IsBush(Entity* entity)
{
    const KeyedArchive* properties = entity->GetCustomProperties();
    const int32_t type = properties ? properties->GetInt32(kCollisionTypeKey, CollisionType::None) : 0;
    if (type != CollisionType::Bush)
    {
        return false;
    }
    const RenderObject* object = entity->GetRenderObject();
    // Without a render object the loop runs over an empty vector, so an entity of the bush type
    // that has none still counts as a bush.
    for (const RenderBatch& batch : object ? object->GetRenderBatches() : Vector<RenderBatch>())
    {
        const NMaterial* parent = batch.material ? batch.material->GetParent() : nullptr;
        if (parent && std::string_view(parent->GetName().c_str()).find("trunk") != std::string_view::npos)
        {
            return false;
        }
    }
    return true;
}

// Sets where the last used layer ends and moves the unused ones out of reach. An entity with a
// particle effect is left as it is, unused layers included.
void GameScene::PrecalculateLODVisibility(Entity* entity, LodComponent* lod, int layerCount)
{
    if (entity->GetComponent<ParticleEffectComponent>())
    {
        return;
    }
    // Hidden beyond a distance in proportion to the object's middle extent, as the world scales it.
    const RenderObject* object = entity->GetRenderObject();
    // An entity that draws nothing gets a default box, and an empty box gives no extent to work
    // from; in both cases the far distance stays unchanged.
    const AABBox3 box = object ? object->GetBoundingBox() : AABBox3();
    if (layerCount >= 1 && !box.IsEmpty())
    {
        // The lengths of the world matrix's axes are the scale along each of them, so a box 2 wide
        // on an axis of length 3 counts as 6.
        const Matrix4& world = entity->GetWorldTransform();
        const Vector3 size = box.GetSize();
        std::array<float, 3> extents{size.x * world.GetAxis(0).Length(), size.y * world.GetAxis(1).Length(),
                                     size.z * world.GetAxis(2).Length()};
        std::ranges::sort(extents);
        // The tangent of 45 degrees is 1, so the result is the middle extent divided by the
        // factor. Extents of 2, 6 and 10 with a factor of 0.05 give 6 / 0.05 = 120.
        const float hide =
            extents[1] / GraphicsDetect::Instance()->GetLevel().objectHideDistanceFactor / std::tan(kPi / 4.0f);
        const LodComponent::Layer& last = lod->GetLodLayer(layerCount - 1);
        // The far distance must stay beyond the near one. With a hide distance of 120, a layer
        // that starts at 80 ends at 120, while one that starts at 150 ends at 160.
        lod->SetLodLayerFar(layerCount - 1, last.nearDistance < hide ? hide : last.nearDistance + 10.0f);
    }
    // The layers that are not used can never be chosen.
    for (int layer = std::max(layerCount, 0); layer < LodComponent::kMaxLayers; ++layer)
    {
        lod->SetLodLayerNear(layer, 100000.0f);
        lod->SetLodLayerFar(layer, 100010.0f);
    }
}

// Hides entities of collision type 7 together with all that hangs below them, and takes away their
// updates, so they cost no work per frame.
void GameScene::CheckForInvisible(Entity* root)
{
    ForEachEntity(root, [](Entity* entity) {
        const KeyedArchive* properties = entity->GetCustomProperties();
        if (properties && properties->GetInt32("CollisionType") == 7)
        {
            // Hidden for good: the levels of detail, chosen again every few frames, do not bring it back.
            if (RenderObject* object = entity->GetRenderObject())
            {
                object->SetHidden(true);
            }
            for (Entity* below : entity->GetChildEntitiesWithComponent(Component::RENDER_COMPONENT))
            {
                below->GetRenderObject()->SetHidden(true);
            }
            entity->RemoveComponent(UpdatableComponent::kType);
            for (Entity* below : entity->GetChildEntitiesWithComponent(UpdatableComponent::kType))
            {
                below->RemoveComponent(UpdatableComponent::kType);
            }
            // The branch has been dealt with as a whole, so the walk does not go into it.
            return false;
        }
        return true;
    });
}

// Makes the model and keeps it without showing it; AddTank does that. The map holds the reference,
// and the returned pointer is a plain one. A second call for the same id replaces the kept model.
// Without an arena, or for a vehicle the arena does not know, the model is made as not an enemy.
TankModel* GameScene::PrecacheTankModel(ClientArena* arena, int32_t vehicleId, VehicleDescr* descr)
{
    const ArenaVehicleInfo* info = arena ? arena->GetVehicleInfo(vehicleId) : nullptr;
    const bool enemy = info != nullptr && info->team != arena->GetPlayerTeamId();
    RefPtr<TankModel> model = MakeRef<TankModel>(descr, this, vehicleId, true, enemy);
    tankModels[vehicleId] = model;
    return model.Get();
}

// The descriptor and the arena matter only if the vehicle was not precached; otherwise the kept
// model is used as it is.
TankModel* GameScene::AddPrecachedTankModel(ClientArena* arena, int32_t vehicleId, VehicleDescr* descr)
{
    TankModel* model = GetTankModel(vehicleId);
    if (!model)
    {
        model = PrecacheTankModel(arena, vehicleId, descr);
    }
    AddTank(model);
    return model;
}

TankModel* GameScene::GetTankModel(int32_t vehicleId) const
{
    const auto found = tankModels.find(vehicleId);
    return found != tankModels.end() ? found->second.Get() : nullptr;
}

// Before OnLevelLoaded the call has no effect at all: the collision model does not enter the world
// either, so the two never get out of step here.
void GameScene::AddTank(TankModel* model)
{
    if (!tanksRoot)
    {
        return;
    }
    tanksRoot->AddNode(RefPtr<Entity>(model->GetVisual()));
    if (BulletTankModel* collision = model->GetBulletTank())
    {
        collision->OnEnterWorld();
    }
    GetLodSystem().SetForceUpdateAll();
}

// The model stays in the map, so the same vehicle can be added again later without building it
// anew.
void GameScene::RemoveTank(TankModel* model)
{
    if (tanksRoot)
    {
        tanksRoot->RemoveNode(model->GetVisual());
    }
    if (BulletTankModel* collision = model->GetBulletTank())
    {
        collision->OnLeaveWorld();
    }
}

// Needs the level in place, as the map is laid over the landscape's bounding box.
void GameScene::InitDominantMap(const FilePath& mapPath)
{
    dominantMap = std::make_unique<DominantMap>(mapPath, GetLandscape()->GetBBox());
}

// Looks the landscape up at the first call and keeps the result, even when nothing was found. The
// first call therefore has to come after the map is in the scene, or the Terrain stays without a
// landscape. The returned pointer itself is never null.
Terrain* GameScene::GetLandscape()
{
    if (!terrain)
    {
        Entity* entity = FindByName("Landscape");
        terrain =
            std::make_unique<Terrain>(entity ? dynamic_cast<const Landscape*>(entity->GetRenderObject()) : nullptr);
    }
    return terrain.get();
}

void GameScene::InitBullet()
{
    bulletManager->BuildObjects();
}

void GameScene::OnLoadingFinished()
{
    for (auto& [id, model] : tankModels)
    {
        model->ReleaseRoots();
    }
}

// Reads the map's user nodes: control points get a flag, a circle and an entry in the flag
// positions, and spawn points widen the area of their team.
void GameScene::PlaceFlags(uint32_t playerTeam)
{
    // The flags join the scene, so the user nodes are gathered first.
    Vector<Entity*> userNodes;
    ForEachEntity(this, [&](Entity* entity) {
        if (!entity->GetComponent<UserComponent>())
        {
            return true;
        }
        entity->SetDebugFlags(0);
        userNodes.push_back(entity);
        return false;
    });
    for (Entity* entity : userNodes)
    {
        const KeyedArchive* properties = entity->GetCustomProperties();
        const String type = properties ? properties->GetString("type") : String();
        const Vector3 place = entity->GetLocalTransform().GetTranslationVector();
        if (type == "controlpoint")
        {
            if (Entity* flag = GetRootNode(kBaseFlag))
            {
                // The loaded root is shared between control points, so each gets a clone with its
                // own transform. If the flag file is missing, the position and the circle are
                // still made.
                RefPtr<Entity> clone = flag->Clone();
                clone->SetLocalTransform(entity->GetLocalTransform());
                AddNode(clone);
            }
            flagPositions.emplace_back(place.x, place.y);
            // The properties need no check here: without them the type is an empty string and
            // neither branch is entered.
            auto circle = MakeRef<BaseCircleNode>(GetLandscape(), Vector2(place.x, place.y),
                                                  properties->GetFloat("radius", 25.0f));
            // If the game logic comes later or is exchanged, OnGameLogicChange passes it on
            // through the list filled below.
            circle->SetGameLogic(GetGameLogic());
            baseCircles.push_back(circle.Get());
            AddNode(circle);
        }
        else if (type == "spawnpoint")
        {
            // A spawn point that names no team gets -1, which is no ordinary team number, so it
            // lands among the enemy areas.
            const int32_t team = properties->GetInt32("team", -1);
            const int32_t point = properties->GetInt32("pointNumber", 1);
            SpawnAreas& areas = team == static_cast<int32_t>(playerTeam) ? ownSpawnAreas : enemySpawnAreas;
            // The box starts inside out, so that the first point sets both corners: (10, 20) gives
            // a box from (10, 20) to (10, 20), and (30, 5) then widens it to (10, 5) and (30, 20).
            // For a point number already seen, try_emplace leaves the existing box alone and it
            // only grows.
            auto [area, added] =
                areas.try_emplace(point, AABBox2({1000000.0f, 1000000.0f}, {-1000000.0f, -1000000.0f}));
            area->second.AddPoint({place.x, place.y});
        }
    }
}

// The index follows the order in which PlaceFlags met the control points. One past the end gives a
// default vector rather than an error.
Vector2 GameScene::GetFlagPosition(uint32_t index) const
{
    return index < flagPositions.size() ? flagPositions[index] : Vector2();
}

// Has to follow OnLevelLoaded, which reads the shadow colour from the landscape and makes the
// joystick node. The hull box is set only if the player's vehicle already has a model.
void GameScene::AdjustAfterLoad()
{
    const VehiclesInBattle* vehicles = GetGameLogic() ? GetGameLogic()->GetVehiclesInBattle() : nullptr;
    const VehicleGameLogic* own = vehicles ? vehicles->GetPlayerVehicle() : nullptr;
    const TankModel* model = own ? own->GetTankModel() : nullptr;
    if (joyDirNode && joyDirNode->GetDynamic() && model)
    {
        joyDirNode->GetDynamic()->SetHullBox(model->GetHullBbox());
    }
    GetRenderSystem().SetShadowRectColor(shadowColor);
    GetRenderSystem().SetShadowBlendMode(ShadowPassBlendMode::Multiply);
}

void GameScene::OnDevOptionsChanged()
{
    treeFading.ReadSettings();
    if (tanksRoot)
    {
        for (const RefPtr<Entity>& child : tanksRoot->GetChildren())
        {
            // Children of another kind are passed over, as the cast gives null for them.
            if (auto* visual = dynamic_cast<TankVisualAlive*>(child.Get()))
            {
                visual->OnDevOptionsChanged();
            }
        }
    }
    // A thick blue fog, to see what the fog reaches.
    NMaterial* global = GetGlobalMaterial();
    if (GameOptions::Instance() && GameOptions::GetOptionValue<bool>(STUFF_GROUP, DEBUG_FOG) && global)
    {
        global->SetPropertyValue(FastName(NMaterial::PARAM_FOG_COLOR), Vector4(0.0f, 0.0f, 1.0f, 1.0f));
        global->SetFlag(FastName(NMaterial::FLAG_VERTEXFOG), true);
        global->SetPropertyValue(FastName(NMaterial::PARAM_FOG_DENSITY), 1.0f);
    }
}

void GameScene::Update(float timeElapsed)
{
    // Stops at 0, which OnStaticCollision takes as full strength; a negative rest would push the
    // strength above 1.
    collisionCooldown = std::max(0.0f, collisionCooldown - timeElapsed);
    Scene::Update(timeElapsed);
    // After the scene's own update, so that the explosions are placed by this frame's vehicle and
    // camera positions.
    UpdateExplosions();
    bulletManager->Update(timeElapsed);
    if (camera)
    {
        treeFading.Update(timeElapsed, *camera, camera->GetMode() == GameCamera::MODE_SNIPER);
    }
}

void GameScene::Draw()
{
    Scene::Draw();
    bulletManager->Draw();
}

// Puts the effect 2 units from the vehicle towards the camera, so the vehicle does not cover it.
// With the vehicle at the origin and the camera at (0, 10, 0) the factor is 2 / 10 and the place
// is (0, 2, 0).
void GameScene::PlaceExplosion(const TankExplosion& explosion) const
{
    const Vector3 vehicle = explosion.model->GetVisual()->GetWorldTransform().GetTranslationVector();
    const Vector3 toCamera = camera->GetPosition() - vehicle;
    const float distance = toCamera.Length();
    // With the camera at the vehicle, the explosion stays at it.
    const Vector3 place = distance > 0.0f ? vehicle + toCamera * (2.0f / distance) : vehicle;
    explosion.effect->SetLocalTransform(Matrix4::MakeTranslation(place));
}

// Keeps the explosions between vehicle and camera as both move, and drops at most one finished
// record per call. The others that have ended wait for the next frames.
void GameScene::UpdateExplosions()
{
    auto finished = explosions.end();
    for (auto explosion = explosions.begin(); explosion != explosions.end(); ++explosion)
    {
        PlaceExplosion(*explosion);
        const auto* particles = explosion->effect->GetComponent<ParticleEffectComponent>();
        // Remembers the first one that has ended; an effect without a particle component counts as
        // ended. Erasing is left until after the loop, so the iterator in use stays valid.
        if (finished == explosions.end() && (!particles || particles->IsStopped()))
        {
            finished = explosion;
        }
    }
    if (finished != explosions.end())
    {
        explosions.erase(finished);
    }
}

// A death flagged as instant shows and plays nothing. Otherwise the explosion comes from the
// vehicle's own effect, or from the default one if there is no descriptor or no pool for its path.
// The sound is played even if no effect could be found.
void GameScene::OnVehicleDeath(TankModel* model, bool instant)
{
    if (instant)
    {
        return;
    }
    const VehicleDescr* descr = model->GetDescriptor();
    ParticleEffectPool* pool = descr ? effectPoolManager->GetEffectPool(descr->type->explosionEffect) : nullptr;
    if (!pool)
    {
        pool = effectPoolManager->GetEffectPool(kDefaultExplosion);
    }
    if (Entity* effect = pool ? pool->StartEffect() : nullptr)
    {
        if (auto* particles = effect->GetComponent<ParticleEffectComponent>())
        {
            particles->SetSortingOffset(kExplosionSortingOffset);
        }
        // StartEffect leaves the hanging to its caller, so the effect is added to the scene here
        // and recorded for UpdateExplosions.
        AddNode(RefPtr<Entity>(effect));
        explosions.push_back({model, effect});
        // Placed at once, since a pooled instance may still have the transform of its last use and
        // the next update comes later.
        PlaceExplosion(explosions.back());
    }
    PlayGameSoundEvent(deathSound.Get(), model->GetVisual()->GetWorldTransform().GetTranslationVector());
}

// Picks effect and sound by the shot's effect group and its result. An index outside the table
// ends the call quietly.
void GameScene::OnHitDamage(const Vector3& position, ShotResult::Enum result, uint8_t effectsIndex, bool playerVehicle)
{
    const VehicleCache* cache = VehicleCache::Instance();
    if (!cache || effectsIndex >= cache->GetShotEffects().size())
    {
        return;
    }
    const ShotEffectDict& group = *cache->GetShotEffects()[effectsIndex];
    const std::string kind(ShotResult::GetName(result));
    auto hit = group.hits.find(kind);
    if (hit == group.hits.end())
    {
        // A result without an entry of its own borrows that of RESISTED; if the group lacks this
        // too, there is neither effect nor sound.
        hit = group.hits.find(std::string(ShotResult::Names[ShotResult::RESISTED]));
    }
    if (hit == group.hits.end())
    {
        return;
    }
    ParticleEffectPool* pool = effectPoolManager->GetEffectPool(hit->second.effect);
    if (!pool)
    {
        pool = effectPoolManager->GetEffectPool(kDefaultHit);
    }
    if (pool)
    {
        pool->PutEffectToScene(position);
    }
    else
    {
        // Reached only when the default effect has no pool either. The sound below is still
        // played.
        Logger::Error("for \"%s\" type \"%s\" effect with name \"%s\" is not found", group.name, kind,
                      hit->second.effect);
    }
    const SfxSystem* sfx = SfxSystem::Instance();
    PlayGameSoundEvent(sfx ? sfx->FindSound(playerVehicle ? hit->second.soundPC : hit->second.soundNPC) : nullptr,
                       position);
}

// Shows and sounds a vehicle striking something fixed. The visible strength depends on the energy
// and on how recent and how near the previous collision was; the sound goes by the energy alone.
void GameScene::OnStaticCollision(const float& energy, const NQ::Vector3& point, const NQ::Vector3&,
                                  const uint8_t& flags)
{
    if (flags & 4)
    {
        return;
    }
    const bool byTracks = flags & 1;
    const VehicleCache* cache = VehicleCache::Instance();
    const CommonConfig* config = cache ? cache->GetCommonConfig() : nullptr;
    if (!config)
    {
        return;
    }
    // x is the energy below which nothing happens, y the one from which the effect has full
    // strength.
    const Vector2 limits = byTracks ? config->trackCollisionEnergies : config->hullCollisionEnergies;
    if (energy < limits.x)
    {
        return;
    }
    // With limits of 10 and 50, an energy of 30 gives 20 / 40 = 0.5, and 50 or more gives 1. Equal
    // limits would divide by zero, so they give full strength directly.
    float strength = limits.y == limits.x ? 1.0f : (std::min(energy, limits.y) - limits.x) / (limits.y - limits.x);
    const float dx = point.x - lastCollisionPoint.x;
    const float dy = point.y - lastCollisionPoint.y;
    const float dz = point.z - lastCollisionPoint.z;
    // Compares squares, so 100 stands for a distance of 10. A hit that close to the last one is
    // weakened by the time since then: 0.1 s later the cooldown is 0.4 and the factor 0.2; after
    // 0.5 s it is back to 1.
    if (dx * dx + dy * dy + dz * dz < 100.0f)
    {
        strength *= 1.0f - 2.0f * collisionCooldown;
    }
    // Kept in the server's axes, like the point it is compared with. Weakened hits restart the
    // cooldown too, so a vehicle scraping along a wall stays faint instead of flashing again and
    // again.
    lastCollisionPoint = point;
    collisionCooldown = kCollisionCooldown;

    const Vector3 place = ToSceneAxes(point);
    if (ParticleEffectPool* pool = effectPoolManager->GetEffectPool(kCollisionEffect))
    {
        pool->PutEffectToSceneWithParameter(place, "energy", strength);
    }
    SoundEvent* sound = byTracks ? downfallSound.Get() : collisionSound.Get();
    if (sound)
    {
        const float divisor = byTracks ? 5.0f : 20.0f;
        // The same energy sounds harder on the tracks: 5 gives 5 / 5 = 1 there, but 5 / 20 = 0.25
        // on the hull.
        sound->SetParameterValue(SfxSystem::SOUND_PARAM_COLLISION_HARDNESS, std::min(std::abs(energy) / divisor, 1.0f));
        PlayGameSoundEvent(sound, place);
    }
}

void GameScene::OnVehicleEnterWorld(VehicleGameLogic* vehicle)
{
    vehicle->AddStaticCollisionListener(this);
    vehicle->AddHitDamageListener(this);
}

void GameScene::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    vehicle->RemoveStaticCollisionListener(this);
    vehicle->RemoveHitDamageListener(this);
}

// Vehicles already visible are registered by hand; later ones are reported through the presence
// delegate. The facade must already be stored in the scene when this runs.
void GameScene::OnGameLogicComes()
{
    VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    for (VehicleGameLogic* vehicle : vehicles->GetVisibleVehicles())
    {
        OnVehicleEnterWorld(vehicle);
    }
    vehicles->AddVehiclePresenceDelegate(this);
    effectPoolManager->EnableBalancing();
    tracerManager->SetGameLogic(gameLogic);
    gameLogic->SetTracerManager(tracerManager.Get());
    if (PlayerOptions* options = GameOptions::Instance() ? GameOptions::Instance()->GetPlayerOptions() : nullptr)
    {
        options->AddDelegate(this);
    }
    UpdateViewModeInAllVisual(GetViewModeValue());
}

// Undoes OnGameLogicComes and needs the old facade to be still in place, as it withdraws the scene
// from that facade's lists.
void GameScene::OnGameLogicLeaves()
{
    if (PlayerOptions* options = GameOptions::Instance() ? GameOptions::Instance()->GetPlayerOptions() : nullptr)
    {
        options->RemoveDelegate(this);
    }
    VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    vehicles->RemoveVehiclePresenceDelegate(this);
    // The vehicles may outlive the scene, which no longer hears of them leaving.
    for (VehicleGameLogic* vehicle : vehicles->GetVisibleVehicles())
    {
        OnVehicleLeaveWorld(vehicle);
    }
    gameLogic->SetTracerManager(nullptr);
    tracerManager->SetGameLogic(nullptr);
}

void GameScene::OnGameLogicChange(GameLogicFacade* facade)
{
    // The scene still holds the facade that goes: they take the one that comes.
    if (joyDirNode)
    {
        joyDirNode->SetGameLogic(facade);
    }
    for (BaseCircleNode* circle : baseCircles)
    {
        circle->SetGameLogic(facade);
    }
}

void GameScene::OnPlayerDeath(BaseObject*, void*, void*)
{
    HideAllSilhouettes();
}

void GameScene::HideAllSilhouettes()
{
    if (!tanksRoot)
    {
        return;
    }
    for (const RefPtr<Entity>& child : tanksRoot->GetChildren())
    {
        if (auto* visual = dynamic_cast<TankVisualAlive*>(child.Get()))
        {
            visual->SetSilhouetteVisible(false);
        }
    }
}

void GameScene::OnPlayerOptionsChanged()
{
    UpdateGrassVisibility();
}

void GameScene::OnGameCameraModeChanged(BaseObject*, void*, void*)
{
    UpdateViewModeInAllVisual(GetViewModeValue());
    UpdateGrassVisibility();
}

void GameScene::UpdateGrassVisibility()
{
    // Through the gun, grass hides what lies in it, unless the player wants it.
    const PlayerOptions* options = GameOptions::Instance() ? GameOptions::Instance()->GetPlayerOptions() : nullptr;
    // Grass is hidden just in sniper mode, and then unless the option is set; without player
    // options it counts as not set.
    const bool shown = (options && options->showGrassInSniper) || camera->GetMode() != GameCamera::MODE_SNIPER;
    for (Entity* entity : vegetation)
    {
        if (RenderObject* object = entity->GetRenderObject())
        {
            object->SetHidden(!shown);
        }
    }
}

float GameScene::GetViewModeValue() const
{
    return SfxSystem::GetViewplayModeParamValue(camera.Get());
}

// The scene's events are shared and used again at other places, so view mode and position are set
// each time before the trigger.
void GameScene::PlayGameSoundEvent(SoundEvent* event, const Vector3& position)
{
    if (!event)
    {
        return;
    }
    event->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, GetViewModeValue());
    event->SetPosition(position);
    event->Trigger();
}

// Brings the sounds that last beyond a single trigger up to date with the view: those of the
// vehicles, of the map and the scene's own three. A vehicle added later is not reached until the
// next call.
void GameScene::UpdateViewModeInAllVisual(float value)
{
    if (tanksRoot)
    {
        for (const RefPtr<Entity>& child : tanksRoot->GetChildren())
        {
            if (auto* visual = dynamic_cast<TankVisual*>(child.Get()))
            {
                visual->UpdateSoundsViewParameter(value);
            }
        }
    }
    for (SoundEvent* sound : sceneSounds)
    {
        sound->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, value);
    }
    for (SoundEvent* sound : {deathSound.Get(), collisionSound.Get(), downfallSound.Get()})
    {
        if (sound)
        {
            sound->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, value);
        }
    }
}
