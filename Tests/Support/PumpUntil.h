#pragma once

#include "Engine/Core/Base/Function.h"

#include <chrono>

namespace Testing
{
/// Runs main jobs until the condition holds; false when the real time runs out first.
[[nodiscard]] bool PumpUntil(const Pelma::Function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(60));
} // namespace Testing
