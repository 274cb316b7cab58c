/*
 * Sends a named tutorial feature and its value through the cell interface of the vehicle's entity,
 * and does nothing when vehicle or entity is missing.
 */
#include "Classes/Tutorial/TutorialFeatures.h"

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/NQ/GeneratedSource/Entities/Vehicle.h"

#include <string>

namespace TutorialFeatures
{
void Send(const VehicleGameLogic* vehicle, std::string_view feature, std::int32_t value)
{
    if (vehicle != nullptr && vehicle->entity() != nullptr)
    {
        vehicle->entity()->cell().setTutorialFeature(std::string(feature), value);
    }
}
} // namespace TutorialFeatures
