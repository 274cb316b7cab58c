/*
 * Runs the crew training page by turning a mastery number into a set of schools that can be
 * picked, and passing the player's choices to a delegate. SetCrewMastery is the centre: it stores
 * the mastery, rebuilds the list of offered cells and selects the first, which tells the delegate.
 * A tap on a cell takes the same route through SelectSchoolWithMastery. Prices and parameter rows
 * are pushed in from outside and are not kept as fields. The page must be loaded before these
 * calls, since loading creates the parameter table and binds the buttons.
 */
#include "Classes/Hangar/Crew/Mastery/UICrewMasteryControl.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Format/UITarvoFlowLayoutBuilder.h"
#include "Classes/Hangar/Params/UIHangarParamsTable.h"
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UINotEnoughMoneyDialog.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UICrewMasteryControl);

namespace
{
constexpr char kSchools[] = "Content/LeftPart/Content/Train/SchoolType";
constexpr char kTableHolder[] = "Content/RightPart/Content";
} // namespace

UIControl* UICrewMasteryControl::SchoolContainer() const
{
    return FindByPath(kSchools);
}

// May run more than once on the same control: the old cell pointers are dropped and the previous
// table is detached before a new one is made, so two tables never overlap in the holder.
void UICrewMasteryControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    schools.clear();
    const ControlBinder ui(this);
    ui.OnTap("Footer/TrainAvatarButton", {this, &UICrewMasteryControl::OnTrain}, SOUND_BUTTON_OK);
    ui.OnTap("Footer/SkillsButton", {this, &UICrewMasteryControl::OnSkills}, SOUND_BUTTON_OPEN);
    UIControl* holder = ui.Get(kTableHolder);
    if (table)
    {
        table->RemoveFromParent();
    }
    // The table takes the holder's size at this moment and is not resized here later.
    table = MakeRef<UIHangarParamsTable>(Rect({0, 0}, holder->GetSize()), 1);
    table->SetParamNameColor(Color::White);
    holder->AddControl(table.Get());
}

// The argument is a localisation key, not a finished name; it is translated while being put into
// the title's own localised pattern.
void UICrewMasteryControl::SetHeaderTank(const std::string& nameKey)
{
    ControlBinder(this).SetText("Content/LeftPart/Title/Label",
                                StringFormat(LocalizedString("#crew:mastery/mastery"), "tankName:Localized", nameKey));
}

void UICrewMasteryControl::SetCrewMastery(int current)
{
    // Stored before anything is selected, because SelectSchoolWithMastery draws the progress from
    // this field.
    mastery = current;
    UpdateCrewProgress(current, current);
    schools.clear();
    UIControl* container = SchoolContainer();
    if (!container)
    {
        return;
    }
    // In the order of their mastery, whatever order an earlier call left them in.
    std::vector<RefPtr<UIControl>> cells(container->GetChildren().begin(), container->GetChildren().end());
    // Works on a counted copy of the children, as BringChildFront below changes the container's
    // order while the cells are being walked.
    std::ranges::stable_sort(cells, {}, [](const RefPtr<UIControl>& cell) { return cell->GetTag(); });
    float cellsWidth = 0;
    for (const RefPtr<UIControl>& child : cells)
    {
        UIControl* cell = child.Get();
        // Drops the handlers of an earlier call; without this, one touch would select and sound
        // once for every time the mastery was set.
        cell->RemoveAllEvents();
        // Strictly above: at mastery 75, cells tagged 75 and 100 leave only the 100 on offer.
        const bool offered = cell->GetTag() > current;
        cell->SetVisible(offered);
        if (offered)
        {
            schools.push_back(cell);
            // The tag travels inside the pointer-sized user data and is turned back into a number
            // in OnSchoolTouched, so nothing is allocated or freed.
            cell->AddEvent(EVENT_TOUCH_DOWN, {this, &UICrewMasteryControl::OnSchoolTouched,
                                              reinterpret_cast<void*>(intptr_t{cell->GetTag()})});
            cell->AddEvent(EVENT_TOUCH_DOWN, SoundMessage(SOUND_BUTTON_CHOOSE));
            cellsWidth += cell->GetSize().x;
        }
    }
    // Those on offer come first, so that a search by name finds a school that can be chosen.
    for (const bool offered : {true, false})
    {
        for (const RefPtr<UIControl>& cell : cells)
        {
            if (cell->GetVisible() == offered)
            {
                container->BringChildFront(cell.Get());
            }
        }
    }
    if (!schools.empty())
    {
        // Equal gaps before, between and after the cells. Two cells 150 wide in a container of 600
        // give (600 - 300) / 3 = 100, so they start at 100 and 350. Cells wider in total than the
        // container make the gap negative and overlap.
        const float gap = (container->GetSize().x - cellsWidth) / float(schools.size() + 1);
        float x = gap;
        for (UIControl* cell : schools)
        {
            cell->SetPosition({x, cell->GetPosition().y});
            x += cell->GetSize().x + gap;
        }
        // Also redraws the progress and tells the delegate. With no school on offer neither
        // happens, and the progress stays as drawn at the top of this method.
        SelectSchoolWithMastery(schools.front()->GetTag());
    }
    ControlBinder(this).Get("Footer/TrainAvatarButton")->SetDisabled(schools.empty());
}

void UICrewMasteryControl::UpdateCrewProgress(int current, int target)
{
    const ControlBinder ui(this);
    auto* bar = ui.Get<UIHangarTankBaseParamBar>("Content/LeftPart/Content/ProgressPanel/Progress/Bar");
    // A target below the current mastery is raised to it, so the -1 that clears the selection
    // shows no gain: max(-1, 50) is 50, while max(75, 50) is 75.
    bar->SetValue(float(current), float(current), float(std::max(target, current)), 100);
    ui.SetText("Content/LeftPart/Content/ProgressPanel/Progress/Value",
               StringFormat(L"%(progress)%", "progress:%d", current));
}

// Walks the offered cells alone. A value that matches none of them removes every mark among these,
// yet the delegate is still told that value.
void UICrewMasteryControl::SelectSchoolWithMastery(int selected)
{
    for (UIControl* cell : schools)
    {
        if (UIControl* selection = cell->FindByPath("Selection"))
        {
            selection->SetVisible(cell->GetTag() == selected);
        }
    }
    UpdateCrewProgress(mastery, selected);
    if (delegate)
    {
        delegate->SchoolWithMasterySelected(selected);
    }
}

void UICrewMasteryControl::OnSchoolTouched(BaseObject* /*caller*/, void* userData, void* /*callerData*/)
{
    SelectSchoolWithMastery(int(reinterpret_cast<intptr_t>(userData)));
}

void UICrewMasteryControl::OnTrain()
{
    if (delegate)
    {
        delegate->UpgradeMastery();
    }
}

void UICrewMasteryControl::OnSkills()
{
    if (delegate)
    {
        delegate->ShowSkills();
    }
}

// Looks through all the children of the container, hidden ones included, so a price may be set
// before or after SetCrewMastery. There is no early exit: cells that share a tag are all updated.
void UICrewMasteryControl::SetSchoolPrice(int school, const Price& price, float discount)
{
    UIControl* container = SchoolContainer();
    if (!container)
    {
        return;
    }
    for (const RefPtr<UIControl>& child : container->GetChildren())
    {
        UIControl* cell = child.Get();
        if (cell->GetTag() != school)
        {
            continue;
        }
        auto* text = cell->FindByPath<UIStaticText>("PriceLabel/CostText");
        UIControl* icon = cell->FindByPath("PriceLabel/Image");
        // Credits win when a price has both currencies. With neither, the cell keeps its earlier
        // text and icon, but the discount below is still applied.
        const bool credits = price.HasCredits();
        if (credits || price.HasGold())
        {
            if (text)
            {
                text->SetText(StringFormat(L"%(value)", "value:C", credits ? price.credits : price.gold));
            }
            if (icon && icon->GetBackground())
            {
                icon->GetBackground()->SetFrame(credits ? UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT
                                                        : UIHangarHelpers::CURRENCY_ICON_FRAME_GOLD);
            }
        }
        if (auto* label = cell->FindByPath<UIDiscountLabel>("Discount"))
        {
            label->SetValue(discount);
        }
    }
}

void UICrewMasteryControl::SetSelectedSchoolPrice(const Price& price)
{
    UIControl* holder = ControlBinder(this).Get("Footer/SchoolPrice");
    // Removes the line built for the previous selection, which would otherwise stay under the new
    // one.
    holder->RemoveAllControls();
    UITarvoFlowLayoutBuilder builder;
    TextStyle style;
    style.textColor = UIHangarHelpers::UI_COLOR_BLUE;
    builder.AddLabel(LocalizedString("#hangar_showcase:TrainAvatarPrice"), style);
    builder.AddSpace(5, 5);
    // Gold is the fallback here, so a price with neither currency is still written, as an amount
    // of gold.
    if (!price.HasCredits())
    {
        builder.AddGold(price.gold, UIHangarHelpers::CURRENCY_ICON_SMALL);
    }
    else
    {
        builder.AddCredits(price.credits, UIHangarHelpers::CURRENCY_ICON_SMALL);
    }
    const RefPtr<UIControl> line = builder.Build();
    const Vector2 room = holder->GetSize();
    const Vector2 size = line->GetSize();
    // Right-aligned and centred vertically: a line of 120 by 20 in a holder of 200 by 40 goes to
    // (80, 10).
    line->SetPosition({room.x - size.x, (room.y - size.y) / 2});
    holder->AddControl(line.Get());
}

void UICrewMasteryControl::RemoveAllParams()
{
    if (table)
    {
        table->Clear();
    }
}

// Rows add up in the table until RemoveAllParams; once a set is complete, ArrangeParams
// recalculates the table's size. Before the page is loaded there is no table and all three do
// nothing.
void UICrewMasteryControl::AddParam(const std::string& key, float current, float next, int decimals,
                                    bool higherIsBetter)
{
    if (table)
    {
        table->AddNumberParam(key, current, next, decimals, higherIsBetter, false, 0);
    }
}

void UICrewMasteryControl::ArrangeParams()
{
    if (table)
    {
        table->RecalcSize();
    }
}

// Acts on the shared screen flow, not on this control's own disabled state; Enable is its
// counterpart.
void UICrewMasteryControl::Disable()
{
    ScreensFlow::Instance()->StartFading({});
}

void UICrewMasteryControl::Enable()
{
    ScreensFlow::Instance()->StopFading();
}

void UICrewMasteryControl::ShowNotEnoughMoneyDialog(const Price& price)
{
    const auto dialog = MakeRef<UINotEnoughMoneyDialog>(GetRect());
    dialog->SetItemPrice(price);
    dialog->Show(this);
}
