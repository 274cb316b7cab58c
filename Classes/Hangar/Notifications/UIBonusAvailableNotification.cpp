/*
 * Shows the bonus experience multiplier in the middle of a text panel, set into the localized
 * words as "x" and the number, so 2 reads x2.
 */
#include "Classes/Hangar/Notifications/UIBonusAvailableNotification.h"

#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIBonusAvailableNotification);

int UIBonusAvailableNotification::Setup(HangarNotification* notification)
{
    // The control is reused, so the last text goes first.
    ClearContent();
    CenterInContent(UITarvoFormat(LocalizedString("#hangar:notification/bonusAvailable"), "m:x%d",
                                  static_cast<BonusAvailableNotification*>(notification)->GetMultiplier(),
                                  "xp:XPIcon"));
    return SETUP_SHOW;
}
