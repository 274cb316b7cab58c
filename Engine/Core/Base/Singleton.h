#pragma once

#include <atomic>

namespace Pelma
{
/// Makes the first living object of a class reachable as `T::Instance()`. It is created and destroyed explicitly
/// (a member, a `std::unique_ptr`), never on demand, and answers already while its own members are constructed.
template <class T>
class Singleton
{
public:
    Singleton()
    {
        Singleton* none = nullptr;
        instance.compare_exchange_strong(none, this);
    }

    virtual ~Singleton()
    {
        Singleton* self = this;
        instance.compare_exchange_strong(self, nullptr);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Null while none exists.
    static T* Instance() { return static_cast<T*>(instance.load()); }

    /// Destroys an instance that was made with `new` and has no other owner.
    void Release() { delete this; }

private:
    static inline std::atomic<Singleton*> instance = nullptr;
};
} // namespace Pelma
