/*
 * Keeps a tab's content and record by counted reference, and tells the player's own record by
 * comparing addresses, so a copy with equal figures does not count as own.
 */
#include "Classes/Hangar/Profile/UIProfileController.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"

using namespace Pelma;

UIProfileController::UIProfileController(UIControl* content)
    : content(content)
{
}

void UIProfileController::SetPlayerDossierDescr(DossierDescr* record)
{
    playerDossier = record;
}

bool UIProfileController::IsOwnRecord(const DossierDescr* record)
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    // Without a record or an account repository the answer is false, and the statistics are not
    // touched.
    return record && repository && repository->GetStatsData()->GetDossierDescr() == record;
}

ProfileScreen* UIProfileController::GetProfileScreen()
{
    return Screens::Get<ProfileScreen>(SCREEN_PROFILE);
}
