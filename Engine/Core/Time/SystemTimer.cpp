/*
 * Derives its monotonic times from one microsecond count: a stopped value if there is one, else
 * the steady clock plus a skipped amount. `StartFrame` turns two successive readings into the
 * frame's times. The clock's own state is atomic, while the time scale and frame delta are plain
 * variables without locking.
 */
#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace Pelma
{
namespace
{
constexpr uint64 kMicrosecondsPerMS = 1000;
constexpr double kMicrosecondsPerSecond = 1e6;

std::atomic<uint64> stoppedAtMS = 0; // 0 while the clock runs
std::atomic<uint64> skippedMS = 0;
std::optional<uint64> frameStartMicroseconds;
float timeScale = 1.0f;
float frameDelta = SystemTimer::kMinFrameDelta;

uint64 RealMicroseconds()
{
    using namespace std::chrono;
    // Set back by 1 ms so that the first reading is 1 and never 0.
    static const steady_clock::time_point origin = steady_clock::now() - milliseconds(1);
    return duration_cast<microseconds>(steady_clock::now() - origin).count();
}

uint64 Microseconds()
{
    if (const uint64 stopped = stoppedAtMS)
    {
        return stopped * kMicrosecondsPerMS;
    }
    return RealMicroseconds() + skippedMS * kMicrosecondsPerMS;
}

// Fixes the origin during static initialisation instead of at the first use.
[[maybe_unused]] const uint64 kStartsTheClock = Microseconds();
} // namespace

uint64 SystemTimer::AbsoluteMS()
{
    return Microseconds() / kMicrosecondsPerMS;
}

double SystemTimer::AbsoluteSeconds()
{
    return static_cast<double>(Microseconds()) / kMicrosecondsPerSecond;
}

uint64 SystemTimer::GetSystemTimeMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void SystemTimer::StartFrame()
{
    const uint64 now = Microseconds();
    // Gives a step of 0 in the first frame and when the clock was set back, where the unsigned
    // subtraction below would wrap around.
    const uint64 before = std::min(frameStartMicroseconds.value_or(now), now);
    frameStartMicroseconds = now;

    stampTime = now / kMicrosecondsPerMS;
    realFrameDelta = static_cast<float>(static_cast<double>(now - before) / kMicrosecondsPerSecond);
    // At scale 1 a step of 0.5 s is cut to 0.1; at scale 0 it is still 0.0001, so dividing by it
    // is possible.
    frameDelta = std::clamp(realFrameDelta * timeScale, kMinFrameDelta, kMaxFrameDelta);
}

float SystemTimer::FrameDelta()
{
    return frameDelta;
}

float SystemTimer::GetTimeScale()
{
    return timeScale;
}

void SystemTimer::SetTimeScale(float scale)
{
    timeScale = scale;
}

void SystemTimer::SetAbsoluteMS(uint64 milliseconds)
{
    // 0 stands for a running clock, so it is raised to 1.
    stoppedAtMS = std::max<uint64>(milliseconds, 1);
}

void SystemTimer::AdvanceMS(uint64 milliseconds)
{
    (stoppedAtMS != 0 ? stoppedAtMS : skippedMS) += milliseconds;
}

void SystemTimer::ResumeClock()
{
    // Stopped at 5000 with the real clock at 2000, the skip becomes 3000. It is stored before the
    // stop is cleared, so other threads do not see the clock running with the old skip.
    if (const uint64 stopped = stoppedAtMS)
    {
        // Wraps around when the stopped clock has fallen behind, which the addition undoes.
        skippedMS = stopped - RealMicroseconds() / kMicrosecondsPerMS;
        stoppedAtMS = 0;
    }
}

void SystemTimer::UseRealClock()
{
    stoppedAtMS = 0;
    skippedMS = 0;
    // The next frame then has no predecessor and measures a real step of 0.
    frameStartMicroseconds.reset();
}
} // namespace Pelma
