#pragma once

/// Hooks around the one place where the transport may sleep, for an owner that has a lock to give up meanwhile.
namespace NQConcurrency
{

inline void NoOp() {}

inline void (*pMainThreadIdleStartFunc)() = NoOp;
inline void (*pMainThreadIdleEndFunc)() = NoOp;

inline void startMainThreadIdling()
{
    pMainThreadIdleStartFunc();
}

inline void endMainThreadIdling()
{
    pMainThreadIdleEndFunc();
}

} // namespace NQConcurrency
