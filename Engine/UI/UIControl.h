#pragma once

#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/Interpolation.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControlBackground.h"
#include "Engine/UI/UIEvent.h"
#include "Engine/UI/UIGeometricData.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
class LayoutNode;
class UIYamlLoader;

/// A rectangle in the interface tree. It draws its background, then its children, and takes the touches they leave.
///
/// Units are virtual points, y grows downwards and angles are clockwise radians. The tree may be changed from inside
/// any hook or handler, and a handler may remove and release its own control.
class UIControl : public AnimatedObject
{
public:
    enum eControlState
    {
        STATE_NORMAL = 1,
        STATE_PRESSED_OUTSIDE = 2,
        STATE_PRESSED_INSIDE = 4,
        STATE_DISABLED = 8,
        STATE_SELECTED = 16,
        STATE_HOVER = 32,
        STATE_ALL = 63,
    };

    /// Other ids are free for subclasses.
    enum eEventType
    {
        EVENT_TOUCH_DOWN = 1,
        EVENT_TOUCH_UP_INSIDE = 2,
        EVENT_VALUE_CHANGED = 3,
        EVENT_FOCUS_SET = 6,
        EVENT_FOCUS_LOST = 7,
        EVENT_TOUCH_UP_OUTSIDE = 8,
    };

    /// Edge anchors hold a distance inwards from the parent's edge, centre anchors an offset from its centre.
    /// Two anchors on one axis stretch the control between them.
    enum class Anchor
    {
        Left,
        HCenter,
        Right,
        Top,
        VCenter,
        Bottom,
    };

    using Children = std::vector<RefPtr<UIControl>>;
    using InputHook = Function<bool(UIControl*, UIEvent*)>;

    /// How far outside a control a finger may be lifted and still count as inside.
    static constexpr float kTouchMargin = 15;

    explicit UIControl(const Rect& rect = Rect(), bool rectInAbsoluteCoordinates = false);

    // Identity and look

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    int GetTag() const { return tag; }
    void SetTag(int newTag) { tag = newTag; }

    /// The own flag, whatever the ancestors' are.
    bool GetVisible() const { return visible; }
    virtual void SetVisible(bool isVisible);
    /// Whether the control is in the shown hierarchy with every ancestor visible.
    bool IsOnScreen() const;
    /// Whether the control is part of the current screen or of a shown popup, visible or not.
    bool IsInShownHierarchy() const { return appearance >= Appearance::Appearing; }
    bool GetClipContents() const { return clipContents; }
    void SetClipContents(bool clip) { clipContents = clip; }

    UIControlBackground* GetBackground() const { return background.Get(); }
    void SetBackground(UIControlBackground* newBackground);
    /// The background drawn in the present state; only buttons have more than one.
    virtual UIControlBackground* GetCurrentBackground() const { return background.Get(); }
    Sprite* GetSprite() const { return background->GetSprite(); }
    bool HasSprite() const { return GetSprite() != nullptr; }
    void SetSprite(const FilePath& path, int frame = 0) { background->SetSprite(path, frame); }
    void SetSprite(Sprite* sprite, int frame = 0) { background->SetSprite(sprite, frame); }
    void SetSpriteFrame(int frame) { background->SetFrame(frame); }
    /// Takes the size of the sprite.
    void SetSizeFromBg(bool pivotToCenter = true);

    bool GetDebugDraw() const { return debugDraw; }
    virtual void SetDebugDraw(bool enabled, bool hierarchic = false);
    void SetDebugDrawColor(const Color& color) { debugDrawColor = color; }

    // Geometry

    /// The place of the pivot point.
    Vector2 GetPosition(bool absolute = false) const;
    virtual void SetPosition(const Vector2& newPosition, bool absolute = false);
    const Vector2& GetSize() const { return size; }
    /// Re-aligns the children and leaves the own anchors alone.
    virtual void SetSize(const Vector2& newSize);
    /// Unscaled and unrotated: (position - pivot, size).
    Rect GetRect(bool absolute = false) const;
    /// Also moves the enabled anchors, so that they hold the control in the new place.
    virtual void SetRect(const Rect& rect, bool absolute = false);

    const Vector2& GetPivotPoint() const { return pivotPoint; }
    void SetPivotPoint(const Vector2& point) { pivotPoint = point; }
    const Vector2& GetScale() const { return scale; }
    void SetScale(const Vector2& newScale) { scale = newScale; }
    float GetAngle() const { return angle; }
    void SetAngle(float radians) { angle = radians; }

    UIGeometricData GetLocalGeometricData() const;
    /// On the screen, with the transformations of all ancestors.
    UIGeometricData GetGeometricData() const;
    bool IsPointInside(const Vector2& absolutePoint, bool expandByTouchMargin = false) const;

    // Anchors

    /// Sets the distance and enables the anchor.
    void SetAnchor(Anchor anchor, float distance, bool applyNow = true);
    /// Holds the control at `margin` from all four edges of its parent.
    void AnchorToParentEdges(float margin = 0);
    float GetAnchorDistance(Anchor anchor) const;
    void SetAnchorDistance(Anchor anchor, float distance, bool applyNow = true);
    bool IsAnchorEnabled(Anchor anchor) const;
    void SetAnchorEnabled(Anchor anchor, bool enabled, bool applyNow = true);

    /// Applies the own anchors. Runs after loading from a layout and whenever the parent is resized.
    virtual void UpdateLayout();
    /// Calls UpdateLayout of every child.
    void UpdateChildrenLayout();
    /// Applies the children's anchors without running their UpdateLayout overrides.
    void ApplyAlignSettingsForChildren();

    // Tree

    UIControl* GetParent() const { return parent; }
    /// Bottom-most first. Copy the list before changing the tree in a loop over it.
    const Children& GetChildren() const { return children; }

    /// Takes the control from its old parent and makes it the topmost child, placed by its anchors.
    virtual void AddControl(UIControl* control);
    /// The same for a handle; it lends the child back: `label = AddControl(MakeRef<UIStaticText>());`.
    template <class T>
    T* AddControl(const RefPtr<T>& control)
    {
        AddControl(control.Get());
        return control.Get();
    }
    virtual void RemoveControl(UIControl* control);
    void RemoveFromParent();
    virtual void RemoveAllControls();

    /// These add the child or, when it is one already, move it.
    void InsertChildAbove(UIControl* child, UIControl* sibling);
    void InsertChildBelow(UIControl* child, UIControl* sibling);
    void BringChildFront(UIControl* child);
    void BringChildBack(UIControl* child);

    /// The first match, depth first; null when there is none.
    UIControl* FindByName(std::string_view wanted, bool recursive = true) const;
    /// Follows names separated by "/", each a direct child of the one before; null when there is none.
    UIControl* FindByPath(std::string_view path) const;

    template <class T>
    T* FindByName(std::string_view wanted, bool recursive = true) const
    {
        return dynamic_cast<T*>(FindByName(wanted, recursive));
    }

    template <class T>
    T* FindByPath(std::string_view path) const
    {
        return dynamic_cast<T*>(FindByPath(path));
    }

    /// Whether `control` is this one or lies anywhere below it.
    bool Contains(const UIControl* control) const;

    // State and input flags

    int GetState() const { return controlState; }
    /// Takes the bits as they are. The setters below keep STATE_NORMAL set exactly while no other state holds.
    void SetState(int stateBits) { controlState = stateBits; }
    bool GetDisabled() const { return (controlState & STATE_DISABLED) != 0; }
    virtual void SetDisabled(bool disabled, bool hierarchic = true);
    bool GetSelected() const { return (controlState & STATE_SELECTED) != 0; }
    /// Not virtual, as several widgets have a SetSelected of their own with another meaning.
    void SetSelected(bool selected, bool hierarchic = true);

    /// With input off, touches that the children leave fall through to the controls below.
    bool GetInputEnabled() const { return inputEnabled; }
    virtual void SetInputEnabled(bool enabled, bool hierarchic = true);
    bool GetMultiInput() const { return multiInput; }
    void SetMultiInput(bool enabled, bool hierarchic = true);
    /// While an exclusive control is held, no other takes a touch.
    bool GetExclusiveInput() const { return exclusiveInput; }
    void SetExclusiveInput(bool enabled, bool hierarchic = true);
    /// Whether a tap moves the focus here.
    bool GetFocusEnabled() const { return focusEnabled; }
    void SetFocusEnabled(bool enabled) { focusEnabled = enabled; }

    /// The hook sees every event that the children leave, whatever the input flag; true consumes the event.
    void SetCustomSystemInput(InputHook hook) { customSystemInput = std::move(hook); }

    // Events. The caller is the control; the caller data is the UIEvent when a touch is the cause.

    void AddEvent(EventId eventType, const Message& message);
    void RemoveEvent(EventId eventType, const Message& message);
    void RemoveAllEvents();
    void PerformEvent(EventId eventType);
    void PerformEventWithData(EventId eventType, void* callerData);

    // Animations. Each is queued on its track and belongs to the engine.

    using Curve = Interpolation::FuncType;

    Animation* PositionAnimation(const Vector2& to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    Animation* SizeAnimation(const Vector2& to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    Animation* RectAnimation(const Rect& to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    Animation* ScaleAnimation(const Vector2& to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    Animation* AngleAnimation(float to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    Animation* ColorAnimation(const Color& to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    /// These two act when their turn on the track comes, never inside the call.
    Animation* VisibleAnimation(bool isVisible, int track = 0);
    Animation* RemoveControlAnimation(int track = 0);

    // Cloning

    /// A new control of the same class with a copy of everything in this one. A class that is registered with the
    /// control factory need not override this; any other does so with `return CloneInto(MakeRef<Own>(...));`.
    virtual RefPtr<UIControl> Clone();
    /// Copies the properties and events and replaces the children by clones of the source's, which may be of any class.
    /// Override it to copy further fields and to find the own children again.
    virtual void CopyDataFrom(UIControl* source);

    /// Clone, cast to the class that the caller knows it to be; null when it is not.
    template <class T>
    RefPtr<T> CloneAs()
    {
        return RefPtr<T>(dynamic_cast<T*>(Clone().Get()));
    }

    // Hooks. The System forms walk the tree and call the plain ones.

    virtual void WillAppear() {}
    virtual void DidAppear() {}
    virtual void WillDisappear() {}
    virtual void DidDisappear() {}
    /// These two follow IsOnScreen.
    virtual void WillBecomeVisible() {}
    virtual void WillBecomeInvisible() {}
    virtual void SystemWillAppear();
    virtual void SystemDidAppear();
    virtual void SystemWillDisappear();
    virtual void SystemDidDisappear();

    /// Every frame while in the shown hierarchy, hidden or not.
    virtual void Update(float /*timeElapsed*/) {}
    virtual void SystemUpdate(float timeElapsed);

    virtual void SetParentColor(const Color& parentColor);
    /// Draws the own background. The geometry is absolute.
    virtual void Draw(const UIGeometricData& geometry);
    virtual void DrawAfterChilds(const UIGeometricData& /*geometry*/) {}
    virtual void SystemDraw(const UIGeometricData& parentGeometry);

    /// Offers the event to the children (topmost first), the custom hook and SystemProcessInput; true consumes it.
    virtual bool SystemInput(UIEvent* event);
    /// The standard handling of a press.
    virtual bool SystemProcessInput(UIEvent* event);
    /// Every step of a touch that this control owns.
    virtual void Input(UIEvent* /*event*/) {}
    virtual void SystemInputCancelled(UIEvent* event);
    virtual void InputCancelled(UIEvent* /*event*/) {}
    virtual void OnFocused() {}
    virtual void OnFocusLost(UIControl* /*newFocus*/) {}
    virtual void SystemDidSetHovered() { controlState |= STATE_HOVER; }
    virtual void SystemDidRemoveHovered() { controlState &= ~STATE_HOVER; }

    /// For a class with layout keys of its own. The engine's keys are applied already; the children do not exist yet.
    virtual void LoadFromYamlNode(const LayoutNode& /*node*/, UIYamlLoader& /*loader*/) {}
    /// All children exist and are aligned. Not called for clones: see CopyDataFrom.
    virtual void LoadFromYamlNodeCompleted() {}

    Vector2 position; ///< Public so that an animation can drive one coordinate alone.

protected:
    ~UIControl() override;

    RefPtr<UIControl> CloneInto(RefPtr<UIControl> fresh);
    /// What Clone starts from when the class is not registered: a control of the nearest engine class.
    virtual RefPtr<UIControl> CreateBlank() const;

    /// Whether a press raises touch events on this control.
    virtual bool RaisesTouchEvents() const { return true; }
    /// A child that FindByPath looks through, as if its children were this control's.
    virtual UIControl* GetContentContainer() const { return nullptr; }

    // The state of the standard touch handling, for subclasses that replace it.
    int controlState = STATE_NORMAL;
    int currentInputId = 0;
    int touchesInside = 0;
    int totalTouches = 0;
    bool multiInput = false;
    bool exclusiveInput = false;
    bool inputVisited = false; ///< Set once SystemInput has been offered the current event.

private:
    friend class UIControlSystem;
    friend class UIScreenTransition;

    enum class Appearance : std::uint8_t
    {
        Gone,
        Disappearing,
        Appearing,
        Appeared,
    };

    struct AnchorSetting
    {
        float distance = 0;
        bool enabled = false;
    };

    void Attach(UIControl* child, const UIControl* sibling, bool above);
    void MoveChild(UIControl* child, const UIControl* sibling, bool above);

    /// Visits those of the present children that are still children when their turn comes.
    template <class Visit>
    void ForEachChild(Visit visit)
    {
        if (children.empty())
        {
            return;
        }
        const RefPtr<UIControl> self(this);
        for (const RefPtr<UIControl>& child : Children(children))
        {
            if (child->parent == this)
            {
                visit(*child);
            }
        }
    }

    // The steps of the life cycle. They keep each hook from running twice or out of turn.
    void BeginAppearing();
    void FinishAppearing();
    void BeginDisappearing();
    void FinishDisappearing();
    void AnnounceVisibility();

    void ApplyAnchors();
    void FitAnchorsToRect();
    void CopyEventsFrom(const UIControl& source, const UIControl& copiedTree);

    void SetStateBits(int bits, bool set);
    void BeginPress(UIEvent* event);
    void CountTouch(UIEvent* event);
    void FollowPress(UIEvent* event);
    void EndPress(UIEvent* event);
    void ShowPress();
    void PerformTouchEvent(int eventType, UIEvent* event);

    std::string name;
    int tag = 0;
    Vector2 size;
    Vector2 pivotPoint;
    Vector2 scale{1, 1};
    float angle = 0;
    std::array<AnchorSetting, 6> anchors;

    UIControl* parent = nullptr;
    Children children;
    RefPtr<UIControlBackground> background;
    RefPtr<EventDispatcher> events; ///< Made on demand.
    InputHook customSystemInput;
    Color debugDrawColor{1, 0, 0, 1};

    Appearance appearance = Appearance::Gone;
    bool visible = true;
    bool presented = false;     ///< Set on the roots of what is drawn: the current screen and the popup layer.
    bool becameVisible = false; ///< Which of the two visibility hooks ran last.
    bool clipContents = false;
    bool inputEnabled = true;
    bool focusEnabled = true;
    bool debugDraw = false;
    bool rectIsAbsolute = false; ///< Until the control gets its first parent.
};
} // namespace Pelma
