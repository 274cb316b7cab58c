/*
 * Lets a driver steer the running game and look into it through named commands. The constructor
 * binds each name to a free function that takes the request as YAML and answers in Json, where an
 * empty Json means that there is nothing to tell. Most commands call RequireLaunch() first and
 * then fetch the screen or singleton they need; several throw DriverError when the game is not in
 * a fitting state. The largest command, battle_scene, gathers its answer from the Describe
 * helpers, which put 0, false, -1 or null in place of what is absent.
 */
#include "Platform/GameDriverCommands.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Camera/PostMortemAnimationController.h"
#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankSound.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/TankVisualDead.h"
#include "Classes/Battle/Scene/TracerManager.h"
#include "Classes/Battle/Scene/TracerNode.h"
#include "Classes/Battle/Scene/VehicleAppearance.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Battle/Screens/GameMenuUI.h"
#include "Classes/Battle/Visuals/ArmorNode.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Battle/Visuals/TankDirectionNode.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/UICrewProgressAchievementDialog.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Login/Screens/LoginScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Options/Screens/Developer/DevFunctionsUIDialog.h"
#include "Classes/Options/Screens/Developer/GameOptionsUI.h"
#include "Classes/Options/Screens/Developer/GraphicsOptionsUI.h"
#include "Classes/Options/Screens/Developer/UIConsoleLogView.h"
#include "Classes/Options/Screens/Maps/MapsListUI.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Controls/UI3DView.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"
#include "Libs/cstdzr/Time/Timestamp.h"

#include <algorithm>

using namespace Pelma;

namespace
{
// The existence of ScreensFlow stands for a launched game. Commands call this before they reach
// for the game's singletons, so a request that comes too early ends in an error the driver can
// read.
void RequireLaunch()
{
    if (!ScreensFlow::Instance())
    {
        throw DriverError("the game has not been launched");
    }
}

Json ShowScreen(const YamlNode& request)
{
    RequireLaunch();
    // The command returns once the request is made, so its answer does not prove that the screen
    // is on show.
    ScreensFlow::Instance()->RequestToShowScreen(static_cast<ScreenId>(request["id"].AsInt32()));
    return {};
}

Json EndBattle(const YamlNode& request)
{
    RequireLaunch();
    // The account is told of the results directly, with the arena id from the request, so this
    // command itself waits for no server message.
    AccountSingleton::Instance()->OnReceivedBattleResults(true, request["arena"].AsUInt64());
    return {};
}

Json DescribeMaterialQuality(const YamlNode& request)
{
    RequireLaunch();
    const FastName group(request["group"].AsString());
    return Json(std::string(QualitySettingsSystem::Instance()->GetCurMaterialQuality(group).c_str()));
}

Json ShowDevFunctions(const YamlNode&)
{
    RequireLaunch();
    BattleScreen* screen = Screens::GetBattleScreen();
    GameMenuUI* menu = screen ? screen->GetGameMenu() : nullptr;
    // The dialog hangs on the game menu and works on a battle in progress. If either the menu or
    // the game logic is missing, the driver gets the same answer.
    if (!menu || !screen->GetGameLogic())
    {
        throw DriverError("no battle runs");
    }
    menu->GetDevelopmentFunctionsDialog()->Show(screen);
    return {};
}

Json ShowReplays(const YamlNode& request)
{
    RequireLaunch();
    LoginScreen* login = Screens::GetLoginScreen();
    // The login screen object can exist without being loaded or being the current screen, so all
    // three are checked before a dialog is put on it.
    if (!login || !login->IsLoaded() || Screens::GetCurrentId() != SCREEN_LOGIN)
    {
        throw DriverError("the login screen is not shown");
    }
    const bool mine = request["list"].AsString() == "mine";
    // The two dialogs are of different classes, and the casts give both branches of the
    // conditional one type. A "list" other than "mine" opens the general list.
    DraggableModalDialog* dialog = mine ? static_cast<DraggableModalDialog*>(login->GetMyReplaysDialog())
                                        : static_cast<DraggableModalDialog*>(login->GetReplayListDialog());
    dialog->Show(login);
    return {};
}

Json HighlightVehicle(const YamlNode& request)
{
    RequireLaunch();
    Screens::Get<GarageScreen>(SCREEN_GARAGE)->EnqueVehicleToHighlight(ItemCompactDescr(request["type"].AsInt32()));
    return {};
}

Json OpenShowcase(const YamlNode& request)
{
    RequireLaunch();
    auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    // The showcase is opened with the garage's hangar context, so a garage without one is refused
    // just like a missing garage.
    if (!garage || !garage->GetHangarContext())
    {
        throw DriverError("the garage has not been shown");
    }
    // A request without "previous" names the garage as the previous screen.
    const auto previous = static_cast<ScreenId>(request["previous"].AsInt32(SCREEN_GARAGE));
    ShowcaseScreen::Open(ItemCompactDescr(request["type"].AsInt32()), previous, garage->GetHangarContext());
    return {};
}

Json ShowCrewDialog(const YamlNode& request)
{
    RequireLaunch();
    auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    if (!garage || !garage->GetHangarContext())
    {
        throw DriverError("the garage has not been shown");
    }
    RefPtr<UICrewProgressAchievementDialog> dialog;
    // With a "type" the dialog is about the mastery of that vehicle. Otherwise "tank_class" and
    // "skill" together name the trained skill that it is about.
    if (request["type"].IsString())
    {
        dialog = CrewHelpers::CreateMasteryAchievementDialog(garage->GetHangarContext(),
                                                             ItemCompactDescr(request["type"].AsInt32()));
    }
    else
    {
        const SkillID skill{static_cast<Tank::eTankClass>(request["tank_class"].AsInt32()), request["skill"].AsInt32()};
        dialog = CrewHelpers::CreateSkillTrainedDialog(garage->GetHangarContext(), skill);
    }
    // A null dialog is no error: nothing is added to the garage and the answer says "shown" false.
    if (dialog)
    {
        garage->AddControl(dialog.Get());
        dialog->UpdateLayout();
    }
    return Json::Object({{"shown", Json(dialog != nullptr)}});
}

Json OpenPlayerProfile(const YamlNode& request)
{
    RequireLaunch();
    AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic();
    if (!logic)
    {
        throw DriverError("no account is in the garage");
    }
    const std::string nickname = request["nickname"].AsString();
    const std::string jid = request["jid"].AsString();
    // The command answers without knowing the outcome. The callback handles the server's reply and
    // can do no more than log a failure. It captures the nickname and the JID by copy because it
    // may run after these locals are gone.
    logic->RequestPlayerInfo(
        nickname, Message([nickname, jid](BaseObject*, void*, void* data) {
            const auto* response = static_cast<const CommandResponse*>(data);
            auto* screen = Screens::Get<ProfileScreen>(SCREEN_PROFILE);
            // The screen, the response, its result and its extra data are checked in this order,
            // so that each is known to exist before it is used. A failure leaves the present
            // screen in place.
            if (!screen || !response || response->result != AccountResults::RES_SUCCESS || !response->extraData)
            {
                Logger::Error("player_profile - the server told nothing of %s", nickname);
                return;
            }
            const OC::Val& info = *response->extraData;
            // The profile is filled in before it is opened, so that it comes up with this player's
            // data.
            screen->playerNickname = Helpers::Utf8ToWString(nickname);
            screen->playerJid = jid;
            screen->playerAccountId = info.at("databaseID").as<std::int64_t>();
            screen->SetPlayerDossierDescr(
                Dossiers::Instance()->CreateAccountDossierDescr(info.at("dossier").as<std::string>()).Get());
            LobbyBaseScreen::Open(SCREEN_PROFILE, Screens::GetCurrentId());
        }));
    return {};
}

// Neither this command nor skip_network_time calls RequireLaunch(), so both are accepted before
// the game has been launched.
Json SetNetwork(const YamlNode& request)
{
    const auto type = static_cast<DeviceInfo::NetworkType>(request["type"].AsInt32());
    DeviceInfo::SetNetworkInfo(DeviceInfo::NetworkInfo{type, request["strength"].AsInt32()});
    return {};
}

Json SkipNetworkTime(const YamlNode& request)
{
    // The seconds are read as a double, so a part of a second such as 0.5 can be skipped too.
    skipTime(secondsToStamps(request["seconds"].AsDouble()));
    return {};
}
Json ToJson(const Vector3& point)
{
    return Json::Array({point.x, point.y, point.z});
}

/// The "Velosity" that the first exhaust is given; 0 without one.
float ExhaustVelocity(const TankVisualAlive* alive)
{
    if (!alive || alive->GetExhaustEffects().empty())
    {
        return 0.0f;
    }
    Entity* exhaust = alive->GetExhaustEffects().front().Get();
    const auto* particles = exhaust->GetComponent<ParticleEffectComponent>();
    // The component may sit on the exhaust itself or on a direct child. The first one found is
    // kept, the exhaust's own before a child's, and deeper levels are not searched.
    for (const RefPtr<Entity>& child : exhaust->GetChildren())
    {
        particles = particles ? particles : child->GetComponent<ParticleEffectComponent>();
    }
    return particles ? particles->GetExternalValue("Velosity") : 0.0f;
}

/// The value of a parameter of the sound's current version; 0 without one.
float SoundParameter(const TankSound* sound, const FastName& name)
{
    return sound && sound->GetCurrent() ? sound->GetCurrent()->GetParameterValue(name) : 0.0f;
}

/// What the vehicle is heard doing: the speed of its tracks in km/h, its engine's load, and the hardness of its last
/// splash into water with the speed it was shown at as it met the water.
Json DescribeVehicleSounds(const TankModel& model, const TankVisualAlive* alive)
{
    const VehicleGameLogic* vehicle = model.GetVehicle();
    // Any link from vehicle to appearance to splash sound may be absent. A missing splash gives a
    // hardness of 0, and a missing appearance gives a speed of 0 as well.
    const VehicleAppearance* appearance = vehicle ? vehicle->GetAppearance() : nullptr;
    const SoundEvent* splash = appearance ? appearance->GetWaterHitSound() : nullptr;
    return Json::Object({
        {"track_speed",
         SoundParameter(alive ? alive->GetMovementSound() : nullptr, SfxSystem::SOUND_PARAM_TRACK_SPEED)},
        {"engine_load", SoundParameter(alive ? alive->GetEngineSound() : nullptr, SfxSystem::SOUND_PARAM_ENGINE_LOAD)},
        {"engine_playing", alive && alive->GetEngineSound() && alive->GetEngineSound()->IsCurrentActive()},
        {"player_version", alive && alive->IsPlayingPlayerSounds()},
        {"water_hardness", splash ? splash->GetParameterValue(SfxSystem::SOUND_PARAM_COLLISION_HARDNESS) : 0.0f},
        {"water_speed", appearance ? appearance->GetSplashSpeed() : 0.0f},
    });
}

/// The armour overlay of an enemy: how many parts carry it, whether any shows, how far the hull has faded in, and
/// the alpha of every vertex added up, which changes with the shell.
Json DescribeArmor(const TankVisualAlive* alive)
{
    int parts = 0;
    bool shown = false;
    int alphaTotal = 0;
    // Hull, turret and gun in turn. A null one is not counted, so "parts" lies between 0 and 3,
    // and it is 0 for a vehicle without a living visual.
    for (const ArmorNodeController* armor :
         {alive ? alive->GetHullArmor() : nullptr, alive ? alive->GetTurretArmor() : nullptr,
          alive ? alive->GetGunArmor() : nullptr})
    {
        if (!armor)
        {
            continue;
        }
        ++parts;
        shown = shown || armor->IsNodeVisible();
        // The alpha is added up for parts that are not visible too, as "shown" reports that apart.
        // Two answers can thus be compared even while the overlay is hidden.
        for (const RenderBatch& batch : armor->GetNode()->GetRenderObject()->GetRenderBatches())
        {
            for (const PolygonGroup::Vertex& vertex : batch.polygons->GetVertices())
            {
                alphaTotal += vertex.color[3];
            }
        }
    }
    const ArmorNodeController* hull = alive ? alive->GetHullArmor() : nullptr;
    return Json::Object(
        {{"parts", parts}, {"shown", shown}, {"fade", hull ? hull->GetFade() : 0.0f}, {"alpha_total", alphaTotal}});
}

/// Where the view shows a point of the world, in the screen's points; none for a point behind the camera.
Json OnScreen(const Camera* camera, const Rect& screen, const Vector3& point)
{
    Vector2 shown;
    // A dot product of zero or less puts the point beside or behind the camera, where a
    // perspective projection would give a false place on the screen. With the camera at the origin
    // looking along (0, 1, 0), the point (0, -5, 0) gives -5 and no answer.
    if (camera == nullptr || camera->GetDirection().DotProduct(point - camera->GetPosition()) <= 0.0f ||
        !camera->GetOnScreenPosition(point, screen, shown))
    {
        return {};
    }
    return Json::Array({shown.x, shown.y});
}

// The rectangle starts at (0, 0) whatever the layer's own position, so the points computed with it
// are relative to the layer's corner. A null layer gives a default rectangle.
Rect ViewportOf(const Pelma::UIControl* layer)
{
    return layer ? Rect(Vector2(), layer->GetSize()) : Rect();
}

Vector3 Origin(const Entity& visual)
{
    return visual.GetWorldTransform().GetTranslationVector();
}

/// A point of the ground straight ahead of a vehicle's hull.
Vector3 Ahead(const Entity& visual, float metres)
{
    // Axis 1 points forward. Dropping its height and normalising again makes the metres count
    // along the horizontal: a hull pitched to (0, 0.8, 0.6) gives (0, 0.8, 0), then (0, 1, 0), and
    // 10 m ahead lies at the height of the hull's origin.
    Vector3 forward = visual.GetWorldTransform().GetAxis(1);
    forward.z = 0.0f;
    forward.Normalize();
    return Origin(visual) + forward * metres;
}

/// Where the drawn hull, tracks and chassis show on the screen, as x, y, width and height in UI units; null when
/// no corner of them shows.
/// Where the hull, tracks and chassis lie on the screen: round the corners of their boxes, or with `drawn` round the
/// vertices of the batches drawn now, the outline that the player sees.
Json DescribeOnScreen(TankVisual& visual, const GameScene& scene, const Pelma::UIControl* layer, bool drawn = false)
{
    const Pelma::Camera* camera = scene.GetCurrentCamera();
    if (!layer || !camera)
    {
        return {};
    }
    const Pelma::Rect viewport(Vector2(), layer->GetSize());
    // The box starts inside out, so that the first point taken sets all four sides. The fields x
    // and y hold the least coordinates, z and w the greatest.
    Pelma::Vector4 box{1000000.0f, 1000000.0f, -1000000.0f, -1000000.0f};
    const auto take = [&](const Vector3& world) {
        Vector2 point;
        // Points behind the camera are left out, since their projections would stretch the box
        // wrongly. A vehicle partly behind the view gets the box of the points that remain.
        if ((world - camera->GetPosition()).DotProduct(camera->GetDirection()) > 0 &&
            camera->GetOnScreenPosition(world, viewport, point))
        {
            box.x = std::min(box.x, point.x);
            box.y = std::min(box.y, point.y);
            box.z = std::max(box.z, point.x);
            box.w = std::max(box.w, point.y);
        }
    };
    for (const char* part : {"hull", "track_L", "track_R", "chassis_L", "chassis_R"})
    {
        const Entity* entity = visual.FindByName(part);
        const RenderObject* mesh = entity ? entity->GetRenderObject() : nullptr;
        // A part that this vehicle lacks or that is hidden adds nothing, and the others still form
        // the box.
        if (!mesh || mesh->IsHidden())
        {
            continue;
        }
        if (!drawn)
        {
            for (const Vector3& corner : mesh->GetBoundingBox().GetCorners())
            {
                // Corners are in the part's local space. The world transform, applied with the
                // vector on the left, moves them into the scene where the camera is; the vertices
                // below are treated alike.
                take(corner * entity->GetWorldTransform());
            }
            continue;
        }
        for (const RenderBatch& batch : mesh->GetRenderBatches())
        {
            // Going through the vertices of the shown batches costs more than eight corners, but
            // leaves out the empty space in the corners of a bounding box.
            if (batch.polygons && mesh->IsShown(batch))
            {
                for (const PolygonGroup::Vertex& vertex : batch.polygons->GetVertices())
                {
                    take(vertex.position * entity->GetWorldTransform());
                }
            }
        }
    }
    // The sides are still in their starting order, so no point was taken. A single point makes z
    // equal to x and still gives an answer, of zero width and height.
    if (box.z < box.x)
    {
        return {};
    }
    // The two extreme corners become a corner and a size: points at (100, 50) and (140, 80) give
    // 100, 50, 40, 30.
    return Json::Array({box.x, box.y, box.z - box.x, box.w - box.y});
}

/// The ribbon of a death tracer as it is drawn: its segments, its brightest alpha and its half widths at the start and
/// at the end.
Json DescribeDeathTracerRibbon(const TracerNode::TracerGeometryBuilder* ribbon)
{
    if (!ribbon || !ribbon->renderData)
    {
        return {};
    }
    // Positions are packed as three floats a vertex, so the offsets below count floats and not
    // vertices.
    constexpr std::size_t kVertex = 3;
    constexpr std::size_t kSegment = TracerNode::TracerGeometryBuilder::kVerticesPerSegment * kVertex;
    const std::vector<float>& positions = ribbon->vertexPositions;
    // Half the distance between a vertex and the one stored right after it, the pair that lies
    // across the ribbon. The argument is the float index of the first: vertices at (0, 0, 0) and
    // (0.4, 0, 0) give 0.2.
    const auto halfWidth = [&](std::size_t first) {
        const Vector3 one(positions[first], positions[first + 1], positions[first + 2]);
        const Vector3 other(positions[first + kVertex], positions[first + kVertex + 1], positions[first + kVertex + 2]);
        return Json((one - other).Length() / 2);
    };
    float alpha = 0.0f;
    // Colours take four floats a vertex with the alpha last, so the alphas stand at 3, 7, 11 and
    // so on. Without colours the result stays 0.
    for (std::size_t c = 3; c < ribbon->vertexColors.size(); c += 4)
    {
        alpha = std::max(alpha, ribbon->vertexColors[c]);
    }
    // Whole segments in the position buffer, used to find the ribbon's end; the reported
    // "segments" is worked out from the index count instead. The end width skips all segments but
    // the last and then six floats, to the third and fourth vertices of that one. With a single
    // segment this is float 6, and with none the widths are null.
    const std::size_t segments = positions.size() / kSegment;
    return Json::Object(
        {{"segments", Json(static_cast<int>(ribbon->renderData->GetIndexCount() /
                                            TracerNode::TracerGeometryBuilder::kIndicesPerSegment))},
         {"alpha", Json(alpha)},
         {"half_widths",
          segments > 0 ? Json::Array({halfWidth(0), halfWidth((segments - 1) * kSegment + 2 * kVertex)}) : Json()}});
}

Json DescribeVehicle(const TankModel& model, const GameScene& scene, const Pelma::UIControl* layer)
{
    TankVisual* visual = model.GetVisual();
    // Turret and gun are joints of the hull's skinned mesh.
    const Entity* hull = visual->FindByName("hull");
    const auto* skeleton = hull ? hull->GetComponent<SkeletonComponent>() : nullptr;
    std::vector<Json> parts;
    // A part is listed if it exists as an entity of its own or as a joint. Without a hull or its
    // skeleton just the entities count, and the order of the names stays fixed.
    for (const char* part : {"hull", "turret", "gun", "track_L", "track_R", "chassis_L", "chassis_R"})
    {
        if (visual->FindByName(part) ||
            (skeleton && skeleton->GetJointIndex(FastName(part)) != SkeletonComponent::kNoJoint))
        {
            parts.emplace_back(part);
        }
    }
    // A cast to the wrong kind gives null, and the fields that need that kind then fall back to 0
    // or false. A wreck thus reports no wheels or exhausts, and a living vehicle no burning sound.
    const auto* alive = dynamic_cast<const TankVisualAlive*>(visual);
    const auto* wreck = dynamic_cast<const TankVisualDead*>(visual);
    return Json::Object({
        {"id", model.GetVehicleId()},
        {"alive", model.IsAlive()},
        {"wreck", wreck != nullptr},
        {"shown", visual->GetParent() != nullptr},
        {"player", model.IsPlayer()},
        {"position", ToJson(visual->GetWorldTransform().GetTranslationVector())},
        {"on_screen", DescribeOnScreen(*visual, scene, layer)},
        {"drawn_on_screen", DescribeOnScreen(*visual, scene, layer, true)},
        // Where the hull stands and where it heads, as the view shows them: 10 m ahead of it.
        {"ground_on_screen", OnScreen(scene.GetCurrentCamera(), ViewportOf(layer), Origin(*visual))},
        {"ahead_on_screen", OnScreen(scene.GetCurrentCamera(), ViewportOf(layer), Ahead(*visual, 10.0f))},
        {"turret_yaw", visual->GetTurretAngle()},
        {"parts", Json::Array(parts)},
        {"wheels", alive ? int(alive->GetWheels().size()) : 0},
        {"exhausts", alive ? int(alive->GetExhaustEffects().size()) : 0},
        {"exhaust_velocity", ExhaustVelocity(alive)},
        {"wheel_angle", alive && !alive->GetWheels().empty() ? alive->GetWheels().front().angle : 0.0f},
        {"left_track_shift", alive ? alive->GetLeftTrackShift() : 0.0f},
        {"burning", visual->IsFireRunning()},
        {"left_track_broken", alive && alive->IsLeftTrackBroken()},
        {"right_track_broken", alive && alive->IsRightTrackBroken()},
        {"burning_sound", wreck && wreck->GetBurningSound() && wreck->GetBurningSound()->IsActive()},
        {"sounds", DescribeVehicleSounds(model, alive)},
        {"in_water", alive && alive->AreWaterEffectsRunning()},
        {"armour", DescribeArmor(alive)},
        {"outline", Json::Object({{"shown", alive && alive->IsSilhouetteShown()},
                                  {"batches", alive ? alive->GetSilhouetteBatchCount() : 0}})},
    });
}

/// The direction arrows: their side, whether they are drawn, and their elements.
Json DescribeArrows(const JoyDirNode* node)
{
    const JoyDirNode::JoyDirNodeDynamic* arrows = node ? node->GetDynamic() : nullptr;
    // No node and a node without its dynamic part give the same null answer.
    if (!arrows)
    {
        return {};
    }
    const RenderObject* object = arrows->GetArrow()->GetRenderObject();
    // Being shown takes two things: the node must belong to a scene and the arrow's mesh must not
    // be hidden. A mesh that is not hidden tells nothing while its node is outside a scene.
    return Json::Object({{"side", arrows->GetActiveSide()},
                         {"shown", node->GetScene() != nullptr && !object->IsHidden()},
                         {"under_player", node->GetVehicleGameLogic() != nullptr},
                         {"elements", arrows->GetElementCount()},
                         {"filled", arrows->GetFilledCount()}});
}

Json DescribeDestructible(const YamlNode& request)
{
    RequireLaunch();
    const DestructibleManager* manager = DestructibleManager::Instance();
    // The key is read as 64 bits and then cut to unsigned 32, because keys above 2147483647 do not
    // fit a signed 32-bit read. A missing manager is treated like a key without a node.
    Pelma::Entity* node = manager ? manager->GetBoundNode(static_cast<uint32_t>(request["key"].AsInt64())) : nullptr;
    if (!node)
    {
        // An unbound key is an ordinary answer and not an error, so a driver can ask again until
        // the object appears.
        return Json::Object({{"bound", false}});
    }
    Vector3 up = node->GetWorldTransform().GetAxis(2);
    up.Normalize();
    const auto* state = node->GetComponent<SwitchComponent>();
    // The tilt is the angle in radians between the object's up axis and the vertical: an upright
    // object has z = 1 and gives 0, one lying flat has z = 0 and gives about 1.57. The clamp
    // matters because rounding may leave z slightly above 1, for which acos returns NaN.
    return Json::Object({{"bound", true},
                         {"tilt", std::acos(std::clamp(up.z, -1.0f, 1.0f))},
                         {"switch", state ? state->GetSwitchIndex() : 0}});
}

/// The sniper view's tank indicator: whether it is on the screen, how its silhouette's turret is turned and its arrows.
Json DescribeTankDirection(const BattleScreen& screen)
{
    const TankDirectionNode* indicator = screen.GetTankDirection();
    const Entity* turret = indicator ? indicator->GetTurret() : nullptr;
    if (!turret)
    {
        return {};
    }
    // The local transform makes this the turret's turn relative to its parent. With x before y in
    // atan2, the angle is counted from the y axis: (0, 1) gives 0 and (1, 0) gives about 1.57.
    const Vector3 ahead = turret->GetLocalTransform().GetAxis(1);
    const auto* view = screen.GetTankDirectionView();
    return Json::Object({{"shown", view != nullptr && view->GetParent() != nullptr},
                         {"follows", indicator->GetTankNode() != nullptr},
                         {"turret_yaw", std::atan2(ahead.x, ahead.y)},
                         {"arrows", DescribeArrows(indicator->GetJoyDirNode())}});
}

/// What an object and those below it could draw, and how much of it is drawn.
struct DrawnParts
{
    int meshes = 0;
    int meshesShown = 0;
    int effects = 0;
    int effectsPlaying = 0;
};

// Adds to the counts it is given, so the caller must start with a fresh DrawnParts. The recursion
// gathers the object and all levels below it, and an object with both a mesh and an effect adds to
// both.
void CountDrawnParts(const Entity& object, DrawnParts& parts)
{
    if (const RenderObject* mesh = object.GetRenderObject())
    {
        ++parts.meshes;
        // A hidden mesh still counts in the total, so the two numbers together tell how much is
        // switched off.
        parts.meshesShown += mesh->IsHidden() ? 0 : 1;
    }
    if (const auto* effect = object.GetComponent<ParticleEffectComponent>())
    {
        ++parts.effects;
        parts.effectsPlaying += effect->IsStopped() || effect->IsHidden() ? 0 : 1;
    }
    for (const RefPtr<Entity>& child : object.GetChildren())
    {
        CountDrawnParts(*child, parts);
    }
}

/// The objects of the scene whose names begin with one of these, each with its place, where the view shows it and
/// what of it is drawn.
void DescribeObjects(const Entity& object, const YamlNode& prefixes, const Camera* camera, const Rect& screen,
                     Json::Members& found)
{
    const std::string_view name = object.GetName().c_str();
    if (std::ranges::any_of(prefixes, [name](const YamlNode& prefix) { return name.starts_with(prefix.AsString()); }))
    {
        // Fresh counts for each match, so that one object's total does not run into the next
        // one's.
        DrawnParts parts;
        CountDrawnParts(object, parts);
        const Vector3 position = object.GetWorldTransform().GetTranslationVector();
        found.emplace_back(std::string(name), Json::Object({{"meshes", parts.meshes},
                                                            {"meshes_shown", parts.meshesShown},
                                                            {"effects", parts.effects},
                                                            {"effects_playing", parts.effectsPlaying},
                                                            {"position", ToJson(position)},
                                                            {"on_screen", OnScreen(camera, screen, position)}}));
    }
    // The search goes on below a match too. A nested object whose name also matches gets an entry
    // of its own and is counted in its ancestor's numbers as well. Entries are appended, so
    // objects with equal names stay separate.
    for (const RefPtr<Entity>& child : object.GetChildren())
    {
        DescribeObjects(*child, prefixes, camera, screen, found);
    }
}

Json DescribeBattleScene(const YamlNode& request)
{
    RequireLaunch();
    const BattleScreen* screen = Screens::GetBattleScreen();
    const GameScene* scene = screen ? screen->GetScene() : nullptr;
    // Without a battle scene the answer is null instead of an error, so a driver can use this
    // command to wait for the battle.
    if (!scene)
    {
        return {};
    }
    std::vector<Json> vehicles;
    for (const auto& [id, model] : scene->GetTankModels())
    {
        vehicles.push_back(DescribeVehicle(*model, *scene, screen->GetUILayer()));
    }
    std::vector<Json> tracers;
    for (const auto& node : scene->GetTracerManager()->GetNodes())
    {
        // A node whose shot id is -1 carries no shot and is left out.
        if (node->GetShotId() != -1)
        {
            tracers.push_back(Json::Object({{"shot", Json(node->GetShotId())},
                                            {"shooter", Json(node->GetShooterId())},
                                            {"flying", Json(node->IsFlying())},
                                            {"points", Json(static_cast<int>(node->GetBuilder().points.size()))},
                                            {"half_width", Json(node->GetHalfWidth())},
                                            {"fade_time", Json(node->GetBuilder().fadeTime)},
                                            {"position", ToJson(node->GetPosition())}}));
        }
    }
    Json::Members pools;
    for (const auto& [path, pool] : scene->GetEffectPoolManager()->GetPools())
    {
        // Tells how many effects of each path are in use, not how many the pool holds.
        pools.emplace_back(path, Json(pool->GetUseCount()));
    }
    const PlayerController* player = PlayerController::Instance();
    // From the player to the vehicle under the aim to its model, any step may give null, and
    // "under_aim" is then -1.
    const VehicleGameLogic* vehicleUnderAim = player ? player->GetObjectUnderCameraAim().vehicle : nullptr;
    const TankModel* underAim = vehicleUnderAim ? vehicleUnderAim->GetTankModel() : nullptr;
    Json::Members objects;
    // Searching by name walks the whole scene, so it is done just when the request brings a list
    // of prefixes. Otherwise "objects" is an empty object.
    if (request["objects"].IsArray())
    {
        DescribeObjects(*scene, request["objects"], scene->GetCurrentCamera(), ViewportOf(screen->GetUILayer()),
                        objects);
    }
    // The game's own camera gives the owner, pivot and rise, and may be absent: the owner is then
    // -1 and the others null. The scene's current camera gives the position, direction and field
    // of view.
    const TankModel* owner = scene->GetCamera() ? scene->GetCamera()->GetOwner() : nullptr;
    // Without this controller the tracer counts and the kill time are 0, and the ends, the ribbon
    // and the last shot's direction are null. The ends are read only from a tracer that has
    // points, since front() and back() need at least one.
    const PostMortemAnimationController* postMortem = screen->GetPostMortemAnimation();
    return Json::Object(
        {{"vehicles", Json::Array(vehicles)},
         {"objects", Json::Object(objects)},
         {"camera_owner", owner ? owner->GetVehicleId() : -1},
         {"fov", scene->GetCurrentCamera()->GetFOV()},
         {"death_tracers", postMortem ? static_cast<int>(postMortem->GetDeathTracerCount()) : 0},
         {"death_tracer_points", postMortem ? static_cast<int>(postMortem->GetDeathTracer().size()) : 0},
         {"death_tracer_ends", postMortem && !postMortem->GetDeathTracer().empty()
                                   ? Json::Array({ToJson(postMortem->GetDeathTracer().front().position),
                                                  ToJson(postMortem->GetDeathTracer().back().position)})
                                   : Json()},
         {"death_tracer_ribbon", DescribeDeathTracerRibbon(postMortem ? postMortem->GetDeathTracerRibbon() : nullptr)},
         {"last_shot_direction", postMortem ? ToJson(postMortem->GetLastShotDirection()) : Json()},
         {"kill_time", postMortem ? static_cast<double>(postMortem->GetKillTime()) : 0.0},
         {"server_time", screen->GetGameLogic() ? screen->GetGameLogic()->GetServerTime() : 0.0},
         {"under_aim", underAim ? underAim->GetVehicleId() : -1},
         {"tracers", Json::Array(tracers)},
         {"effects", Json::Object(pools)},
         {"camera", ToJson(scene->GetCurrentCamera()->GetPosition())},
         {"camera_pivot", scene->GetCamera() ? ToJson(scene->GetCamera()->GetPivot()) : Json()},
         {"camera_rise", scene->GetCamera() ? Json(scene->GetCamera()->GetVerticalOffset()) : Json()},
         {"camera_direction", ToJson(scene->GetCurrentCamera()->GetDirection())},
         {"arrows", DescribeArrows(scene->GetJoyDirNode())},
         {"tank_direction", DescribeTankDirection(*screen)},
         {"collision_debug_draw", scene->GetBulletManager()->GetDebugDrawMask()}});
}

Json ShowBattleHud(const YamlNode& request)
{
    RequireLaunch();
    const BattleScreen* screen = Screens::GetBattleScreen();
    HUDLayer* hud = screen ? screen->GetHUD() : nullptr;
    if (!hud)
    {
        throw DriverError("there is no battle HUD");
    }
    // The setting stays until it is changed again; battle_hud_draw_calls puts back whatever it
    // finds here.
    hud->SetVisible(request["shown"].AsBool());
    return {};
}

Json CountBattleHudDrawCalls(const YamlNode& /*request*/)
{
    RequireLaunch();
    const BattleScreen* screen = Screens::GetBattleScreen();
    HUDLayer* hud = screen ? screen->GetHUD() : nullptr;
    if (!hud)
    {
        throw DriverError("there is no battle HUD");
    }
    // Only drawn: an update would move the vehicles and their markers on between the two.
    const auto drawCalls = [] {
        // Draws one complete frame on the spot, outside the normal loop. The counter is read after
        // EndFrame(), when the frame has issued its calls.
        ApplicationCore* application = Core::Instance()->GetApplicationCore();
        application->BeginFrame();
        application->Draw();
        application->EndFrame();
        return Gpu::Instance()->GetCounters().drawCalls;
    };
    // The visibility found is remembered and restored at the end, so measuring leaves the HUD as
    // it was. An answer of 140 with and 110 without puts the HUD's share at 30 draw calls.
    const bool shown = hud->GetVisible();
    hud->SetVisible(true);
    const int with = drawCalls();
    hud->SetVisible(false);
    const int without = drawCalls();
    hud->SetVisible(shown);
    return Json::Object({{"with", Json(with)}, {"without", Json(without)}});
}

Json ShowTutorialLayer(const YamlNode& request)
{
    RequireLaunch();
    const HangarContext* context =
        AccountSingleton::Instance() ? AccountSingleton::Instance()->GetHangarContext() : nullptr;
    const HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr;
    UIHangarTutorialLayer* layer = tutorial ? tutorial->GetUILayer() : nullptr;
    // A layer without a parent is not attached to any screen, so changing its visibility would
    // have no effect that the player sees.
    if (!layer || !layer->GetParent())
    {
        throw DriverError("no screen shows the garage tutorial's layer");
    }
    // A request without "shown" leaves the visibility alone and simply reads the count, which
    // allows a comparison before and after some other action.
    if (request["shown"])
    {
        layer->SetVisible(request["shown"].AsBool());
    }
    return Json::Object({{"shadow_rebuilds", Json(layer->GetShadowRebuildCount())}});
}

Json ShowBattleMarkers(const YamlNode& request)
{
    RequireLaunch();
    const BattleScreen* screen = Screens::GetBattleScreen();
    const BattleUILayer* layer = screen ? screen->GetUILayer() : nullptr;
    const BattleContext* context =
        AccountSingleton::Instance() ? AccountSingleton::Instance()->GetBattleContext() : nullptr;
    // The layer holds the markers and the battle context knows the vehicles, so the command needs
    // both.
    if (!layer || !context)
    {
        throw DriverError("there is no battle");
    }
    for (const auto& [id, info] : context->GetClientArena()->GetVehiclesMap())
    {
        // A vehicle of the arena without a marker object is passed over. The switch reaches the
        // markers that exist now; this call does nothing for one created later.
        if (VehicleUIObject* object = layer->FindVehicleUIObject(id))
        {
            object->GetBox()->SetVisible(request["shown"].AsBool());
        }
    }
    return {};
}

/// A console over the screen that shows the lines it is given, the newest at the bottom. Nothing in the game keeps a
/// console of its own.
class DriverConsole final : public UIControl, public UIListDelegate
{
public:
    static constexpr int kLineHeight = 28;
    static constexpr float kMargin = 16;

    explicit DriverConsole(const Rect& rect)
        : UIControl(rect)
    {
        // ShowDeveloperDialog() looks for an open console by this name, so the two strings must
        // stay the same.
        SetName("developerConsole");
        GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
        GetBackground()->SetColor({0, 0, 0, 0.75f});
        // The lines keep the screen's margin from both edges.
        view = AddControl(MakeRef<UIConsoleLogView>(Rect(kMargin, 0, rect.dx - 2 * kMargin, rect.dy)));
        view->SetName("consoleLog");
        // From here on the list asks this object for its line count, heights and cells, and the
        // destructor has to undo the link.
        view->SetDelegate(this);
    }

    void Append(const YamlNode& lines)
    {
        for (std::uint32_t i = 0; i < lines.GetCount(); ++i)
        {
            const std::string& line = lines[i].AsString();
            texts.emplace_back(line.begin(), line.end());
        }
        // Refreshed first, so that the list takes in the new lines before it is told to go to its
        // end.
        view->Refresh();
        view->scrollToEnd = true;
    }

    int ElementsCount(UIList*) override { return static_cast<int>(texts.size()); }
    int CellHeight(UIList*, int) override { return kLineHeight; }
    RefPtr<UIListCell> CellAtIndex(UIList* list, int index) override
    {
        // A cell is built just when none is free for reuse. The name "line" is the kind under
        // which it is asked for again, so it must match the one given at creation.
        RefPtr<UIListCell> cell = list->GetReusableCell("line");
        if (!cell)
        {
            cell = MakeRef<UIListCell>(Rect(0, 0, list->GetSize().x, kLineHeight), "line");
            cell->SetStateFont(UIControl::STATE_ALL, CloneFontFromMostSuitablePreset(16, false, 0).Get());
            cell->SetStateTextAlign(UIControl::STATE_ALL, 17);
            cell->SetStateTextColor(UIControl::STATE_ALL, {0.85f, 0.9f, 0.85f, 1});
        }
        // Set on every call and not just at creation, because a reused cell still shows the text
        // and bears the name of another line. Font, alignment and colour are the same for all
        // lines and stay.
        cell->SetStateText(UIControl::STATE_ALL, texts[static_cast<std::size_t>(index)]);
        cell->SetName("line" + std::to_string(index));
        return cell;
    }

protected:
    // This part of the object is destroyed before the base class gives up its children, so the
    // view could outlive the functions that it calls. Clearing the delegate prevents such a call.
    ~DriverConsole() override { view->SetDelegate(nullptr); }

private:
    UIConsoleLogView* view = nullptr;
    std::vector<std::wstring> texts;
};

Json ShowDeveloperDialog(const YamlNode& request)
{
    RequireLaunch();
    // The dialogs are put on whatever screen is shown at the moment, not on a particular one.
    UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    if (!screen)
    {
        throw DriverError("no screen is shown");
    }
    const std::string name = request["name"].AsString();
    if (name == "options")
    {
        GameOptionsUI::CreateOptionsDialog(GetPathToUIYaml("DevOptionsDialog.yaml"), "optionsDialog", "optionsList")
            ->Show(screen);
    }
    else if (name == "graphics")
    {
        GraphicsOptionsUI::CreateGraphicsOptionsDialog(GetPathToUIYaml("GraphicsOptionsDialog.yaml"),
                                                       "graphicsOptionsDialog", "optionsList")
            ->Show(screen);
    }
    else if (name == "maps")
    {
        MapsListUI::CreateMapsListDialog(GetPathToUIYaml("MapsListDialog.yaml"), "MapsList")->Show(screen);
    }
    else if (name == "console")
    {
        auto* console = screen->FindByName<DriverConsole>("developerConsole", false);
        // A second request on the same screen finds the console made by the first and adds its
        // lines there, so the earlier ones remain.
        if (!console)
        {
            const Rect area = screen->GetRect();
            // The console takes the lower half: a screen of 1024 by 768 gives a rectangle at (0,
            // 384) of 1024 by 384.
            console = screen->AddControl(MakeRef<DriverConsole>(Rect(0, area.dy / 2, area.dx, area.dy / 2)));
        }
        console->Append(request["lines"]);
    }
    else
    {
        // An unknown name is refused aloud, so that a misspelt request does not look like a dialog
        // that failed to open.
        throw DriverError("no developer dialog is called " + name);
    }
    return {};
}
} // namespace

// Pairs each command's name with the function that answers it. C++ initialises the members in the
// order of their declaration in the class, whatever order they are listed in here.
GameDriverCommands::GameDriverCommands()
    : showScreen("show_screen", ShowScreen)
    , battleEnded("battle_ended", EndBattle)
    , highlightVehicle("highlight_vehicle", HighlightVehicle)
    , showcase("showcase", OpenShowcase)
    , network("network", SetNetwork)
    , skipNetworkTime("skip_network_time", SkipNetworkTime)
    , crewDialog("crew_dialog", ShowCrewDialog)
    , battleScene("battle_scene", DescribeBattleScene)
    , battleDestructible("battle_destructible", DescribeDestructible)
    , battleHud("battle_hud", ShowBattleHud)
    , battleHudDrawCalls("battle_hud_draw_calls", CountBattleHudDrawCalls)
    , battleMarkers("battle_markers", ShowBattleMarkers)
    , tutorialLayer("tutorial_layer", ShowTutorialLayer)
    , developerDialog("developer_dialog", ShowDeveloperDialog)
    , devFunctions("dev_functions", ShowDevFunctions)
    , playerProfile("player_profile", OpenPlayerProfile)
    , replays("replays", ShowReplays)
    , materialQuality("material_quality", DescribeMaterialQuality)
{
}
