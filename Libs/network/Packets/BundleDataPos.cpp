/*
 * Treats the bodies of a packet chain as one run of bytes, passing over headers and footers.
 * Length checks and copies share forEachPiece(), which cuts a range at the packet ends; only
 * advance() moves the position.
 */
#include "Libs/network/Packets/BundleDataPos.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/network/Packets/Packet.h"

#include <algorithm>

namespace Ostrel
{

BundleDataPos::BundleDataPos(Packet* pPacket, char* pData)
    : pPacket_(ZR_VERIFY(pPacket && pData >= pPacket->body() && pData <= pPacket->back()) ? pPacket : nullptr)
    , pData_(pData)
{
}

// With 10 bytes left in this packet, advance(10) goes on to the start of the next body, and fails
// if no packet follows. Running off the end leaves no packet, so later reads fail too. A negative
// count fails without moving.
bool BundleDataPos::advance(int nBytes)
{
    while (pPacket_ && nBytes >= pPacket_->back() - pData_)
    {
        nBytes -= static_cast<int>(pPacket_->back() - pData_);
        pPacket_ = pPacket_->next();
        pData_ = pPacket_ ? pPacket_->body() : nullptr;
    }
    if (!pPacket_ || nBytes < 0)
    {
        return false;
    }
    pData_ += nBytes;
    return true;
}

// Only the first piece starts at pData_. A count of zero succeeds and a negative one fails. Pieces
// are visited before the chain is known to be long enough, so a failed read or write may have
// copied some of them.
template <class Visitor>
bool BundleDataPos::forEachPiece(int nBytes, Visitor visit) const
{
    for (Packet* pPacket = pPacket_; pPacket && nBytes > 0; pPacket = pPacket->next())
    {
        char* const pPiece = pPacket == pPacket_ ? pData_ : pPacket->body();
        const int size = std::min(nBytes, static_cast<int>(pPacket->back() - pPiece));
        visit(pPiece, size);
        nBytes -= size;
    }
    return nBytes == 0;
}

bool BundleDataPos::has(int nBytes) const
{
    return forEachPiece(nBytes, [](char*, int) {});
}

bool BundleDataPos::read(void* destination, int nBytes) const
{
    char* pOut = static_cast<char*>(destination);
    return forEachPiece(nBytes, [&pOut](const char* pPiece, int size) { pOut = std::copy_n(pPiece, size, pOut); });
}

bool BundleDataPos::write(const void* source, int nBytes) const
{
    const char* pIn = static_cast<const char*>(source);
    return forEachPiece(nBytes,
                        [&pIn](char* pPiece, int size) { std::copy_n(std::exchange(pIn, pIn + size), size, pPiece); });
}

} // namespace Ostrel
