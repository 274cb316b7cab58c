#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>

namespace DevServer
{
/// Hands work from the threads of HTTP to the thread that runs the game protocol, where the players' state lives.
class GameThreadTasks
{
public:
    GameThreadTasks();
    ~GameThreadTasks();
    GameThreadTasks(const GameThreadTasks&) = delete;
    GameThreadTasks& operator=(const GameThreadTasks&) = delete;

    /// Becomes readable when a task waits; for the game thread's poll.
    int Descriptor() const { return wakeDescriptor; }
    /// On the game thread: runs what has been handed over.
    void RunPending();

    /// From another thread: runs `task` on the game thread and gives its result, or nothing when the game thread
    /// has not come to it in time. An exception of the task reaches the caller.
    template <class Result>
    std::optional<Result> Run(std::function<Result()> task, std::chrono::milliseconds patience)
    {
        auto done = std::make_shared<std::packaged_task<Result()>>(std::move(task));
        std::future<Result> result = done->get_future();
        Post([done] { (*done)(); });
        if (result.wait_for(patience) != std::future_status::ready)
        {
            return std::nullopt;
        }
        return result.get();
    }

private:
    void Post(std::function<void()> task);

    int wakeDescriptor;
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};
} // namespace DevServer
