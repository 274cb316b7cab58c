#include "Platform/GameDriverCommands.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Platform/DeviceInfo.h"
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
} // namespace

GameDriverCommands::GameDriverCommands()
    : showScreen("show_screen", ShowScreen)
    , battleEnded("battle_ended", EndBattle)
    , highlightVehicle("highlight_vehicle", HighlightVehicle)
    , network("network", SetNetwork)
    , skipNetworkTime("skip_network_time", SkipNetworkTime)
{
}
