#pragma once

#include <string>
#include <string_view>

/// Makes a name from outside safe as one step of a path. Slashes, backslashes, NUL, "%" and dots that stand alone or
/// together become "%XX"; an ordinary name stays as it is, and no two names give the same result.
std::string EscapeFileName(std::string_view name);
