/*
 * Builds the dialog from a layout that the caller names, then sets a fixed title and, on request,
 * a message made from the reason and the expiry time. The layout has to be loaded before the parts
 * are looked up, and the title set after that.
 */
#include "Classes/UICommon/Dialogs/BanDialog.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

BanDialog::BanDialog(const std::string& layoutName, const Rect& rect, bool rectInAbsoluteCoordinates)
    : BaseDialog(rect, rectInAbsoluteCoordinates)
{
    ControlBinder::Load(this, layoutName);
    BaseLoadDialogFromYaml();
    BaseDialog::SetTitleText(LocalizedString("BAN_DIALOG_TITLE"));
}

void BanDialog::PrepareMessage(const std::string& reason, std::uint32_t expiryTime)
{
    SetDialogText(GameplayUtils::FormatBanMessage(reason, expiryTime));
}

void BanDialog::OnOkPressed(BaseObject* caller, void*, void*)
{
    // `Answer` may drop the last outside reference; this one keeps the dialog, and the button it
    // holds, alive for the sound call.
    const RefPtr<BanDialog> self(this);
    Answer(okMessage);
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_OK, caller, nullptr);
}
