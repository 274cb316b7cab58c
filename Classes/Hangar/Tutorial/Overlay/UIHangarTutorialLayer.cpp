/*
 * Draws the tutorial's hints over a screen and limits what the player can touch meanwhile. Lessons
 * add highlights, a dialog, arrows and locks; Update then runs the tutorial and makes highlights,
 * touch areas and dialogs follow the screen's controls as they move. The shadow is a list of bands
 * that RectCutter cuts around the highlights, rebuilt when one of them moves while it is shown.
 * Touches are judged by the tap hook, whose accepted and refused taps come back here and go on to
 * HangarTutorial as actions or make the highlights blink. ClearLayer brings the layer back to
 * empty between uses.
 */
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/RectCutter.h"
#include "Classes/Hangar/Tutorial/Overlay/UITutorialTapHookControl.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Pelma;

namespace
{
constexpr char kHighlightSprite[] = "~res:/Gfx/UI/HangarTutorial/HighlightTile";
constexpr char kArrowSprite[] = "~res:/Gfx/UI/HangarTutorial/arrow";
/// The highlight's frame is drawn this far outside its rectangle.
constexpr float kHighlightFrameOutset = 12;
constexpr float kHighlightCaps = 15;

constexpr float kHighlightDelay = 0.5f;
/// A refused tap makes the highlights blink faster, and once only.
constexpr float kAttentionBlinkSeconds = 0.3f;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kDialogDelay = 1.0f;
constexpr float kDialogFadeSeconds = 0.6f;
constexpr Vector2 kDialogInitScale{0.5f, 0.5f};
/// How far a dialog may overhang the edge of the screen: the bubble's dialog holds clear room of its own around the
/// bubble for that, and the card over the shadow keeps the interface's margin from the edge.
constexpr float kDialogOverhang = 20;
// Negative, so the limits in UpdateDialogPosition move inwards and hold the card inside the area.
constexpr float kCardOverhang = -16;
/// The interface's margin from the screen's edge.
constexpr float kEdgeMargin = 16;
/// The clear room around a bubble, across the side it stands on: what lets the dialog overhang the screen's edge while
/// the bubble drawn in it keeps the margin.
constexpr float kBubbleMargin = kDialogOverhang + kEdgeMargin;
// The order matters: even places are the horizontal sides and odd ones the vertical, which
// SetBubbleMargin relies on, and contentInsets is indexed the same way.
constexpr std::array kContentSides{Pelma::UIControl::Anchor::Left, Pelma::UIControl::Anchor::Top,
                                   Pelma::UIControl::Anchor::Right, Pelma::UIControl::Anchor::Bottom};
constexpr float kDialogTextWidth = 370;
constexpr float kDialogTextWidthJapanese = 410;
/// The centre of a dialog kept between two places; between them both when the dialog is too large for the room.
float Kept(float centre, float least, float most)
{
    // With room from 0 to 100 and a dialog 140 long, least is 70 and most is 30, so the centre
    // goes to 50 and the dialog overhangs both ends equally. The test also keeps std::clamp from
    // getting its bounds reversed, which is undefined.
    return most < least ? (least + most) / 2 : std::clamp(centre, least, most);
}

/// A side that is not allowed never wins.
constexpr float kForbiddenSide = -10000;
/// Refused taps after the first lock that leave the garage's menu and vehicle band usable.
constexpr int kLenientTaps = 2;

// Animations on different tracks run side by side, while those on one track follow each other: a
// wait and then a fade on TRACK_COLOR make a delayed fade.
enum Track
{
    TRACK_SHADOW = 0,
    TRACK_COLOR = 1,
    TRACK_SCALE = 2,
};

const Rect kNoArea;

/// Where a tail goes on one axis, as its position, so that its point lies on the line through the anchor's centre, and
/// it stays on the bubble's edge, when the dialog has one, however near the screen's edge the anchor is.
float TailStart(const UIControl& dialog, const UIControl& tail, float line, bool horizontal)
{
    const float size = horizontal ? tail.GetSize().x : tail.GetSize().y;
    const float pivot = horizontal ? tail.GetPivotPoint().x : tail.GetPivotPoint().y;
    // A tail 20 long for a line at 100 starts at 90. On a bubble that begins at 95 it is moved to
    // 95, and with its pivot at 10 the position returned is 105.
    float start = line - size / 2;
    const UIControl* content = dialog.FindByName("content", false);
    const UIControl* plate = content ? content->FindByName("bg", false) : nullptr;
    if (plate && plate->GetVisible())
    {
        const Rect bubble = plate->GetRect() + content->GetRect().GetPosition();
        const float least = horizontal ? bubble.x : bubble.y;
        const float most = (horizontal ? bubble.GetRight() : bubble.GetBottom()) - size;
        // A bubble shorter than its tail has no valid range to clamp to, so the tail stays centred
        // on the line.
        start = least <= most ? std::clamp(start, least, most) : start;
    }
    return start + pivot;
}

/// The tail of a bubble that stands on this side of what it points at: on the bubble's edge towards it.
const char* TailOf(int direction)
{
    switch (direction)
    {
    case UIHangarTutorialLayer::SIDE_RIGHT:
        return "leftTail";
    case UIHangarTutorialLayer::SIDE_LEFT:
        return "rightTail";
    case UIHangarTutorialLayer::SIDE_ABOVE:
        return "bottomTail";
    default:
        return "topTail";
    }
}

/// How far the tail reaches out from the bubble towards what it points at.
float TailDepth(const UIControl& dialog, int direction)
{
    const UIControl* tail = dialog.FindByName(TailOf(direction), false);
    if (!tail)
    {
        return 0;
    }
    const bool beside = direction == UIHangarTutorialLayer::SIDE_RIGHT || direction == UIHangarTutorialLayer::SIDE_LEFT;
    return beside ? tail->GetSize().x : tail->GetSize().y;
}

/// Lessons pass keys, and now and then a text that they have formatted themselves; only what reads like a key and is
/// missing from the strings is reported.
WideString Resolved(const WideString& text)
{
    if (std::optional<WideString> found = LocalizationSystem::FindLocalizedString(text))
    {
        return *std::move(found);
    }
    return text.starts_with(L'#') ? LocalizedString(text) : text;
}

/// Positions worked out through the tree again differ in their last bits; less than this is no move.
constexpr float kMoveTolerance = 0.01f;

bool HasMoved(const Vector2& from, const Vector2& to)
{
    return std::abs(from.x - to.x) > kMoveTolerance || std::abs(from.y - to.y) > kMoveTolerance;
}

// A highlight's control can be a wrapper or a copy with the frame inside it, or the frame itself.
// Animations must run on the frame, so it is looked up here and the control stands in when it has
// no such child.
UIControl* HighlightTarget(UIControl* control)
{
    UIControl* child = control->FindByName("highlight");
    return child ? child : control;
}

Rect AbsoluteRect(const UIControl* control)
{
    return control->GetRect(true);
}

/// How far the control lies beyond the view on one axis: what the view must scroll by to show it.
float Beyond(float start, float size, float viewStart, float viewSize)
{
    if (start + size > viewStart + viewSize)
    {
        // For a view from 0 to 100, an item from 90 to 120 gives min(20, 90), so 20. One from 50
        // to 200 does not fit and gives min(100, 50), so 50, which lines up its start with the
        // view's rather than pushing the start out.
        return std::min(start + size - (viewStart + viewSize), start - viewStart);
    }
    return start < viewStart ? start - viewStart : 0;
}

/// A control that the interface is locked on must be there to touch: a scroll view that hides it, as a short screen's
/// does, scrolls it into view, since no drag can reach the view while the interface is locked. What comes into view is
/// the whole item of the list that holds the control, such as a cell with the price below its icon, when the view can
/// hold it.
void RevealInScrollView(const UIControl& control)
{
    for (UIControl* parent = control.GetParent(); parent; parent = parent->GetParent())
    {
        if (auto* view = dynamic_cast<UIScrollView*>(parent))
        {
            const UIControl* item = &control;
            // Climbs from the control to the ancestor that sits directly in the scroll view's
            // container: that is the list's item.
            while (item->GetParent() && item->GetParent() != view->GetContainer() && item->GetParent() != view)
            {
                item = item->GetParent();
            }
            const Rect shown = AbsoluteRect(view);
            if (item->GetSize().x > shown.dx || item->GetSize().y > shown.dy)
            {
                item = &control; // a group larger than the view: the control alone
            }
            const Rect box = AbsoluteRect(item);
            const Vector2 by(Beyond(box.x, box.dx, shown.x, shown.dx), Beyond(box.y, box.dy, shown.y, shown.dy));
            if (by.x != 0 || by.y != 0)
            {
                // An item past the right or bottom edge gives a positive distance, and subtracting
                // it draws the content back by as much.
                view->SetScrollPosition(view->GetScrollPosition() - by);
            }
            // The search ends at the nearest scroll view, whether or not it had to move; one
            // further out is not scrolled.
            return;
        }
    }
}

RefPtr<UIControl> MakePlainControl(const Rect& rect)
{
    const RefPtr<UIControl> control = MakeRef<UIControl>(rect);
    control->SetInputEnabled(false, true);
    return control;
}
} // namespace

// Loads the layout and takes the dialog out of it, to be put back by AttachDialog when a hint is
// shown. The distances of icon, title and content are read here, before anything alters them,
// because each later dialog is laid out from these first values.
UIHangarTutorialLayer::UIHangarTutorialLayer(const Rect& rect, HangarTutorial* tutorial)
    : UIControl(rect)
    , tutorial(tutorial)
{
    SetInputEnabled(true, true);
    SetName("TutorialLayer");
    UIYamlLoader::Load(this, GetPathToUIYaml("HangarTutorial.yaml"));

    dialog = FindByPath("dialog");
    if (!dialog)
    {
        // Reported by the loader; the layer still works, with no dialog.
        dialog = MakeRef<UIControl>();
    }
    if (UIControl* icon = dialog->FindByPath("content/icon"))
    {
        iconLeftAlign = icon->GetAnchorDistance(Anchor::Left);
    }
    if (UIControl* title = dialog->FindByPath("content/title"))
    {
        titleLeftAlign = title->GetAnchorDistance(Anchor::Left);
    }
    if (const UIControl* content = dialog->FindByName("content", false))
    {
        for (size_t side = 0; side < kContentSides.size(); ++side)
        {
            contentInsets[side] = content->GetAnchorDistance(kContentSides[side]);
        }
    }
    // The reference in dialog keeps it alive while detached, and Update takes a parent to mean
    // that it is shown.
    dialog->RemoveFromParent();
    // So that the bubble fades in as one.
    TutorialUtils::SetColorInheritRecursive(dialog.Get(), UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY, true);

    tapHook = dynamic_cast<UITutorialTapHookControl*>(FindByPath("tapHookControl"));
    if (!tapHook)
    {
        tapHook = MakeRef<UITutorialTapHookControl>();
        tapHook->SetRect(rect);
    }
    tapHook->Hide();
    tapHook->AddEvent(UITutorialTapHookControl::EVENT_TAP, {this, &UIHangarTutorialLayer::OnTapHookSuccess});
    tapHook->AddEvent(UITutorialTapHookControl::EVENT_REFUSED, {this, &UIHangarTutorialLayer::OnTapHookFailure});
}

// The menu's messages and the touch events on locked controls point at this layer, while the
// controls belong to the screens and can outlive it. Left in place, they would call into a
// destroyed object.
UIHangarTutorialLayer::~UIHangarTutorialLayer()
{
    RemoveMenuHandlers();
    ReleaseLockControls();
}

// Per frame

void UIHangarTutorialLayer::Update(float timeElapsed)
{
    // A step taken in the tutorial's update can let go of the layer, and this method still uses
    // its members afterwards.
    const RefPtr<UIControl> self(this);
    tutorial->Update(timeElapsed);

    bool shadowMoved = false;
    for (const HighlightPtr& highlight : highlights)
    {
        if (!highlight->followedControl)
        {
            continue;
        }
        // The offset was taken as followed minus highlight, so subtracting it gives back the
        // highlight's place: followed at 300 with an offset of 40 puts the highlight at 260.
        const Vector2 target = highlight->followedControl->GetPosition(true) - highlight->offset;
        if (HasMoved(highlight->control->GetPosition(true), target))
        {
            highlight->control->SetPosition(target, true);
            // Just noted here, so that several highlights moving in one frame cost a single
            // rebuild of the shadow.
            shadowMoved = shadowMoved || IsShadowShown();
        }
    }
    for (const HighlightPtr& clone : clonedHighlights)
    {
        if (clone->followedControl)
        {
            const Vector2 target = clone->followedControl->GetPosition(true);
            if (HasMoved(clone->control->GetPosition(true), target))
            {
                clone->control->SetPosition(target, true);
            }
        }
    }

    bool locksMoved = false;
    for (LockControl& lock : lockControls)
    {
        if (const Rect now = AbsoluteRect(lock.control.Get()); now != lock.rect)
        {
            lock.rect = now;
            locksMoved = true;
        }
    }
    if (locksMoved)
    {
        // The hook holds bare rectangles that cannot be told apart by control, so when one has
        // moved they are all cleared and entered again.
        tapHook->ClearControlInputAreas();
        for (const LockControl& lock : lockControls)
        {
            tapHook->AddControlInputArea(lock.rect);
        }
    }

    if (shadowMoved)
    {
        RecreateShadowRects();
    }
    if (dialog->GetParent())
    {
        UpdateDialogPosition(dialog.Get());
    }
    if (customDialog)
    {
        UpdateDialogPosition(customDialog.Get());
    }
    // The side menu, once open, is what the player reads: a hint that would lie over its items stands back until it
    // closes.
    for (UIControl* shown : {dialog.Get(), customDialog.Get()})
    {
        if (shown && shown->GetParent() == this)
        {
            shown->SetVisible(!IsUnderSideMenu(shown));
        }
    }
}

// False unless the garage is the current screen, since FindGarageMenu can find its menu behind
// another screen as well.
bool UIHangarTutorialLayer::IsUnderSideMenu(const UIControl* control) const
{
    const UIScreen* current = UIScreenManager::Instance() ? UIScreenManager::Instance()->GetScreen() : nullptr;
    const UIHangarMenuController* menu = FindGarageMenu();
    const UIControl* panel = menu && current == Screens::Get<GarageScreen>(SCREEN_GARAGE) ? menu->GetPanel() : nullptr;
    return panel && panel->IsOnScreen() && AbsoluteRect(panel).RectIntersects(AbsoluteRect(control));
}

// The bands are already in absolute coordinates, so the geometry is not applied to them. The
// renderer's colour is shared by whatever is drawn next and is therefore put back.
void UIHangarTutorialLayer::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    if (shadowRects.empty())
    {
        return;
    }
    RenderManager* renderer = RenderManager::Instance();
    const Color previous = renderer->GetColor();
    renderer->SetColor({0, 0, 0, shadowAlpha});
    for (const Rect& rect : shadowRects)
    {
        RenderHelper::FillRect(rect);
    }
    renderer->SetColor(previous);
}

bool UIHangarTutorialLayer::SystemProcessInput(UIEvent* event)
{
    // A lesson must not be left by the back key; the exit dialog waits until it has ended.
    return IsBackKeyEvent(event) && tutorial->GetCurrentLesson() != TutorialIds::NONE;
}

// Shadow

void UIHangarTutorialLayer::RecreateShadowRects()
{
    ++shadowRebuilds;
    RectCutter cutter(GetRect(true));
    // The clip has to be set before any hole is added, because AddHole clips on the spot. Shadow,
    // clip and holes are all in absolute coordinates here.
    if (clipControl)
    {
        cutter.SetClipRect(AbsoluteRect(clipControl.Get()));
    }
    for (const HighlightPtr& highlight : highlights)
    {
        if (highlight->cutsHole)
        {
            Rect hole = AbsoluteRect(highlight->control.Get());
            TutorialUtils::AdjustRect(hole, 0, highlight->holeMargins);
            cutter.AddHole(hole);
        }
    }
    for (const Rect& hole : shadowHoles)
    {
        cutter.AddHole(hole);
    }
    cutter.Cut(shadowRects);
}

void UIHangarTutorialLayer::ShowShadow()
{
    // A second call while the shadow is shown leaves its fade alone instead of starting it again.
    if (IsShadowShown())
    {
        return;
    }
    RecreateShadowRects();
    StopAnimations();
    Animate(&shadowAlpha, kShadowAlpha, kShadowFadeSeconds, Interpolation::Linear, TRACK_SHADOW);
}

void UIHangarTutorialLayer::SetClipRect(const Rect& absolute)
{
    // The clip is a child of the layer, which a screen may hold away from its corner.
    const Rect rect = ToLayer(absolute);
    if (!clipControl)
    {
        clipControl = MakePlainControl(rect);
        clipControl->SetClipContents(true);
        AddControl(clipControl.Get());
        return;
    }
    if (clipControl->GetRect() == rect)
    {
        return;
    }
    // Moving the clip would carry its children along, so their absolute positions are read first
    // and restored after. A child at 50 in a clip that moves from 0 to 20 stays at 50 on screen
    // and ends up at 30 within the clip.
    const UIControl::Children children = clipControl->GetChildren();
    Vector<Vector2> positions;
    for (const RefPtr<UIControl>& child : children)
    {
        positions.push_back(child->GetPosition(true));
    }
    clipControl->SetRect(rect);
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        children[i]->SetPosition(positions[i], true);
    }
    // A shadow that is not shown is worked out when it is; were it built now, it would never fade in.
    if (IsShadowShown())
    {
        RecreateShadowRects();
    }
}

// Highlights

UIControl* UIHangarTutorialLayer::GetHighlightParent()
{
    return clipControl ? clipControl.Get() : this;
}

UIControl* UIHangarTutorialLayer::HighlightRect(const Rect& rect, bool cutsHole, UIControl* followed)
{
    const RefPtr<UIControl> control = MakePlainControl({0, 0, rect.dx, rect.dy});
    // The control joins its parent before it is placed, since an absolute position can be turned
    // into a local one only through the parents.
    GetHighlightParent()->AddControl(control.Get());
    control->SetPivotPoint(rect.GetSize() / 2);
    control->SetPosition(rect.GetCenter(), true);

    auto highlight = std::make_shared<Highlight>();
    highlight->control = control;
    highlight->cutsHole = cutsHole;
    if (followed)
    {
        highlight->followedControl = followed;
        // Kept so that Update can hold the same distance when the followed control moves.
        highlight->offset = followed->GetPosition(true) - control->GetPosition(true);
    }
    highlights.push_back(highlight);

    // The frame is drawn outside the rectangle, by a child that the animations scale about its centre.
    const RefPtr<UIControl> frame =
        MakePlainControl({-kHighlightFrameOutset, -kHighlightFrameOutset, rect.dx + 2 * kHighlightFrameOutset,
                          rect.dy + 2 * kHighlightFrameOutset});
    frame->SetName("highlight");
    // For a rectangle of 100 by 50 the frame is 124 by 74 with its pivot at 62, 37. Placing that
    // pivot at 50, 25 puts the frame's corner at -12, -12, so it stands out equally on all sides.
    frame->SetPivotPoint(frame->GetSize() / 2);
    frame->SetPosition(rect.GetSize() / 2);
    UIControlBackground* background = frame->GetBackground();
    background->SetDrawType(UIControlBackground::DRAW_STRETCH_BOTH);
    background->SetSprite(kHighlightSprite, 0);
    background->SetLeftRightStretchCap(kHighlightCaps);
    background->SetTopBottomStretchCap(kHighlightCaps);
    control->AddControl(frame.Get());
    AnimateHighlight(highlight, true);
    return control.Get();
}

// Highlights a control by the frame it carries under the name "highlight"; without a control or
// such a frame nothing happens. With clone set, a copy of the whole control is shown in the layer
// and follows the original. Otherwise the frame is lit where it is and the shadow gets a hole
// there, widened by holeMargins.
void UIHangarTutorialLayer::HighlightControl(UIControl* control, bool clone, const Vector4& holeMargins)
{
    if (!control)
    {
        return;
    }
    const RefPtr<UIControl> target = clone ? control->Clone() : RefPtr<UIControl>(control);
    // A direct child is preferred, so that the frame of some control nested deeper is not taken
    // while this one has its own.
    UIControl* child = target->FindByName("highlight", false);
    child = child ? child : target->FindByName("highlight");
    if (!child)
    {
        return;
    }

    auto highlight = std::make_shared<Highlight>();
    if (clone)
    {
        target->SetInputEnabled(false, true);
        // A copy that kept its name could be found by a search for the original.
        target->SetName("");
        highlight->control = target;
        highlight->followedControl = control;
        child->SetVisible(true);
        GetHighlightParent()->AddControl(target.Get());
        target->SetPosition(control->GetPosition(true), true);
        highlight->offset = control->GetPosition(true) - target->GetPosition(true);
        clonedHighlights.push_back(highlight);
    }
    else
    {
        // The frame stays inside the screen's control, and the hole follows it there.
        child->SetVisible(true);
        highlight->control = child;
        highlight->cutsHole = true;
        highlight->holeMargins = holeMargins;
        highlights.push_back(highlight);
    }
    AnimateHighlight(highlight, true);
}

// Either brings a highlight in, after a delay and growing to full size, or blinks it at once. Both
// ways end in OnHighlightAnimationFinished, which carries on the blinking for as long as
// repeatCount asks.
void UIHangarTutorialLayer::AnimateHighlight(const HighlightPtr& highlight, bool appear)
{
    UIControl* target = HighlightTarget(highlight->control.Get());
    // A weak pointer, because the highlight owns the control that the animation runs on: a strong
    // one would tie them into a ring. It also lets an animation that ends after ClearHighlights
    // find nothing and stop.
    const Message onEnd(this,
                        [this, weak = std::weak_ptr<Highlight>(highlight)] { OnHighlightAnimationFinished(weak); });
    if (appear)
    {
        target->StopAnimations();
        target->GetBackground()->SetColor(Color::Transparent);
        target->SetScale(kHighlightInitScale);
        target->WaitAnimation(kHighlightDelay, TRACK_SCALE);
        target->ScaleAnimation({1, 1}, highlight->animationTime, Interpolation::EasyOut, TRACK_SCALE);
        target->WaitAnimation(kHighlightDelay, TRACK_COLOR);
        target->ColorAnimation(Color::White, highlight->animationTime, Interpolation::EasyOut, TRACK_COLOR)
            ->AddEvent(Animation::EVENT_ANIMATION_END, onEnd);
        return;
    }
    // Refused taps in quick succession do not pile up: while a colour animation is running,
    // another blink is not queued.
    if (target->IsAnimating(TRACK_COLOR))
    {
        return;
    }
    target->ColorAnimation(Color::Transparent, highlight->animationTime, Interpolation::EasyOut, TRACK_COLOR);
    target->ColorAnimation(Color::White, highlight->animationTime, Interpolation::EasyOut, TRACK_COLOR)
        ->AddEvent(Animation::EVENT_ANIMATION_END, onEnd);
}

// Blinks once and, while repeatCount is at least 1, lowers it and books itself for the end of that
// blink. A count of 2 thus gives three blinks: two that call back and a last one that does not.
void UIHangarTutorialLayer::OnHighlightAnimationFinished(const std::weak_ptr<Highlight>& weak)
{
    const HighlightPtr highlight = weak.lock();
    if (!highlight)
    {
        return;
    }
    UIControl* target = HighlightTarget(highlight->control.Get());
    target->StopAnimations(TRACK_COLOR);
    target->ColorAnimation(Color::Transparent, highlight->animationTime, Interpolation::Linear, TRACK_COLOR);
    Animation* lit = target->ColorAnimation(Color::White, highlight->animationTime, Interpolation::Linear, TRACK_COLOR);
    if (highlight->repeatCount >= 1)
    {
        --highlight->repeatCount;
        lit->AddEvent(Animation::EVENT_ANIMATION_END, {this, [this, weak] { OnHighlightAnimationFinished(weak); }});
    }
}

// Frames lit inside the screen's own controls lie beneath this layer and its shadow. Each is
// replaced by a copy in the layer, while the original is hidden but still followed, as it keeps
// moving with its screen.
void UIHangarTutorialLayer::BringHighlightsFront()
{
    for (const HighlightPtr& highlight : highlights)
    {
        UIControl* parent = highlight->control->GetParent();
        // These highlights are in the layer already, or have no place in the tree to be copied
        // from.
        if (!parent || parent == this || parent == clipControl.Get())
        {
            continue;
        }
        // Holds the original while highlight->control is pointed at the copy.
        const RefPtr<UIControl> source = highlight->control;
        const RefPtr<UIControl> clone = source->Clone();
        highlight->followedControl = source;
        highlight->control = clone;
        source->SetVisible(false);
        AddControl(clone.Get());
        for (const Anchor anchor : {Anchor::Left, Anchor::Right, Anchor::Top, Anchor::Bottom})
        {
            // Anchors copied from the old parent would let the layer's layout move or stretch the
            // copy away from the rectangle set next.
            clone->SetAnchorEnabled(anchor, false, false);
        }
        clone->SetRect(AbsoluteRect(source.Get()), true);
        if (source->IsAnimating(TRACK_SCALE))
        {
            // An appearance caught halfway is finished on the copy, since the original is now
            // hidden.
            clone->ScaleAnimation({1, 1}, highlight->animationTime, Interpolation::EasyOut, TRACK_SCALE);
        }
        highlight->offset = source->GetPosition(true) - clone->GetPosition(true);
    }
}

void UIHangarTutorialLayer::ClearHighlights()
{
    for (const HighlightPtr& highlight : highlights)
    {
        // A frame lit in place belongs to the screen and stays in its tree, so it has to be hidden
        // here. Those in the layer are hidden too and leave with RemoveAllControls.
        highlight->control->SetVisible(false);
        HighlightTarget(highlight->control.Get())->StopAnimations();
    }
    highlights.clear();
}

// Takes away highlights, copies and shadow together. With the opacity back at 0, the next
// ShowShadow fades in from nothing.
void UIHangarTutorialLayer::TurnOffHighlights()
{
    ClearHighlights();
    for (const HighlightPtr& clone : clonedHighlights)
    {
        clone->control->StopAnimations();
        clone->control->RemoveFromParent();
    }
    clonedHighlights.clear();
    shadowRects.clear();
    shadowAlpha = 0;
}

// Dialogs

Rect UIHangarTutorialLayer::ToLayer(const Rect& absolute) const
{
    return absolute - AbsoluteRect(this).GetPosition();
}

Rect UIHangarTutorialLayer::GetDialogArea() const
{
    // A screen may hold the layer below its header, where the layer's lower part runs off the screen.
    const Rect screen = ToLayer(Rect({0, 0}, TutorialUtils::GetVirtualScreenSize()));
    const Rect own({0, 0}, GetSize());
    const float left = std::max(own.x, screen.x);
    const float top = std::max(own.y, screen.y);
    // The overlap of layer and screen, in the layer's coordinates. A layer 768 high that begins 60
    // down a screen of 768 sees the screen from -60 to 708, so the area runs from 0 to 708.
    // Without an overlap the size is 0 rather than negative.
    return {left, top, std::max(0.f, std::min(own.GetRight(), screen.GetRight()) - left),
            std::max(0.f, std::min(own.GetBottom(), screen.GetBottom()) - top)};
}

// Picks the allowed side where most room is left once the dialog's own size is taken off. It also
// sets dialogOverhang, which UpdateDialogPosition reads, so it has to run before the dialog is
// placed.
void UIHangarTutorialLayer::ChooseDialogDirection(const UIControl* dialogControl, const UIControl* anchor,
                                                  const DialogSettings& settings)
{
    const int sides = settings.sides;
    dialogOverhang = settings.withShadow ? kCardOverhang : kDialogOverhang;
    const Rect area = GetDialogArea();
    const Rect anchorRect = ToLayer(AbsoluteRect(anchor));
    const Vector2& dialogSize = dialogControl->GetSize();
    const auto space = [sides](int side, float free) { return (sides & side) ? free : kForbiddenSide; };
    // In an area 1000 wide, with an anchor from 100 to 200 and a dialog of 400, the left has -300
    // and the right 400. Negative room is still compared, so when nothing fits the side that lacks
    // the least wins.
    const float left = space(SIDE_LEFT, anchorRect.x - area.x - dialogSize.x);
    const float above = space(SIDE_ABOVE, anchorRect.y - area.y - dialogSize.y);
    const float right = space(SIDE_RIGHT, area.GetRight() - anchorRect.GetRight() - dialogSize.x);
    const float below = space(SIDE_BELOW, area.GetBottom() - anchorRect.GetBottom() - dialogSize.y);
    // Strict, so that ties go right rather than left and below rather than above.
    if (left > above && left > below && left > right)
    {
        dialogDirection = SIDE_LEFT;
    }
    else if (right > above && right > below)
    {
        dialogDirection = SIDE_RIGHT;
    }
    else
    {
        dialogDirection = above > below ? SIDE_ABOVE : SIDE_BELOW;
    }
}

// Puts the dialog against the anchor's edge, centred on it along that edge as far as the area
// allows. The position is a point on the anchor and the shift goes into the pivot, so the dialog
// grows out of what it points at when AttachDialog scales it.
void UIHangarTutorialLayer::UpdateDialogPosition(UIControl* dialogControl)
{
    // A dialog shown without an anchor keeps the place it was given.
    if (!dialogAnchor || dialogDirection == 0)
    {
        return;
    }
    const Rect area = GetDialogArea();
    const Rect anchorRect = ToLayer(AbsoluteRect(dialogAnchor.Get()));
    const Vector2 anchorOrigin = anchorRect.GetPosition();
    const Vector2 anchorSize = anchorRect.GetSize();
    const Vector2& size = dialogControl->GetSize();

    if (dialogDirection == SIDE_RIGHT || dialogDirection == SIDE_LEFT)
    {
        const float centre = anchorOrigin.y + anchorSize.y / 2;
        const float kept =
            Kept(centre, area.y + size.y / 2 - dialogOverhang, area.GetBottom() - size.y / 2 + dialogOverhang);
        // With an area from 0 to 600, a dialog 200 high, an overhang of 20 and the anchor's centre
        // at 30, the centre is kept at 80 and the pivot becomes 50. The top then lies at 30 - 50 =
        // -20, just the overhang allowed.
        const float pivotY = size.y / 2 + (centre - kept);
        const bool right = dialogDirection == SIDE_RIGHT;
        dialogControl->SetPivotPoint({right ? 0 : size.x, pivotY});
        dialogControl->SetPosition({right ? anchorOrigin.x + anchorSize.x : anchorOrigin.x, centre});
        if (UIControl* tail = dialogControl->FindByName(right ? "leftTail" : "rightTail", false))
        {
            // The tail moves along the dialog's edge alone; its distance from that edge stays as
            // laid out.
            tail->SetPosition({tail->GetPosition().x, TailStart(*dialogControl, *tail, pivotY, false)});
        }
        return;
    }
    const float centre = anchorOrigin.x + anchorSize.x / 2;
    const float kept =
        Kept(centre, area.x + size.x / 2 - dialogOverhang, area.GetRight() - size.x / 2 + dialogOverhang);
    const float pivotX = size.x / 2 + (centre - kept);
    const bool above = dialogDirection == SIDE_ABOVE;
    dialogControl->SetPivotPoint({pivotX, above ? size.y : 0});
    dialogControl->SetPosition({centre, above ? anchorOrigin.y : anchorOrigin.y + anchorSize.y});
    if (UIControl* tail = dialogControl->FindByName(above ? "bottomTail" : "topTail", false))
    {
        tail->SetPosition({TailStart(*dialogControl, *tail, pivotX, true), tail->GetPosition().y});
    }
}

// Brings the shared dialog back to a known state before each use: title and icon, no tail, no
// bubble margins, and bubble or card with a text colour to match. It comes before
// SetDialogDescription, which measures what is set here.
void UIHangarTutorialLayer::InitDialogCommon(const std::wstring& titleText, int iconFrame, bool withShadow)
{
    UIControl* content = dialog->FindByName("content", false);
    if (!content)
    {
        return;
    }
    auto* title = dynamic_cast<UIStaticText*>(content->FindByName("title"));
    UIControl* icon = content->FindByName("icon");
    if (title && icon)
    {
        if (!titleText.empty())
        {
            title->SetVisible(true);
            title->SetText(Resolved(titleText));
            icon->SetVisible(true);
            icon->SetSpriteFrame(iconFrame);
            const bool rightToLeft = title->IsTextRightToLeft();
            for (const auto& [control, distance] :
                 {std::pair{static_cast<UIControl*>(title), titleLeftAlign}, std::pair{icon, iconLeftAlign}})
            {
                // The two sides swap for a right-to-left title. The opposite anchor is switched
                // off, because one left over from an earlier title would stretch the control
                // between both.
                control->SetAnchorEnabled(rightToLeft ? Anchor::Left : Anchor::Right, false, false);
                control->SetAnchor(rightToLeft ? Anchor::Right : Anchor::Left, distance);
            }
        }
        else
        {
            title->SetText(L"");
            title->SetVisible(false);
            icon->SetVisible(false);
        }
    }
    for (const char* tail : {"leftTail", "rightTail", "topTail", "bottomTail"})
    {
        if (UIControl* control = dialog->FindByName(tail, false))
        {
            control->SetVisible(false);
        }
    }
    // Takes off the margins that the last bubble added. With both values at 0 the side chosen for
    // that bubble makes no difference.
    SetBubbleMargin(0, 0);
    if (UIControl* bubble = content->FindByName("bg", false))
    {
        bubble->SetVisible(!withShadow);
    }
    // Text alone on the shadow runs over the labels that the shadow dims: there it stands on a card.
    if (UIControl* card = content->FindByName("card", false))
    {
        card->SetVisible(withShadow);
    }
    const Color textColor = withShadow ? Color::White : Color(0, 0, 0, 1);
    for (const char* name : {"description", "title"})
    {
        if (auto* text = dynamic_cast<UIStaticText*>(content->FindByName(name)))
        {
            text->SetTextColor(textColor);
        }
    }
}

// Adds clear room around the content: margin on the two sides across the dialog's direction,
// tailRoom on the one facing the anchor and none on the far one. The dialog grows by the same
// amount, so the content keeps its size.
void UIHangarTutorialLayer::SetBubbleMargin(float margin, float tailRoom)
{
    UIControl* content = dialog->FindByName("content", false);
    if (!content)
    {
        return;
    }
    const bool beside = dialogDirection == SIDE_RIGHT || dialogDirection == SIDE_LEFT;
    // The side of the content that faces what the dialog points at, in the order of the content's sides.
    const size_t facing = dialogDirection == SIDE_RIGHT   ? 0
                          : dialogDirection == SIDE_LEFT  ? 2
                          : dialogDirection == SIDE_ABOVE ? 3
                                                          : 1;
    const Vector2 before(content->GetAnchorDistance(Anchor::Left) + content->GetAnchorDistance(Anchor::Right),
                         content->GetAnchorDistance(Anchor::Top) + content->GetAnchorDistance(Anchor::Bottom));
    for (size_t side = 0; side < kContentSides.size(); ++side)
    {
        // A dialog to the right of its anchor has beside true, so the odd sides, top and bottom,
        // get the margin. The left faces the anchor and gets the tail's room, and the right gets
        // 0. With a margin of 36 the dialog becomes 72 higher.
        const bool across = (side % 2 == 1) == beside;
        const float room = across ? margin : side == facing ? tailRoom : 0;
        // Counted from the insets of the layout rather than from the present ones, so repeated
        // calls do not add up.
        content->SetAnchor(kContentSides[side], contentInsets[side] + room, false);
    }
    const Vector2 after(content->GetAnchorDistance(Anchor::Left) + content->GetAnchorDistance(Anchor::Right),
                        content->GetAnchorDistance(Anchor::Top) + content->GetAnchorDistance(Anchor::Bottom));
    dialog->SetSize(dialog->GetSize() + after - before);
    dialog->UpdateChildrenLayout();
}

// Narrows the text when just one horizontal side is allowed and the dialog would not fit there.
// With more sides allowed the width stays, as does that of a dialog without an anchor.
float UIHangarTutorialLayer::EnsureDialogFits(int sides, float width, bool withShadow) const
{
    if (!dialogAnchor || (sides != SIDE_RIGHT && sides != SIDE_LEFT))
    {
        return width;
    }
    // The whole dialog, its text and the room around the text, keeps the interface's margin from the screen's edge.
    const Rect anchor = AbsoluteRect(dialogAnchor.Get());
    const UIControl* content = dialog->FindByName("content", false);
    const UIControl* description = content ? content->FindByName("description") : nullptr;
    // A bubble leaves its tail's depth beside the text as well.
    const float around = (description ? dialog->GetSize().x - description->GetSize().x : 0) +
                         (withShadow ? 0 : TailDepth(*dialog, sides));
    const float room =
        (sides == SIDE_RIGHT ? TutorialUtils::GetVirtualScreenSize().x - anchor.GetRight() : anchor.x) - kEdgeMargin;
    // On a screen 1024 wide with the anchor's right edge at 700, the room is 1024 - 700 - 16 =
    // 308. A width of 370 with 60 around it needs 430, so the text gets 248.
    return width + around > room ? room - around : width;
}

// Works out the text's width, lets the text wrap to it, and sizes the dialog to the result. The
// anchor must be set by now and title and margins settled, as all of them enter the sums.
void UIHangarTutorialLayer::SetDialogDescription(const std::wstring& text, const DialogSettings& settings)
{
    UIControl* content = dialog->FindByName("content", false);
    auto* description = content ? dynamic_cast<UIStaticText*>(content->FindByName("description")) : nullptr;
    if (!description)
    {
        return;
    }
    auto* title = dynamic_cast<UIStaticText*>(content->FindByName("title"));

    // Chosen once for the run, as a locale does not change under a shown dialog.
    static const float baseWidth =
        LocalizationSystem::GetCurrentLocale() == "ja" ? kDialogTextWidthJapanese : kDialogTextWidth;
    float width = baseWidth;
    const std::string locale = LocalizationSystem::GetCurrentLocale();
    // An entry for the current locale replaces the "default" one; the two are not added together.
    if (const auto own = settings.extraWidthByLocale.find(locale); own != settings.extraWidthByLocale.end())
    {
        width += own->second;
    }
    else if (const auto fallback = settings.extraWidthByLocale.find("default");
             fallback != settings.extraWidthByLocale.end())
    {
        width += fallback->second;
    }
    if (title && title->GetVisible())
    {
        // Widens the text to reach the end of a long title, measured from the description's left
        // edge. A title that starts at 80 and is 350 long, over a description that starts at 20,
        // asks for 80 + 350 - 20 = 410.
        width = std::max(width, title->GetPosition().x - title->GetPivotPoint().x + title->GetTextSize().x -
                                    (description->GetPosition().x - description->GetPivotPoint().x));
    }
    if (settings.sides == SIDE_RIGHT || settings.sides == SIDE_LEFT || settings.sides == SIDE_ABOVE ||
        settings.sides == SIDE_BELOW)
    {
        width = EnsureDialogFits(settings.sides, width, settings.withShadow);
    }

    description->SetVisible(true);
    description->SetText(Resolved(text), {width, -1});
    // Without a title, the text keeps the same distance from the top as from the left.
    const float top =
        title && title->GetVisible() ? title->GetRect().GetBottom() : description->GetAnchorDistance(Anchor::Left);
    description->SetAnchor(Anchor::Top, top, false);
    const float textHeight = description->GetTextSize().y;
    // Must come before the description is resized, as its old width is part of the sum: a dialog
    // of 430 around a text of 370 that becomes 410 grows to 470.
    const Vector2 size(dialog->GetSize().x + width - description->GetSize().x,
                       content->GetAnchorDistance(Anchor::Top) + content->GetAnchorDistance(Anchor::Bottom) +
                           textHeight + top + description->GetAnchorDistance(Anchor::Bottom));
    description->SetSize({width, textHeight});
    dialog->SetSize(size);
    dialog->UpdateChildrenLayout();
}

// Adds a placed dialog and lets it fade and grow in after a delay. The same control serves one
// hint after another, so animations left from an earlier showing are stopped and the starting
// scale and colour set again.
void UIHangarTutorialLayer::AttachDialog(UIControl* dialogControl)
{
    UISounds::TriggerSound(SOUND_HANGAR_HINT);
    AddControl(dialogControl);
    dialogControl->StopAnimations();
    dialogControl->SetScale(kDialogInitScale);
    dialogControl->GetBackground()->SetColor(Color::Transparent);
    dialogControl->WaitAnimation(kDialogDelay, TRACK_COLOR);
    dialogControl->ColorAnimation(Color::White, kDialogFadeSeconds, Interpolation::EasyOut, TRACK_COLOR);
    dialogControl->WaitAnimation(kDialogDelay, TRACK_SCALE);
    dialogControl->ScaleAnimation({1, 1}, kDialogFadeSeconds, Interpolation::EasyOut, TRACK_SCALE);
}

void UIHangarTutorialLayer::ShowDialog(const std::wstring& text, UIControl* anchor, const DialogSettings& settings)
{
    ShowDialogWithTitle(text, L"", -1, anchor, settings);
}

// The steps depend on each other: the anchor is needed to fit the text, the text gives the size by
// which the side is chosen, and the side decides the tail and the margins. Those change the size
// once more, so the dialog is placed last.
void UIHangarTutorialLayer::ShowDialogWithTitle(const std::wstring& text, const std::wstring& title, int iconFrame,
                                                UIControl* anchor, const DialogSettings& settings)
{
    if (!anchor)
    {
        // Without a place to point at, the dialog stands in the middle.
        ShowDialog(text, GetSize() / 2, settings);
        return;
    }
    dialogAnchor = anchor;
    InitDialogCommon(title, iconFrame, settings.withShadow);
    SetDialogDescription(text, settings);
    ChooseDialogDirection(dialog.Get(), anchor, settings);
    if (settings.withShadow)
    {
        ShowShadow();
    }
    else
    {
        // The dialog may stand that far beyond the screen's edge, across the side it stands on: its bubble does not.
        // Towards its anchor it holds its tail, whose point meets the anchor's edge.
        SetBubbleMargin(kBubbleMargin, TailDepth(*dialog, dialogDirection));
        if (UIControl* control = dialog->FindByName(TailOf(dialogDirection), false))
        {
            control->SetVisible(true);
        }
    }
    UpdateDialogPosition(dialog.Get());
    AttachDialog(dialog.Get());
}

void UIHangarTutorialLayer::ShowDialog(const std::wstring& text, const Vector2& position,
                                       const DialogSettings& settings)
{
    if (settings.withShadow)
    {
        ShowShadow();
    }
    // Without an anchor Update leaves the dialog where it is placed here, and the text keeps its
    // full width.
    dialogAnchor.Reset();
    InitDialogCommon(L"", -1, settings.withShadow);
    SetDialogDescription(text, settings);
    const Vector2 size = dialog->GetSize();
    const Rect area = GetDialogArea();
    dialog->SetPivotPoint(size / 2);
    // The upper bound is raised to the lower one when the dialog is larger than the area. A dialog
    // 400 wide in an area of 300 gets its centre at 200, so its left edge stays at 0 and the
    // overhang is on the right.
    dialog->SetPosition(
        {std::clamp(position.x, area.x + size.x / 2, std::max(area.x + size.x / 2, area.GetRight() - size.x / 2)),
         std::clamp(position.y, area.y + size.y / 2, std::max(area.y + size.y / 2, area.GetBottom() - size.y / 2))});
    AttachDialog(dialog.Get());
}

// Shows a control that the caller has built, with the same placing and fading as the layer's own
// dialog. Its text and size are left alone, so it needs its final size before this call. The layer
// holds it until ClearLayer.
void UIHangarTutorialLayer::ShowCustomDialog(UIControl* custom, UIControl* anchor, const DialogSettings& settings)
{
    dialogAnchor = anchor;
    customDialog = custom;
    TutorialUtils::SetColorInheritRecursive(custom, UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY, true);
    if (anchor)
    {
        ChooseDialogDirection(custom, anchor, settings);
    }
    if (settings.withShadow)
    {
        ShowShadow();
    }
    if (anchor)
    {
        UpdateDialogPosition(custom);
    }
    else
    {
        custom->SetPivotPoint(custom->GetSize() / 2);
        custom->SetPosition(GetSize() / 2);
    }
    AttachDialog(custom);
}

// Arrows

void UIHangarTutorialLayer::AddArrow(const Vector2& from, const Vector2& to)
{
    const RefPtr<UIControl> arrow = MakePlainControl({});
    arrow->SetSprite(kArrowSprite, 0);
    const Sprite* sprite = arrow->GetSprite();
    const Vector2 size = sprite ? sprite->GetSize() : Vector2(32, 32);
    arrow->SetSize(size);
    arrow->SetPivotPoint(size / 2);
    arrow->SetPosition((from + to) / 2);

    Vector2 direction = to - from;
    direction.Normalize();
    const float dx = direction.x;
    const float dy = direction.y;
    // The slant from the horizontal, between 0 and a quarter turn, taken without regard to signs.
    // The branches below then turn it into the quadrant that dx and dy point to.
    const float base = std::abs(dx) > std::abs(dy) ? std::acos(std::abs(dx)) : std::asin(std::abs(dy));
    float angle = base;
    if (dx > 0 && dy < 0)
    {
        angle = kTwoPi - base;
    }
    else if (dx <= 0 && dy >= 0)
    {
        angle = kPi - base;
    }
    else if (dx <= 0 && dy < 0)
    {
        angle = kPi + base;
    }
    // The sprite points down.
    arrow->SetAngle(angle - kHalfPi);
    arrow->GetBackground()->SetModification(dx < 0 ? ESM_HFLIP : ESM_NONE);
    AddControl(arrow.Get());
    arrow->GetBackground()->SetColor(Color::Transparent);
    arrow->ColorAnimation(Color::White, kArrowFadeSeconds, Interpolation::EasyOut, TRACK_COLOR);
}

// The lock

void UIHangarTutorialLayer::LockInterface()
{
    // Locks without naming a control that may be touched. A refused tap then just sounds, since
    // OnTapHookFailure stops when there are no lock controls.
    tapHook->Lock();
    tapHook->Show(this);
}

void UIHangarTutorialLayer::AddLockControl(UIControl* control)
{
    // Comes first, because the rectangles read below must be those after scrolling.
    RevealInScrollView(*control);
    // The first control starts the lock and its allowance of refused taps; further ones just add
    // an area of their own.
    if (lockControls.empty())
    {
        tapHook->Lock();
        tapHook->Show(this);
        SetAdditionalInputAreas();
        tapFailuresLeft = kLenientTaps;
    }
    lockControls.push_back({control, AbsoluteRect(control)});
    control->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIHangarTutorialLayer::LockControlTapped});
    tapHook->AddControlInputArea(AbsoluteRect(control));
}

void UIHangarTutorialLayer::SetAllowDrag(bool allow)
{
    tapHook->SetAllowDrag(allow);
}

void UIHangarTutorialLayer::WaitTap(bool showHint)
{
    tapHook->WaitTap(showHint);
    tapHook->Show(this);
}

void UIHangarTutorialLayer::ReleaseLockControls()
{
    // The controls stay on their screens, so the handler has to be taken off before the references
    // are dropped.
    for (const LockControl& lock : lockControls)
    {
        lock.control->RemoveEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIHangarTutorialLayer::LockControlTapped});
    }
    lockControls.clear();
}

void UIHangarTutorialLayer::UnlockInterface()
{
    tapHook->Unlock();
    tapHook->Hide();
    ReleaseLockControls();
}

UIHangarMenuController* UIHangarTutorialLayer::FindGarageMenu() const
{
    auto* garage = UIScreenManager::Instance() ? Screens::Get<GarageScreen>(SCREEN_GARAGE) : nullptr;
    if (!garage || garage->GetControllerStack()->IsEmpty())
    {
        return nullptr;
    }
    AbstractController* top = garage->GetControllerStack()->GetControllers().back().Get();
    // Exactly the main view: the others have no side menu.
    if (!top || typeid(*top) != typeid(HangarMainController))
    {
        return nullptr;
    }
    return static_cast<HangarMainController*>(top)->GetMenuController();
}

void UIHangarTutorialLayer::SetAdditionalInputAreas()
{
    // The garage keeps its controllers while another screen is shown, and its areas would let touches through to
    // what that screen has there: its back button under the menu button, anything in the band. A band kept from a
    // lock on the garage goes too.
    const UIScreen* shown = UIScreenManager::Instance() ? UIScreenManager::Instance()->GetScreen() : nullptr;
    if (!shown || shown != Screens::Get<GarageScreen>(SCREEN_GARAGE))
    {
        tapHook->SetTankRotationArea(kNoArea);
        return;
    }
    UIHangarMenuController* menu = FindGarageMenu();
    // When the garage shows another of its views on top, the areas are left as they were.
    if (!menu)
    {
        return;
    }
    AddTankRotationArea();
    if (UIControl* button = menu->GetMenuButton())
    {
        tapHook->SetMenuButtonInputArea(AbsoluteRect(button));
    }
    // The panel's area exists just while the menu is open, so the menu reports both changes. These
    // messages point at the layer and are taken back by RemoveMenuHandlers.
    menu->SetMenuShownMessage({this, &UIHangarTutorialLayer::OnMenuShown});
    menu->SetMenuHiddenMessage({this, &UIHangarTutorialLayer::OnMenuHidden});
}

// Leaves a strip across the full width free for touches, from the battle button's lower edge down
// to the inventory's top. Before LESSON_AMMO, or without an inventory, it runs to the bottom of
// the screen. A button that ends at 120 and an inventory that begins at 600 give a strip 480 high.
void UIHangarTutorialLayer::AddTankRotationArea()
{
    UIControl* screen = UIScreenManager::Instance() ? UIScreenManager::Instance()->GetScreen() : nullptr;
    const UIControl* battleButton = screen ? screen->FindByName("battleButton") : nullptr;
    if (!battleButton)
    {
        return;
    }
    const Vector2 virtualSize = TutorialUtils::GetVirtualScreenSize();
    const float top = AbsoluteRect(battleButton).GetBottom();
    float limit = virtualSize.y;
    if (const UIControl* inventory = screen->FindByName("tankInventory");
        inventory && tutorial->GetCurrentLesson() >= TutorialIds::LESSON_AMMO)
    {
        limit = inventory->GetPosition(true).y - inventory->GetPivotPoint().y;
    }
    tapHook->SetTankRotationArea({0, top, virtualSize.x, limit - top});
}

void UIHangarTutorialLayer::OnMenuShown()
{
    if (UIHangarMenuController* menu = FindGarageMenu(); menu && menu->GetPanel())
    {
        tapHook->SetMenuInputArea(AbsoluteRect(menu->GetPanel()));
    }
}

void UIHangarTutorialLayer::OnMenuHidden()
{
    tapHook->SetMenuInputArea(kNoArea);
}

void UIHangarTutorialLayer::RemoveMenuHandlers()
{
    if (UIHangarMenuController* menu = FindGarageMenu())
    {
        menu->SetMenuShownMessage({});
        menu->SetMenuHiddenMessage({});
    }
}

void UIHangarTutorialLayer::LockControlTapped()
{
    // The action can end the lesson and release the layer, which is still used after it.
    const RefPtr<UIControl> self(this);
    for (const LockControl& lock : lockControls)
    {
        // Taken off every locked control before the action runs, so that one step is not reported
        // twice. It also has to come first because the action may clear the list that this loop
        // walks.
        lock.control->RemoveEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIHangarTutorialLayer::LockControlTapped});
    }
    tutorial->HandleAction(ACTION_LOCKED_CONTROL_TAPPED);
    RemoveMenuHandlers();
}

void UIHangarTutorialLayer::OnTapHookSuccess()
{
    const RefPtr<UIControl> self(this);
    tutorial->HandleAction(ACTION_TAP_HOOK);
}

// Answers a tap that the hook refused: a sound, a blink of the highlights and, once the allowance
// is used up, a stricter lock with the shadow shown.
void UIHangarTutorialLayer::OnTapHookFailure()
{
    UISounds::TriggerSound(SOUND_TUTORIAL_ERROR);
    if (lockControls.empty())
    {
        return;
    }
    // Starting at 2, the first refused tap leaves 1 and the second reaches 0 and closes the extra
    // areas. Later taps go below 0, so this happens once for each lock.
    if (--tapFailuresLeft == 0)
    {
        // The copies must be in place before the shadow is built, as its holes are cut around the
        // highlights' controls as they are then.
        BringHighlightsFront();
        ShowShadow();
        tapHook->SetMenuButtonInputArea(kNoArea);
        tapHook->SetMenuInputArea(kNoArea);
        tapHook->SetTankRotationArea(kNoArea);
    }
    for (const auto* list : {&highlights, &clonedHighlights})
    {
        for (const HighlightPtr& highlight : *list)
        {
            // Drops the repeats still due from the appearance, so the quick blinking ends soon
            // after the tap.
            highlight->repeatCount = 0;
            highlight->animationTime = kAttentionBlinkSeconds;
            AnimateHighlight(highlight, false);
        }
    }
}

// Clearing

void UIHangarTutorialLayer::ClearLayer()
{
    // Runs while the highlighted controls are still in place, since frames lit inside a screen
    // have to be hidden there.
    TurnOffHighlights();
    // The layer's own dialog is just detached and kept for the next hint, while a custom one is
    // let go.
    dialog->RemoveFromParent();
    if (customDialog)
    {
        customDialog->RemoveFromParent();
        customDialog.Reset();
    }
    dialogAnchor.Reset();
    if (clipControl)
    {
        clipControl->RemoveFromParent();
        clipControl.Reset();
    }
    shadowHoles.clear();
    tapHook->Unlock();
    tapHook->Hide();
    ReleaseLockControls();
    // Takes out what has no list of its own, such as the arrows, and the highlight frames that
    // ClearHighlights merely hid.
    RemoveAllControls();
}
