#pragma once

#include <algorithm>
#include <vector>

/// Borrowed listeners, each held once and told in the order they were added. One may add or remove any while it is
/// told.
template <class Listener>
class ListenerSet
{
public:
    void Add(Listener* listener)
    {
        if (!Contains(listener))
        {
            listeners.push_back(listener);
        }
    }

    void Remove(Listener* listener) { std::erase(listeners, listener); }

    template <class Method, class... Arguments>
    void Notify(Method method, const Arguments&... arguments) const
    {
        for (Listener* listener : std::vector(listeners))
        {
            if (Contains(listener))
            {
                (listener->*method)(arguments...);
            }
        }
    }

private:
    bool Contains(const Listener* listener) const { return std::ranges::find(listeners, listener) != listeners.end(); }

    std::vector<Listener*> listeners;
};
