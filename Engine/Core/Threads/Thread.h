#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Message.h"

#include <atomic>

namespace Pelma
{
/// A thread of execution. Once started it keeps itself alive, so the creator may drop it; it does not retain the
/// target or the user data of its message.
class Thread final : public BaseObject
{
public:
    enum class State
    {
        Created,
        Running,
        Ended,
    };

    /// `Thread::Create([] { ... })` or `Thread::Create({this, &Loader::Run})`. The caller passed is the thread.
    static RefPtr<Thread> Create(const Message& body);

    /// A second call does nothing.
    void Start();
    /// Waits for the end. Returns at once when the thread was never started or is the calling one.
    void Join();

    State GetState() const { return state.load(); }
    bool IsEnded() const { return GetState() == State::Ended; }

    static void Sleep(uint32 milliseconds);
    static bool IsMainThread();

private:
    explicit Thread(const Message& body);
    void Run();

    Message body;
    std::atomic<State> state = State::Created;
};
} // namespace Pelma
