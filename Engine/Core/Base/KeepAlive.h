#pragma once

#include "Engine/Core/Base/WeakPtr.h"

namespace Pelma
{
/// Holds an object while its handlers run. Unlike a `RefPtr` it is also safe on an object that is a plain member,
/// and so dies with its owner whatever its count says.
class KeepAlive
{
public:
    explicit KeepAlive(BaseObject* held)
        : object(held)
    {
        SafeRetain(object.Get());
    }

    ~KeepAlive() { SafeRelease(object.Get()); }

    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    WeakPtr<BaseObject> object;
};
} // namespace Pelma
