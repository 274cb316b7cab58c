#pragma once

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

namespace Testing
{
/// The vehicles of a real battle, with the game's sounds and an empty battle scene to show them in.
class OwnVehicleScene : public OwnVehicleBattle
{
public:
    explicit OwnVehicleScene(const std::string& vehicle = "ussr:Siskin", bool topModules = false)
        : OwnVehicleBattle(vehicle, topModules)
    {
        sfx.LoadGameSfx();
        scene = Pelma::MakeRef<GameScene>();
        scene->OnLevelLoaded();
    }

    ~OwnVehicleScene() override
    {
        if (playersModel != nullptr)
        {
            playersModel->SetVehicle(nullptr);
        }
        scene = nullptr;
    }

    /// The player's vehicle bound to a model of its own in the scene, until the test ends.
    TankModel* ShowPlayersVehicle()
    {
        VehicleGameLogic* vehicle = Avatar().GetPlayerVehicle();
        playersModel = scene->AddPrecachedTankModel(nullptr, kTank, vehicle->GetVehicleDescr());
        playersModel->SetVehicle(vehicle);
        return playersModel;
    }

    GraphicsDetect graphics;
    SfxSystem sfx;
    Pelma::RefPtr<GameScene> scene;

private:
    TankModel* playersModel = nullptr;
};
} // namespace Testing
