#pragma once

#include "Libs/connection/BasicTypes.h"

#include <optional>

/// Maps the client's clock to the server's. The server sends its whole tick count once and from then on only the low
/// byte, so time is kept as the start of the current sequence of 256 ticks plus that byte. All times are seconds.
class ServerTimeHandler
{
public:
    /// The server's whole tick count was `gameTime` at the local time `now`.
    void gameTime(GameTime gameTime, double now);

    /// Slews towards the server's clock, or jumps to it when the tick came more than a second late. Returns how late
    /// the tick came, or nothing before the first gameTime().
    std::optional<double> tickSync(std::uint8_t tickByte, double now);

    /// Advances by one tick, as a replay does in place of the server.
    void kv_replayTickSync(double now);

    /// The local time at which the last tick was due.
    double lastMessageTime() const;

    double serverTime(double localTime) const;

private:
    static constexpr double UNSET = -1000.0;

    /// Moves to the sequence that lies nearest to `now` and returns the error that is left.
    double followWraps(double now);

    std::uint8_t lastTickByte_ = 0;
    double sequenceStartTime_ = UNSET;
    GameTime sequenceStartTick_ = 0;
};
