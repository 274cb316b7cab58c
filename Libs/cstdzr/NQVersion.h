#pragma once

#include <cstdint>
#include <string>

/// The version of the network libraries.
namespace NQVersion
{

constexpr uint16_t majorNumber()
{
    return 2;
}

constexpr uint16_t minorNumber()
{
    return 2;
}

constexpr uint16_t patchNumber()
{
    return 0;
}

/// "major.minor.patch"
const std::string& versionString();

} // namespace NQVersion
