#pragma once

class BinaryOStream;

/// Where a server's calls to one entity on one client go. The operations start a message and return the stream for
/// its body. `streamSize` is the body's fixed size, or -1 when the message must carry a length of one byte.
class ClientCallSink
{
public:
    virtual ~ClientCallSink() = default;

    virtual BinaryOStream& startMethod(int index, int streamSize) = 0;
    virtual BinaryOStream& startProperty(int index, int streamSize) = 0;
    /// A change to a range of an array property; its body holds the path and the new elements.
    virtual BinaryOStream& startSlice() = 0;
};
