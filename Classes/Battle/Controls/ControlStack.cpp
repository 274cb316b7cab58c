/*
 * Keeps an ordered column of controls and moves them by changing an entry's slot first and the
 * control's position after it, at once through Place or over time through Slide. A slot therefore
 * tells where a control will end up even in mid-slide, and later changes build on it, not on the
 * position on screen. Adding and inserting shift the entries above and let RiseIn bring in the new
 * one; removing shifts them back, and OnRemoveControl finishes an animated removal when its fade
 * ends.
 */
#include "Classes/Battle/Controls/ControlStack.h"

#include "Classes/Options/GameOptions.h"

#include <algorithm>

using Pelma::Interpolation;
using Pelma::UIControl;

float ControlStack::AnimationTime()
{
    return GameOptions::GetOptionValue<float>("Damaged modules", "Bottom HUD anim time");
}

// With a slot y of 600 and the pivot 20 down a control 40 high, the pivot goes to 580 and the
// control covers 560 to 600.
void ControlStack::Place(const Entry& entry)
{
    entry.control->SetPosition({entry.slot.x, entry.slot.y - entry.control->GetPivotPoint().y});
}

void ControlStack::Slide(const Entry& entry, Interpolation::FuncType curve)
{
    entry.control->StopAnimations(kPositionTrack);
    entry.control->PositionAnimation({entry.slot.x, entry.slot.y - entry.control->GetPivotPoint().y}, AnimationTime(),
                                     curve, kPositionTrack);
}

void ControlStack::RiseIn(Entry& entry)
{
    UIControl& control = *entry.control;
    control.StopAnimations(kPositionTrack);
    control.StopAnimations(kColorTrack);
    Pelma::Color colour = control.GetBackground()->GetColor();
    colour.a = 0;
    control.GetBackground()->SetColor(colour);
    control.ColorAnimation({1, 1, 1, 1}, AnimationTime(), Interpolation::Linear, kColorTrack);
    // The caller placed the control one height too low; taking that height off makes this the
    // final slot, before Slide reads it.
    entry.slot.y -= control.GetSize().y;
    Slide(entry, Interpolation::EasyOut);
}

float ControlStack::GetTop() const
{
    float top = basePoint.y;
    for (const Entry& entry : entries)
    {
        // Where Place puts the pivot, less the pivot's own height.
        top = std::min(top, entry.slot.y - 2.0f * entry.control->GetPivotPoint().y);
    }
    return top;
}

void ControlStack::AddControlToBottom(UIControl* control, bool animated)
{
    const float height = control->GetSize().y;
    for (Entry& entry : entries)
    {
        entry.slot.y -= height;
        animated ? Slide(entry, Interpolation::EasyOut) : Place(entry);
    }
    Entry added{control, {basePoint.x, basePoint.y + (animated ? height : 0.0f)}};
    Place(added);
    if (animated)
    {
        RiseIn(added);
    }
    // The list stores a copy, so this must follow RiseIn, or the entry would keep the lowered
    // slot.
    entries.push_back(added);
}

void ControlStack::InsertControlAfter(UIControl* control, UIControl* after, bool animated)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [after](const Entry& entry) { return entry.control == after; });
    if (found == entries.end())
    {
        return;
    }
    const float height = control->GetSize().y;
    // Copied before the loop moves `after` itself: with its slot at 600 and a new height of 40,
    // `after` goes to 560 and the new control gets 600.
    const Pelma::Vector2 freed = found->slot;
    for (auto entry = entries.begin(); entry != std::next(found); ++entry)
    {
        entry->slot.y -= height;
        animated ? Slide(*entry, Interpolation::EasyOut) : Place(*entry);
    }
    Entry inserted{control, {freed.x, freed.y + (animated ? height : 0.0f)}};
    Place(inserted);
    if (animated)
    {
        RiseIn(inserted);
    }
    entries.insert(std::next(found), inserted);
}

void ControlStack::RemoveControl(UIControl* control, bool animated)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [control](const Entry& entry) { return entry.control == control; });
    if (found == entries.end())
    {
        return;
    }
    // Read afresh, so the gap closes exactly only if the control kept the height it had when it
    // was added.
    const float height = control->GetSize().y;
    for (auto entry = entries.begin(); entry != found; ++entry)
    {
        entry->slot.y += height;
        animated ? Slide(*entry, Interpolation::Linear) : Place(*entry);
    }
    if (animated)
    {
        control->StopAnimations(kPositionTrack);
        ApplyTranspAnimDisappear(control);
        found->slot.y += height;
        Slide(*found, Interpolation::Linear);
    }
    else if (UIControl* parent = control->GetParent())
    {
        parent->RemoveControl(control);
    }
    // The entry goes at once, so later changes to the column and GetTop pass over a control that
    // is still fading.
    entries.erase(found);
}

void ControlStack::ApplyTranspAnimDisappear(UIControl* control)
{
    control->StopAnimations(kColorTrack);
    Pelma::Animation* fade = control->ColorAnimation({1, 1, 1, 0}, AnimationTime(), Interpolation::Linear, kColorTrack);
    // The stack receives this message, so it must still exist when the fade ends.
    fade->AddEvent(Pelma::Animation::EVENT_ANIMATION_END,
                   Pelma::Message(this, &ControlStack::OnRemoveControl, control));
}

void ControlStack::OnRemoveControl(Pelma::BaseObject* /*caller*/, void* boundData, void* /*callerData*/)
{
    auto* control = static_cast<UIControl*>(boundData);
    if (UIControl* parent = control->GetParent())
    {
        parent->RemoveControl(control);
    }
}
