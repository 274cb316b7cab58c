/*
 * Looks up a bot by its name in the arena's vehicle list and sends its id to the server as the
 * argument of the start feature. All the work happens in Start; without a battle context or a
 * matching name nothing is sent.
 */
#include "Classes/Tutorial/Steps/TutorialStartBotMovingStep.h"

#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Tutorial/TutorialFeatures.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialStartBotMovingStep::TutorialStartBotMovingStep(TutorialController* controller,
                                                       const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , tankName(archive->GetString("tank"))
{
}

void TutorialStartBotMovingStep::Start()
{
    BattleContext* context = GetBattleContext();
    if (context == nullptr)
    {
        return;
    }
    // The map is ordered by id: of two records of one name, the lower id is taken.
    for (const auto& [id, info] : context->GetClientArena()->GetVehiclesMap())
    {
        if (info->playerName != tankName)
        {
            continue;
        }
        // An id of zero is not sent, but the search still ends at this record.
        if (id != 0)
        {
            Pelma::Logger::Debug("enemyId: %d", id);
            // The request goes out through the player's own vehicle; the bot is named only by the
            // id.
            TutorialFeatures::Send(context->GetVehiclesInBattle()->GetPlayerVehicle(), FEATURE, id);
        }
        return;
    }
}
