#pragma once

#include "Libs/connection/Filters/FilterHelper.h"

#include <array>

/// Keeps the last few inputs and shows a moment slightly in the past, so that there is nearly always a later input to
/// move towards. The path runs through waypoints, each placed inside an input's error box so as to bend it least.
class AvatarFilterHelper : public FilterHelper
{
public:
    static constexpr unsigned NUM_STORED_INPUTS = 8;

    explicit AvatarFilterHelper(FilterEnvironment& environment, const AvatarFilterHelper* pSource = nullptr);

    /// Takes over the stored inputs and the waypoints, and so carries on from them.
    void copyHistory(const AvatarFilterHelper& source);

    void reset(double time) override;
    void input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
               const NQ::Vector3& positionError, const Direction3D& direction) override;
    double output(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position, NQ::Vector3& velocity,
                  Direction3D& direction) override;

    /// Leaves `positionError` alone.
    bool getLastInput(double& time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position,
                      NQ::Vector3& positionError, Direction3D& direction) const override;

protected:
    struct StoredInput
    {
        double time = 0.0;
        SpaceID spaceID = NULL_SPACE_ID;
        EntityID vehicleID = NULL_ENTITY_ID;
        NQ::Vector3 position;
        NQ::Vector3 positionError;
        Direction3D direction;
        bool onGround = false;
    };

    struct Waypoint
    {
        double time = 0.0;
        SpaceID spaceID = NULL_SPACE_ID;
        EntityID vehicleID = NULL_ENTITY_ID;
        NQ::Vector3 position;
        Direction3D direction;
        StoredInput storedInput; ///< The input that it was made from.
    };

    /// Fills the history as though the entity had always stood here.
    virtual void resetStoredInputs(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                   const NQ::Vector3& positionError, const Direction3D& direction);

    /// Lets a derived helper adjust a waypoint before it is used. An extrapolated one had no input to go by.
    virtual void fixupNewWaypoint(double /*time*/, bool /*isExtrapolated*/, const Waypoint& /*previous*/,
                                  Waypoint& /*newWaypoint*/)
    {
    }

    /// 0 is the newest.
    const StoredInput& storedInput(unsigned index) const;
    float latency() const { return latency_; }
    double timeOfLastOutput() const { return timeOfLastOutput_; }
    const Waypoint& previousWaypoint() const { return previousWaypoint_; }

private:
    void updateLatency(double time);
    void extract(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position, NQ::Vector3& velocity,
                 Direction3D& direction);
    void chooseNextWaypoint(double time);
    const StoredInput& firstInputAfter(double time) const;
    NQ::Vector3 choosePosition(const StoredInput& lookAhead) const;
    NQ::Vector3 projectToNewestInput(const StoredInput& lookAhead) const;
    void changeCoordinateSystem(Waypoint& waypoint, SpaceID spaceID, EntityID vehicleID) const;

    std::array<StoredInput, NUM_STORED_INPUTS> storedInputs_{};
    unsigned currentInputIndex_ = 0;
    Waypoint nextWaypoint_;
    Waypoint previousWaypoint_;

    float latency_ = 0.f;
    float idealLatency_ = 0.f;
    double timeOfLastOutput_ = 0.0;
    bool gotNewInput_ = false;
    bool isResetPending_ = true;
};
