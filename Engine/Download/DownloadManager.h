#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/Function.h"

#include <atomic>

namespace Pelma
{
/// Fetches content, however large. What it brings may replace any resource, so it speaks plain http to this machine
/// only. Thread-safe.
class DownloadManager
{
public:
    enum class Result
    {
        Complete,
        NotFound,
        Failed, ///< also when it was cancelled, or the sink refused
    };

    /// Takes the next piece of the body; false ends the transfer.
    using Sink = Function<bool(std::string_view)>;

    /// Blocks, and returns within a moment once `cancelled` is set.
    static Result Download(const String& url, const Sink& sink, const std::atomic<bool>& cancelled);

    /// The bytes that all transfers have received so far.
    static uint64 GetStatistics();
};
} // namespace Pelma
