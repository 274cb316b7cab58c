#pragma once

#include <atomic>

/// Base of objects that are shared through SmartPointer. The count starts at 0; the last release deletes the object.
template <class Counter>
class BasicReferenceCount
{
public:
    void incRef() const { ++count_; }

    void decRef() const
    {
        if (--count_ == 0)
        {
            delete this;
        }
    }

    int refCount() const { return count_; }

protected:
    BasicReferenceCount() = default;
    virtual ~BasicReferenceCount() = default;

    /// A copy is a new object, to which nobody refers yet.
    BasicReferenceCount(const BasicReferenceCount&) {}
    BasicReferenceCount& operator=(const BasicReferenceCount&) { return *this; }

private:
    mutable Counter count_ = 0;
};

/// For objects that stay on one thread.
using ReferenceCount = BasicReferenceCount<int>;

/// For objects whose references are taken and dropped on several threads.
using SafeReferenceCount = BasicReferenceCount<std::atomic<int>>;
