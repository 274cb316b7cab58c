#include "Libs/connection/ServerTimeHandler.h"

#include "Libs/connection/ServerConnection.h"

#include <cmath>

namespace
{
constexpr int TICKS_PER_SEQUENCE = 256;

// Jitter is not worth following: the clock moves only when it is further off than the tolerance, and then by a step.
constexpr double ERROR_TOLERANCE = 0.05;
constexpr double SLEW_STEP = 0.005;

// A clock that has run this far ahead of the server would take minutes to slew back, and everything stamped with the
// last message time would be shown that far in the past meanwhile; the client clock itself may not run backwards, so
// the sequence start jumps instead. Ticks that come early are the frame clock's to catch up with.
constexpr double RESYNC_ERROR = 1.0;

double ticksToSeconds(int ticks)
{
    return ticks / static_cast<double>(ServerConnection::updateFrequency());
}
} // namespace

void ServerTimeHandler::gameTime(GameTime gameTime, double now)
{
    lastTickByte_ = static_cast<std::uint8_t>(gameTime);
    sequenceStartTick_ = gameTime - lastTickByte_;
    sequenceStartTime_ = now - ticksToSeconds(lastTickByte_);
}

std::optional<double> ServerTimeHandler::tickSync(std::uint8_t tickByte, double now)
{
    if (sequenceStartTime_ == UNSET)
    {
        return std::nullopt;
    }
    lastTickByte_ = tickByte;
    const double error = followWraps(now);
    if (error > RESYNC_ERROR)
    {
        sequenceStartTime_ += error;
    }
    else if (std::abs(error) > ERROR_TOLERANCE)
    {
        sequenceStartTime_ += std::copysign(SLEW_STEP, error);
    }
    return error;
}

void ServerTimeHandler::kv_replayTickSync(double now)
{
    if (sequenceStartTime_ != UNSET)
    {
        ++lastTickByte_;
        followWraps(now);
    }
}

double ServerTimeHandler::lastMessageTime() const
{
    return sequenceStartTime_ + ticksToSeconds(lastTickByte_);
}

double ServerTimeHandler::serverTime(double localTime) const
{
    const float sequenceStart = static_cast<float>(sequenceStartTick_) / ServerConnection::updateFrequency();
    return sequenceStart + (localTime - sequenceStartTime_);
}

double ServerTimeHandler::followWraps(double now)
{
    const double period = ticksToSeconds(TICKS_PER_SEQUENCE);
    const double error = now - lastMessageTime();
    const double wraps = std::floor(error / period + 0.5);
    sequenceStartTime_ += wraps * period;
    sequenceStartTick_ += static_cast<GameTime>(std::llround(wraps)) * TICKS_PER_SEQUENCE;
    return error - wraps * period;
}
