/*
 * Logs the room a download needs and reports the storage as settled if a root is stored.
 */
#include "Classes/PreLogin/Dlc/DlcChooseStorageHelper.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"

using namespace Pelma;

void DlcChooseStorageHelper::FindStorageForResources(uint64 downloadSize, int64 sizeDifference)
{
    // A negative difference counts as 0, so 500 bytes with a difference of -200 still need 500.
    Logger::Debug("The download needs %llu bytes of room", downloadSize + uint64(std::max<int64>(sizeDifference, 0)));
    const String root = ApplicationData().GetString(GameOptions::PATH_TO_DLC_RESOURCES_ROOT);
    if (!root.empty())
    {
        Logger::Info("DlcScreen::HandleDlcReadyForDownload options contain res path: %s", root);
        storageChosen(this);
    }
}
