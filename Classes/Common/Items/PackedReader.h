#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

/// Takes little-endian numbers from the front of a server's byte string, and never reads past its end.
class PackedReader
{
public:
    explicit PackedReader(std::string_view bytes)
        : rest(bytes)
    {
    }

    /// Fills the fields in order. False at the first that is cut short; it and all later ones keep their values.
    template <std::unsigned_integral... Field>
    bool Read(Field&... fields)
    {
        return (ReadOne(fields) && ...);
    }

    /// The next bytes, or as many of them as there are.
    std::string_view Take(size_t count)
    {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

private:
    template <typename Field>
    bool ReadOne(Field& field)
    {
        const std::string_view bytes = Take(sizeof(Field));
        if (bytes.size() < sizeof(Field))
        {
            return false;
        }
        field = 0;
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            field |= static_cast<Field>(static_cast<uint8_t>(bytes[i])) << (8 * i);
        }
        return true;
    }

    std::string_view rest;
};
