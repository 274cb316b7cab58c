/*
 * Converts between C++ variables and packed bytes as a format string lays them out. ParseFormat
 * expands the format into a list of items, and Pack and Unpack walk that list in step with their
 * arguments, one argument to an item. Pack measures the whole format before it writes a byte,
 * while Unpack checks the room item by item and may stop part of the way.
 */
#include "Libs/pickle/PythonStruct.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "items are copied as they lie in memory");

namespace PythonStruct
{
namespace
{

struct Item
{
    char code;
    // In bytes: the width of one number, or the length of the whole run for 's'.
    int size;
};

int SizeOfCode(char code)
{
    constexpr struct
    {
        std::string_view codes;
        int size;
    } kSizes[] = {{"?bBc", 1}, {"hH", 2}, {"iIlLf", 4}, {"qQd", 8}};

    for (const auto& [codes, size] : kSizes)
    {
        if (codes.find(code) != std::string_view::npos)
        {
            return size;
        }
    }
    return 0;
}

/// One item for each argument that the format takes.
std::vector<Item> ParseFormat(const char* format)
{
    std::vector<Item> items;
    while (*format != '\0')
    {
        int count = 1;
        if (*format >= '0' && *format <= '9')
        {
            char* end = nullptr;
            count = static_cast<int>(std::strtol(format, &end, 10));
            format = end;
        }

        const char code = *format;
        if (code == 's')
        {
            // "4s" is one item of 4 bytes, whereas "4H" below becomes four items of 2 bytes, each
            // with an argument of its own.
            items.push_back({code, count});
        }
        else if (const int size = SizeOfCode(code))
        {
            items.insert(items.end(), count, {code, size});
        }
        // A format that ends in digits is already at its terminator here, and one more step would
        // leave the string.
        format += code != '\0' ? 1 : 0;
    }
    return items;
}

// The lowest byte lies first in memory, so Pack copies the first item.size bytes of the result and
// gets an integer cut to the item's width.
uint64_t BitsOf(const Source& value, char code)
{
    switch (code)
    {
    case '?':
        return value.integer != 0;
    case 'f':
        return std::bit_cast<uint32_t>(static_cast<float>(value.real));
    case 'd':
        return std::bit_cast<uint64_t>(value.real);
    default:
        return value.integer;
    }
}

void Store(const unsigned char* bytes, Item item, Destination variable)
{
    auto* target = static_cast<unsigned char*>(variable.address);
    if (item.code == '?')
    {
        *target = *bytes != 0;
    }
    else if (item.code != 's')
    {
        // The smaller size wins: a 4-byte item holding 0x12345678 leaves 0x5678 in a 2-byte
        // variable.
        std::copy_n(bytes, std::min<size_t>(item.size, variable.size), target);
    }
    else if (item.size == 0)
    {
        *target = '\0';
    }
    else
    {
        std::copy_n(bytes, item.size, target);
    }
}

} // namespace

int CalculateBufferSize(const char* format)
{
    int size = 0;
    for (const Item& item : ParseFormat(format))
    {
        size += item.size;
    }
    return size;
}

int Pack(unsigned char* buffer, int size, const char* format, std::initializer_list<Source> values)
{
    // A buffer with no room at all is as short as any other.
    if (size < CalculateBufferSize(format))
    {
        return -1;
    }
    if (size < 1)
    {
        return 0;
    }

    int written = 0;
    const Source* value = values.begin();
    for (const Item& item : ParseFormat(format))
    {
        // With fewer values than items the rest of the buffer stays untouched, and the result
        // counts just the bytes written.
        if (value == values.end())
        {
            break;
        }
        const uint64_t bits = BitsOf(*value, item.code);
        const void* bytes = item.code == 's' ? value->bytes : &bits;
        std::copy_n(static_cast<const unsigned char*>(bytes), item.size, buffer + written);
        written += item.size;
        ++value;
    }
    return written;
}

int Unpack(const unsigned char* data, int size, const char* format, std::initializer_list<Destination> variables)
{
    int read = 0;
    const Destination* variable = variables.begin();
    for (const Item& item : ParseFormat(format))
    {
        if (variable == variables.end() || read >= size || item.size > size - read)
        {
            break;
        }
        Store(data + read, item, *variable++);
        read += item.size;
    }
    return read;
}

} // namespace PythonStruct
