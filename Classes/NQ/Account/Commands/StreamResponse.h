#pragma once

#include "Engine/Core/Base/Function.h"
#include "Libs/pickle/Val.h"

/// A data stream that has arrived whole. A callback gets a pointer that is valid during the call.
struct StreamResponse
{
    std::int32_t streamId;
    /// None when the stream was empty or damaged.
    OC::Val data;
    /// The pickle that `data` came from.
    const std::string& raw;
};

using StreamCallback = Pelma::Function<void(const StreamResponse*)>;
