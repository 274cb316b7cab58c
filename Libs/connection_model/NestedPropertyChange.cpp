/*
 * Reads and writes the bit-packed path that leads to the changed part of a property. Continue bit
 * and index are read separately because the last level of a slice change has the bit but no index.
 */
#include "Libs/connection_model/NestedPropertyChange.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Streams/BitWriter.h"

#include <algorithm>

NestedPropertyChange::NestedPropertyChange(ChangeType type, BinaryIStream& stream)
    : type_(type)
    , reader_(stream)
    , stream_(stream)
{
}

int NestedPropertyChange::readNextIndex(int numChildren)
{
    // Once a level was the last, the bits after it are no longer path.
    ZR_ASSERT(!isFinished_);
    readContinueBit();
    return readNextIndexInternal(numChildren);
}

void NestedPropertyChange::readContinueBit()
{
    isFinished_ = reader_.get(1) == 0;
}

int NestedPropertyChange::readNextIndexInternal(int numChildren)
{
    // The width can hold more than the valid indices: 5 children take 3 bits, which can also carry
    // 5 to 7. Callers must check the range; the path records the index either way.
    return path_.emplace_back(reader_.get(BitReader::bitsRequired(numChildren)));
}

void NestedPropertyChange::readOldSlice(int arraySize)
{
    // A bound may equal the size, hence one value more than there are elements. For 4 elements the
    // bounds are 0 to 4, in 3 bits. A received pair (6, 2) becomes (4, 4), an empty slice at the
    // end, so the erase that follows stays within the array.
    const int numBits = BitReader::bitsRequired(arraySize + 1);
    const int start = std::min(reader_.get(numBits), arraySize);
    const int end = std::clamp(reader_.get(numBits), start, arraySize);
    oldSlice_ = {start, end};
}

void NestedPropertyChange::writeAppendPath(BinaryOStream& stream, int propertyIndex, int numProperties, int oldSize)
{
    BitWriter writer(stream);
    writer.add(1, 1); // the array's own level follows
    writer.add(BitReader::bitsRequired(numProperties), propertyIndex);
    writer.add(1, 0); // and is the last
    const int boundBits = BitReader::bitsRequired(oldSize + 1);
    // Two equal bounds at the end replace nothing and so append. The reader derives the width from
    // its own array, so its size must be exactly oldSize or the bits are misread.
    writer.add(boundBits, oldSize);
    writer.add(boundBits, oldSize);
    writer.flush();
}
