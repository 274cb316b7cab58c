#pragma once

#include "Libs/cstdzr/Streams/MemoryIStream.h"

/// A live message's body, borrowed. The message counts as read to its end, however much is read from here.
class RecordMemoryIStream final : public MemoryIStream
{
public:
    explicit RecordMemoryIStream(BinaryIStream& message)
        : MemoryIStream(message.retrieveRest())
    {
    }
};
