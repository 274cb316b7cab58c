#pragma once

#include "Libs/cstdzr/Streams/WireFormat.h"

#include <string>
#include <string_view>
#include <vector>

/// Where messages and records are read from. Reading past the end yields zeros and sets a sticky error flag, so a
/// reader takes all its fields and then checks error() once.
class BinaryIStream
{
public:
    static constexpr int ERROR_BUFFER_SIZE = 2048;

    virtual ~BinaryIStream() = default;

    /// Consumes `nBytes` bytes. If there are fewer, sets the error flag, moves to the end and returns zeros, or null
    /// when more than ERROR_BUFFER_SIZE bytes (or a negative number) were asked for.
    virtual const void* retrieve(int nBytes) = 0;

    virtual int remainingLength() const = 0;

    /// Skips whatever is unread.
    virtual void finish() {}

    /// The next byte, not consumed. At the end: sets the error flag and returns -1.
    virtual char peek() = 0;

    bool error() const { return error_; }
    void error(bool hasError) { error_ = hasError; }

    int readPackedInt();
    /// Consumes all that is unread. The view lasts as long as the stream's own bytes do.
    std::string_view retrieveRest();

    template <PlainValue T>
    void extractRaw(T& value)
    {
        static_assert(sizeof(T) <= ERROR_BUFFER_SIZE);
        value = loadUnaligned<T>(retrieve(sizeof(T)));
    }

protected:
    /// Sets the error flag and returns what a failed retrieve() hands back.
    const void* overrun(int nBytes);

private:
    static const char errBuf[ERROR_BUFFER_SIZE];

    bool error_ = false;
};

template <PlainValue T>
BinaryIStream& operator>>(BinaryIStream& stream, T& value)
{
    stream.extractRaw(value);
    return stream;
}

/// Any byte but 0 is true.
BinaryIStream& operator>>(BinaryIStream& stream, bool& value);

BinaryIStream& operator>>(BinaryIStream& stream, std::string& text);

/// The count comes from outside, so nothing is reserved for it: the vector grows only as elements really arrive.
template <class T>
BinaryIStream& operator>>(BinaryIStream& stream, std::vector<T>& elements)
{
    uint32_t count = 0;
    stream >> count;
    elements.clear();
    if (count > static_cast<uint32_t>(stream.remainingLength()))
    {
        stream.error(true);
        stream.finish();
    }

    while (elements.size() < count && !stream.error())
    {
        T element{};
        stream >> element;
        if (!stream.error())
        {
            elements.push_back(std::move(element));
        }
    }
    return stream;
}
