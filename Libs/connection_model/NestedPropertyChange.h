#pragma once

#include "Libs/connection_model/EntityStream.h"
#include "Libs/cstdzr/Streams/BitReader.h"

#include <utility>

/// Reads a change to a part of a property, one level at a time.
///
/// Each level is a bit that says whether another level follows, then an index just wide enough for that level's
/// number of children. The last level of a slice change has two bounds in place of the index. The new values start at
/// the next whole byte.
class NestedPropertyChange
{
public:
    enum class ChangeType
    {
        Single,
        Slice,
    };

    /// From the first element up to, not including, the second.
    using Slice = std::pair<int, int>;

    NestedPropertyChange(ChangeType type, BinaryIStream& stream);

    int readNextIndex(int numChildren);

    /// The path of a slice change that appends to an array property: the client's copy holds `oldSize` elements, and
    /// the new ones follow in the stream.
    static void writeAppendPath(BinaryOStream& stream, int propertyIndex, int numProperties, int oldSize);

    /// Applies the rest of the change to a value. After a failure the value may be partly changed.
    template <class T>
    bool apply(std::vector<T>& array);

    template <EntityStream::Struct T>
    bool apply(T& value)
    {
        return value.applyChange(*this);
    }

    bool isFinished() const { return isFinished_; }

    /// The level just read was the last, and names one value to replace. A path that goes on below a value without
    /// parts, or a slice of such a value, does not fit it.
    bool replacesOneValue() const { return isFinished_ && type_ == ChangeType::Single; }
    BinaryIStream& stream() const { return stream_; }
    const PropertyPath& path() const { return path_; }

    /// The elements that were replaced, and where their replacements now are; (-1, -1) without a slice.
    Slice oldSlice() const { return oldSlice_; }
    Slice newSlice() const { return newSlice_; }

private:
    void readContinueBit();
    int readNextIndexInternal(int numChildren);
    void readOldSlice(int arraySize);

    template <class T>
    bool replaceSlice(std::vector<T>& array);

    ChangeType type_;
    BitReader reader_;
    BinaryIStream& stream_;
    bool isFinished_ = false;
    PropertyPath path_;
    Slice oldSlice_{-1, -1};
    Slice newSlice_{-1, -1};
};

template <class T>
bool NestedPropertyChange::apply(std::vector<T>& array)
{
    readContinueBit();
    if (type_ == ChangeType::Slice && isFinished_)
    {
        return replaceSlice(array);
    }

    const int size = static_cast<int>(array.size());
    const int index = readNextIndexInternal(size);
    if (index >= size)
    {
        return false;
    }

    if constexpr (EntityStream::Struct<T>)
    {
        if (!isFinished_)
        {
            return apply(array[index]);
        }
    }
    return replacesOneValue() && EntityStream::read(stream_, array[index]);
}

template <class T>
bool NestedPropertyChange::replaceSlice(std::vector<T>& array)
{
    readOldSlice(static_cast<int>(array.size()));

    std::vector<T> replacements;
    while (stream_.remainingLength() > 0 && !stream_.error())
    {
        EntityStream::read(stream_, replacements.emplace_back());
    }
    if (stream_.error())
    {
        return false;
    }

    const auto [start, end] = oldSlice_;
    array.insert(array.erase(array.begin() + start, array.begin() + end), replacements.begin(), replacements.end());
    newSlice_ = {start, start + static_cast<int>(replacements.size())};
    return true;
}
