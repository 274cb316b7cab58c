/*
 * Lays out a scrolling grid of skill cells beside a panel of class buttons, and reports taps to a
 * delegate. Loading gives the containers their layouts and binds the buttons; cells are added
 * later, so UpdateLayout has to run after that to measure the rows. A map finds cells by skill
 * name, while the rows own them. Taps on cells and selections from code meet in SelectSkill, which
 * marks the cell and tells the delegate, with a flag to tell the two apart. Without a delegate,
 * taps have no effect beyond the marks.
 */
#include "Classes/Hangar/Crew/Skills/UICrewSkillsControl.h"

#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(UICrewSkillsControl);

namespace
{
constexpr char kSkillsView[] = "Content/LeftPart/Content/Skills";
constexpr char kRows[] = "Content/LeftPart/Content/Skills/scrollContainerControl/AllSkillsContainer";
constexpr char kClassButtons[] = "Content/LeftPart/Content/VehicleClassesPanel/VehiclesClasses";
constexpr float kDescriptionMargin = 10;
constexpr float kLabelBesideIndicator = 20;
constexpr float kLabelBesideIcon = 92;

// The class name is part of the path, so the nodes in the page's layout must be named exactly as
// GetTankClassName returns them.
std::string RowPath(Tank::eTankClass tankClass)
{
    return std::string(kRows) + "/" + Vehicles::GetTankClassName(tankClass) + "/SkillsContainer";
}

std::string ClassButtonPath(Tank::eTankClass tankClass)
{
    return std::string(kClassButtons) + "/" + Vehicles::GetTankClassName(tankClass) + "/Content";
}

// Takes ownership of the layout. If the control is missing or is not a UILayoutControl, the layout
// is simply destroyed and nothing changes.
void Arrange(UIControl* control, std::unique_ptr<LinearLayout> layout)
{
    if (auto* container = dynamic_cast<UILayoutControl*>(control))
    {
        container->SetLayout(std::move(layout));
        container->UpdateLayout();
    }
}

std::unique_ptr<LinearLayout> Column()
{
    return std::make_unique<LinearLayout>(LinearLayout::DIRECTION_VERTICAL, LinearLayout::RESIZE_CHILDREN,
                                          LinearLayout::RESIZE_CHILDREN, LinearLayout::ALIGN_CENTER,
                                          LinearLayout::ALIGN_CENTER);
}

// Resizes itself rather than its children, unlike Column: UpdateLayout relies on this to read each
// row's width from its cells.
std::unique_ptr<LinearLayout> Row()
{
    return std::make_unique<LinearLayout>(LinearLayout::DIRECTION_HORIZONTAL, LinearLayout::RESIZE_SELF,
                                          LinearLayout::RESIZE_SELF, LinearLayout::ALIGN_CENTER,
                                          LinearLayout::ALIGN_CENTER);
}
} // namespace

float UICrewSkillsControl::ClassPanelWidth(float height)
{
    // Rounded to a whole width: 600 gives 150, and 610 gives 152.5, which becomes 153.
    return std::round(height * 0.25f);
}

void UICrewSkillsControl::AddSkillControl(Tank::eTankClass tankClass, const std::string& name, UISkillControl* cell)
{
    UIControl* row = FindByPath(RowPath(tankClass));
    // With no row for the class, the cell is neither shown nor put in the map, so GetSkillControl
    // returns null for it.
    if (!row)
    {
        return;
    }
    row->AddControl(cell);
    cell->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UICrewSkillsControl::OnSkillPressed});
    cell->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    // The pointer is not owned. A repeated name replaces the map entry, while the earlier cell
    // stays in its row.
    cells[name] = cell;
}

UISkillControl* UICrewSkillsControl::GetSkillControl(const std::string& name) const
{
    const auto found = cells.find(name);
    return found == cells.end() ? nullptr : found->second;
}

void UICrewSkillsControl::SelectSkill(const std::string& name, bool byUser)
{
    for (const auto& [key, cell] : cells)
    {
        // Compares the control's own name, not the map key, so a cell must carry its skill's name
        // to be marked. OnSkillPressed relies on the same rule. An unknown name unmarks every cell
        // but is still reported.
        cell->SetSelected(cell->GetName() == name);
    }
    if (delegate)
    {
        delegate->SkillSelected(name, byUser);
    }
}

void UICrewSkillsControl::OnSkillPressed(BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    if (const auto* cell = dynamic_cast<UIControl*>(caller))
    {
        // The cell may go with a rebuilt page, and its name with it.
        const std::string name = cell->GetName();
        SelectSkill(name, true);
    }
}

void UICrewSkillsControl::OnClassPressed(BaseObject* /*caller*/, void* userData, void* /*callerData*/)
{
    if (delegate)
    {
        // The class index was packed into the user data when the button was bound in
        // LoadFromYamlNodeCompleted.
        delegate->TankClassSelected(static_cast<Tank::eTankClass>(reinterpret_cast<intptr_t>(userData)));
    }
}

// One null check shared by the four footer and title actions, which differ only in the delegate
// method they pass.
void UICrewSkillsControl::Tell(void (UICrewSkillsControlDelegate::*operation)())
{
    if (delegate)
    {
        (delegate->*operation)();
    }
}

UISkillDescriptionControl* UICrewSkillsControl::GetSkillDescriptionControl() const
{
    return FindByPath<UISkillDescriptionControl>("Content/RightPart/Content/SkillDescription");
}

UIControl* UICrewSkillsControl::GetTrainButton() const
{
    // The binder takes a non-const control; the cast is needed because this getter is const, and
    // nothing is changed through it here.
    return ControlBinder(const_cast<UICrewSkillsControl*>(this)).Get("Footer/TrainButton");
}

UIControl* UICrewSkillsControl::GetForceTrainButton() const
{
    return ControlBinder(const_cast<UICrewSkillsControl*>(this)).Get("Footer/ForceTrainButton");
}

void UICrewSkillsControl::SetTrainButtonText(const std::string& key)
{
    if (auto* button = dynamic_cast<UIButton*>(GetTrainButton()))
    {
        button->SetStateText(STATE_NORMAL | STATE_PRESSED_INSIDE | STATE_DISABLED, LocalizedString(key));
    }
}

void UICrewSkillsControl::SetResetButtonVisible(bool visible)
{
    UIControl* reset = FindByPath("Footer/ResetButton");
    UIControl* train = GetTrainButton();
    if (reset)
    {
        reset->SetVisible(visible);
    }
    // The description ends beside the leftmost button in use: the reset button when it exists and
    // is shown, otherwise the train button.
    const UIControl* edge = visible && reset ? reset : train;
    if (auto* description = FindByPath<UIStaticText>("Footer/Description"))
    {
        // The distance is counted from the right side. With a width of 1000 and a button at 700 it
        // is 1000 - 700 + 10 = 310, so the text stops at 690, a margin of 10 before the button.
        description->SetAnchorDistance(Anchor::Right, GetSize().x - edge->GetPosition().x + kDescriptionMargin);
        description->SetText(description->GetText());
    }
}

void UICrewSkillsControl::SetScreenDescriptionText(const std::string& key, const Color& color)
{
    if (auto* description = FindByPath<UIStaticText>("Footer/Description"))
    {
        description->SetText(LocalizedString(key));
        description->SetTextColor(color);
    }
}

void UICrewSkillsControl::SetUndistributedXpVisible(bool visible)
{
    const ControlBinder ui(this);
    ui.SetVisible("Content/LeftPart/Title/UndistributedXP", visible);
    ui.SetVisible("Content/LeftPart/Title/Icon", !visible);
    // Indicator and icon take turns in the same title, so the label moves with the switch: 20 from
    // the left beside the indicator, 92 beside the icon.
    ui.Get("Content/LeftPart/Title/Label")
        ->SetAnchorDistance(Anchor::Left, visible ? kLabelBesideIndicator : kLabelBesideIcon);
}

void UICrewSkillsControl::SetDistributionProgress(Tank::eTankClass tankClass, int32_t remaining, int32_t total)
{
    if (auto* indicator = FindByPath<UIUndistributedXp>("Content/LeftPart/Title/UndistributedXP"))
    {
        indicator->SetDistributionProgress(tankClass, remaining, remaining, total);
    }
}

void UICrewSkillsControl::SetVehicleClassUndistributedIndicator(Tank::eTankClass tankClass, bool shown)
{
    if (UIControl* button = FindByPath(ClassButtonPath(tankClass)))
    {
        if (UIControl* icon = button->FindByPath("UndistributedIcon"))
        {
            icon->SetVisible(shown);
        }
        // Applies whatever the value of shown, and nothing in this class enables the button again.
        button->SetDisabled(true);
    }
}

void UICrewSkillsControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    // Layouts are set before any cell exists; rows added to later are measured again in
    // UpdateLayout.
    Arrange(FindByPath(kRows), Column());
    Arrange(FindByPath("Content/LeftPart/Content/HorizontalSplitters"), Column());
    Arrange(FindByPath(kClassButtons), Column());
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        const auto tankClass = static_cast<Tank::eTankClass>(index);
        Arrange(FindByPath(RowPath(tankClass)), Row());
        if (UIControl* button = FindByPath(ClassButtonPath(tankClass)))
        {
            button->AddEvent(EVENT_TOUCH_UP_INSIDE,
                             {this, &UICrewSkillsControl::OnClassPressed, reinterpret_cast<void*>(intptr_t{index})});
            button->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
        }
    }

    if (auto* description = FindByPath<UIStaticText>("Footer/Description"))
    {
        description->SetText(StringFormat(L"%(tip1) %(tip2)", "tip1:Localized", "#crew:skills/skillDescription/tip1",
                                          "tip2:Localized", "#crew:skills/skillDescription/tip2"));
    }
    const ControlBinder ui(this);
    const auto bind = [&ui](const char* path, const Message& handler, uint32_t sound) {
        // The footer and title buttons are optional: one that the page lacks is skipped instead of
        // being bound.
        if (ui.Find(path))
        {
            ui.OnTap(path, handler, sound);
        }
    };
    bind("Footer/TrainButton", {this, &UICrewSkillsControl::OnTrain}, SOUND_BUTTON_OK);
    bind("Footer/ForceTrainButton", {this, &UICrewSkillsControl::OnForceTrain}, SOUND_BUTTON_OK);
    bind("Content/RightPart/Title/ToggleViewButton", {this, &UICrewSkillsControl::OnToggleView}, SOUND_BUTTON_OK);
    bind("Footer/ResetButton", {this, &UICrewSkillsControl::OnReset}, SOUND_BUTTON_CANCEL);
}

void UICrewSkillsControl::UpdateLayout()
{
    UIControl::UpdateLayout();
    UIControl* panel = FindByPath("Content/LeftPart/Content/VehicleClassesPanel");
    auto* view = FindByPath<UIScrollView>(kSkillsView);
    // Both are needed for the sizes below; without either, just the base layout is applied.
    if (!panel || !view)
    {
        return;
    }
    // The panel's width follows from its height, and the view's left edge is then moved to the
    // panel's right edge: a panel 600 high is 150 wide and the view starts at 150.
    const float width = ClassPanelWidth(panel->GetSize().y);
    panel->SetSize({width, panel->GetSize().y});
    panel->UpdateLayout();
    view->SetAnchorDistance(Anchor::Left, width);

    float widest = 0;
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        if (UIControl* row = FindByPath(RowPath(static_cast<Tank::eTankClass>(index))))
        {
            row->UpdateLayout();
            // The longest row sets the width for all. Rows of 700, 900 and 640 give 900, so the
            // last cell of the longest one can be scrolled into view.
            widest = std::max(widest, row->GetSize().x);
        }
    }
    if (UIControl* rows = FindByPath(kRows))
    {
        // Read after the view's anchor was changed, and as high as the view itself, so the rows
        // share its height and scrolling is sideways.
        rows->SetSize({widest, view->GetSize().y});
        rows->UpdateLayout();
    }
    // Comes last because the content size depends on the rows' container, which has only now been
    // sized.
    view->RecalculateContentSize();
}
