#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Engine/Core/Base/Function.h"
#include "Libs/pickle/Val.h"

#include <optional>

/// The server's answer to one account command. A callback gets a pointer that is valid during the call.
struct CommandResponse
{
    explicit CommandResponse(std::int16_t requestId, AccountResults::Enum result, std::string errorText = {},
                             std::optional<OC::Val> extraData = {})
        : requestId(requestId)
        , result(result)
        , errorText(std::move(errorText))
        , extraData(std::move(extraData))
    {
    }

    std::int16_t requestId;
    AccountResults::Enum result;
    std::string errorText;
    /// Nothing when the answer had none, or they did not decode.
    std::optional<OC::Val> extraData;
};

using CommandCallback = Pelma::Function<void(const CommandResponse*)>;
