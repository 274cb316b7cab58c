/*
 * Keeps subscriptions as shared, reference-counted entries in the order they were added. A
 * dispatch works on its own copy of the matching entries, while every removal goes through
 * `RemoveIf`, which clears `active` on the entries it drops. That flag is how a running dispatch
 * learns to skip an entry, even once the dispatcher itself is gone.
 */
#include "Engine/Core/Base/EventDispatcher.h"

#include "Engine/Core/Base/KeepAlive.h"

#include <algorithm>

namespace Pelma
{
/// Shared with the dispatches under way, which learn of a removal through `active`.
struct EventDispatcher::Subscription final : BaseObject
{
    Subscription(EventId id, const Message& message)
        : id(id)
        , message(message)
    {
    }

    EventId id;
    Message message;
    bool active = true;
};

EventDispatcher::EventDispatcher(const EventDispatcher& other)
    : BaseObject(other)
{
}

EventDispatcher::~EventDispatcher()
{
    // Marks the entries inactive, so that a dispatch still running calls none of the remaining
    // handlers.
    RemoveAllEvents();
}

template <class Predicate>
void EventDispatcher::RemoveIf(Predicate predicate)
{
    // The removed entries die last: what a lambda has captured may call back here from its destructor.
    const Vector<RefPtr<Subscription>> before = std::exchange(subscriptions, {});
    // The member list is empty at this point and is refilled with the kept entries in their old
    // order.
    for (const RefPtr<Subscription>& subscription : before)
    {
        subscription->active = !predicate(*subscription);
        if (subscription->active)
        {
            subscriptions.push_back(subscription);
        }
    }
}

void EventDispatcher::AddEvent(EventId id, const Message& message)
{
    // Purges only when the vector is full and would have to grow, so that most additions cost no
    // scan.
    if (subscriptions.size() == subscriptions.capacity())
    {
        // Listeners that died without unsubscribing must not pile up.
        RemoveIf([](const Subscription& subscription) { return subscription.message.IsExpired(); });
    }
    subscriptions.push_back(MakeRef<Subscription>(id, message));
}

bool EventDispatcher::RemoveEvent(EventId id, const Message& message)
{
    bool found = false;
    RemoveIf([&](const Subscription& subscription) {
        // `found` turns true at the first match, so of two equal entries the second stays.
        return subscription.id == id && subscription.message == message && !std::exchange(found, true);
    });
    return found;
}

void EventDispatcher::RemoveEventsIf(const Function<bool(const Message&)>& predicate)
{
    RemoveIf([&](const Subscription& subscription) { return predicate(subscription.message); });
}

void EventDispatcher::ForEachEvent(const Function<void(EventId, const Message&)>& visitor) const
{
    // The copy keeps the entries alive and the loop valid if the visitor changes the list;
    // `active` is not consulted, so an entry removed meanwhile is still visited.
    const Vector<RefPtr<Subscription>> visited = subscriptions;
    for (const RefPtr<Subscription>& subscription : visited)
    {
        visitor(subscription->id, subscription->message);
    }
}

void EventDispatcher::RemoveAllEvents()
{
    RemoveIf([](const Subscription&) { return true; });
}

void EventDispatcher::CopyEventsFrom(const EventDispatcher& other)
{
    // Copied before the removal, which would otherwise empty the source when `other` is this
    // dispatcher. `AddEvent` then makes new entries, so removing one here leaves the other
    // dispatcher's alone.
    const Vector<RefPtr<Subscription>> copied = other.subscriptions;
    RemoveAllEvents();
    for (const RefPtr<Subscription>& subscription : copied)
    {
        AddEvent(subscription->id, subscription->message);
    }
}

bool EventDispatcher::HasListeners() const
{
    // Entries of dead targets can linger until the next purge and must not count.
    return std::any_of(subscriptions.begin(), subscriptions.end(),
                       [](const RefPtr<Subscription>& entry) { return !entry->message.IsExpired(); });
}

bool EventDispatcher::HasListeners(EventId id) const
{
    return std::any_of(subscriptions.begin(), subscriptions.end(), [id](const RefPtr<Subscription>& entry) {
        return entry->id == id && !entry->message.IsExpired();
    });
}

void EventDispatcher::PerformEvent(EventId id)
{
    PerformEventWithData(id, this, nullptr);
}

void EventDispatcher::PerformEventWithData(EventId id, void* callerData)
{
    PerformEventWithData(id, this, callerData);
}

void EventDispatcher::PerformEventWithData(EventId id, BaseObject* caller, void* callerData)
{
    Vector<RefPtr<Subscription>> due;
    std::copy_if(subscriptions.begin(), subscriptions.end(), std::back_inserter(due),
                 [id](const RefPtr<Subscription>& entry) { return entry->id == id; });
    if (due.empty())
    {
        return;
    }

    // A handler may drop the last reference to the caller or to this dispatcher; both are held
    // until the loop ends.
    const KeepAlive heldCaller(caller);
    const KeepAlive heldSelf(caller == this ? nullptr : this);
    for (const RefPtr<Subscription>& subscription : due)
    {
        // Tested right before each call, since an earlier handler may have removed this entry.
        if (subscription->active)
        {
            subscription->message(caller, callerData);
        }
    }
}
} // namespace Pelma
