#pragma once

#include "Engine/Core/Base/BaseObject.h"

/// Receives the body of a response, on the thread that runs the request.
class UrlWriteStream : public Pelma::BaseObject
{
public:
    virtual void AddBytes(const void* bytes, Pelma::uint32 count) = 0;
    /// Forgets what was received.
    virtual void Reset() = 0;

    // Before and after each transfer.
    virtual void Start() {}
    virtual void Complete() {}

    virtual void Seek(Pelma::uint32 /*position*/) {}
};
