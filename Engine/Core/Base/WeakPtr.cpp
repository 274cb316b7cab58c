/*
 * Lets all watches of one object share a single flag, which is made only when the first of them
 * asks for it.
 */
#include "Engine/Core/Base/WeakPtr.h"

#include "Engine/Core/Base/LifetimeFlag.h"

#include <memory>

namespace Pelma
{
LifetimeWatch::LifetimeWatch(const BaseObject* object)
{
    if (object == nullptr)
    {
        return;
    }

    flag = object->lifetimeFlag.load();
    if (flag == nullptr)
    {
        auto fresh = std::make_unique<LifetimeFlag>();
        fresh->expired = object->IsBeingDestroyed();
        // Two threads may get here at once. The exchange fails for the slower one and puts the
        // winner's flag into `flag`, while its own fresh flag is deleted.
        if (object->lifetimeFlag.compare_exchange_strong(flag, fresh.get()))
        {
            flag = fresh.release();
        }
    }
    flag->Retain();
}

LifetimeWatch::LifetimeWatch(const LifetimeWatch& other)
    : flag(other.flag)
{
    if (flag != nullptr)
    {
        flag->Retain();
    }
}

LifetimeWatch& LifetimeWatch::operator=(LifetimeWatch other) noexcept
{
    std::swap(flag, other.flag);
    return *this;
}

LifetimeWatch::~LifetimeWatch()
{
    if (flag != nullptr)
    {
        flag->Release();
    }
}

bool LifetimeWatch::IsExpired() const
{
    return flag != nullptr && flag->expired;
}
} // namespace Pelma
