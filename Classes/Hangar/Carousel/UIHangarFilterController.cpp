/*
 * Keeps the filter panel and a `HangarFilter` in step in both directions. The refresh methods show
 * the filter's values on the buttons, while a tap or a finished stroke writes to the filter and
 * ends in `CommitChange`. The three rows share one path through `categories`, where each entry
 * joins button names to values and to the filter's getter and setter. The constructor does not set
 * the toggles, so `RefreshAllButtons` has to run before the panel can be trusted to show the
 * filter.
 */
#include "Classes/Hangar/Carousel/UIHangarFilterController.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Carousel/HangarFilter.h"
#include "Classes/Hangar/Carousel/UICategoryFilter.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

namespace
{
using ValueByButton = std::map<std::string, unsigned>;

// The keys must equal the names of the buttons in the panel, because the rows find their buttons
// by them. A name without a button is skipped later, so a misspelt one fails silently.
ValueByButton GetNationButtons()
{
    ValueByButton buttons;
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        buttons[Format("%sButton", Nations::IdToName(nation))] = nation;
    }
    return buttons;
}

ValueByButton GetClassButtons()
{
    return {{"classLight", Tank::LightTank},
            {"classMedium", Tank::MediumTank},
            {"classHeavy", Tank::HeavyTank},
            {"classAtSpg", Tank::AT_SPG}};
}

ValueByButton GetLevelButtons()
{
    ValueByButton buttons;
    for (unsigned level = 1; level <= ShopPrices::VEHICLE_LEVELS; ++level)
    {
        buttons[Format("level%d", level)] = level;
    }
    return buttons;
}

// The toggles of a row are shown with `takesInput` false, which leaves the touch to the row that
// follows the stroke. The favorite and experience buttons stand alone and take their own taps.
void ShowToggle(UIControl* button, bool on, bool takesInput)
{
    button->SetInputEnabled(false);
    button->SetInputEnabled(takesInput, false);
    button->SetState(on ? UIControl::STATE_SELECTED : UIControl::STATE_NORMAL);
}
} // namespace

UIHangarFilterController::UIHangarFilterController(UIControl* panel, HangarFilter* filter)
    : filter(filter)
    , panel(panel)
{
    const ControlBinder ui(panel);
    ui.OnTap("filterReset", {this, &UIHangarFilterController::OnResetButtonPressed});
    ui.OnTap("favoriteButton", {this, &UIHangarFilterController::OnFavoriteButtonPressed}, SOUND_BUTTON_CHOOSE);
    ui.OnTap("x2Button", {this, &UIHangarFilterController::OnMultiplyXPButtonPressed}, SOUND_BUTTON_CHOOSE);

    // The order must match `CategoryIndex`, since the rows are picked by those constants from here
    // on.
    categories = {
        {ui.Get<UICategoryFilter>("nationsFilter"), GetNationButtons(), &HangarFilter::IsNationEnabled,
         &HangarFilter::SetNationEnabled},
        {ui.Get<UICategoryFilter>("classFilter"), GetClassButtons(), &HangarFilter::IsClassEnabled,
         &HangarFilter::SetClassEnabled},
        {ui.Get<UICategoryFilter>("levelFilter"), GetLevelButtons(), &HangarFilter::IsLevelEnabled,
         &HangarFilter::SetLevelEnabled},
    };
    categories[NATIONS].row->SetFilterChangedMessage({this, &UIHangarFilterController::OnNationFilterChanged});
    categories[CLASSES].row->SetFilterChangedMessage({this, &UIHangarFilterController::OnClassFilterChanged});
    categories[LEVELS].row->SetFilterChangedMessage({this, &UIHangarFilterController::OnLevelFilterChanged});
    RefreshResetButton();
}

void UIHangarFilterController::SetFilter(HangarFilter* newFilter)
{
    filter = newFilter;
}

void UIHangarFilterController::SetResetAllIfAllSelected(bool reset)
{
    for (const Category& category : categories)
    {
        category.row->SetResetAllIfAllSelected(reset);
    }
}

void UIHangarFilterController::RefreshAllButtons()
{
    for (const Category& category : categories)
    {
        for (const auto& [name, value] : category.valueByButton)
        {
            if (UIControl* button = category.row->FindByName(name))
            {
                ShowToggle(button, std::invoke(category.isEnabled, *filter, value), false);
            }
        }
    }
    RefreshFavoriteButton();
    RefreshMultiplyXPButton();
    RefreshResetButton();
}

void UIHangarFilterController::RefreshFavoriteButton()
{
    ShowToggle(ControlBinder(panel.Get()).Get("favoriteButton"), filter->IsFavorite(), true);
}

void UIHangarFilterController::RefreshMultiplyXPButton()
{
    const ControlBinder ui(panel.Get());
    ShowToggle(ui.Get("x2Button"), filter->IsMultiplyXP(), true);
    // Without account data the label keeps the text it had. A factor of 2 reads "x2".
    if (const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository())
    {
        ui.SetText("x2Button/label", Format(L"x%.0f", repository->GetShopData()->dailyXPFactor));
    }
}

void UIHangarFilterController::OnNationFilterChanged()
{
    OnCategoryChanged(categories[NATIONS]);
}

void UIHangarFilterController::OnClassFilterChanged()
{
    OnCategoryChanged(categories[CLASSES]);
}

void UIHangarFilterController::OnLevelFilterChanged()
{
    OnCategoryChanged(categories[LEVELS]);
}

// Writes the whole row and not just the buttons of the last stroke, so a row that cleared itself
// is taken over too. It also means that stale buttons would overwrite the filter, hence the need
// to refresh them after `SetFilter`.
void UIHangarFilterController::OnCategoryChanged(const Category& category)
{
    for (const auto& [name, value] : category.valueByButton)
    {
        if (const UIControl* button = category.row->FindByName(name))
        {
            std::invoke(category.setEnabled, *filter, value, button->GetSelected());
        }
    }
    CommitChange();
}

void UIHangarFilterController::OnFavoriteButtonPressed()
{
    // The filter changes first, because the button is then drawn from it.
    filter->SetFavorite(!filter->IsFavorite());
    RefreshFavoriteButton();
    CommitChange();
}

void UIHangarFilterController::OnMultiplyXPButtonPressed()
{
    filter->SetMultiplyXP(!filter->IsMultiplyXP());
    RefreshMultiplyXPButton();
    CommitChange();
}

void UIHangarFilterController::OnResetButtonPressed()
{
    // This drops the mastery criterion as well, though the panel has no button for it.
    filter->Clear();
    RefreshAllButtons();
    CommitChange();
}

// The message goes last, so that its receiver finds the filter saved and the reset button already
// up to date.
void UIHangarFilterController::CommitChange()
{
    filter->Save();
    RefreshResetButton();
    refreshedMessage(this);
}

void UIHangarFilterController::RefreshResetButton()
{
    // A filter with only the mastery criterion set is not empty, so it can be reset even though no
    // toggle is lit.
    ControlBinder(panel.Get()).Get("filterReset")->SetDisabled(filter->IsEmpty());
}
