#include "Platform/GameDriverCommands.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Libs/cstdzr/Timestamp.h"

using namespace Pelma;

namespace
{
Json ShowScreen(const YamlNode& request)
{
    if (!ScreensFlow::Instance())
    {
        throw DriverError("the game has not been launched");
    }
    ScreensFlow::Instance()->RequestToShowScreen(static_cast<ScreenId>(request["id"].AsInt32()));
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
    , network("network", SetNetwork)
    , skipNetworkTime("skip_network_time", SkipNetworkTime)
{
}
