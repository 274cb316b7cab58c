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

    /// `source` is a control, a dispatcher or anything else with their `AddEvent` and `RemoveEvent`.
    /// Only a `BaseObject` may die first.
    template <class Source, class Event>
    void Add(Source* source, Event event, const Pelma::Message& message)
    {
        source->AddEvent(event, message);
        using Link = std::conditional_t<std::is_base_of_v<Pelma::BaseObject, Source>, Pelma::WeakPtr<Source>, Source*>;
        cancellers.emplace_back([link = Link(source), event, message] {
            if (link)
            {
                link->RemoveEvent(event, message);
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
