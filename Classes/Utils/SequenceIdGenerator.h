/*
 * Keeps the last number handed out and steps it before returning, so the first is 1 and 0 appears
 * only after a wrap.
 */
#pragma once

#include <cstdint>

/// Numbers requests 1, 2, ..., 32766, 0, 1, ...
class SequenceIdGenerator
{
public:
    std::uint16_t next()
    {
        if (++current >= kLimit)
        {
            current = kLowest;
        }
        return current;
    }

private:
    static constexpr std::uint16_t kLowest = 0;
    static constexpr std::uint16_t kLimit = 32767;

    std::uint16_t current = kLowest;
};
