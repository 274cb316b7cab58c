#pragma once

#include "Engine/Core/Base/Function.h"

/// What all HTTP exchanges share: the transfer library, and the threads that they run on.
namespace Url
{
/// Call once at start-up, before any request.
bool Initialize();

/// Runs `work` on a thread of its own and then `onDone`, which may be empty, on the main thread.
void RunInBackground(Pelma::Function<void()> work, Pelma::Function<void()> onDone);

/// Breaks off all background work and waits for its threads, none of which reports. For the end of the program.
void AbortBackgroundWork();

bool IsAborting();

/// Sleeps between two transfers of one background task. False when the task must end.
[[nodiscard]] bool Pause(Pelma::uint32 milliseconds);

/// Whether an address that came in the reply from `source` may be requested: http or https, and no less secure.
bool IsSafeToFollow(std::string_view source, std::string_view target);
} // namespace Url
