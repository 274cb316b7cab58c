#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <string>
#include <vector>

namespace OC
{
class Val;
}

/// Puts the vehicles of a system message into words. They come as a dictionary whose keys are vehicle types, negated
/// for those that were taken away.
struct SystemMessageTexts
{
    static void GetVehicles(const OC::Val& vehicles, std::vector<ItemCompactDescr>& added,
                            std::vector<ItemCompactDescr>& removed);

    /// Appends the names to the two texts, which may be one. With `collect` the keys are added to `ids`; without it,
    /// those in `ids` are left out.
    static void GetVehicleNames(const OC::Val& vehicles, std::wstring& addedText, std::wstring& removedText,
                                std::vector<int32_t>& ids, bool collect);

    /// From pairs of what could not be given and the money given in its place. The vehicles' keys are added to `ids`.
    static std::wstring GetCompensationString(const OC::Val& compensations, std::vector<int32_t>& ids);
};
