#pragma once

#include <cstdint>
#include <string>

/// The key under which a field of the `index`th item lies in a keyed archive.
inline std::string ItemArchiveKey(int32_t index, const char* field)
{
    return "tank" + std::to_string(index) + field;
}
