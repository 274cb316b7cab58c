/*
 * Draws a lesson's frames, dialogs and clip on the tutorial overlay, and scrolls the hangar's
 * views to what the lesson is about. Controls are looked up by path when a step starts, so a step
 * can be built before its controls exist. A step whose control is missing still calls Finish,
 * which lets the lesson move on. Only a clip step told to keep updating stays active after Start.
 * What one step puts on the overlay remains for the next ones, so a clip has to be set before the
 * highlights it should confine, and clearing the overlay is a step of its own.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonLayerSteps.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Carousel/UIHangarTankCell.h"
#include "Classes/Hangar/Params/UIHangarParamsTable.h"
#include "Classes/Hangar/TechTree/UIItemTreeNode.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIScrollView.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// How far inside its cell a vehicle's frame lies.
constexpr float kTankCellInset = 6;
constexpr float kTreeScrollSeconds = 0.3f;
constexpr Vector4 kFirstLevelMargins{-12, -12, -12, -12};

/// Nations and classes whose first tree column lies at the bottom of the screen, so that a dialog goes above.
bool HasDialogAbove(Nations::eNationId nation, Tank::eTankClass tankClass)
{
    return ((nation == Nations::USSR || nation == Nations::Germany) && tankClass == Tank::LightTank) ||
           (nation == Nations::UK && tankClass == Tank::MediumTank);
}

// The offset that puts the middle of an item in the middle of the view: an item at 500 of length
// 100 in a view of 400 gives 500 + 50 - 200 = 350. An item near the start gives a negative result,
// at 50 for instance -100, so callers have to clamp it.
float CentredScroll(float start, float length, float viewLength)
{
    return start + length / 2 - viewLength / 2;
}
} // namespace

HangarLessonDialogStep::HangarLessonDialogStep(HangarTutorial* tutorial, std::wstring text, std::string controlPath,
                                               UIHangarTutorialLayer::DialogSettings settings)
    : HangarLessonStep(tutorial)
    , text(std::move(text))
    , controlPath(std::move(controlPath))
    , settings(std::move(settings))
{
}

void HangarLessonDialogStep::Start()
{
    // An empty path asks for a dialog without an anchor and is no error. A path that leads nowhere
    // is reported, yet the dialog is still shown, also without an anchor, so the player does not
    // miss the text.
    UIControl* anchor = controlPath.empty() ? nullptr : GetControlByPath(controlPath);
    if (!controlPath.empty() && !anchor)
    {
        ReportUnknownControl(controlPath);
    }
    GetUILayer()->ShowDialog(text, anchor, settings);
    Finish();
}

void HangarLessonHideUIStep::Start()
{
    GetUILayer()->ClearLayer();
    Finish();
}

void HangarLessonBringUIFrontStep::Start()
{
    UIControl* layer = GetUILayer();
    // The order of drawing belongs to the parent, so a layer that is not attached to one has
    // nothing to be raised above.
    if (UIControl* parent = layer->GetParent())
    {
        parent->BringChildFront(layer);
    }
    Finish();
}

HangarLessonHighlightControlStep::HangarLessonHighlightControlStep(HangarTutorial* tutorial, std::string controlPath,
                                                                   std::string extraControlPath, const Insets& insets,
                                                                   bool clone)
    : HangarLessonStep(tutorial)
    , controlPath(std::move(controlPath))
    , extraControlPath(std::move(extraControlPath))
    , insets(insets)
    , clone(clone)
{
}

// Tries the cases in order: a missing control is reported, a hidden one is passed over, one with
// its own "highlight" child is lit through that child, and any other gets a computed frame. The
// extra control and the insets count only in the last case.
void HangarLessonHighlightControlStep::Start()
{
    UIControl* control = GetControlByPath(controlPath);
    if (!control)
    {
        ReportUnknownControl(controlPath);
    }
    else if (!IsShown(control))
    {
        // Nothing is framed where the player sees nothing.
    }
    else if (control->FindByName("highlight"))
    {
        GetUILayer()->HighlightControl(control, clone, {});
    }
    else
    {
        Rect rect = control->GetRect(true);
        if (!extraControlPath.empty())
        {
            if (const UIControl* extra = GetControlByPath(extraControlPath))
            {
                // One frame spans both controls, with whatever lies between them. If the extra one
                // is missing, the main control is still framed alone.
                rect = rect.Combine(extra->GetRect(true));
            }
            else
            {
                ReportUnknownControl(extraControlPath);
            }
        }
        // Adjusted after the union, so that the insets apply to the outer edges of the whole frame
        // and not to each control.
        TutorialUtils::AdjustRect(rect, insets.margin, insets.left, insets.top, insets.right, insets.bottom);
        GetUILayer()->HighlightRect(rect, true, control);
    }
    Finish();
}

HangarLessonClipHighlightStep::HangarLessonClipHighlightStep(HangarTutorial* tutorial, bool keepUpdating,
                                                             std::string controlPath, std::string excludedControlPath,
                                                             const HangarLessonHighlightControlStep::Insets& insets)
    : HangarLessonStep(tutorial)
    , controlPath(std::move(controlPath))
    , excludedControlPath(std::move(excludedControlPath))
    , insets(insets)
    , keepUpdating(keepUpdating)
{
}

void HangarLessonClipHighlightStep::Start()
{
    UpdateClipRect();
    // With keepUpdating the step stays active and Update recomputes the clip every frame, which
    // lets it follow controls that move. Otherwise the clip is taken once, as the controls stand
    // now.
    if (!keepUpdating)
    {
        Finish();
    }
}

void HangarLessonClipHighlightStep::Update(float /*timeElapsed*/)
{
    if (keepUpdating)
    {
        UpdateClipRect();
    }
}

// Cuts by the first case that fits: covered whole, apart, covered over the full width, covered
// from the right, covered from the left. The result has to remain a single rectangle, so a cut
// from the side takes the full height even if the excluded control covers just a part of it.
Rect HangarLessonClipHighlightStep::CutOut(Rect clip, const Rect& excluded)
{
    // The union equals the excluded rectangle exactly when the clip lies wholly within it. The
    // clip then keeps its position but has no size.
    if (clip.Combine(excluded) == excluded)
    {
        clip.dx = 0;
        clip.dy = 0;
    }
    else if (excluded.x > clip.GetRight() || excluded.GetRight() < clip.x || excluded.GetBottom() < clip.y ||
             excluded.y > clip.GetBottom())
    {
        // Apart: nothing to cut.
    }
    else if (excluded.x <= clip.x && excluded.GetRight() >= clip.GetRight())
    {
        // The full width is covered, so the cut is made in height. With a clip from y 0 to 50, an
        // excluded control from 30 to 60 leaves 0 to 30, and one from -10 to 20 leaves 20 to 50.
        if (excluded.y > clip.y)
        {
            clip.dy = excluded.y - clip.y;
        }
        else
        {
            // Read before y changes, because GetBottom is worked out from y and the height.
            const float bottom = clip.GetBottom();
            clip.y = excluded.GetBottom();
            clip.dy = bottom - clip.y;
        }
    }
    else if (excluded.x > clip.x)
    {
        // Keeps what lies left of the excluded control: a clip from x 0 to 100 and a control
        // starting at 70 leave a width of 70.
        clip.dx = excluded.x - clip.x;
    }
    else
    {
        // Keeps what lies right of it: for a clip from x 0 to 100 and a control ending at 30, x
        // becomes 30 and the width 70. The right edge is taken first, since moving x would shift
        // it.
        const float right = clip.GetRight();
        clip.x = excluded.GetRight();
        clip.dx = right - clip.x;
    }
    return clip;
}

void HangarLessonClipHighlightStep::UpdateClipRect()
{
    const UIControl* control = GetControlByPath(controlPath);
    if (!control)
    {
        ReportUnknownControl(controlPath);
        // The overlay's clip is left as it was, and Start still goes on to Finish when the step is
        // not a lasting one.
        return;
    }
    Rect clip = control->GetRect(true);
    TutorialUtils::AdjustRect(clip, insets.margin, insets.left, insets.top, insets.right, insets.bottom);
    if (!excludedControlPath.empty())
    {
        // A missing excluded control is not reported: with nothing lying over the main one, its
        // whole rectangle is the clip.
        if (const UIControl* excluded = GetControlByPath(excludedControlPath))
        {
            clip = CutOut(clip, excluded->GetRect(true));
        }
    }
    GetUILayer()->SetClipRect(clip);
}

HangarLessonHighlightTankCellsStep::HangarLessonHighlightTankCellsStep(HangarTutorial* tutorial, std::string listPath,
                                                                       bool enabled, bool clipToList)
    : HangarLessonStep(tutorial)
    , listPath(std::move(listPath))
    , enabled(enabled)
    , clipToList(clipToList)
{
}

void HangarLessonHighlightTankCellsStep::Start()
{
    auto* list = dynamic_cast<UIList*>(GetControlByPath(listPath));
    if (!list)
    {
        ReportUnknownControl(listPath);
        Finish();
        return;
    }
    UIHangarTutorialLayer* layer = GetUILayer();
    if (clipToList)
    {
        // Set before the loop, so that frames of cells scrolled partly out of the list are cut at
        // its edge.
        layer->SetClipRect(list->GetRect(true));
    }
    for (UIListCell* visible : list->GetVisibleCells())
    {
        auto* cell = dynamic_cast<UIHangarTankCell*>(visible);
        // Cells of another type in the list are skipped, as are vehicles in the other state. Past
        // this point IsTankEnabled equals the step's own flag, so the dialog below appears only
        // when the step was made for locked vehicles.
        if (!cell || cell->IsTankEnabled() != enabled)
        {
            continue;
        }
        Rect rect = cell->GetRect(true);
        TutorialUtils::AdjustRect(rect, kTankCellInset, 0, 0, 0, 0);
        layer->HighlightRect(rect, true, cell);
        if (!cell->IsTankEnabled())
        {
            // The overlay has one dialog, so with several locked vehicles it points at the last.
            layer->ShowDialog(L"#hangar_tutorial:hangar/tank_locked/hint1", cell,
                              {true, UIHangarTutorialLayer::SIDE_ANY, {}});
        }
    }
    Finish();
}

HangarLessonHighlightVoduvStep::HangarLessonHighlightVoduvStep(HangarTutorial* tutorial, std::string containerPath,
                                                               eMode mode)
    : HangarLessonStep(tutorial)
    , containerPath(std::move(containerPath))
    , mode(mode)
{
}

// An empty text means frames alone: Start then shows no dialog, scrolls nothing and locks nothing.
// The title and the icon frame are used only by the mode that picks vehicles by class.
void HangarLessonHighlightVoduvStep::SetTexts(std::wstring newTitle, std::wstring newText, int newIconFrame)
{
    title = std::move(newTitle);
    text = std::move(newText);
    iconFrame = newIconFrame;
}

// Works in two passes: first it collects the tree's vehicle nodes, then it lights those that suit
// the mode and picks one of them to scroll to and to carry the dialog. With no match, nothing is
// lit and the step just finishes.
void HangarLessonHighlightVoduvStep::Start()
{
    UIControl* container = GetControlByPath(containerPath);
    if (!container)
    {
        ReportUnknownControl(containerPath);
        Finish();
        return;
    }
    // The scroll view is expected two levels above the container. If it is not there, the
    // scrolling is left out, while the highlights and the dialog still work.
    UIControl* scrollArea = container->GetParent() ? container->GetParent()->GetParent() : nullptr;
    auto* scrollView = dynamic_cast<UIScrollView*>(scrollArea);
    UIHangarTutorialLayer* layer = GetUILayer();

    Vector<std::pair<UIItemTreeNode*, const VehicleType*>> candidates;
    for (const RefPtr<UIControl>& child : container->GetChildren())
    {
        auto* node = dynamic_cast<UIItemTreeNode*>(child.Get());
        if (node && node->GetItemType() == ItemType::Vehicle)
        {
            // Nodes whose vehicle the cache does not know are dropped here, so the loops below can
            // use the type without a check.
            if (const VehicleType* vehicle = VehicleCache::Instance()->GetVehicle(node->GetItemCompactDescr()))
            {
                candidates.emplace_back(node, vehicle);
            }
        }
    }

    UIItemTreeNode* chosen = nullptr;
    if (mode == MODE_FIRST_LEVEL)
    {
        for (const auto& [node, vehicle] : candidates)
        {
            if (vehicle->tank->level != 1)
            {
                continue;
            }
            layer->HighlightControl(node, withShadow, kFirstLevelMargins);
            // Picks the lowest node on the screen, as y grows downwards: of nodes at 40, 120 and
            // 200 it takes the one at 200. On a tie the earlier one stays.
            if (!chosen || node->GetPosition().y > chosen->GetPosition().y)
            {
                chosen = node;
            }
        }
        if (chosen && !text.empty())
        {
            if (scrollView)
            {
                // The position is that of the pivot, so the pivot is taken off to get the left
                // edge: position 530 with pivot 30 gives 500.
                const float x = CentredScroll(chosen->GetPosition().x - chosen->GetPivotPoint().x, chosen->GetSize().x,
                                              scrollView->GetSize().x);
                // Scroll positions run from 0 into the negative, hence -x. A node too near the
                // start to be centred scrolls to 0.
                scrollView->ScrollToHorizontalPosition(x < 0 ? 0 : -x, kTreeScrollSeconds);
            }
            layer->ShowDialog(text, chosen,
                              {withShadow,
                               UIHangarTutorialLayer::SIDE_RIGHT | UIHangarTutorialLayer::SIDE_LEFT |
                                   UIHangarTutorialLayer::SIDE_BELOW,
                               {}});
            // The step does not wait for the tap itself: it sets the lock and finishes, and the
            // lock remains on the overlay.
            if (lockOnChosen)
            {
                layer->SetAllowDrag(false);
                layer->AddLockControl(chosen);
            }
        }
    }
    else if (mode == MODE_BY_CLASS)
    {
        if (scrollArea)
        {
            layer->SetClipRect(scrollArea->GetRect(true));
        }
        for (const auto& [node, vehicle] : candidates)
        {
            if (vehicle->tank->tankClass != tankClass)
            {
                continue;
            }
            layer->HighlightControl(node, withShadow, {});
            // Picks the leftmost node of the class, the first one on a tie.
            if (!chosen || node->GetPosition().x < chosen->GetPosition().x)
            {
                chosen = node;
            }
        }
        if (chosen && !text.empty())
        {
            if (scrollView)
            {
                const Rect node = chosen->GetRect();
                const float x = CentredScroll(node.x, node.dx, scrollView->GetSize().x);
                scrollView->ScrollToHorizontalPosition(x < 0 ? 0 : -x, kTreeScrollSeconds);
                float y = CentredScroll(node.y, node.dy, scrollView->GetSize().y);
                if (y < 0)
                {
                    y = 0;
                }
                else if (y + scrollView->GetSize().y > container->GetSize().y)
                {
                    // Stops at the container's end. For a container 1000 high, a view of 400 and a
                    // node at 900 of height 100, centring gives 750, but 750 + 400 passes 1000, so
                    // y becomes 600.
                    y = container->GetSize().y - scrollView->GetSize().y;
                }
                scrollView->ScrollToVerticalPosition(-y, kTreeScrollSeconds);
            }
            const int sides = HasDialogAbove(chosen->GetItemCompactDescr().GetNationID(), tankClass)
                                  ? UIHangarTutorialLayer::SIDE_ABOVE
                                  : UIHangarTutorialLayer::SIDE_LEFT | UIHangarTutorialLayer::SIDE_BELOW;
            layer->ShowDialogWithTitle(text, title, iconFrame, chosen, {withShadow, sides, {}});
        }
    }
    Finish();
}

HangarLessonScrollStep::HangarLessonScrollStep(HangarTutorial* tutorial, std::string scrollViewPath,
                                               std::string targetPath)
    : HangarLessonStep(tutorial)
    , scrollViewPath(std::move(scrollViewPath))
    , targetPath(std::move(targetPath))
{
}

void HangarLessonScrollStep::Start()
{
    auto* view = dynamic_cast<UIScrollView*>(GetControlByPath(scrollViewPath));
    // The target's path is resolved from the view and not from the screen. If either is missing,
    // the step finishes without a report.
    UIControl* target = view ? GetControlByPath(view, targetPath) : nullptr;
    if (view && target)
    {
        // The target may lie several levels deep, so its rectangle is brought into the container's
        // coordinates, the ones the scroll position is measured in.
        const Rect r = BuildRelativeGeometricData(target, view->GetContainer()).GetUnrotatedRect();
        const float scrolled = -view->GetHorizontalScrollPosition();
        // Scrolls only if a side of the target is out of sight. In a view 400 wide over a
        // container of 1000, unscrolled, a target from 700 to 800 is hidden; the smaller of 700
        // and 600 is taken, so the position is -600 and the target shows at 100 to 200.
        if (r.x < scrolled || r.GetRight() > scrolled + view->GetSize().x)
        {
            view->SetScrollPosition({-std::min(r.x, view->GetContainer()->GetSize().x - view->GetSize().x), 0});
        }
    }
    Finish();
}

HighlightMasteryParamsStep::HighlightMasteryParamsStep(HangarTutorial* tutorial, std::string controlPath,
                                                       const Vector4& margins)
    : HangarLessonStep(tutorial)
    , controlPath(std::move(controlPath))
    , margins(margins)
{
}

namespace
{
const UIHangarParamsTable* ParamsTableOf(const UIControl& panel)
{
    if (const UIControl* content = panel.FindByName("Content"))
    {
        for (const RefPtr<UIControl>& child : content->GetChildren())
        {
            // An exact type match, so a class derived from the table is passed over, which a
            // dynamic_cast would have accepted.
            if (const UIControl& each = *child; typeid(each) == typeid(UIHangarParamsTable))
            {
                return static_cast<const UIHangarParamsTable*>(child.Get());
            }
        }
    }
    return nullptr;
}
} // namespace

std::optional<Rect> HighlightMasteryParamsStep::FrameOf(const UIControl& panel)
{
    const UIControl* title = panel.FindByName("Title", false);
    if (!title)
    {
        return std::nullopt;
    }
    Rect rect = title->GetRect(true);
    if (const UIHangarParamsTable* table = ParamsTableOf(panel))
    {
        for (const UIControl* row : table->GetBarRows())
        {
            rect = rect.Combine(row->GetRect(true));
        }
    }
    return rect;
}

std::optional<Rect> HighlightMasteryParamsStep::ToldOf(const UIControl& panel)
{
    std::optional<Rect> rect = FrameOf(panel);
    // The title decides whether there is a result at all; a missing table merely leaves the frame
    // as it is.
    if (const UIHangarParamsTable* table = ParamsTableOf(panel); rect && table)
    {
        for (const UIControl* row : table->GetRows())
        {
            rect = rect->Combine(row->GetRect(true));
        }
    }
    return rect;
}

void HighlightMasteryParamsStep::Start()
{
    UIControl* panel = GetControlByPath(controlPath);
    std::optional<Rect> frame = panel ? FrameOf(*panel) : std::nullopt;
    if (!frame)
    {
        ReportUnknownControl(controlPath + "/Title");
        Finish();
        return;
    }
    Rect rect = *frame;
    TutorialUtils::AdjustRect(rect, 0, margins);
    UIHangarTutorialLayer* layer = GetUILayer();
    // The frame covers a title and several rows, so there is no single control to pass with it.
    layer->HighlightRect(rect, true, nullptr);
    // Below the figures too, which the words tell of as much as the bars.
    const auto told = MakeRef<UIControl>();
    layer->AddControl(told.Get());
    // ToldOf has a value here, because it starts from FrameOf, which has just succeeded on the
    // same panel. The union with the frame keeps the margins covered as well.
    told->SetRect(rect.Combine(*ToldOf(*panel)), true);
    // The placeholder exists only to give the dialog a place to point at, so it must not take
    // touches meant for what lies beneath.
    told->SetInputEnabled(false, true);
    // The key is written so in the strings, with a space after "task_".
    layer->ShowDialog(L"#hangar_tutorial:mastery/task_ crew_school/hint2", told.Get(),
                      {true, UIHangarTutorialLayer::SIDE_BELOW, {}});
    Finish();
}
