/*
 * Draws the crew lessons of the tutorial over the hangar: highlighted rects, floating controls,
 * dialogs and arrows placed on the shared tutorial layer. A step looks its controls up by path
 * when it starts, measures them in absolute coordinates, draws on the layer and calls Finish,
 * which also ends a step whose control is not found. ShowCrewHintStep::Start is a fixed sequence
 * that asks its derived class for the floating control, the frame indent and the dialog, in that
 * order, and leaves Finish to that class once the list is found. ShowCrewControlStep goes on after
 * Start through a delay, a tap and a flight back, driven by Update, HandleAction and the end of an
 * animation.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonCrewSteps.h"

#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Crew/Skill.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Carousel/UIHangarTankCell.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/Distribution/CrewXpDistributionController.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <optional>

using namespace Pelma;
using namespace TutorialUtils;

namespace
{
constexpr char kSkillLayout[] = "~res:/UI/Screens/Hangar/Crew/SkillControl.yaml";
constexpr char kTutorialLayout[] = "~res:/UI/Screens/Hangar/Tutorial/HangarTutorial.yaml";
constexpr float kFloatSeconds = 1.0f;
constexpr float kReturnSeconds = 1.0f;
constexpr float kSkillFrameInset = 10;
/// Light, medium, heavy and tank destroyers: the classes whose crews learn skills.
constexpr Tank::eTankClass kSkillClasses[] = {Tank::LightTank, Tank::MediumTank, Tank::HeavyTank, Tank::AT_SPG};

// FloatIn starts scaling and colour together, so they have a track apiece. The flight back of the
// crew button moves on the scaling's track.
enum Track
{
    TRACK_MOVE = 0,
    TRACK_COLOR = 1,
};

// Loads one named control from a layout file. The result is null when the package does not load,
// and callers have to check it.
RefPtr<UIControl> LoadControl(HangarContext* context, const char* path, const char* name)
{
    // Without a context the builder simply gets no package cache.
    DefaultUIPackageBuilder builder(context ? context->GetPackagesCache() : nullptr);
    const RefPtr<UIPackage> package = UIPackageLoader(&builder).LoadPackage(path);
    return package ? RefPtr<UIControl>(package->GetControl(name)) : nullptr;
}

/// Floats a control in: from large and clear to its size and white.
void FloatIn(UIControl* control, UIHangarTutorialLayer* layer, const Vector2& point)
{
    // With the pivot at the bottom centre, the control stands on the point and grows or shrinks
    // around it. A control of 200 by 80 gets the pivot (100, 80).
    control->SetPivotPoint({control->GetSize().x / 2, control->GetSize().y});
    control->SetPosition(point);
    layer->AddControl(control);
    // The clear colour and the large scale are the animations' starting values, so they are set
    // before both animations begin.
    control->GetBackground()->SetColor(Color::Transparent);
    control->SetScale(layer->GetHighlightInitScale());
    control->ScaleAnimation({1, 1}, kFloatSeconds, Interpolation::EasyOut, TRACK_MOVE);
    control->ColorAnimation(Color::White, kFloatSeconds, Interpolation::EasyOut, TRACK_COLOR);
}

// Takes the rect by value, so the caller's own rect keeps its size.
Rect Shrunk(Rect rect, float by)
{
    AdjustRect(rect, by, 0, 0, 0, 0);
    return rect;
}

Vector2 Raised(Vector2 point, float by)
{
    // The y axis points down, so raising a point means subtracting: y 500 raised by 80 becomes
    // 420.
    point.y -= by;
    return point;
}

// Fills a skill control with the account's own state of one skill. If the item data, the control,
// the context or the configured skill is missing, the control keeps the look it was loaded with.
void SetupSkill(UISkillControl* control, HangarContext* context, const SkillID& skill)
{
    const Crew* crew = Items::Instance() ? Items::Instance()->GetCrew() : nullptr;
    if (!control || !crew || !context)
    {
        return;
    }
    const AvatarDescr& avatar = context->GetAccountRepository()->GetInventoryData()->GetAvatarDescr();
    if (const RefPtr<ConfiguredSkill> configured = CrewHelpers::CreateConfiguredSkill(&avatar, crew, skill))
    {
        control->SetStaticInfo(*configured);
        control->SetDynamicInfo(*configured);
    }
}
} // namespace

// Skills panel

HighlightSkillsStep::HighlightSkillsStep(HangarTutorial* tutorial, std::string controlPath, bool findUndistributed)
    : HangarLessonStep(tutorial)
    , controlPath(std::move(controlPath))
    , findUndistributed(findUndistributed)
{
}

// Combines the width of the whole panel with the height of one class's row, so the band runs
// across the panel at that row. The class comes from SetClass, or is searched for here when
// findUndistributed is set.
void HighlightSkillsStep::Start()
{
    if (findUndistributed)
    {
        // Values given through the setters are dropped in this mode. The class stays -1 if no
        // controller of the right type is on top or if all XP is distributed.
        tankClass = -1;
        text.clear();
        auto* screen = Screens::GetCurrentId() == SCREEN_CREW ? Screens::Get<LobbyBaseScreen>(SCREEN_CREW) : nullptr;
        AbstractController* top = screen && !screen->GetControllerStack()->IsEmpty()
                                      ? screen->GetControllerStack()->GetControllers().back().Get()
                                      : nullptr;
        // The exact type is compared, so a class derived from the controller does not match, and
        // the static_cast below is valid.
        if (top && typeid(*top) == typeid(CrewXpDistributionController))
        {
            for (int each = 0; each < Tank::CLASS_COUNT; ++each)
            {
                // The lowest class index with XP left wins: if classes 1 and 3 both have some, the
                // band goes to 1.
                if (!static_cast<CrewXpDistributionController*>(top)->IsAllXpDistributed(Tank::eTankClass(each)))
                {
                    tankClass = each;
                    break;
                }
            }
        }
    }
    UIControl* panel = GetControlByPath(controlPath);
    const std::string className = Vehicles::GetTankClassName(Tank::eTankClass(tankClass));
    const UIControl* row =
        panel ? panel->FindByPath("scrollContainerControl/AllSkillsContainer/" + className) : nullptr;
    if (!row)
    {
        ReportUnknownControl(controlPath + "/" + className);
        Finish();
        return;
    }
    // Only y and dy are replaced, so x and width stay those of the panel. With the panel at y 100
    // and the row at y 60 with a pivot of 20, the band starts at 140.
    Rect band = panel->GetRect(true);
    band.y += row->GetPosition().y - row->GetPivotPoint().y;
    band.dy = row->GetSize().y;
    UIHangarTutorialLayer* layer = GetUILayer();
    UIControl* highlight = layer->HighlightRect(band, true, panel);
    // The dialog goes to the side with more room. On a virtual screen 768 high, a band at y 500 is
    // below 384 and gets its dialog above.
    const bool lowerHalf = band.y > GetVirtualScreenSize().y / 2;
    if (findUndistributed)
    {
        // The hint's key ends in the class name. Copying char by char into a wide string is enough
        // for a plain ASCII name.
        text = Format(L"#hangar_tutorial:skill/choose_skill/hint/%s",
                      std::wstring(className.begin(), className.end()).c_str());
    }
    layer->ShowDialog(
        text, highlight,
        {withShadow, lowerHalf ? UIHangarTutorialLayer::SIDE_ABOVE : UIHangarTutorialLayer::SIDE_BELOW, {}});
    Finish();
}

// Skill progress

ShowSkillProgressStep::ShowSkillProgressStep(HangarTutorial* tutorial, std::string listPath, Tank::eTankClass tankClass)
    : HangarLessonStep(tutorial)
    , listPath(std::move(listPath))
    , tankClass(tankClass)
    , hangarContext(tutorial->GetHangarContext())
{
    // A failed load and a control of another type both leave null here, and Start then finishes
    // without drawing.
    skillControl = dynamic_cast<UISkillControl*>(LoadControl(hangarContext.Get(), kSkillLayout, "SkillControl").Get());
}

ShowSkillProgressStep::~ShowSkillProgressStep() = default;

// Frames the class icon of a vehicle cell together with its level, taking the first control found
// under each name. A cell without a class icon is framed whole.
UIControl* ShowSkillProgressStep::HighlightVehicleType(UIControl* cell)
{
    Vector<UIControl*> classes;
    Vector<UIControl*> levels;
    FindControlsByNameRecursive(cell, "class", classes);
    FindControlsByNameRecursive(cell, "level", levels);
    if (classes.empty())
    {
        return GetUILayer()->HighlightRect(cell->GetRect(true), true, nullptr);
    }
    Rect rect = classes.front()->GetRect(true);
    if (!levels.empty())
    {
        // The union also covers the gap between the two: an icon from x 10 to 30 and a level from
        // 34 to 60 give 10 to 60.
        rect = rect.Combine(levels.front()->GetRect(true));
    }
    return GetUILayer()->HighlightRect(rect, true, classes.front());
}

void ShowSkillProgressStep::SetupSkillControl()
{
    // The active skill is read when the step starts, not when it is built, so a change in between
    // is shown.
    const AvatarDescr& avatar = hangarContext->GetAccountRepository()->GetInventoryData()->GetAvatarDescr();
    SetupSkill(skillControl.Get(), hangarContext.Get(), avatar.GetActiveSkill(tankClass));
}

void ShowSkillProgressStep::Start()
{
    // The cast gives null both for a missing path and for a control that is not a list.
    auto* list = dynamic_cast<UIList*>(GetControlByPath(listPath));
    const std::vector<UIListCell*> cells = list ? list->GetVisibleCells() : std::vector<UIListCell*>();
    // With fewer than two vehicles to point at, there is nothing to compare.
    if (cells.size() < 2 || !skillControl)
    {
        // Only a missing list is reported as unknown. Too few visible cells is an ordinary state
        // and ends the step quietly.
        if (!list)
        {
            ReportUnknownControl(listPath);
        }
        Finish();
        return;
    }
    UIHangarTutorialLayer* layer = GetUILayer();
    // One hole spans both cells and whatever lies between them.
    layer->AddShadowHole(cells[0]->GetRect(true).Combine(cells[1]->GetRect(true)));
    UIControl* first = HighlightVehicleType(cells[0]);
    UIControl* second = HighlightVehicleType(cells[1]);
    // The skill floats midway between the two highlights and an arrow's length above them.
    // Highlights at x 100 and 300, both at y 500, with a distance of 80 give the point (200, 420).
    const Vector2 point = Raised((first->GetPosition(true) + second->GetPosition(true)) / 2, layer->GetArrowDistance());

    SetupSkillControl();
    FloatIn(skillControl.Get(), layer, point);
    // The frame is measured from the floating control, so it has to come after FloatIn has placed
    // it. The dialog and both arrows are then attached to the frame.
    UIControl* frame = layer->HighlightRect(Shrunk(skillControl->GetRect(true), kSkillFrameInset), false, nullptr);
    layer->ShowDialog(L"#hangar_tutorial:hangar/train_skill/hint", frame,
                      {true, UIHangarTutorialLayer::SIDE_RIGHT | UIHangarTutorialLayer::SIDE_LEFT, {}});
    // Both arrows leave from this one joint and spread to the tops of the two highlights.
    const Vector2 from = CalculateArrowJoint(frame, JOINT_HCENTER | JOINT_BOTTOM);
    layer->AddArrow(from, CalculateArrowJoint(first, JOINT_HCENTER | JOINT_TOP));
    layer->AddArrow(from, CalculateArrowJoint(second, JOINT_HCENTER | JOINT_TOP));
    Finish();
}

// Crew hints over the carousel

ShowCrewHintStep::ShowCrewHintStep(HangarTutorial* tutorial, std::string listPath)
    : HangarLessonStep(tutorial)
    , listPath(std::move(listPath))
{
}

// Highlights the visible vehicles as one area, cut to the list's own bounds.
UIControl* ShowCrewHintStep::HighlightVehicles(UIList* list)
{
    // An optional keeps "no vehicle yet" apart from a real rect. Starting from an empty Rect would
    // stretch the union to the screen's origin.
    std::optional<Rect> area;
    for (UIListCell* cell : list->GetVisibleCells())
    {
        // Cells of other types in the carousel do not widen the area. If no vehicle cell is
        // visible, the whole list is used.
        if (typeid(*cell) == typeid(UIHangarTankCell))
        {
            area = area ? area->Combine(cell->GetRect(true)) : cell->GetRect(true);
        }
    }
    Rect rect = area.value_or(list->GetRect(true));
    AdjustRect(rect, 0, margins);
    // A half-scrolled cell reaches past the list. Cells from x -40 to 1100 in a list from 0 to
    // 1000 are cut to 0 to 1000.
    rect = rect.Intersection(list->GetRect(true));
    return GetUILayer()->HighlightRect(rect, true, nullptr);
}

// Runs the common sequence and calls the derived class's hooks on the way. It calls Finish itself
// only when the list is missing; otherwise the derived Start decides when the step ends.
void ShowCrewHintStep::Start()
{
    auto* list = dynamic_cast<UIList*>(GetControlByPath(listPath));
    if (!list)
    {
        ReportUnknownControl(listPath);
        Finish();
        return;
    }
    UIHangarTutorialLayer* layer = GetUILayer();
    UIControl* vehicles = HighlightVehicles(list);
    // The lock is taken before the overlay control is known and is still held on return, also when
    // that control turns out to be null.
    layer->LockInterface();
    // The distance passed here is the height by which the control is raised below, so the check
    // for the inventory strip covers the arrow's whole length.
    const Vector2 target = BesideTheInventory(CalculateArrowJoint(vehicles, JOINT_HCENTER | JOINT_TOP),
                                              vehicles->GetRect(true), layer->GetArrowDistance());
    UIControl* floating = GetOverlayControl();
    if (!floating)
    {
        return;
    }
    FloatIn(floating, layer, Raised(target, layer->GetArrowDistance()));
    UIControl* frame = layer->HighlightRect(Shrunk(floating->GetRect(true), GetControlIndent()), false, nullptr);
    ShowDialog(frame);
    // The control stands centred above the target, so the arrow runs straight down, even when the
    // target was moved aside.
    layer->AddArrow(CalculateArrowJoint(frame, JOINT_HCENTER | JOINT_BOTTOM), target);
}

Vector2 ShowCrewHintStep::BesideTheInventory(Vector2 target, const Rect& vehicles, float rise) const
{
    // Room for the arrow beside the strip, on the vehicles' own top edge.
    constexpr float kArrowRoom = 64;
    UIControl* strip = GetControlByPath("tankInventory");
    if (!strip || !IsShown(strip))
    {
        return target;
    }
    const Rect over = strip->GetRect(true);
    // The strip blocks the arrow when its width contains the target's x and its height meets the
    // stretch from the target up by the rise. For a target at (500, 600) with a rise of 100, a
    // strip from x 300 to 700 and y 520 to 580 is in the way.
    const bool inTheWay =
        over.x <= target.x && target.x <= over.GetRight() && over.y < target.y && over.GetBottom() > target.y - rise;
    // Free width on either side of the strip, within the vehicles. With vehicles from x 100 to
    // 1000 and a strip from 300 to 700, it is 200 on the left and 300 on the right.
    const float left = over.x - vehicles.x;
    const float right = vehicles.GetRight() - over.GetRight();
    if (!inTheWay || std::max(left, right) < kArrowRoom)
    {
        return target;
    }
    // The arrow goes to the middle of the wider side, and a tie goes left. In the example above
    // that is 700 + 300 / 2 = 850, while y is unchanged.
    target.x = left >= right ? vehicles.x + left / 2 : over.GetRight() + right / 2;
    return target;
}

// A trained skill

ShowTrainedSkillStep::ShowTrainedSkillStep(HangarTutorial* tutorial, std::string listPath, const SkillID& skill)
    : ShowCrewHintStep(tutorial, std::move(listPath))
    , skillId(skill)
    , hangarContext(tutorial->GetHangarContext())
{
    skillControl = dynamic_cast<UISkillControl*>(LoadControl(hangarContext.Get(), kSkillLayout, "SkillControl").Get());
    // The dialog and the chip template come from one layout but are loaded separately, so either
    // may be null without the other.
    dialog = LoadControl(hangarContext.Get(), kTutorialLayout, "NewSkillLevelDialog");
    vehicleTypeTemplate = LoadControl(hangarContext.Get(), kTutorialLayout, "VehicleType");
}

ShowTrainedSkillStep::~ShowTrainedSkillStep() = default;

// The base draws everything through the hooks below. The step then ends at once, without waiting
// for a tap and without removing what it drew.
void ShowTrainedSkillStep::Start()
{
    ShowCrewHintStep::Start();
    Finish();
}

void ShowTrainedSkillStep::SetupSkillControl()
{
    SetupSkill(skillControl.Get(), hangarContext.Get(), skillId);
}

UIControl* ShowTrainedSkillStep::GetOverlayControl()
{
    // The skill is filled in before the base floats the control. A null result makes the base stop
    // before the dialog and the arrow.
    SetupSkillControl();
    return skillControl.Get();
}

void ShowTrainedSkillStep::ShowDialog(UIControl* anchor)
{
    if (!dialog)
    {
        return;
    }
    // Filling in the dialog can change its height, so it is done before the layer places it.
    SetupDialog();
    GetUILayer()->ShowCustomDialog(dialog.Get(), anchor, {true, UIHangarTutorialLayer::SIDE_ANY, {}});
}

// An unknown skill leaves the title as the layout has it, but the classes are still listed.
// Without the chip template the dialog is shown just as it was loaded.
void ShowTrainedSkillStep::SetupDialog()
{
    if (!dialog || !vehicleTypeTemplate)
    {
        return;
    }
    const Crew* crew = Items::Instance() ? Items::Instance()->GetCrew() : nullptr;
    const Skill* skill = crew ? crew->GetSkillByID(skillId) : nullptr;
    if (auto* title = dynamic_cast<UIStaticText*>(dialog->FindByName("Title")); title && skill)
    {
        title->SetText(StringFormat(LocalizedString("#hangar_tutorial:skill/trained/named"), "skill:Localized",
                                    skill->userString));
    }
    LayOutClasses(*dialog, *vehicleTypeTemplate);
}

// Works only on the two controls passed in and on no state of the step. Chips are placed from left
// to right: x is the filled width of the current row, extra the height of the finished rows above
// it.
void ShowTrainedSkillStep::LayOutClasses(UIControl& dialog, UIControl& chipTemplate)
{
    auto* title = dynamic_cast<UIStaticText*>(dialog.FindByName("Title"));
    UIControl* description = dialog.FindByName("Description");
    if (!title || !description)
    {
        return;
    }
    // A title of two lines pushes the list down by the second.
    const float titleBottom = title->GetAnchorDistance(UIControl::Anchor::Top) + title->GetSize().y;
    const float gap = description->GetAnchorDistance(UIControl::Anchor::Top) - titleBottom;
    if (title->GetTextSize().y > title->GetSize().y)
    {
        title->SetSize({title->GetSize().x, title->GetSize().y * 2});
        // The title is already doubled, so half its size is the one added line. With the title at
        // 20, 30 high, and the description at 60, the bottom was 50 and the gap 10, which gives 50
        // + 30 + 10 = 90.
        description->SetAnchor(UIControl::Anchor::Top, titleBottom + title->GetSize().y / 2 + gap);
    }
    const float width = description->GetSize().x;
    const float height = chipTemplate.GetSize().y;
    const UIControl* templateIcon = chipTemplate.FindByName("icon");
    const float iconWidth = templateIcon ? templateIcon->GetSize().x : 0;
    const bool rightToLeft = LocalizationSystem::IsRightToLeft();

    // Rows of an earlier call would otherwise stay under the new ones.
    description->RemoveAllControls();
    float extra = 0;
    float x = 0;
    // Captures by reference, so a row is created at the value extra has at the time of the call.
    // The description holds the row after the local reference is gone, which keeps the returned
    // pointer valid.
    const auto startRow = [&] {
        const auto row = MakeRef<UIControl>(Rect(0, extra, width, height));
        row->SetInputEnabled(false, true);
        description->AddControl(row.Get());
        row->SetAnchor(UIControl::Anchor::HCenter, 0);
        return row.Get();
    };
    UIControl* row = startRow();
    for (const Tank::eTankClass each : kSkillClasses)
    {
        const RefPtr<UIControl> chip = chipTemplate.Clone();
        UIControl* icon = chip->FindByName("icon");
        auto* name = dynamic_cast<UIStaticText*>(chip->FindByName("name"));
        if (!icon || !name)
        {
            continue;
        }
        icon->SetSpriteFrame(UIHangarHelpers::ConvertTankClassToFrame(each, false));
        // The crew screen's own short name of the class, in the player's language.
        std::wstring text = LocalizedString(Format("#crew:skills/class/%s", Vehicles::GetTankClassName(each).c_str()));
        // The comma is left out after the last class. This relies on AT_SPG standing last in
        // kSkillClasses, so a change of that order needs a change here.
        text += each == Tank::AT_SPG ? L"" : L",";
        name->SetText(text, {-1, 0});
        // The name is cut to its measured text, which has to be set first. The chip is then just
        // as wide as icon and name: 24 + 60 = 84.
        name->SetSize({name->GetTextSize().x, name->GetSize().y});
        chip->SetSize({name->GetSize().x + iconWidth, height});
        // The icon stands before the name, in the direction of the text.
        icon->SetAnchorEnabled(rightToLeft ? UIControl::Anchor::Left : UIControl::Anchor::Right, false, false);
        icon->SetAnchor(rightToLeft ? UIControl::Anchor::Right : UIControl::Anchor::Left, 0, false);
        name->SetAnchorEnabled(rightToLeft ? UIControl::Anchor::Right : UIControl::Anchor::Left, false, false);
        name->SetAnchor(rightToLeft ? UIControl::Anchor::Left : UIControl::Anchor::Right, 0, false);
        // Lays out icon and name once the chip has its final width and both have their anchors.
        chip->UpdateChildrenLayout();
        // A chip that would cross the edge opens a new row. At a width of 300 with 250 filled, a
        // chip of 84 would end at 334, so the row is closed at 250 and the chip starts the next
        // one at 0.
        if (x + chip->GetSize().x > width)
        {
            // Rows are centred, so a row is narrowed to its chips to centre the chips themselves.
            row->SetSize({x, height});
            row->UpdateLayout();
            extra += height;
            row = startRow();
            x = 0;
        }
        chip->SetPosition({x, 0});
        row->AddControl(chip.Get());
        x += chip->GetSize().x;
    }
    // A description too low for its rows makes the dialog end below the last of them.
    if (description->GetSize().y < height + extra)
    {
        // Adds up the distance above the description, the rows and the distance below it: 90 + 30
        // + 30 + 40 = 190 for two rows of 30.
        dialog.SetSize({dialog.GetSize().x, description->GetAnchorDistance(UIControl::Anchor::Top) + extra + height +
                                                description->GetAnchorDistance(UIControl::Anchor::Bottom)});
    }
    // The loop closes a row only when the next one opens, so the last row is closed here.
    row->SetSize({x, height});
    row->UpdateLayout();
    dialog.ApplyAlignSettingsForChildren();
}

// The crew button

ShowCrewControlStep::ShowCrewControlStep(HangarTutorial* tutorial, std::string listPath, std::string panelPath)
    : ShowCrewHintStep(tutorial, std::move(listPath))
    , panelPath(std::move(panelPath))
{
}

// Gives the base a copy to float and remembers where the real button stands, for the flight back.
// A missing panel or button is reported, and buttonClone then stays null, which Start takes as
// failure.
UIControl* ShowCrewControlStep::GetOverlayControl()
{
    panel = GetControlByPath(panelPath);
    UIControl* button = panel ? panel->FindByName("crewButton") : nullptr;
    if (!button)
    {
        ReportUnknownControl(panelPath + "/crewButton");
        return nullptr;
    }
    buttonClone = button->Clone();
    buttonClone->SetInputEnabled(false, true);
    buttonPosition = button->GetPosition(true);
    // FloatIn gives the copy a pivot of its own, so the button's pivot is kept to work out the
    // landing point later.
    buttonPivot = button->GetPivotPoint();
    return buttonClone.Get();
}

void ShowCrewControlStep::ShowDialog(UIControl* anchor)
{
    GetUILayer()->ShowDialog(L"#hangar_tutorial:hangar/task_crew_school/hint1", anchor,
                             {true, UIHangarTutorialLayer::SIDE_RIGHT | UIHangarTutorialLayer::SIDE_ABOVE, {}});
}

void ShowCrewControlStep::Start()
{
    ShowCrewHintStep::Start();
    // No copy means that the base gave up early. The interface must not stay locked, since no tap
    // will be awaited.
    if (!buttonClone)
    {
        GetUILayer()->UnlockInterface();
        Finish();
        return;
    }
    state = STATE_DELAY;
}

void ShowCrewControlStep::Update(float timeElapsed)
{
    // The delay runs down only in this state. A delay of 1 with frames of 0.4 passes on the third
    // update, at -0.2, and a delay of 0 passes on the first.
    if (state == STATE_DELAY && (delay -= timeElapsed) <= 0)
    {
        SetState(STATE_WAIT_TAP);
    }
}

void ShowCrewControlStep::HandleAction(HangarAction action)
{
    // A tap during the delay is ignored. The lock from the base's Start is released first, because
    // STATE_RETURN takes one of its own.
    if (state == STATE_WAIT_TAP && action == ACTION_TAP_HOOK)
    {
        GetUILayer()->UnlockInterface();
        SetState(STATE_RETURN);
    }
}

void ShowCrewControlStep::SetState(eState newState)
{
    state = newState;
    UIHangarTutorialLayer* layer = GetUILayer();
    if (state == STATE_WAIT_TAP)
    {
        layer->WaitTap(false);
    }
    else if (state == STATE_RETURN)
    {
        // Clearing removes the frame, dialog and arrow. The copy survives through the reference in
        // buttonClone and is put back alone.
        layer->ClearLayer();
        layer->AddControl(buttonClone.Get());
        layer->LockInterface();
        // Position less pivot is the button's top left corner, and the copy's pivot is added to
        // it. A button at (110, 60) with pivot (10, 10) and a copy with pivot (40, 40) give (140,
        // 90).
        const Vector2 landing = buttonPosition - buttonPivot + buttonClone->GetPivotPoint();
        buttonClone->PositionAnimation(landing, kReturnSeconds, Interpolation::EaseInEaseOut, TRACK_MOVE)
            ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &ShowCrewControlStep::OnAnimationFinished});
    }
}

// Ends the step when the copy has landed, after making the panel visible so that the real button
// is there in its place.
void ShowCrewControlStep::OnAnimationFinished()
{
    if (panel)
    {
        panel->SetVisible(true);
    }
    Finish();
}
