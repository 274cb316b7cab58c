#pragma once

#include "Engine/UI/UIControl.h"

namespace Testing
{
/// The first child of `parent` that is a `Control`, such as a dialog shown over it; null when there is none.
template <class Control>
Control* FindChildOfClass(const Pelma::UIControl& parent)
{
    for (const Pelma::RefPtr<Pelma::UIControl>& child : parent.GetChildren())
    {
        if (auto* found = dynamic_cast<Control*>(child.Get()))
        {
            return found;
        }
    }
    return nullptr;
}
} // namespace Testing
