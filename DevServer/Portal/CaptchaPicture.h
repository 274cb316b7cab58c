#pragma once

#include <string>
#include <string_view>

namespace DevServer
{
/// The characters that can be drawn; none is easily taken for a letter.
constexpr std::string_view kCaptchaAlphabet = "23456789";

/// A PNG picture of the text in a slightly unsteady hand.
std::string DrawCaptcha(std::string_view text);
} // namespace DevServer
