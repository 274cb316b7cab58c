#pragma once

#include "Engine/Core/Base/Message.h"

#include <functional>
#include <vector>

/// Subscriptions that end together: at `Clear`, or with this object.
class ScopedSubscriptions
{
public:
    ScopedSubscriptions() = default;
    ~ScopedSubscriptions() { Clear(); }
    ScopedSubscriptions(const ScopedSubscriptions&) = delete;
    ScopedSubscriptions& operator=(const ScopedSubscriptions&) = delete;

    /// `source` is a control, a dispatcher or anything else with their `AddEvent` and `RemoveEvent`. It may die first.
    template <class Source, class Event>
    void Add(Source* source, Event event, const Pelma::Message& message)
    {
        source->AddEvent(event, message);
        cancellers.emplace_back([source = Pelma::WeakPtr<Source>(source), event, message] {
            if (Source* alive = source.Get())
            {
                alive->RemoveEvent(event, message);
            }
        });
    }

    void Clear()
    {
        for (const auto& cancel : std::exchange(cancellers, {}))
        {
            cancel();
        }
    }

private:
    std::vector<std::function<void()>> cancellers;
};
