/*
 * Formats the version once, on the first call, and returns that string thereafter.
 */
#include "Libs/cstdzr/NQVersion.h"

#include "Libs/cstdzr/Debug.h"

const std::string& NQVersion::versionString()
{
    static const std::string text = zr_format("%d.%d.%d", majorNumber(), minorNumber(), patchNumber());
    return text;
}
