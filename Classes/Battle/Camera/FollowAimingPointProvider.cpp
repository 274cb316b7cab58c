/*
 * Turns an offset across and up, as seen from the player's tank, into a world point on the target.
 */
#include "Classes/Battle/Camera/FollowAimingPointProvider.h"

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/TankModel.h"

void FollowAimingPointProvider::GetAimingPoint(NQ::Vector3& point)
{
    const TankModel* aimed = target ? target->GetTankModel() : nullptr;
    const TankModel* own = player ? player->GetTankModel() : nullptr;
    if (!aimed)
    {
        // The caller's point stays as it was.
        return;
    }
    const Pelma::Vector3 centre = aimed->GetCenter();
    Pelma::Vector3 spot = centre;
    if (own)
    {
        const Pelma::Vector3 sight = centre - own->GetCenter();
        // For a sight along +y, side is -x and rise is +z. Without the player's tank there is no
        // sight line, and the centre is used.
        const Pelma::Vector3 side = Pelma::Vector3(0, 0, 1).CrossProduct(sight).Normalized();
        const Pelma::Vector3 rise = sight.CrossProduct(side).Normalized();
        spot = centre + side * across + rise * up;
    }
    // The server's second axis is up.
    point = {spot.x, spot.z, spot.y};
}
