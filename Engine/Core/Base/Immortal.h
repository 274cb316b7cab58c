#pragma once

namespace Pelma
{
/// The one `T` of the process, made at first use and never destroyed. The engine's services keep their state in it,
/// because they are called before `main`, from static destructors and from threads that outlive it.
template <class T>
T& Immortal()
{
    static T* const instance = new T();
    return *instance;
}
} // namespace Pelma
