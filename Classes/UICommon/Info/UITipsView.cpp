#include "Classes/UICommon/Info/UITipsView.h"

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

void UITipsView::ShowNextTip([[maybe_unused]] std::uint32_t battleCount)
{
    // TODO(TipsManager): ShowTip with the text key and the picture name of GetNextTip(battleCount), unless that is
    // null.
}

void UITipsView::ShowTip(const std::string& textKey, const std::string& pictureName)
{
    const ControlBinder ui(this);
    ui.SetText("hintText", LocalizedString(textKey));
    const FilePath picture = kPicturesFolder + pictureName;
    ui.Get("hintIcon")->SetSprite(Sprite::Exists(picture) ? picture : FilePath(kFallbackPicture));
}
