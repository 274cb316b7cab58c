#pragma once

#include <set>

/// Calls a method of every listener. Meanwhile listeners may come, and are not called, or leave, and are skipped.
template <typename Listener, typename Method, typename... Args>
void NotifyAll(const std::set<Listener*>& listeners, Method method, const Args&... args)
{
    for (Listener* listener : std::set<Listener*>(listeners))
    {
        if (listeners.contains(listener))
        {
            (listener->*method)(args...);
        }
    }
}
