#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Pelma
{
/// Borrowed listeners, each held once and told in the order they were added. One may add or remove any while it is
/// told: one that comes is not called this time, and one that leaves is skipped.
template <class Listener>
class ListenerSet
{
public:
    /// False when it is there already.
    bool Add(Listener* listener)
    {
        if (Contains(listener))
        {
            return false;
        }
        listeners.push_back(listener);
        return true;
    }

    void Remove(Listener* listener) { std::erase(listeners, listener); }
    void Clear() { listeners.clear(); }

    /// `call` is a method of the listener, or a function that takes the listener first.
    template <class Call, class... Arguments>
    void Notify(Call call, const Arguments&... arguments) const
    {
        for (Listener* listener : std::vector(listeners))
        {
            if (Contains(listener))
            {
                std::invoke(call, listener, arguments...);
            }
        }
    }

private:
    bool Contains(const Listener* listener) const { return std::ranges::find(listeners, listener) != listeners.end(); }

    std::vector<Listener*> listeners;
};
} // namespace Pelma
