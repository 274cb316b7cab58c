#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
/// The Unicode bidirectional algorithm. Texts stay in reading order everywhere: `TextBlock` joins and orders the
/// letters.
class BiDiHelper
{
public:
    /// Readies a text for a `TextBlock`, by dropping carriage returns, and tells whether it runs right to left.
    static bool PrepareString(std::wstring_view text, std::wstring& prepared, bool* isRtl);
    /// Whether the first letter that has a direction runs right to left.
    static bool IsRtlString(std::wstring_view text);
    /// The embedding level of each character of one paragraph; the odd ones run right to left.
    static std::vector<int8_t> GetLevels(std::wstring_view paragraph, bool baseIsRtl);
};
} // namespace Pelma
