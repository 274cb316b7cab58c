#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <type_traits>

namespace Pelma
{
/// Tells whether a `BaseObject` has died, without keeping it alive. An object is dead from its last release on,
/// so also while its destructors run. A watch of nothing never expires.
class LifetimeWatch
{
public:
    LifetimeWatch() = default;
    explicit LifetimeWatch(const BaseObject* object);
    LifetimeWatch(const LifetimeWatch& other);
    LifetimeWatch& operator=(LifetimeWatch other) noexcept;
    ~LifetimeWatch();

    bool IsExpired() const;

private:
    LifetimeFlag* flag = nullptr;
};

/// A borrowed pointer that turns null when its object dies. Use it on the thread that may release the object.
template <class T>
class WeakPtr
{
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* watched)
        : object(watched)
        , watch(watched)
    {
    }

    T* Get() const { return watch.IsExpired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* object = nullptr;
    LifetimeWatch watch;
};

/// The `BaseObject` that an object is part of, or null when it is none.
template <class T>
BaseObject* AsBaseObject([[maybe_unused]] T* object)
{
    if constexpr (std::is_convertible_v<T*, const BaseObject*>)
    {
        return const_cast<BaseObject*>(static_cast<const BaseObject*>(object));
    }
    else if constexpr (std::is_polymorphic_v<T>)
    {
        return const_cast<BaseObject*>(dynamic_cast<const BaseObject*>(object));
    }
    else
    {
        return nullptr;
    }
}
} // namespace Pelma
