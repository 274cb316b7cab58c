/*
 * Applies a layout node's keys to a control through tables that pair a key with a small function.
 * Apply walks the node's keys once: those of the rectangle are gathered in a Geometry, those of
 * look and behaviour take effect at once in list order, and the rest are set aside. The rectangle
 * is settled next, because it may need the sprite just set. The state blocks of a button come
 * last, and what is still left over goes back to the caller. FadeChildren is a separate pass over
 * the tree below a control.
 */
#include "Engine/UI/Layout/LayoutProperties.h"

#include "Engine/Core/Math/MathConstants.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/Layout/LayoutNode.h"

#include <algorithm>
#include <optional>

namespace Pelma
{
namespace
{
using Anchor = UIControl::Anchor;
using Background = UIControlBackground;
using Value = const LayoutValue&;

// One row of a key table. The action is a plain function pointer, so the tables can be constexpr;
// a lambda used in a row must capture nothing, and extra data has to travel in the target, as in
// ButtonState.
template <class Target>
struct Property
{
    std::string_view key;
    void (*apply)(Target& target, Value value);
};

// True means that the key was known, not that its value was good: a bad value is reported by the
// reader and the key still counts as taken. A null target takes nothing, so callers can pass the
// result of a failed dynamic_cast or a missing part directly. The first row with the key wins.
template <class Target, std::size_t Count>
bool TryApply(const Property<Target> (&table)[Count], Target* target, Value value)
{
    for (const Property<Target>& property : table)
    {
        if (target && property.key == value.GetKey())
        {
            property.apply(*target, value);
            return true;
        }
    }
    return false;
}

// Here and in the readers below, the first word of the list is also the fallback, since AsChoice
// returns it after reporting an unknown word. A misspelt "strech" is therefore drawn as "aligned";
// reordering the rows would change that.
Background::eDrawType ReadDrawType(Value value)
{
    return value.AsChoice<Background::eDrawType>({{"aligned", Background::DRAW_ALIGNED},
                                                  {"scale", Background::DRAW_SCALE_TO_RECT},
                                                  {"fit", Background::DRAW_SCALE_PROPORTIONAL},
                                                  {"cover", Background::DRAW_SCALE_PROPORTIONAL_ONE},
                                                  {"fill", Background::DRAW_FILL},
                                                  {"stretch", Background::DRAW_STRETCH_BOTH},
                                                  {"stretchX", Background::DRAW_STRETCH_HORIZONTAL},
                                                  {"stretchY", Background::DRAW_STRETCH_VERTICAL},
                                                  {"tiled", Background::DRAW_TILED}});
}

Background::eColorInheritType ReadInheritance(Value value)
{
    return value.AsChoice<Background::eColorInheritType>({{"none", Background::COLOR_IGNORE_PARENT},
                                                          {"alpha", Background::COLOR_MULTIPLY_ALPHA_ONLY},
                                                          {"replaceAlpha", Background::COLOR_REPLACE_ALPHA_ONLY},
                                                          {"color", Background::COLOR_REPLACE_TO_PARENT}});
}

int ReadFlip(Value value)
{
    // Read as an int because "xy" is a combination of two flags and has no enumerator of its own.
    return value.AsChoice<int>({{"none", ESM_NONE}, {"x", ESM_HFLIP}, {"y", ESM_VFLIP}, {"xy", ESM_HFLIP | ESM_VFLIP}});
}

int ReadFitting(Value value)
{
    return value.AsChoice<int>({{"none", TextBlock::FITTING_DISABLED},
                                {"reduce", TextBlock::FITTING_REDUCE},
                                {"dots", TextBlock::FITTING_POINTS},
                                {"enlarge", TextBlock::FITTING_ENLARGE}});
}

UITextField::eKeyboardType ReadKeyboard(Value value)
{
    return value.AsChoice<UITextField::eKeyboardType>({{"default", UITextField::KEYBOARD_TYPE_DEFAULT},
                                                       {"ascii", UITextField::KEYBOARD_TYPE_ASCII},
                                                       {"url", UITextField::KEYBOARD_TYPE_URL},
                                                       {"number", UITextField::KEYBOARD_TYPE_NUMBER_PAD},
                                                       {"email", UITextField::KEYBOARD_TYPE_EMAIL_ADDRESS}});
}

UITextField::eReturnKeyType ReadReturnKey(Value value)
{
    return value.AsChoice<UITextField::eReturnKeyType>({{"default", UITextField::RETURN_KEY_DEFAULT},
                                                        {"go", UITextField::RETURN_KEY_GO},
                                                        {"next", UITextField::RETURN_KEY_NEXT},
                                                        {"search", UITextField::RETURN_KEY_SEARCH},
                                                        {"send", UITextField::RETURN_KEY_SEND},
                                                        {"done", UITextField::RETURN_KEY_DONE}});
}

template <class Scroller>
void SetOrientation(Scroller& scroller, Value value)
{
    // The type comes from the getter, so the same function serves classes that have separate
    // orientation enums, provided that both enumerators have these names.
    scroller.SetOrientation(value.AsChoice<decltype(scroller.GetOrientation())>(
        {{"vertical", Scroller::ORIENTATION_VERTICAL}, {"horizontal", Scroller::ORIENTATION_HORIZONTAL}}));
}

template <class Control>
void SetPadding(Control& control, Value value)
{
    const LayoutValue::Edges edges = value.AsEdges();
    control.SetTextPadding(edges.left, edges.top, edges.right, edges.bottom);
}

// The anchor is a template argument because a table row holds a bare function pointer, which has
// no room to say which side is meant.
template <Anchor anchor>
void SetAnchor(UIControl& control, Value value)
{
    // "off" has to be tested before AsFloat, which would report it as a bad number. It is not the
    // same as 0: "left: 0" keeps the anchor and sets it to 0, while "left: off" disables it.
    value.Is("off") ? control.SetAnchorEnabled(anchor, false) : control.SetAnchor(anchor, value.AsFloat(), false);
}

void DropAnchors(UIControl& control)
{
    for (const Anchor anchor :
         {Anchor::Left, Anchor::HCenter, Anchor::Right, Anchor::Top, Anchor::VCenter, Anchor::Bottom})
    {
        control.SetAnchorEnabled(anchor, false);
    }
}

// Dropping the anchors first makes the order of keys matter: a "left" before "fill" is lost, while
// a "left" after it replaces only the left edge. A "fill" after "center" also leaves no centre
// anchor behind to compete with the edges.
void AnchorToEdges(UIControl& control, Value value)
{
    const LayoutValue::Edges edges = value.AsEdges();
    DropAnchors(control);
    control.SetAnchor(Anchor::Left, edges.left, false);
    control.SetAnchor(Anchor::Top, edges.top, false);
    control.SetAnchor(Anchor::Right, edges.right, false);
    control.SetAnchor(Anchor::Bottom, edges.bottom, false);
}

void AnchorToCenter(UIControl& control, Value value)
{
    // A single number is the offset on both axes, so "center: 0" centres the control exactly.
    const Vector2 offset = value.AsVector2();
    DropAnchors(control);
    control.SetAnchor(Anchor::HCenter, offset.x, false);
    control.SetAnchor(Anchor::VCenter, offset.y, false);
}

/// The keys of the rectangle depend on each other and on the sprite, so they are gathered first.
struct Geometry
{
    void SetSize(const Vector2& size)
    {
        width = size.x;
        height = size.y;
    }

    // Called once, after the other keys, so "sprite" may stand before or after "width" in the
    // file. It runs even when no rectangle key was given, which is how a control of zero size with
    // just a sprite gets the size of that sprite. For example, a 64x32 sprite with "width: 100",
    // "pivot: center" and "pos: [10, 20]" gives the size (100, 32), the pivot (50, 16) and the
    // position (60, 36).
    void ApplyTo(UIControl& control) const
    {
        // Copied before the pivot changes, so that a control without "pos" keeps the corner it
        // had.
        const Rect former = control.GetRect();
        const bool takesSpriteSize = control.HasSprite() && former.GetSize().IsZero();
        const Vector2 natural = takesSpriteSize ? control.GetSprite()->GetSize() : former.GetSize();
        // Width and height fall back separately: giving one leaves the other at its natural value.
        const Vector2 size(width.value_or(natural.x), height.value_or(natural.y));
        if (pivot)
        {
            // "center" means half of the final size, which is why the pivot is kept unread until
            // the size is known.
            control.SetPivotPoint(pivot->Is("center") ? size / 2 : pivot->AsVector2());
        }
        // The layout gives the top-left corner, while the control is positioned by its pivot
        // point, so the pivot is added. It must already be the new one here.
        control.SetPosition(corner.value_or(former.GetPosition()) + control.GetPivotPoint());
        if (size != former.GetSize())
        {
            control.SetSize(size);
        }
    }

    // An empty optional means that the key was absent, which differs from a given 0. If "size" and
    // "width" are both present, the later one decides the width.
    std::optional<Vector2> corner;
    std::optional<float> width;
    std::optional<float> height;
    // Points at the value being iterated in Apply, so the node's property list must still exist
    // when ApplyTo runs.
    const LayoutValue* pivot = nullptr;
};

/// A button's keys go through its setters, which know what a state has of its own.
struct ButtonState
{
    UIButton& button;
    int state;
};

// clang-format off
constexpr Property<Geometry> kGeometryKeys[] = {
    {"rect",   [](Geometry& g, Value v) { g.corner = v.AsRect().GetPosition(); g.SetSize(v.AsRect().GetSize()); }},
    {"pos",    [](Geometry& g, Value v) { g.corner = v.AsVector2(); }},
    {"size",   [](Geometry& g, Value v) { g.SetSize(v.AsVector2()); }},
    {"width",  [](Geometry& g, Value v) { g.width = v.AsFloat(); }},
    {"height", [](Geometry& g, Value v) { g.height = v.AsFloat(); }},
    {"pivot",  [](Geometry& g, Value v) { g.pivot = &v; }},
};

// These are tried before the tables of look and type, so a key added here hides one of the same
// name there. Angles are written in degrees and handed over in radians.
constexpr Property<UIControl> kControlKeys[] = {
    {"left",           SetAnchor<Anchor::Left>},
    {"hcenter",        SetAnchor<Anchor::HCenter>},
    {"right",          SetAnchor<Anchor::Right>},
    {"top",            SetAnchor<Anchor::Top>},
    {"vcenter",        SetAnchor<Anchor::VCenter>},
    {"bottom",         SetAnchor<Anchor::Bottom>},
    {"fill",           AnchorToEdges},
    {"center",         AnchorToCenter},
    {"tag",            [](UIControl& c, Value v) { c.SetTag(v.AsInt()); }},
    {"scale",          [](UIControl& c, Value v) { c.SetScale(v.AsVector2()); }},
    {"angle",          [](UIControl& c, Value v) { c.SetAngle(DegToRad(v.AsFloat())); }},
    {"visible",        [](UIControl& c, Value v) { c.SetVisible(v.AsBool()); }},
    {"clip",           [](UIControl& c, Value v) { c.SetClipContents(v.AsBool()); }},
    {"disabled",       [](UIControl& c, Value v) { c.SetDisabled(v.AsBool(), false); }},
    {"selected",       [](UIControl& c, Value v) { c.SetSelected(v.AsBool(), false); }},
    {"input",          [](UIControl& c, Value v) { c.SetInputEnabled(v.AsBool(), false); }},
    {"multiInput",     [](UIControl& c, Value v) { c.SetMultiInput(v.AsBool(), false); }},
    {"exclusiveInput", [](UIControl& c, Value v) { c.SetExclusiveInput(v.AsBool(), false); }},
    {"focusable",      [](UIControl& c, Value v) { c.SetFocusEnabled(v.AsBool()); }},
};

// "sprite" passes the current frame along, so "frame" works on either side of it. "solid" is a
// colour plus the fill draw type; a "draw" after it replaces the fill, and one before it is
// overridden.
constexpr Property<Background> kBackgroundKeys[] = {
    {"sprite",      [](Background& b, Value v) { b.SetSprite(v.AsSprite().Get(), b.GetFrame()); }},
    {"frame",       [](Background& b, Value v) { b.SetFrame(v.AsInt()); }},
    {"color",       [](Background& b, Value v) { b.SetColor(v.AsColor()); }},
    {"solid",       [](Background& b, Value v) { b.SetColor(v.AsColor()); b.SetDrawType(Background::DRAW_FILL); }},
    {"draw",        [](Background& b, Value v) { b.SetDrawType(ReadDrawType(v)); }},
    {"spriteAlign", [](Background& b, Value v) { b.SetAlign(v.AsAlign()); }},
    {"flip",        [](Background& b, Value v) { b.SetModification(ReadFlip(v)); }},
    {"inherit",     [](Background& b, Value v) { b.SetColorInheritType(ReadInheritance(v)); }},
    {"caps",        [](Background& b, Value v) { b.SetLeftRightStretchCap(v.AsVector2().x);
                                                 // The first number is for the left and right caps,
                                                 // the second for the top and bottom ones; a single
                                                 // number serves both.
                                                 b.SetTopBottomStretchCap(v.AsVector2().y); }},
    {"snap",        [](Background& b, Value v) { b.SetPerPixelAccuracyType(
                        v.AsBool() ? Background::PER_PIXEL_ACCURACY_ENABLED : Background::PER_PIXEL_ACCURACY_DISABLED); }},
};

// "align" places the text and "spriteAlign" the sprite, since a control can have both. "text" and
// "rawText" write the same text, so the later one wins.
constexpr Property<UIStaticText> kTextKeys[] = {
    {"text",         [](UIStaticText& t, Value v) { t.SetText(v.AsLocalizedText()); }},
    {"rawText",      [](UIStaticText& t, Value v) { t.SetText(v.AsRawText()); }},
    {"font",         [](UIStaticText& t, Value v) { t.SetFont(v.AsFont()); }},
    {"textColor",    [](UIStaticText& t, Value v) { t.SetTextColor(v.AsColor()); }},
    {"align",        [](UIStaticText& t, Value v) { t.SetTextAlign(v.AsAlign()); }},
    {"wrap",         [](UIStaticText& t, Value v) { t.SetMultiline(v.AsBool()); }},
    {"fit",          [](UIStaticText& t, Value v) { t.SetFittingOption(ReadFitting(v)); }},
    {"shadowColor",  [](UIStaticText& t, Value v) { t.SetShadowColor(v.AsColor()); }},
    {"shadowOffset", [](UIStaticText& t, Value v) { t.SetShadowOffset(v.AsVector2()); }},
    {"textInherit",  [](UIStaticText& t, Value v) { t.SetTextColorInheritType(ReadInheritance(v)); }},
};

// Several names repeat those of the background and text tables. This table is asked first, so for
// a button they reach its setters. Keys without a row here, such as "caps" or "shadowColor", fall
// through to the state's own background or text control.
constexpr Property<ButtonState> kButtonStateKeys[] = {
    {"sprite",      [](ButtonState& s, Value v) { s.button.SetStateSprite(s.state, v.AsSprite().Get(),
                                                      s.button.GetStateBackground(s.state)->GetFrame()); }},
    {"frame",       [](ButtonState& s, Value v) { s.button.SetStateFrame(s.state, v.AsInt()); }},
    {"color",       [](ButtonState& s, Value v) { s.button.SetStateColor(s.state, v.AsColor()); }},
    {"solid",       [](ButtonState& s, Value v) { s.button.SetStateColor(s.state, v.AsColor());
                                                  s.button.SetStateDrawType(s.state, Background::DRAW_FILL); }},
    {"draw",        [](ButtonState& s, Value v) { s.button.SetStateDrawType(s.state, ReadDrawType(v)); }},
    {"flip",        [](ButtonState& s, Value v) { s.button.SetStateModification(s.state, ReadFlip(v)); }},
    {"inherit",     [](ButtonState& s, Value v) { s.button.SetStateColorInheritType(s.state, ReadInheritance(v)); }},
    {"text",        [](ButtonState& s, Value v) { s.button.SetStateText(s.state, v.AsLocalizedText()); }},
    {"rawText",     [](ButtonState& s, Value v) { s.button.SetStateText(s.state, v.AsRawText()); }},
    {"font",        [](ButtonState& s, Value v) { s.button.SetStateFont(s.state, v.AsFont()); }},
    {"textColor",   [](ButtonState& s, Value v) { s.button.SetStateTextColor(s.state, v.AsColor()); }},
    {"align",       [](ButtonState& s, Value v) { s.button.SetStateTextAlign(s.state, v.AsAlign()); }},
    {"wrap",        [](ButtonState& s, Value v) { s.button.SetStateTextMultiline(s.state, v.AsBool()); }},
    {"textInherit", [](ButtonState& s, Value v) { s.button.SetStateTextColorInheritType(s.state, ReadInheritance(v)); }},
};

// Kept apart from the state keys because the padding belongs to the whole button; inside a block
// such as "pressed" it is reported as unknown.
constexpr Property<UIButton> kButtonKeys[] = {
    {"padding", SetPadding<UIButton>},
};

constexpr Property<UIListCell> kCellKeys[] = {
    {"identifier", [](UIListCell& c, Value v) { c.SetIdentifier(v.AsString()); }},
};

// Names such as "text" and "align" also occur in the table of static texts. The class of the
// control decides which one applies. "color" is absent because it has already gone to the
// background; "textColor" is for the characters.
constexpr Property<UITextField> kTextFieldKeys[] = {
    {"padding",      SetPadding<UITextField>},
    {"text",         [](UITextField& f, Value v) { f.SetText(v.AsLocalizedText()); }},
    {"rawText",      [](UITextField& f, Value v) { f.SetText(v.AsRawText()); }},
    {"font",         [](UITextField& f, Value v) { f.SetFont(v.AsFont()); }},
    {"fontSize",     [](UITextField& f, Value v) { f.SetFontSize(v.AsFloat()); }},
    {"textColor",    [](UITextField& f, Value v) { f.SetTextColor(v.AsColor()); }},
    {"align",        [](UITextField& f, Value v) { f.SetTextAlign(v.AsAlign()); }},
    {"focusedFrame", [](UITextField& f, Value v) { f.SetFocusedFrame(v.AsInt()); }},
    {"maxLength",    [](UITextField& f, Value v) { f.SetMaxLength(v.AsInt()); }},
    {"password",     [](UITextField& f, Value v) { f.SetIsPassword(v.AsBool()); }},
    {"keyboard",     [](UITextField& f, Value v) { f.SetKeyboardType(ReadKeyboard(v)); }},
    {"returnKey",    [](UITextField& f, Value v) { f.SetReturnKeyType(ReadReturnKey(v)); }},
};

constexpr Property<UIList> kListKeys[] = {
    {"orientation", SetOrientation<UIList>},
};

constexpr Property<UIScrollBar> kScrollBarKeys[] = {
    {"orientation", SetOrientation<UIScrollBar>},
};
// clang-format on

constexpr LayoutValue::Choice<int> kStateBlocks[] = {{"pressed", UIControl::STATE_PRESSED_INSIDE},
                                                     {"whenDisabled", UIControl::STATE_DISABLED},
                                                     {"whenSelected", UIControl::STATE_SELECTED},
                                                     {"hover", UIControl::STATE_HOVER}};

// Looks at the key alone and needs no target, which lets a caller decide whether fetching the
// target is worthwhile.
template <class Target, std::size_t Count>
bool HasKey(const Property<Target> (&table)[Count], Value value)
{
    return std::any_of(table, table + Count, [&](const auto& property) { return property.key == value.GetKey(); });
}

// In a "pressed" block, "shadowColor" misses the setters and the background keys, so just the text
// control is fetched. A key in none of the three tables creates nothing and returns false.
bool ApplyToButtonState(UIButton& button, int state, Value value)
{
    ButtonState target{button, state};
    // Asking for a state's background or text makes one, so the key is looked at first.
    return TryApply(kButtonStateKeys, &target, value) ||
           (HasKey(kBackgroundKeys, value) && TryApply(kBackgroundKeys, button.GetStateBackground(state), value)) ||
           (HasKey(kTextKeys, value) && TryApply(kTextKeys, button.GetStateTextControl(state), value));
}

// True when the key names a state, even if entries inside it were wrong. Those are reported here,
// with their own line, because the caller sees the block as a whole and would drop it.
bool ApplyStateBlock(UIButton& button, Value block)
{
    for (const auto& [key, state] : kStateBlocks)
    {
        if (key != block.GetKey())
        {
            continue;
        }
        // The entries live only as long as this loop, so a function in the state tables must not
        // keep a pointer to its value as the "pivot" row does.
        for (const LayoutValue& value : block.AsMap())
        {
            if (!ApplyToButtonState(button, state, value))
            {
                value.Report("unknown key");
            }
        }
        return true;
    }
    return false;
}

// The first table that knows the key takes it and ends the chain, so the order of the operands is
// the precedence. Casts to classes that the control is not give null, which TryApply refuses.
bool ApplyKey(UIControl& control, Value value)
{
    auto* button = dynamic_cast<UIButton*>(&control);
    return TryApply(kControlKeys, &control, value) ||
           (button && ApplyToButtonState(*button, UIControl::STATE_NORMAL, value)) ||
           TryApply(kBackgroundKeys, control.GetBackground(), value) || TryApply(kButtonKeys, button, value) ||
           TryApply(kTextKeys, dynamic_cast<UIStaticText*>(&control), value) ||
           TryApply(kCellKeys, dynamic_cast<UIListCell*>(&control), value) ||
           TryApply(kTextFieldKeys, dynamic_cast<UITextField*>(&control), value) ||
           TryApply(kListKeys, dynamic_cast<UIList*>(&control), value) ||
           TryApply(kScrollBarKeys, dynamic_cast<UIScrollBar*>(&control), value);
}
} // namespace

std::vector<const LayoutValue*> LayoutProperties::Apply(UIControl& control, const LayoutNode& node)
{
    Geometry geometry;
    std::vector<const LayoutValue*> others;
    for (const LayoutValue& value : node.GetProperties())
    {
        // The rectangle keys are only recorded at this point, while the others change the control
        // immediately.
        if (!TryApply(kGeometryKeys, &geometry, value) && !ApplyKey(control, value))
        {
            // State blocks such as "pressed" land here too, as no table holds their names. For a
            // control that is no button they stay and are returned. The pointers refer to the
            // node's own values.
            others.push_back(&value);
        }
    }
    geometry.ApplyTo(control);

    // A state starts as a copy of the normal look, which therefore has to be complete.
    if (auto* button = dynamic_cast<UIButton*>(&control))
    {
        // The predicate does the work as well as the filtering: it applies the block and answers
        // whether it was one. erase_if calls it exactly once for an element, so no block is
        // applied twice. Since this follows the main loop, "pressed" may be written above "color".
        std::erase_if(others, [=](const LayoutValue* value) { return ApplyStateBlock(*button, *value); });
    }
    return others;
}

// Walks down depth first. The control itself is left as it is.
void LayoutProperties::FadeChildren(UIControl& control)
{
    constexpr Background::eColorInheritType kFade = Background::COLOR_MULTIPLY_ALPHA_ONLY;
    for (const RefPtr<UIControl>& child : control.GetChildren())
    {
        if (auto* button = dynamic_cast<UIButton*>(child.Get()))
        {
            // A button is changed through the setters of its normal state, for background and text
            // alike, and without asking what was set before.
            button->SetStateColorInheritType(UIControl::STATE_NORMAL, kFade);
            // The text has its own inheritance setting, so fading the background alone would leave
            // the caption at full strength.
            button->SetStateTextColorInheritType(UIControl::STATE_NORMAL, kFade);
        }
        else if (child->GetBackground()->GetColorInheritType() == Background::COLOR_IGNORE_PARENT)
        {
            // Only a background that ignores its parent is changed; a choice such as "inherit:
            // color" stays. An explicit "inherit: none" cannot be told from the untouched setting
            // and is replaced.
            child->GetBackground()->SetColorInheritType(kFade);
        }
        // Descends even where the child kept its own setting.
        FadeChildren(*child);
    }
}
} // namespace Pelma
