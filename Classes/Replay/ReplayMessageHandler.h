#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Libs/connection_model/NQServerMessageHandler.h"

#include <memory>

class ReplayEventListener;
class ReplayFile;

/// Sits between the connection and the game's own handler. While the client is live it passes every message on; during
/// a playback it drops them, and makes the same calls from the records of a replay file.
class ReplayMessageHandler final : public NQServerMessageHandler
{
public:
    static inline ReplayMessageHandler* s_instance = nullptr;

    explicit ReplayMessageHandler(NQEntities& entities);
    ~ReplayMessageHandler() override;

    /// False during a playback, when the recorded player's entities must not call the server.
    static bool IsLive() { return !s_instance || s_instance->passThrough; }
    bool isLive() const override { return passThrough; }

    /// The handler that everything is passed to. It must be set before any message arrives.
    void SetOriginal(std::unique_ptr<NQServerMessageHandler> handler);

    /// The listener is borrowed until StopPlayback.
    void StartPlayback(Pelma::RefPtr<ReplayFile> replayFile, ReplayEventListener& eventListener);
    void StopPlayback();

    /// Plays one record; false when the file does not hold it. Unknown kinds are passed over, and so are
    /// ON_CLIENT_READY, CLIENT_VERSION and ON_UPDATE_CAMERA, which are the caller's to act on.
    bool playMessage(uint32_t index);

    /// A reset that is not in the file, such as the one at its end.
    void playCustomEntitiesReset(bool keepPlayerOnBase);

    // The live connection's messages. Voice data are never passed on.

    void onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data) override;
    void onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position, float yaw,
                            float pitch, float roll, BinaryIStream& data) override;
    void onEntityControl(EntityID id, bool isControlling) override;
    void onEntityEnter(EntityID id, SpaceID spaceID, EntityID vehicleID) override;
    void onEntityLeave(EntityID id, const CacheStamps& stamps) override;
    void onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                        const NQ::Vector3& position, float yaw, float pitch, float roll, BinaryIStream& data) override;
    void onEntityProperties(EntityID id, BinaryIStream& data) override;
    void onEntityMethod(EntityID id, int methodID, BinaryIStream& data) override;
    void onEntityProperty(EntityID id, int propertyID, BinaryIStream& data) override;
    void onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice) override;
    void onEntityMove(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position, float yaw,
                      float pitch, float roll, bool isVolatile) override;
    void onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                               const NQ::Vector3& positionError, float yaw, float pitch, float roll,
                               bool isVolatile) override;
    void spaceData(SpaceID spaceID, const SpaceEntryID& entryID, uint16_t key, const std::string& data) override;
    void spaceGone(SpaceID spaceID) override;
    void onStreamComplete(uint16_t id, const std::string& description, BinaryIStream& data) override;
    void onEntitiesReset(bool keepPlayerOnBase) override;
    void onRestoreClient(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                         const Direction3D& direction, BinaryIStream& data) override;
    void onEnableEntitiesRejected() override;
    void onSwitchBaseApp(LoginHandler& loginHandler) override;
    bool onEntityCacheTest(EntityID id, const CacheStamps*& pStamps) override;
    int getEntityMethodStreamSize(EntityID id, int methodID) const override;
    int getEntityPropertyStreamSize(EntityID id, int propertyID) const override;

private:
    // Each reads its record's fields from the file's cursor.
    void playBasePlayerCreate();
    void playCellPlayerCreate();
    void playEntityControl();
    void playEntityEnter();
    void playEntityLeave();
    void playEntityCreate();
    void playEntityProperties();
    void playEntityProperty();
    void playEntityMethod();
    void playEntityMove();
    void playEntityMoveWithError();
    void playSpaceData();
    void playSpaceGone();
    void playStreamComplete();
    void playEntitiesReset();
    void playRestoreClient();
    void playEnableEntitiesRejected();
    void playNestedEntityProperty();
    void playEntityCacheTest();
    void playSetArenaPeriod();
    void playSetArenaLength();
    void playUpdateGunMarker();
    void playUpdateGunMarker2();
    void playOnControlModeChanged();
    void playUpdateTurretYaw();
    void playUpdateGunPitch();
    void playOnAmmoButtonPressed();
    void playOnUpdateFpsPingLag();
    void playSetGunReloadTime();
    void playSetConsumableSlotCooldown();
    void playSetPlayerVehicleID();
    void playBattleChatMessage();

    bool passThrough = true;
    Pelma::RefPtr<ReplayFile> file;
    ReplayEventListener* listener = nullptr;
    std::unique_ptr<NQServerMessageHandler> original;
};
