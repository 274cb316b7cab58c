#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// What cannot be converted becomes U+FFFD, in both directions.
namespace Pelma::UTF8Utils
{
String EncodeToUTF8(std::wstring_view text);
WideString EncodeToWideString(std::string_view bytes);
WideString EncodeToWideString(const void* bytes, std::size_t length);
bool IsValid(std::string_view bytes);
} // namespace Pelma::UTF8Utils
