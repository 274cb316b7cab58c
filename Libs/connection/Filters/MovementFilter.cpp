/*
 * Lets a derived filter copy the other's state, or else replays the other's last input.
 */
#include "Libs/connection/Filters/MovementFilter.h"

void MovementFilter::copyState(const MovementFilter& other)
{
    if (tryCopyState(other))
    {
        return;
    }

    double time = 0.0;
    SpaceID spaceID = NULL_SPACE_ID;
    EntityID vehicleID = NULL_ENTITY_ID;
    NQ::Vector3 position;
    NQ::Vector3 positionError;
    Direction3D direction;
    if (other.getLastInput(time, spaceID, vehicleID, position, positionError, direction))
    {
        // The position counts as exact here; the other's error is not passed on.
        input(time, spaceID, vehicleID, position, NQ::Vector3::s_zero, direction);
    }
}
