#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>

class AmmoChangeListener;
class AvatarGameLogic;
class BattleContext;
class BattleEvents;
class BulletManager;
class CanPlayerMoveListener;
class ClientArena;
class ClientChat;
class DamagedModules;
class EquipmentChangeListener;
class GameCamera;
class HitDirectionListener;
class PostMortemListener;
class PostMortemSwitcher;
class NotificationQueue;
class SixSenseListener;
class TracerExplosionListener;
class TracerManager;
class TracerManagerListener;
class VehicleDestroyTimerListener;
class VehicleGun;
class VehicleGunRotator;
class VehiclesInBattle;

/// What every battle view sees of the battle: its objects, and the listener families of the player's avatar. The
/// battle screen makes it when it appears and deletes it when the battle is left. While there is no player avatar,
/// the avatar's families do nothing.
class GameLogicFacade
{
public:
    /// The switcher, borrowed, holds the post-mortem listeners; null for none.
    explicit GameLogicFacade(BattleContext* context, PostMortemSwitcher* switcher = nullptr);
    GameLogicFacade(const GameLogicFacade&) = delete;
    GameLogicFacade& operator=(const GameLogicFacade&) = delete;
    ~GameLogicFacade();

    void AddPostMortemListener(PostMortemListener* listener);
    void RemovePostMortemListener(PostMortemListener* listener);
    void AddAmmoChangeListener(AmmoChangeListener* listener);
    void RemoveAmmoChangeListener(AmmoChangeListener* listener);
    void AddEquipmentChangeListener(EquipmentChangeListener* listener);
    void RemoveEquipmentChangeListener(EquipmentChangeListener* listener);
    void AddHitDirectionListener(HitDirectionListener* listener);
    void RemoveHitDirectionListener(HitDirectionListener* listener);
    void AddSixSenseListener(SixSenseListener* listener);
    void RemoveSixSenseListener(SixSenseListener* listener);
    void AddVehicleDestroyTimerListener(VehicleDestroyTimerListener* listener);
    void RemoveVehicleDestroyTimerListener(VehicleDestroyTimerListener* listener);
    void AddTracerExplosionListener(TracerExplosionListener* listener);
    void RemoveTracerExplosionListener(TracerExplosionListener* listener);
    void AddCanPlayerMoveListener(CanPlayerMoveListener* listener);
    void RemoveCanPlayerMoveListener(CanPlayerMoveListener* listener);
    /// Through the scene's tracer manager; nothing happens while there is none.
    void AddTracerManagerListener(TracerManagerListener* listener);
    void RemoveTracerManagerListener(TracerManagerListener* listener);
    /// The battle scene hands over its tracers while it holds the facade.
    void SetTracerManager(TracerManager* sceneTracers) { tracerManager = sceneTracers; }
    TracerManager* GetTracerManager() const { return tracerManager; }

    /// Null while there is no player avatar.
    VehicleGun* GetVehicleGun() const;
    /// The avatar's; null before the player's vehicle is found.
    VehicleGunRotator* GetVehicleGunRotator() const;
    /// The battle scene's camera; null until the battle screen has a scene and hands it over.
    GameCamera* GetCamera() const { return camera; }
    void SetCamera(GameCamera* sceneCamera) { camera = sceneCamera; }
    /// The battle scene's collision world; null until the battle screen has a scene and hands it over.
    BulletManager* GetBulletManager() const { return bulletManager; }
    void SetBulletManager(BulletManager* sceneWorld) { bulletManager = sceneWorld; }
    ClientArena* GetClientArena() const;
    VehiclesInBattle* GetVehiclesInBattle() const;
    DamagedModules* GetDamagedModules() const;
    NotificationQueue* GetNotificationQueue() const;
    BattleContext* GetBattleContext() const { return context.Get(); }
    AvatarGameLogic* GetPlayerAvatar() const;
    ClientChat* GetChat() const;
    double GetServerTime() const;
    std::int8_t GetPlayerTeamId() const;
    bool IsPlayerVehicleMoving() const;

    /// Views subscribe to it directly.
    Pelma::RefPtr<BattleEvents> battleEvents;

private:
    Pelma::RefPtr<BattleContext> context;
    GameCamera* camera = nullptr;
    PostMortemSwitcher* postMortemSwitcher = nullptr;
    BulletManager* bulletManager = nullptr;
    TracerManager* tracerManager = nullptr;
};
