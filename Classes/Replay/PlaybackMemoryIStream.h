#pragma once

#include "Libs/cstdzr/Streams/MemoryIStream.h"

#include <memory>
#include <string>

/// A replayed message's body. It owns its bytes, because a handler may stop the playback and close the file.
class PlaybackMemoryIStream final : public MemoryIStream
{
public:
    explicit PlaybackMemoryIStream(std::string bytes)
        : PlaybackMemoryIStream(std::make_unique<const std::string>(std::move(bytes)))
    {
    }

private:
    explicit PlaybackMemoryIStream(std::unique_ptr<const std::string> ownedBytes)
        : MemoryIStream(*ownedBytes)
        , bytes(std::move(ownedBytes))
    {
    }

    std::unique_ptr<const std::string> bytes;
};
