#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Message.h"

#include <type_traits>

namespace Pelma
{
/// An event's number, from an integer or from any enumeration.
struct EventId
{
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    constexpr EventId(T id)
        : value(static_cast<int32>(id))
    {
    }

    bool operator==(const EventId&) const = default;

    int32 value;
};

/// Calls the messages subscribed to an event, at once and in the order they were added.
/// A handler may subscribe, unsubscribe, raise events and destroy the dispatcher: an entry removed during a dispatch
/// is not called, and one added waits for the next. Works as a base class, on the heap and as a plain member.
class EventDispatcher : public BaseObject
{
public:
    EventDispatcher() = default;
    /// A copy has no listeners.
    EventDispatcher(const EventDispatcher& other);
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    /// Does not look for an equal entry.
    void AddEvent(EventId id, const Message& message);
    /// Removes the first equal entry; false when there is none.
    bool RemoveEvent(EventId id, const Message& message);
    void RemoveEventsIf(const Function<bool(const Message&)>& predicate);
    void RemoveAllEvents();
    /// The visitor may change the subscriptions; it sees those that were there at the call.
    void ForEachEvent(const Function<void(EventId, const Message&)>& visitor) const;
    /// Replaces the subscriptions with those of another dispatcher.
    void CopyEventsFrom(const EventDispatcher& other);

    bool HasListeners() const;
    bool HasListeners(EventId id) const;

    /// The handlers get this dispatcher as their caller, unless another is named.
    void PerformEvent(EventId id);
    void PerformEventWithData(EventId id, void* callerData);
    void PerformEventWithData(EventId id, BaseObject* caller, void* callerData);

private:
    struct Subscription;

    template <class Predicate>
    void RemoveIf(Predicate predicate);

    Vector<RefPtr<Subscription>> subscriptions;
};
} // namespace Pelma
