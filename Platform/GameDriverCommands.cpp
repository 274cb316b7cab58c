#include "Platform/GameDriverCommands.h"

#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/TankVisualDead.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/UICrewProgressAchievementDialog.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Sound/SoundEvent.h"
#include "Libs/cstdzr/Time/Timestamp.h"

using namespace Pelma;

namespace
{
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
    ScreensFlow::Instance()->RequestToShowScreen(static_cast<ScreenId>(request["id"].AsInt32()));
    return {};
}

Json EndBattle(const YamlNode& request)
{
    RequireLaunch();
    AccountSingleton::Instance()->OnReceivedBattleResults(true, request["arena"].AsUInt64());
    return {};
}

Json HighlightVehicle(const YamlNode& request)
{
    RequireLaunch();
    Screens::Get<GarageScreen>(SCREEN_GARAGE)->EnqueVehicleToHighlight(ItemCompactDescr(request["type"].AsInt32()));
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
    if (dialog)
    {
        garage->AddControl(dialog.Get());
        dialog->UpdateLayout();
    }
    return Json::Object({{"shown", Json(dialog != nullptr)}});
}

Json SetNetwork(const YamlNode& request)
{
    const auto type = static_cast<DeviceInfo::NetworkType>(request["type"].AsInt32());
    DeviceInfo::SetNetworkInfo(DeviceInfo::NetworkInfo{type, request["strength"].AsInt32()});
    return {};
}

Json SkipNetworkTime(const YamlNode& request)
{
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
    for (const RefPtr<Entity>& child : exhaust->GetChildren())
    {
        particles = particles ? particles : child->GetComponent<ParticleEffectComponent>();
    }
    return particles ? particles->GetExternalValue("Velosity") : 0.0f;
}

Json DescribeVehicle(const TankModel& model)
{
    TankVisual* visual = model.GetVisual();
    std::vector<Json> parts;
    for (const char* part : {"hull", "turret", "gun", "track_L", "track_R", "chassis_L", "chassis_R"})
    {
        if (visual->FindByName(part))
        {
            parts.emplace_back(part);
        }
    }
    const auto* alive = dynamic_cast<const TankVisualAlive*>(visual);
    const auto* wreck = dynamic_cast<const TankVisualDead*>(visual);
    return Json::Object({
        {"id", model.GetVehicleId()},
        {"alive", model.IsAlive()},
        {"wreck", wreck != nullptr},
        {"shown", visual->GetParent() != nullptr},
        {"player", model.IsPlayer()},
        {"position", ToJson(visual->GetWorldTransform().GetTranslationVector())},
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
    });
}

Json DescribeBattleScene(const YamlNode&)
{
    RequireLaunch();
    const BattleScreen* screen = Screens::GetBattleScreen();
    const GameScene* scene = screen ? screen->GetScene() : nullptr;
    if (!scene)
    {
        return {};
    }
    std::vector<Json> vehicles;
    for (const auto& [id, model] : scene->GetTankModels())
    {
        vehicles.push_back(DescribeVehicle(*model));
    }
    return Json::Object(
        {{"vehicles", Json::Array(vehicles)}, {"camera", ToJson(scene->GetCurrentCamera()->GetPosition())}});
}
} // namespace

GameDriverCommands::GameDriverCommands()
    : showScreen("show_screen", ShowScreen)
    , battleEnded("battle_ended", EndBattle)
    , highlightVehicle("highlight_vehicle", HighlightVehicle)
    , network("network", SetNetwork)
    , skipNetworkTime("skip_network_time", SkipNetworkTime)
    , crewDialog("crew_dialog", ShowCrewDialog)
    , battleScene("battle_scene", DescribeBattleScene)
{
}
