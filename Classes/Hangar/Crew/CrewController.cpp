/*
 * Gives the pages of the crew screen their common access to it. Questions about the crews and the
 * current vehicle are passed on to the screen, so a page keeps no state of its own for them, and
 * tutorial steps go to the garage's tutorial through the hangar context.
 */
#include "Classes/Hangar/Crew/CrewController.h"

#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/CrewScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"

CrewController::CrewController(CrewScreen* screen)
    : LobbyBaseController(screen)
    , crewScreen(screen)
{
}

const AvatarDescr& CrewController::GetAvatarDescr() const
{
    return crewScreen->GetAvatarDescr();
}

int32_t CrewController::GetCurrentVehicleMastery() const
{
    return crewScreen->GetCurrentVehicleMastery();
}

bool CrewController::IsMasteryFull() const
{
    return crewScreen->IsMasteryFull();
}

void CrewController::RemoveCrewScreenFromScreenGroup()
{
    crewScreen->RemoveCrewScreenFromScreenGroup();
}

bool CrewController::HasCrewUndistributedXp(const AvatarDescr& avatar)
{
    return !CrewHelpers::IsAllXpDistributed(avatar);
}

void CrewController::ReportTutorialAction(int action) const
{
    // The step is dropped when there is no context or no tutorial.
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(static_cast<HangarAction>(action));
    }
}
