#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/RefPtr.h"

#include <atomic>
#include <typeinfo>

namespace Pelma
{
struct LifetimeFlag;

/// The root of all reference-counted objects. Make one with `MakeRef` and own it through `RefPtr`.
/// The count is atomic and starts at 1; the last release destroys the object, on whichever thread makes it.
class BaseObject
{
public:
    BaseObject() = default;

    /// A copy is a new object, with a count of its own.
    BaseObject(const BaseObject&) {}
    BaseObject& operator=(const BaseObject&) { return *this; }

    virtual const std::type_info& GetTypeInfo() const;
    virtual void Retain();
    /// Returns the count that is left.
    virtual int32 Release();
    int32 GetRetainCount() const { return referenceCount.load(); }

protected:
    virtual ~BaseObject();

private:
    friend class LifetimeWatch;

    bool IsBeingDestroyed() const;

    std::atomic<int32> referenceCount = 1;
    mutable std::atomic<LifetimeFlag*> lifetimeFlag = nullptr; // made for the first watcher
};

/// True when the object is a `T` and not of a class derived from it.
template <class T>
bool IsExactClass(const BaseObject* object)
{
    return object != nullptr && object->GetTypeInfo() == typeid(T);
}
} // namespace Pelma
