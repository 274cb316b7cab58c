#pragma once

#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Platform/Kits/LocalKits.h"
#include "Tests/Support/UI/UITest.h"

/// All that the bridges to the outside services lean on. It is offline, and has no region until it is given one.
class BridgeTest : public Testing::UITest
{
protected:
    /// Makes a region of the realm "eu" current; `keys` are more entries of its map.
    void UseRegion(const std::string& keys)
    {
        WriteResource("regions_development.yaml",
                      "Regions: {Test: {realm: eu, hosts: {one: {url: 127.0.0.1}}, " + keys + "}}");
        portal.GetPredefinedHosts()->UseDevelopmentRegions(true);
    }

    LocalKits kits;
    MapsList maps;
    GameOptions options;
    TimeScheduler scheduler;
    NQApp network;
    ConnectionManager connection;
    Pelma::RefPtr<FacebookBridge> facebook = Pelma::MakeRef<FacebookBridge>();
    KVXService portal{facebook.Get()};
};
