/*
 * Fills a dialog about one medal from a layout file and lets itself be dismissed by a tap on the
 * dialog, the back button or the back key. The two records have to be set before the medal,
 * because filling in the medal reads them for the icon and the rank. Paragraphs are sized to their
 * texts first and the two columns are centred afterwards, since the centring depends on the final
 * heights.
 */
#include "Classes/Hangar/Profile/UIMedalInfoDialog.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"

using namespace Pelma;

namespace
{
// Wraps the text to the label's present width and then makes the label as tall as the result. An
// empty text gets height 0, so it takes up no room in its column.
void SetParagraph(UIStaticText* label, const std::wstring& text)
{
    label->SetText(text, {0, -1});
    label->SetSize({label->GetSize().x, text.empty() ? 0 : label->GetTextSize().y});
}
} // namespace

UIMedalInfoDialog::UIMedalInfoDialog(const Rect& rect)
    : UIControl(rect)
{
    const ControlBinder ui = ControlBinder::Load(this, "MedalInfoDialog.yaml");
    ui.Get<UIVerticalBox>("leftContent")->SetHorAlignment(UIVerticalBox::ALIGNMENT_RIGHT);

    const Message close(this, &UIMedalInfoDialog::OnBackPressed);
    AddEvent(EVENT_TOUCH_UP_INSIDE, close);
    ui.Get("backButton")->AddEvent(EVENT_TOUCH_UP_INSIDE, close);
    ui.OnBackKey(close);
}

void UIMedalInfoDialog::SetAchievementDescr(const AchievementDescr* current, const AchievementDescr* compared)
{
    values = current;
    compareValues = compared;
}

void UIMedalInfoDialog::SetMedal(const std::string& medal)
{
    const ControlBinder ui(this);
    auto* item = ui.Get<UIAchievementItem>("AchievementItem");
    UIAchievementItem::InitializeItem(item, medal, values, compareValues, false, true, false, false);
    item->SetSize(ControlBinder(item).Get("background")->GetSize());
    item->SetInputEnabled(false);
    item->GetParent()->SetSize(item->GetSize());

    const DossierAchievements& achievements = Dossiers::Instance()->GetAchievements();
    const std::uint32_t rank = UIAchievementItem::GetRank(medal, values);
    const std::wstring history = achievements.GetAchievementHeroInfoByName(medal);
    ui.SetText("name", achievements.GetAchievementTitleByName(medal, rank));
    SetParagraph(ui.Get<UIStaticText>("description"), achievements.GetAchievementDescriptionByName(medal, rank));
    SetParagraph(ui.Get<UIStaticText>("conditions"), achievements.GetAchievementConditionsByName(medal));
    SetParagraph(ui.Get<UIStaticText>("historicInfo"), history);
    ui.SetVisible("historicInfoLabel", !history.empty());

    CentreColumns();
    ui.Get("background")->ApplyAlignSettingsForChildren();
}

// Both columns get the same top edge, worked out from the taller one. With a dialog 600 high and
// columns of 300 and 400, both start at y = 100. Each is laid out afresh before it is measured, as
// its paragraphs have just changed size.
void UIMedalInfoDialog::CentreColumns()
{
    const ControlBinder ui(this);
    const std::array columns = {ui.Get<UIVerticalBox>("rightContent"), ui.Get<UIVerticalBox>("leftContent")};
    float height = 0;
    for (UIVerticalBox* column : columns)
    {
        column->Invalidate();
        height = std::max(height, column->GetSize().y);
    }
    for (UIVerticalBox* column : columns)
    {
        column->SetPosition({column->GetPosition().x, (GetSize().y - height) / 2});
    }
}

void UIMedalInfoDialog::OnBackPressed()
{
    // Holds a reference to the end of the method, since the exit message or the removal may drop
    // the last other one.
    const RefPtr<UIControl> self(this);
    exitMessage(this);
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CLOSE, this, nullptr);
    RemoveFromParent();
}
