/*
 * Asks the tips manager for a tip and puts its localized text and its picture into the view's
 * children.
 */
#include "Classes/UICommon/Info/UITipsView.h"

#include "Classes/Misc/TipsManager.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UITipsView);

namespace
{
constexpr char kPicturesFolder[] = "~res:/Gfx/UI/BattleLoadingScreen/Tips/";
constexpr char kFallbackPicture[] = "~res:/Gfx/UI/BattleLoadingScreen/Tips/other_tips";
} // namespace

void UITipsView::ShowNextTip(std::uint32_t battleCount)
{
    const TipsManager::Tip* tip = TipsManager::Instance()->GetNextTip(battleCount);
    // Without a tip, the text and picture already shown stay as they are.
    if (!tip)
    {
        return;
    }

    const ControlBinder ui(this);
    ui.SetText("hintText", LocalizedString(tip->key));
    const FilePath picture = kPicturesFolder + tip->image;
    // A tip whose picture is missing still gets one, so the icon does not keep the picture of the
    // tip before.
    ui.Get("hintIcon")->SetSprite(Sprite::Exists(picture) ? picture : FilePath(kFallbackPicture));
}
