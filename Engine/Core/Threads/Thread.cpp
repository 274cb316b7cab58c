/*
 * Runs a body on a detached `std::thread` whose lambda holds a reference to the object. An atomic
 * state moves from created to running to ended, and both starting once and joining rest on it.
 */
#include "Engine/Core/Threads/Thread.h"

#include "Engine/Core/Threads/GameLock.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace Pelma
{
namespace
{
thread_local const Thread* currentThread = nullptr;
} // namespace

Thread::Thread(const Message& body)
    : body(body)
{
}

RefPtr<Thread> Thread::Create(const Message& body)
{
    return RefPtr<Thread>::Adopt(new Thread(body));
}

void Thread::Start()
{
    State expected = State::Created;
    // Of several simultaneous callers only one succeeds in this exchange and starts the thread.
    if (state.compare_exchange_strong(expected, State::Running))
    {
        std::thread([self = RefPtr(this)] { self->Run(); }).detach();
    }
}

void Thread::Run()
{
    currentThread = this;
    std::exchange(body, {})(this); // what the body captured is gone before a join returns
    state = State::Ended;
    state.notify_all();
}

void Thread::Join()
{
    // A thread waiting for its own end would never wake.
    if (currentThread != this && state == State::Running)
    {
        const GameLock::Pause pause;
        state.wait(State::Running);
    }
}

void Thread::Sleep(uint32 milliseconds)
{
    const GameLock::LoaderPause pause;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool Thread::IsMainThread()
{
    // On Linux the main thread's id equals the process id. The answer is cached per thread to save
    // the system calls.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}
} // namespace Pelma
