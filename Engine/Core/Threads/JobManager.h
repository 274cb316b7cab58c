#pragma once

#include "Engine/Core/Base/Function.h"

namespace Pelma
{
/// Hands work to the main thread or to background workers. Thread-safe.
/// A job given as `{this, &Class::Method, arguments...}` or `{this, lambda}` is skipped once a `BaseObject` target has
/// died; it does not keep the target alive.
class JobManager
{
public:
    using JobId = uint32;

    /// The job runs in a later `Update`, also when it is posted from the main thread. Ids are never 0.
    static JobId CreateMainJob(Function<void()> job);
    /// The same, once `SystemTimer::AbsoluteMS` has advanced by the delay.
    static JobId CreateDelayedMainJob(Function<void()> job, float delaySeconds);
    /// Blocks until the job has run; false when it was dropped by `Shutdown`. On the main thread it runs the jobs.
    static bool WaitMainJobID(JobId id);

    static void CreateWorkerJob(Function<void()> job);
    /// Blocks until no worker job is queued or running. On the main thread it runs main jobs meanwhile.
    static void WaitWorkerJobs();

    /// Runs the main jobs that are due, oldest first. The application calls it once a frame.
    static void Update();
    /// Drops all jobs not yet begun, releases those who wait for them, and waits for the running worker jobs.
    /// Jobs posted from then on are dropped too, until `Restart`.
    static void Shutdown();
    static void Restart();
};
} // namespace Pelma
