#include "Engine/Core/Base/BaseObject.h"

#include "Engine/Core/Base/LifetimeFlag.h"

#include <limits>

namespace Pelma
{
namespace
{
/// The count while the destructors run: far from 0, so that a passing `RefPtr` cannot destroy the object again.
constexpr int32 kCountWhileDestroyed = std::numeric_limits<int32>::min() / 2;
} // namespace

BaseObject::~BaseObject()
{
    if (LifetimeFlag* flag = lifetimeFlag.load())
    {
        flag->expired = true; // an object on the stack, or a member, gets here with no last release
        flag->Release();
    }
}

const std::type_info& BaseObject::GetTypeInfo() const
{
    return typeid(*this);
}

void BaseObject::Retain()
{
    ++referenceCount;
}

int32 BaseObject::Release()
{
    const int32 left = --referenceCount;
    if (left == 0)
    {
        referenceCount = kCountWhileDestroyed;
        if (LifetimeFlag* flag = lifetimeFlag.load())
        {
            flag->expired = true;
        }
        delete this;
    }
    return left;
}

bool BaseObject::IsBeingDestroyed() const
{
    return referenceCount <= 0;
}

void SafeRetain(const BaseObject* object)
{
    if (object != nullptr)
    {
        const_cast<BaseObject*>(object)->Retain();
    }
}

void SafeRelease(const BaseObject* object)
{
    if (object != nullptr)
    {
        const_cast<BaseObject*>(object)->Release();
    }
}
} // namespace Pelma
