#pragma once

#include "Engine/UI/UIControl.h"

#include <list>

/// A column of HUD controls that grows upwards from a base point, as panels appear and go during a battle: one added
/// below or after another pushes those above it up by its height, one removed lets them drop. Changes snap or animate:
/// a new control fades in while it rises one slot, a removed one fades out while it sinks one slot.
///
/// The owner puts the controls into its tree itself and keeps them alive while they are in the stack; the stack only
/// places them and, after an animated removal, takes them out of their parent.
class ControlStack
{
public:
    /// Where a control added at the bottom goes. The owner sets it.
    Pelma::Vector2 basePoint;

    void AddControlToBottom(Pelma::UIControl* control, bool animated);
    /// Just below `after`, which must be in the stack.
    void InsertControlAfter(Pelma::UIControl* control, Pelma::UIControl* after, bool animated);
    /// A control that is not in the stack is ignored.
    void RemoveControl(Pelma::UIControl* control, bool animated);
    /// Fades the control out; once it is transparent it leaves its parent.
    void ApplyTranspAnimDisappear(Pelma::UIControl* control);
    /// Run when that fade ends; `boundData` is the control.
    void OnRemoveControl(Pelma::BaseObject* caller, void* boundData, void* callerData);

    /// Top first.
    std::size_t GetCount() const { return entries.size(); }
    /// The upper edge of the topmost control once the changes under way have ended; the base point's height when
    /// the stack is empty.
    float GetTop() const;

private:
    struct Entry
    {
        Pelma::UIControl* control;
        Pelma::Vector2 slot; ///< x of the control, y of its slot's top
    };

    static constexpr int kPositionTrack = 0;
    static constexpr int kColorTrack = 4;

    static void Place(const Entry& entry);
    static float AnimationTime();
    /// Stops the entry's slide and slides it to its slot.
    static void Slide(const Entry& entry, Pelma::Interpolation::FuncType curve);
    /// Fades a new control in as it rises into its slot from one height below.
    static void RiseIn(Entry& entry);

    std::list<Entry> entries; // the top first
};
