#pragma once

#include <string>
#include <string_view>

namespace DevServer
{
/// A PNG file of 8-bit RGB pixels, row after row, three bytes each.
std::string EncodeRgbPng(int width, int height, std::string_view pixels);
} // namespace DevServer
