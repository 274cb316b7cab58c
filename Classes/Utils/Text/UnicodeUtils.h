#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <utility>

/// Walks UTF-8 without checking it: a sequence is as long as its first byte says.
namespace UnicodeUtils
{
Pelma::int32 StrLenInCodePoints(std::string_view text);
/// The length in bytes and the code point of the sequence at an offset. The length may reach past the
/// end of a text that is cut short. A byte that starts no sequence gives (1, 0), and so does the end.
std::pair<Pelma::int32, Pelma::int32> CodePointAt(std::string_view text, Pelma::int32 offset);

Pelma::String UTF8FromWideString(std::wstring_view text);
Pelma::WideString WideStringFromUTF8(std::string_view text);
} // namespace UnicodeUtils
