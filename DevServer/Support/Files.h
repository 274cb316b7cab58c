#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace DevServer
{
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step, creating its folders. Throws on failure.
void WriteFile(const std::string& path, std::string_view content);

/// Creates the folder if need be, closes it to other users and returns its absolute path.
std::string CreatePrivateFolder(const std::string& path);

/// The folder that holds `bin/` with the running program, and `resources/`.
std::string BuildFolder();
} // namespace DevServer
