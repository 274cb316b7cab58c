#pragma once

#include <cstdint>

/// How a number of a statistics record is stored, in both formats.
struct RecordType
{
    const char* code; ///< Of Python's struct module.
    uint32_t limit;   ///< The highest value that the server stores.
};

namespace RecordTypes
{

inline constexpr RecordType kCounter32{"I", 4000000001};
inline constexpr RecordType kCounter16{"H", 60001};
inline constexpr RecordType kCounter8{"B", 201};
inline constexpr RecordType kRank{"B", 4};
inline constexpr RecordType kFlag{"B", 1};
inline constexpr RecordType kBits{"H", 65535};
inline constexpr RecordType kVehicle{"I", 4294967295};
inline constexpr RecordType kVersion{"H", 32767};

} // namespace RecordTypes
