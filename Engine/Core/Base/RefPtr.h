#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Pelma
{
class BaseObject;

/// Both accept null.
void SafeRetain(const BaseObject* object);
void SafeRelease(const BaseObject* object);

/// An owning handle to a `BaseObject`; may be null. Made from a raw pointer, it RETAINS: create objects with `MakeRef`.
/// It remembers the object's base too, so a member `RefPtr<T>` needs no more than a forward declaration of `T`.
template <class T>
class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    RefPtr(U* shared)
        : object(shared)
        , counted(shared)
    {
        SafeRetain(counted);
    }

    RefPtr(const RefPtr& other)
        : object(other.object)
        , counted(other.counted)
    {
        SafeRetain(counted);
    }

    RefPtr(RefPtr&& other) noexcept
        : object(std::exchange(other.object, nullptr))
        , counted(std::exchange(other.counted, nullptr))
    {
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    RefPtr(RefPtr<U> other) noexcept
        : object(std::exchange(other.object, nullptr))
        , counted(std::exchange(other.counted, nullptr))
    {
    }

    ~RefPtr() { Reset(); }

    /// The old object is released last, so its destructor sees the new value.
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static RefPtr Adopt(T* owned)
    {
        RefPtr result;
        result.object = owned;
        result.counted = owned;
        return result;
    }

    void Reset()
    {
        object = nullptr;
        SafeRelease(std::exchange(counted, nullptr));
    }

    T* Get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

    bool operator==(std::nullptr_t) const { return object == nullptr; }
    bool operator<(const RefPtr& other) const { return counted < other.counted; }

    template <class U>
    bool operator==(const RefPtr<U>& other) const
    {
        return counted == other.counted;
    }

    template <class U>
    bool operator==(const U* other) const
    {
        return object == other;
    }

private:
    template <class U>
    friend class RefPtr;

    T* object = nullptr;
    const BaseObject* counted = nullptr;
};

template <class T>
RefPtr(T*) -> RefPtr<T>;

template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args)
{
    return RefPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}

/// Null when the object is not a `T`.
template <class T, class U>
RefPtr<T> DynamicRefCast(const RefPtr<U>& object)
{
    return dynamic_cast<T*>(object.Get());
}
} // namespace Pelma
