#pragma once

#include <string>

namespace Testing
{
/// Runs statements, which must hold no single quote, in Python with array, collections, pickle and sys imported, and
/// returns what they wrote to standard output.
std::string RunPython(const std::string& statements);
} // namespace Testing
