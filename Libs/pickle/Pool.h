#pragma once

#include <cstddef>

namespace OC
{

/// Memory for the many small pieces of a value tree; with malloc, loading one takes twice as long.
/// Freed pieces stay with the freeing thread for its next values. Sanitized builds go straight to the heap.
namespace Pool
{
void* allocate(size_t size);
void release(void* memory, size_t size) noexcept;
} // namespace Pool

/// A base for classes whose objects live in the pool.
struct Pooled
{
    static void* operator new(size_t size) { return Pool::allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { Pool::release(memory, size); }
};

template <typename T>
struct PoolAllocator
{
    using value_type = T;

    PoolAllocator() = default;

    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t count) { return static_cast<T*>(Pool::allocate(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) noexcept { Pool::release(memory, count * sizeof(T)); }

    bool operator==(const PoolAllocator&) const = default;
};

} // namespace OC
