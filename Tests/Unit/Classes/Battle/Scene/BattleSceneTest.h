#pragma once

#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Tests/Support/ItemsTest.h"
#include "Tests/Support/UI/UITest.h"

namespace Testing
{
/// A battle scene with the shipped definitions, models and effects, and the game's timers, before any map.
class BattleSceneTest : public UITest
{
protected:
    BattleSceneTest()
    {
        // As in the game: the sounds are known before the definitions name them.
        sfx.LoadGameSfx();
        items.Init();
        scene = Pelma::MakeRef<GameScene>();
        scene->OnLevelLoaded();
    }

    static Pelma::RefPtr<VehicleDescr> Vehicle(const std::string& fullName = "ussr:Siskin")
    {
        return VehicleDescr::CreateStock(ItemsTest::VehicleNamed(fullName));
    }

    /// Moves the timers and the scene on, a frame at a time.
    void Wait(float seconds)
    {
        for (float waited = 0.0f; waited < seconds - 1e-4f; waited += kFrameSeconds)
        {
            Pelma::SystemTimer::realFrameDelta = kFrameSeconds;
            scheduler.Update();
            if (scene)
            {
                scene->Update(kFrameSeconds);
            }
        }
    }

    TimeScheduler scheduler;
    MapsList maps;
    GameOptions options;
    GraphicsDetect graphics;
    SfxSystem sfx;
    Items items;
    Pelma::RefPtr<GameScene> scene;
};
} // namespace Testing
