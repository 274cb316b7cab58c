#pragma once

#include "Libs/connection_model/EntityValues.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"

#include <tuple>

/// The stream form of method arguments and property values. It does not simply use the streams' operators, which
/// would copy a struct as it lies in memory, padding included.
namespace EntityStream
{

template <class T>
concept Struct = requires(T value, BinaryIStream& stream) { value.initFromStream(stream); };

template <class T>
void readValue(BinaryIStream& stream, T& value)
{
    if constexpr (Struct<T>)
    {
        value.initFromStream(stream);
    }
    else
    {
        stream >> value;
    }
}

template <class T>
void readValue(BinaryIStream& stream, std::vector<T>& elements)
{
    uint32_t count = 0;
    stream >> count;
    elements.clear();

    // Every element takes at least a byte.
    if (count > static_cast<uint32_t>(stream.remainingLength()))
    {
        stream.error(true);
        stream.finish();
    }
    while (elements.size() < count && !stream.error())
    {
        readValue(stream, elements.emplace_back());
    }
}

template <class T, std::size_t N>
void readValue(BinaryIStream& stream, FixedSizeSequence<T, N>& elements)
{
    for (T& element : elements)
    {
        readValue(stream, element);
    }
}

template <class T>
void readValue(BinaryIStream& stream, ValueOrNull<T>& value)
{
    bool isPresent = false;
    stream >> isPresent;
    value.reset();
    if (isPresent)
    {
        readValue(stream, value.emplace());
    }
}

template <class T>
void writeValue(BinaryOStream& stream, const T& value)
{
    if constexpr (Struct<T>)
    {
        value.addToStream(stream);
    }
    else
    {
        stream << value;
    }
}

template <class T>
void writeValue(BinaryOStream& stream, const std::vector<T>& elements)
{
    stream << static_cast<uint32_t>(elements.size());
    for (const T& element : elements)
    {
        writeValue(stream, element);
    }
}

template <class T, std::size_t N>
void writeValue(BinaryOStream& stream, const FixedSizeSequence<T, N>& elements)
{
    for (const T& element : elements)
    {
        writeValue(stream, element);
    }
}

template <class T>
void writeValue(BinaryOStream& stream, const ValueOrNull<T>& value)
{
    stream << static_cast<uint8_t>(value.has_value());
    if (value)
    {
        writeValue(stream, *value);
    }
}

/// Reads the values in order. False when the stream is in error afterwards.
template <class... Values>
bool read(BinaryIStream& stream, Values&... values)
{
    (readValue(stream, values), ...);
    return !stream.error();
}

template <class... Values>
void write([[maybe_unused]] BinaryOStream& stream, const Values&... values)
{
    (writeValue(stream, values), ...);
}

/// The arguments of a call, or nothing when they are cut short.
template <class... Args>
std::optional<std::tuple<Args...>> readArguments(BinaryIStream& stream)
{
    std::tuple<Args...> arguments;
    if (!std::apply([&](Args&... values) { return read(stream, values...); }, arguments))
    {
        return std::nullopt;
    }
    return arguments;
}

template <class... Args>
void skip(BinaryIStream& stream)
{
    readArguments<Args...>(stream);
}

/// Reads the arguments of `method` and calls it. False, with no call, when they are cut short.
template <class Receiver, class... Args>
bool readAndCall(BinaryIStream& stream, Receiver& receiver, void (Receiver::*method)(const Args&...))
{
    const auto arguments = readArguments<Args...>(stream);
    if (arguments)
    {
        std::apply([&](const Args&... values) { (receiver.*method)(values...); }, *arguments);
    }
    return arguments.has_value();
}

} // namespace EntityStream
