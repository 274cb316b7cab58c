#pragma once

#include <cstdint>
#include <string>
#include <variant>

/// A number.
struct DossierPrimitivePacking
{
    std::string format; ///< One struct code.
    int32_t size;
    uint32_t limit;
};

/// One bit of a number; it takes no bytes of its own.
struct DossierBitPacking
{
    std::string holder;
    int32_t bit;
};

/// The table of 16-bit positions of the dynamic records.
struct DossierStaticPacking
{
    std::string format;
    int32_t size;
    int32_t count;
};

/// How one record of format 1 is stored.
using DossierRecordPacking = std::variant<DossierPrimitivePacking, DossierBitPacking, DossierStaticPacking>;
