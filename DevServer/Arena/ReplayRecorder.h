#pragma once

#include "Libs/connection/ServerMessageHandler.h"

#include <string>
#include <string_view>

namespace DevServer
{
/// Writes down what one client is told in a battle, as the calls that its connection makes of what arrives, so that
/// the battle can be played back as a replay file. Times count from the moment the client said it was ready.
class ReplayRecorder final : public ServerMessageHandler
{
public:
    static constexpr char kClientVersion[] = "1.8.0";

    /// The file is written at `path` when the recording is closed.
    explicit ReplayRecorder(std::string path);
    ~ReplayRecorder() override;

    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// The game time of what is recorded next, in seconds.
    void SetTime(double seconds) { now = seconds; }
    /// Once: the records from here on are timed from this moment.
    void OnClientReady();
    /// Writes the file, with its closing record, once; nothing is recorded after.
    void Close();
    bool IsClosed() const { return isClosed; }

    /// The file as it would be written now.
    std::string Contents() const;

    void onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data) override;
    void onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position, float yaw,
                            float pitch, float roll, BinaryIStream& data) override;
    void onEntityEnter(EntityID id, SpaceID spaceID, EntityID vehicleID) override;
    void onEntityLeave(EntityID id, const CacheStamps& stamps) override;
    void onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                        const NQ::Vector3& position, float yaw, float pitch, float roll, BinaryIStream& data) override;
    void onEntityProperties(EntityID id, BinaryIStream& data) override;
    void onEntityMethod(EntityID id, int methodID, BinaryIStream& data) override;
    void onEntityProperty(EntityID id, int propertyID, BinaryIStream& data) override;
    void onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice) override;
    int getEntityMethodStreamSize(EntityID, int) const override { return 0; }
    int getEntityPropertyStreamSize(EntityID, int) const override { return 0; }
    void onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                               const NQ::Vector3& positionError, float yaw, float pitch, float roll,
                               bool isVolatile) override;
    void spaceData(SpaceID spaceID, const SpaceEntryID& entryID, std::uint16_t key, const std::string& data) override;
    void spaceGone(SpaceID spaceID) override;
    void onStreamComplete(std::uint16_t id, const std::string& description, BinaryIStream& data) override;
    void onEntitiesReset(bool keepPlayerOnBase) override;

private:
    class Payload;
    void Add(std::uint32_t kind, const Payload& payload);

    const std::string path;
    std::string body;
    double now = 0.0;
    double readyAt = 0.0;
    bool isReady = false;
    bool isClosed = false;
};
} // namespace DevServer
