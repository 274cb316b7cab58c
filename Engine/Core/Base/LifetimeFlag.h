#pragma once

#include <atomic>

namespace Pelma
{
/// Outlives a `BaseObject` for as long as someone watches it. Private to `BaseObject` and `LifetimeWatch`.
struct LifetimeFlag
{
    void Retain() { ++holders; }

    void Release()
    {
        if (--holders == 0)
        {
            delete this;
        }
    }

    std::atomic<int> holders = 1;
    std::atomic<bool> expired = false;
};
} // namespace Pelma
