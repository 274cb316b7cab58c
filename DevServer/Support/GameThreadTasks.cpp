/*
 * Queues work from other threads for the game thread, with an eventfd that wakes its poll.
 */
#include "DevServer/Support/GameThreadTasks.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace DevServer
{
GameThreadTasks::GameThreadTasks()
    : wakeDescriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (wakeDescriptor < 0)
    {
        throw std::runtime_error("cannot make an event descriptor");
    }
}

GameThreadTasks::~GameThreadTasks()
{
    close(wakeDescriptor);
}

void GameThreadTasks::Post(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeDescriptor, &one, sizeof one);
}

void GameThreadTasks::RunPending()
{
    std::uint64_t count = 0;
    // Clears the wake-up before the tasks are taken, so a Post after the swap leaves the
    // descriptor readable. The other way round, its signal could be lost.
    [[maybe_unused]] const ssize_t read = ::read(wakeDescriptor, &count, sizeof count);
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // Swapped out so that other threads can post while the tasks run.
        due.swap(tasks);
    }
    for (const std::function<void()>& task : due)
    {
        task();
    }
}
} // namespace DevServer
