#pragma once

namespace Ostrel
{

class Packet;

/// A position in the message bytes of a chain of packets.
class BundleDataPos
{
public:
    /// `pData` must lie in the packet's body, or at its end.
    BundleDataPos(Packet* pPacket, char* pData);

    /// Fails unless there is a byte at the new position.
    [[nodiscard]] bool advance(int nBytes);

    /// These do not move the position, and fail if the chain ends first.
    [[nodiscard]] bool has(int nBytes) const;
    [[nodiscard]] bool read(void* destination, int nBytes) const;
    [[nodiscard]] bool write(const void* source, int nBytes) const;

private:
    template <class Visitor>
    bool forEachPiece(int nBytes, Visitor visit) const;

    Packet* pPacket_;
    char* pData_;
};

} // namespace Ostrel
