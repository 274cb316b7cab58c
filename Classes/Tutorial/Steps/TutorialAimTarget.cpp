/*
 * Finds the place an aiming step points at, and the vehicle under the gun marker. TakeObject sets
 * the point from a map object and Follow overwrites it with the enemy's position; a lookup that
 * finds nothing leaves the point as it was.
 */
#include "Classes/Tutorial/Steps/TutorialAimTarget.h"

#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"

void TutorialAimTarget::TakeObject(GameScene* scene)
{
    if (Pelma::Entity* object = TutorialSceneObjects::Find(scene, objectName))
    {
        point = TutorialSceneObjects::GetPosition(object);
    }
}

bool TutorialAimTarget::Follow(const TutorialController& controller)
{
    const BattleContext* context = controller.GetBattleContext();
    // An empty name or a missing battle context skips the search, so the result then depends on
    // the point set earlier.
    if (const VehicleGameLogic* enemy = context != nullptr && !enemyName.empty()
                                            ? context->GetVehiclesInBattle()->FindVehicleByName(enemyName)
                                            : nullptr)
    {
        point = enemy->GetPosition();
    }
    return IsSet();
}

VehicleGameLogic* GetVehicleUnderGunMarker()
{
    const PlayerController* player = PlayerController::Instance();
    const TankModel* model = player != nullptr ? player->gunMarkerTargetModel : nullptr;
    return model != nullptr ? model->GetVehicle() : nullptr;
}
