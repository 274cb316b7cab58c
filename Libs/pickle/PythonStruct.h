#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

/// Bytes described by the format strings of Python's struct module, such as "<Bb6HIH". Everything is little-endian
/// and unaligned, whatever the prefix; characters that are no code of "?bBchHiIlLqQfds" are ignored.
namespace PythonStruct
{

/// One value to pack: an integer, a real, or for "s" a pointer to the bytes.
struct Source
{
    template <typename T>
    Source(T value)
    {
        if constexpr (std::is_pointer_v<T>)
        {
            bytes = value;
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            real = value;
        }
        else
        {
            integer = static_cast<uint64_t>(value);
            real = static_cast<double>(value);
        }
    }

    uint64_t integer = 0;
    double real = 0;
    const void* bytes = nullptr;
};

/// Where one item is unpacked to. An integer wider than its item keeps its upper bytes, so start it at 0.
struct Destination
{
    template <typename T>
    Destination(T* variable)
        : address(variable)
        , size(sizeof(T))
    {
    }

    void* address;
    size_t size;
};

int CalculateBufferSize(const char* format);

/// Returns the bytes written: 0 for an empty format or buffer, -1 (with nothing written) for a buffer too short.
int Pack(unsigned char* buffer, int size, const char* format, std::initializer_list<Source> values);

/// Returns the bytes read. It stops before an item that the data cannot hold, leaving the later variables alone.
int Unpack(const unsigned char* data, int size, const char* format, std::initializer_list<Destination> variables);

template <typename... Values>
int Pack(unsigned char* buffer, int size, const char* format, Values... values)
{
    return Pack(buffer, size, format, {Source(values)...});
}

template <typename... Variables>
int Unpack(const unsigned char* data, int size, const char* format, Variables*... variables)
{
    return Unpack(data, size, format, {Destination(variables)...});
}

} // namespace PythonStruct
