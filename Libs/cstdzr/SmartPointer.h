#pragma once

#include "Libs/cstdzr/ReferenceCount.h"

#include <compare>
#include <concepts>
#include <utility>

/// Intrusive shared pointer to anything with incRef() and decRef(). As the count is in the object, a raw pointer can
/// be turned into an owning one at any time.
template <class T>
class SmartPointer
{
public:
    SmartPointer() = default;

    SmartPointer(T* object)
        : object_(object)
    {
        if (object_)
        {
            object_->incRef();
        }
    }

    SmartPointer(const SmartPointer& other)
        : SmartPointer(other.object_)
    {
    }
    SmartPointer(SmartPointer&& other) noexcept
        : object_(std::exchange(other.object_, nullptr))
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    SmartPointer(const SmartPointer<U>& other)
        : SmartPointer(other.get())
    {
    }

    ~SmartPointer()
    {
        if (object_)
        {
            object_->decRef();
        }
    }

    /// The old object is released last, so its destructor already sees the new value here.
    SmartPointer& operator=(SmartPointer other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    bool operator==(const SmartPointer& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }
    auto operator<=>(const SmartPointer& other) const { return std::compare_three_way()(object_, other.object_); }

private:
    T* object_ = nullptr;
};

template <class T>
using ConstSmartPointer = SmartPointer<const T>;
