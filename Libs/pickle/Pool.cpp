#include "Libs/pickle/Pool.h"

#include <new>

namespace OC::Pool
{
namespace
{

constexpr size_t kGranule = 16;
constexpr size_t kLargestPiece = __has_feature(address_sanitizer) ? 0 : 512;
constexpr size_t kPageSize = 16 << 10;

struct FreePiece
{
    FreePiece* next;
};

thread_local FreePiece* freeLists[kLargestPiece / kGranule + 1];

size_t granulesOf(size_t size)
{
    return (size + kGranule - 1) / kGranule;
}

bool isPooled(size_t size)
{
    return size != 0 && size <= kLargestPiece;
}

FreePiece* cutPage(size_t pieceSize)
{
    char* page = static_cast<char*>(::operator new(kPageSize));
    FreePiece* first = nullptr;
    for (size_t index = kPageSize / pieceSize; index-- > 0;)
    {
        first = new (page + index * pieceSize) FreePiece{first};
    }
    return first;
}

} // namespace

void* allocate(size_t size)
{
    if (!isPooled(size))
    {
        return ::operator new(size);
    }
    FreePiece*& list = freeLists[granulesOf(size)];
    FreePiece* piece = list != nullptr ? list : cutPage(granulesOf(size) * kGranule);
    list = piece->next;
    // Pieces come back in the order in which they were freed, anywhere in memory: the next one is fetched now, so
    // that it is at hand when it is wanted.
    __builtin_prefetch(list, 1);
    return piece;
}

void release(void* memory, size_t size) noexcept
{
    if (!isPooled(size))
    {
        return ::operator delete(memory);
    }
    FreePiece*& list = freeLists[granulesOf(size)];
    list = new (memory) FreePiece{list};
}

} // namespace OC::Pool
