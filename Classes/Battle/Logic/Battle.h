#pragma once

#include "Classes/Battle/Logic/InputController.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <memory>

class AvatarGameLogic;
class BattleScreen;
class BattleUILayer;
class ClientArena;
class DamagedModules;
class DevFunctions;
class GameScene;
class VehicleGameLogic;
class VehiclesInBattle;

/// Between the entity layer and the battle screen: it asks for the screen when the vehicles are first listed, binds
/// vehicles to their models once the screen has loaded, tells the screen when the battle has been left, and turns
/// the player's shoot command into a shot.
class Battle final : public Pelma::BaseObject, public InputController::OnPlayerShootListener
{
public:
    enum eLoadingState : std::int32_t
    {
        LOADING_NOT_STARTED = 0,
        LOADING = 1,
        LOADED = 2
    };

    Battle(AvatarGameLogic* avatar, ClientArena* arena, VehiclesInBattle* vehicles, DamagedModules* damagedModules);

    // From the entity layer.
    void OnVehicleListUpdated();
    void OnAvatarIsReady() { avatarReady = true; }
    void OnVehicleEntityEnter(VehicleGameLogic* vehicle);
    void OnVehicleEntityLeave(VehicleGameLogic* vehicle);
    void OnAvatarEntityLeave(AvatarGameLogic* avatar);
    void OnAvatarBecomeNonPlayer(AvatarGameLogic* avatar);

    // From the battle screen.
    /// The scene is kept until OnSceneDestroy.
    void OnSceneCreated(GameScene* newScene);
    void OnSceneDestroy();
    /// Null while the battle screen has none.
    GameScene* GetScene() const { return scene.Get(); }
    /// The world-anchored layer of the battle screen, or null while there is none.
    static BattleUILayer* GetUILayer();
    void OnScreenLoadingDone();
    void OnClientIsReady();
    void ConnectTankModels();
    /// Not retained. A screen that comes after the battle was left is told at once.
    void SetBattleScreen(BattleScreen* screen);

    void OnPlayerShoot() override;

    bool IsLoading() const { return loadingState == LOADING; }
    eLoadingState GetLoadingState() const { return loadingState; }
    bool IsAvatarReady() const { return avatarReady; }
    bool IsBattleLeft() const { return battleLeft; }
    /// Null once the Avatar has stopped being the player.
    AvatarGameLogic* GetPlayerAvatar() const { return playerAvatar; }
    /// Of this battle, for the developer functions dialog. Never null.
    DevFunctions* GetDevFunctions() const { return devFunctions.get(); }

private:
    ~Battle() override;

    void LeaveBattle();
    void LogBattleStart() const;

    std::unique_ptr<DevFunctions> devFunctions;
    bool avatarReady = false;
    bool battleLeft = false;
    AvatarGameLogic* playerAvatar;
    eLoadingState loadingState = LOADING_NOT_STARTED;
    Pelma::RefPtr<ClientArena> arena;
    Pelma::RefPtr<VehiclesInBattle> vehicles;
    Pelma::RefPtr<DamagedModules> damagedModules;
    Pelma::RefPtr<GameScene> scene;
    BattleScreen* battleScreen = nullptr;
};
