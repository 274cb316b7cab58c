// The tree, the life cycle, drawing, events and cloning. Geometry and input have a file each.

#include "Engine/UI/UIControl.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/PropertyAnimation.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

namespace Pelma
{
PELMA_REGISTER_CLASS(UIControl);

namespace
{
/// The top of the tree that is being cloned, which the copies of its descendants need to know.
thread_local const UIControl* treeBeingCopied = nullptr;

// The render manager's colour is shared, so the former one is put back for whatever is drawn next.
void DrawOutline(const UIGeometricData& geometry, const Color& color)
{
    RenderManager& renderManager = *RenderManager::Instance();
    const Color formerColor = renderManager.GetColor();
    renderManager.SetColor(color);
    RenderHelper::DrawPolygon(geometry.GetPolygon(), true);
    renderManager.SetColor(formerColor);
}
} // namespace

// An absolute rectangle cannot be converted without a parent, so the flag stays set until Attach
// does it.
UIControl::UIControl(const Rect& rect, bool rectInAbsoluteCoordinates)
    : position(rect.GetPosition())
    , size(rect.GetSize())
    , background(MakeRef<UIControlBackground>())
    , rectIsAbsolute(rectInAbsoluteCoordinates)
{
}

// Children can outlive this control when others hold references to them, so their plain parent
// pointers are cleared. The control system may be gone already, hence the check.
UIControl::~UIControl()
{
    if (UIControlSystem* system = UIControlSystem::Instance())
    {
        system->OnControlDestroyed(this);
    }
    for (const RefPtr<UIControl>& child : children)
    {
        child->parent = nullptr;
    }
}

void UIControl::SetVisible(bool isVisible)
{
    visible = isVisible;
    AnnounceVisibility();
}

// Walks up to the root, which counts as on screen only while it is presented. One hidden ancestor
// is enough to make this false.
bool UIControl::IsOnScreen() const
{
    return visible && IsInShownHierarchy() && (parent ? parent->IsOnScreen() : presented);
}

// Null gives a fresh default, so the background can be used elsewhere without a check.
void UIControl::SetBackground(UIControlBackground* newBackground)
{
    background = newBackground ? RefPtr(newBackground) : MakeRef<UIControlBackground>();
}

void UIControl::SetDebugDraw(bool enabled, bool hierarchic)
{
    debugDraw = enabled;
    if (hierarchic)
    {
        ForEachChild([=](UIControl& child) { child.SetDebugDraw(enabled, true); });
    }
}

// Tree

void UIControl::AddControl(UIControl* control)
{
    Attach(control, nullptr, true);
}

void UIControl::RemoveControl(UIControl* control)
{
    if (!control || control->parent != this)
    {
        return;
    }

    // The hooks may release either control, so both are held to the end.
    const RefPtr<UIControl> self(this);
    const RefPtr<UIControl> leaving(control);
    if (UIControlSystem* system = UIControlSystem::Instance(); system && control->IsInShownHierarchy())
    {
        // Inputs are cancelled while the control is still in the tree.
        system->CancelInputs(control);
    }
    if (control->parent == this)
    {
        control->BeginDisappearing();
    }

    // The hooks above may have removed or moved it already.
    if (control->parent == this)
    {
        std::erase(children, leaving);
        control->parent = nullptr;
        control->FinishDisappearing();
    }
}

void UIControl::RemoveFromParent()
{
    if (parent)
    {
        parent->RemoveControl(this);
    }
}

void UIControl::RemoveAllControls()
{
    ForEachChild([this](UIControl& child) { RemoveControl(&child); });
}

void UIControl::InsertChildAbove(UIControl* child, UIControl* sibling)
{
    Attach(child, sibling, true);
}

void UIControl::InsertChildBelow(UIControl* child, UIControl* sibling)
{
    Attach(child, sibling, false);
}

void UIControl::BringChildFront(UIControl* child)
{
    Attach(child, nullptr, true);
}

void UIControl::BringChildBack(UIControl* child)
{
    Attach(child, nullptr, false);
}

// Adding, inserting and reordering all end here. A child of another parent is first removed from
// it; a child of this one is only moved, without any life cycle hooks.
void UIControl::Attach(UIControl* child, const UIControl* sibling, bool above)
{
    // Contains also counts the control itself, so this rejects adding a control to itself or to
    // one of its descendants, which would make a loop.
    if (!child || child == sibling || child->Contains(this))
    {
        return;
    }

    const RefPtr<UIControl> self(this);
    const RefPtr<UIControl> arriving(child);
    if (child->parent != this)
    {
        child->RemoveFromParent();
    }
    if (child->parent)
    {
        // It is a child already, or a hook has just given it another home.
        MoveChild(child, sibling, above);
        return;
    }

    children.push_back(arriving);
    // The parent is set before the position is converted and the anchors are applied, since both
    // refer to it. All of this precedes the hooks, which thus see the final place.
    child->parent = this;
    MoveChild(child, sibling, above);
    // Clearing the flag makes the conversion happen once; a later move to another parent keeps the
    // position relative.
    if (std::exchange(child->rectIsAbsolute, false))
    {
        child->SetPosition(child->position, true);
    }
    child->ApplyAnchors();

    // Each hook may remove the child again, so the parent is checked before both steps. If this
    // control is still appearing itself, the second step is left to its own SystemDidAppear.
    if (child->parent == this && IsInShownHierarchy())
    {
        child->BeginAppearing();
    }
    if (child->parent == this && appearance == Appearance::Appeared)
    {
        child->FinishAppearing();
    }
}

// Moves a child within the list, whose end is the front. With A, B, C, moving A above B first
// leaves B, C and then inserts before C, giving B, A, C. A missing or unknown sibling means the
// very front or back, depending on `above`. If a hook has given the child another parent, nothing
// happens.
void UIControl::MoveChild(UIControl* child, const UIControl* sibling, bool above)
{
    if (child->parent != this || (!sibling && above && children.back() == child))
    {
        return;
    }

    // Keeps the child alive while the list does not hold it.
    const RefPtr<UIControl> moving(child);
    std::erase(children, moving);
    auto place = std::find(children.begin(), children.end(), sibling);
    if (place == children.end())
    {
        place = above ? children.end() : children.begin();
    }
    else if (above)
    {
        ++place;
    }
    children.insert(place, moving);
}

// A recursive search goes through a child's descendants before it tries the next sibling, so the
// first match need not be the shallowest.
UIControl* UIControl::FindByName(std::string_view wanted, bool recursive) const
{
    for (const RefPtr<UIControl>& child : children)
    {
        if (child->name == wanted)
        {
            return child.Get();
        }
        if (UIControl* found = recursive ? child->FindByName(wanted) : nullptr)
        {
            return found;
        }
    }
    // A search of direct children also tries those of the content container, so a path need not
    // name the container.
    const UIControl* container = recursive ? nullptr : GetContentContainer();
    return container ? container->FindByName(wanted, false) : nullptr;
}

// Resolves one step per call. For "panel/list/title" it finds "panel" here and passes "list/title"
// on to it. A step that is not found gives null for the whole path.
UIControl* UIControl::FindByPath(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    UIControl* first = FindByName(path.substr(0, slash), false);
    return first && slash != std::string_view::npos ? first->FindByPath(path.substr(slash + 1)) : first;
}

// A control contains itself, and null is contained in nothing.
bool UIControl::Contains(const UIControl* control) const
{
    while (control && control != this)
    {
        control = control->parent;
    }
    return control != nullptr;
}

// Life cycle

void UIControl::BeginAppearing()
{
    // A control goes from Gone through Appearing, Appeared and Disappearing back to Gone, and
    // skips Appeared if it is removed early. The state changes before the hooks run, so a repeated
    // call from inside one does nothing. Visibility is announced after SystemWillAppear, so in a
    // tree that appears as a whole, the WillAppear hooks precede the WillBecomeVisible ones.
    if (!IsInShownHierarchy())
    {
        const RefPtr<UIControl> self(this);
        appearance = Appearance::Appearing;
        SystemWillAppear();
        AnnounceVisibility();
    }
}

void UIControl::FinishAppearing()
{
    if (appearance == Appearance::Appearing)
    {
        const RefPtr<UIControl> self(this);
        appearance = Appearance::Appeared;
        SystemDidAppear();
    }
}

// The reverse order of appearing: the subtree hears that it has become invisible before
// WillDisappear runs.
void UIControl::BeginDisappearing()
{
    if (IsInShownHierarchy())
    {
        const RefPtr<UIControl> self(this);
        appearance = Appearance::Disappearing;
        AnnounceVisibility();
        SystemWillDisappear();
    }
}

void UIControl::FinishDisappearing()
{
    if (appearance == Appearance::Disappearing)
    {
        const RefPtr<UIControl> self(this);
        appearance = Appearance::Gone;
        SystemDidDisappear();
    }
}

// Compares the present visibility with the one last announced and calls a hook only when they
// differ. It relies on what the parent has announced, not on its actual state, so a child does not
// become visible ahead of its parent. A child that stays silent for this reason is reached by the
// loop at the end of the parent's own announcement.
void UIControl::AnnounceVisibility()
{
    const bool onScreen = visible && IsInShownHierarchy() && (parent ? parent->becameVisible : presented);
    if (onScreen == becameVisible)
    {
        return;
    }

    const RefPtr<UIControl> self(this);
    // Recorded before the hooks, so a nested call does not announce the same change twice.
    becameVisible = onScreen;
    if (onScreen)
    {
        WillBecomeVisible();
    }
    else
    {
        if (UIControlSystem* system = UIControlSystem::Instance())
        {
            system->OnControlLeftScreen(this);
        }
        WillBecomeInvisible();
    }
    ForEachChild([](UIControl& child) { child.AnnounceVisibility(); });
}

void UIControl::SystemWillAppear()
{
    WillAppear();
    // WillAppear or a child's hook may take this control away again, and then the remaining
    // children must not begin to appear.
    ForEachChild([this](UIControl& child) {
        if (IsInShownHierarchy())
        {
            child.BeginAppearing();
        }
    });
}

void UIControl::SystemDidAppear()
{
    DidAppear();
    ForEachChild([](UIControl& child) { child.FinishAppearing(); });
}

void UIControl::SystemWillDisappear()
{
    WillDisappear();
    // A hook may also bring this control back, in which case the remaining children stay as they
    // are.
    ForEachChild([this](UIControl& child) {
        if (!IsInShownHierarchy())
        {
            child.BeginDisappearing();
        }
    });
}

void UIControl::SystemDidDisappear()
{
    DidDisappear();
    ForEachChild([](UIControl& child) { child.FinishDisappearing(); });
}

// The frame

void UIControl::SystemUpdate(float timeElapsed)
{
    // Update may remove this control from its parent, so it is held until its children have been
    // updated.
    const RefPtr<UIControl> self(this);
    Update(timeElapsed);
    ForEachChild([=](UIControl& child) { child.SystemUpdate(timeElapsed); });
}

void UIControl::SetParentColor(const Color& parentColor)
{
    GetCurrentBackground()->SetParentColor(parentColor);
}

void UIControl::Draw(const UIGeometricData& geometry)
{
    GetCurrentBackground()->Draw(geometry);
}

void UIControl::SystemDraw(const UIGeometricData& parentGeometry)
{
    // Copied, so that PushClip and PopClip stay paired even if drawing changes the setting.
    const bool clips = clipContents;
    // A control without area is skipped together with its children only if it clips; otherwise its
    // children can still reach outside it.
    if (!visible || (clips && (size.x <= 0 || size.y <= 0)))
    {
        return;
    }

    UIGeometricData geometry = GetLocalGeometricData();
    geometry.AddGeometricData(parentGeometry);
    // Set before Draw, because the background may combine its own colour with it. The root gets
    // white.
    SetParentColor(parent ? parent->GetCurrentBackground()->GetDrawColor() : Color::White);

    RenderSystem2D& renderer = *RenderSystem2D::Instance();
    if (clips)
    {
        renderer.PushClip();
        renderer.IntersectClipRect(geometry.GetBoundingRect());
    }
    Draw(geometry);
    // Children are drawn over this control's own background, and DrawAfterChilds then draws over
    // them, still within the clip.
    ForEachChild([&](UIControl& child) { child.SystemDraw(geometry); });
    DrawAfterChilds(geometry);
    if (clips)
    {
        renderer.PopClip();
    }

    // Drawn after the clip is popped, so this control's own clipping does not cut its outline.
    if (debugDraw)
    {
        DrawOutline(geometry, debugDrawColor);
    }
}

// Events

void UIControl::AddEvent(EventId eventType, const Message& message)
{
    // The dispatcher is made on first use, so the other event methods treat a null one as having
    // no events.
    if (!events)
    {
        events = MakeRef<EventDispatcher>();
    }
    events->AddEvent(eventType, message);
}

void UIControl::RemoveEvent(EventId eventType, const Message& message)
{
    if (events)
    {
        events->RemoveEvent(eventType, message);
    }
}

void UIControl::RemoveAllEvents()
{
    if (events)
    {
        events->RemoveAllEvents();
    }
}

void UIControl::PerformEvent(EventId eventType)
{
    PerformEventWithData(eventType, nullptr);
}

void UIControl::PerformEventWithData(EventId eventType, void* callerData)
{
    if (events)
    {
        // A handler may drop the last reference to this control.
        const RefPtr<UIControl> self(this);
        events->PerformEventWithData(eventType, this, callerData);
    }
}

// Animations

Animation* UIControl::PositionAnimation(const Vector2& to, float seconds, Curve curve, int track)
{
    return AnimateProperty<Vector2>(
        *this, [this] { return position; }, [this](const Vector2& value) { SetPosition(value); }, to, seconds, curve,
        track);
}

Animation* UIControl::SizeAnimation(const Vector2& to, float seconds, Curve curve, int track)
{
    return AnimateProperty<Vector2>(
        *this, [this] { return size; }, [this](const Vector2& value) { SetSize(value); }, to, seconds, curve, track);
}

Animation* UIControl::RectAnimation(const Rect& to, float seconds, Curve curve, int track)
{
    return AnimateProperty<Rect>(
        *this, [this] { return GetRect(); }, [this](const Rect& value) { SetRect(value); }, to, seconds, curve, track);
}

// The scale is written by address, unlike position and size, which go through their setters.
Animation* UIControl::ScaleAnimation(const Vector2& to, float seconds, Curve curve, int track)
{
    return Animate(&scale, to, seconds, curve, track);
}

Animation* UIControl::AngleAnimation(float to, float seconds, Curve curve, int track)
{
    return Animate(&angle, to, seconds, curve, track);
}

Animation* UIControl::ColorAnimation(const Color& to, float seconds, Curve curve, int track)
{
    // Not by address: the background may be replaced meanwhile.
    return AnimateProperty<Color>(
        *this, [this] { return background->GetColor(); }, [this](const Color& value) { background->SetColor(value); },
        to, seconds, curve, track);
}

// Goes through SetVisible, since writing the flag alone would not announce the change.
Animation* UIControl::VisibleAnimation(bool isVisible, int track)
{
    return CallAnimation({this, &UIControl::SetVisible, isVisible}, track);
}

Animation* UIControl::RemoveControlAnimation(int track)
{
    return CallAnimation({this, &UIControl::RemoveFromParent}, track);
}

// Cloning

RefPtr<UIControl> UIControl::Clone()
{
    // A registered class is created by name. For one without a name CreateBlank has to supply the
    // object to copy into.
    const std::string className = ObjectFactory::GetClassName(*this);
    return CloneInto(className.empty() ? CreateBlank() : ObjectFactory::Create<UIControl>(className));
}

RefPtr<UIControl> UIControl::CloneInto(RefPtr<UIControl> fresh)
{
    fresh->CopyDataFrom(this);
    return fresh;
}

RefPtr<UIControl> UIControl::CreateBlank() const
{
    return MakeRef<UIControl>();
}

void UIControl::CopyDataFrom(UIControl* source)
{
    if (!source || source == this)
    {
        return;
    }

    // Emptying this control may release the source, if it lies in here, so the source and its list
    // of children are held first.
    const RefPtr<UIControl> original(source);
    const Children originalChildren = source->children;
    UIControl::RemoveAllControls();

    name = source->name;
    tag = source->tag;
    position = source->position;
    size = source->size;
    pivotPoint = source->pivotPoint;
    scale = source->scale;
    angle = source->angle;
    anchors = source->anchors;
    clipContents = source->clipContents;
    inputEnabled = source->inputEnabled;
    multiInput = source->multiInput;
    exclusiveInput = source->exclusiveInput;
    focusEnabled = source->focusEnabled;
    debugDraw = source->debugDraw;
    debugDrawColor = source->debugDrawColor;
    controlState = source->controlState;
    // The copy has not been touched, so it must not take over a pressed or hovered look.
    SetStateBits(STATE_PRESSED_INSIDE | STATE_PRESSED_OUTSIDE | STATE_HOVER, false);
    visible = source->visible;
    // The flag was written directly, so the change is announced here.
    AnnounceVisibility();

    const UIControlBackground& originalBackground = *source->background;
    // A plain background is copied into the one already here. A derived one is cloned, so that its
    // class is kept.
    if (IsExactClass<UIControlBackground>(&originalBackground))
    {
        background->CopyDataFrom(source->GetBackground());
    }
    else
    {
        background = source->background->Clone();
    }

    // Cloning a child comes back here, and the outermost source stays the reference for the whole
    // tree. A clone of an unrelated control in the meantime gets its own, and the former value is
    // restored at the end.
    const UIControl* const outerTree = treeBeingCopied;
    if (!outerTree || !outerTree->Contains(source))
    {
        treeBeingCopied = source;
    }
    CopyEventsFrom(*source, *treeBeingCopied);
    for (const RefPtr<UIControl>& child : originalChildren)
    {
        AddControl(child->Clone());
    }
    treeBeingCopied = outerTree;
}

// Keeps events that this control has aimed at itself, which its construction may have added, and
// drops the rest. From the source it takes the events aimed outside the copied tree. If a button's
// event calls its panel, cloning the panel leaves that event out, while cloning the button alone
// keeps it.
void UIControl::CopyEventsFrom(const UIControl& source, const UIControl& copiedTree)
{
    if (events)
    {
        events->RemoveEventsIf([this](const Message& message) { return message.GetBaseObject() != this; });
    }
    if (source.events)
    {
        // A copy must not drive its original.
        source.events->ForEachEvent([&](EventId id, const Message& message) {
            // A target that is not a control casts to null, which no tree contains, so its event
            // is copied.
            if (!copiedTree.Contains(dynamic_cast<const UIControl*>(message.GetBaseObject())))
            {
                AddEvent(id, message);
            }
        });
    }
}
} // namespace Pelma
