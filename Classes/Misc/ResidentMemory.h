#pragma once

#include <cstdint>

/// The bytes of memory that the game occupies, for automated tests. The platform's log is told too.
std::uint64_t GetResidentMemory();
