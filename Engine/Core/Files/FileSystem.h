#pragma once

#include "Engine/Core/Files/FilePath.h"

#include <optional>

namespace Pelma
{
/// Whole files and folders. Failure is a result, never an exception. Thread-safe.
class FileSystem
{
public:
    enum class CreateDirectoryResult
    {
        Failed,
        Existed,
        Created,
    };

    enum class Access
    {
        Default,
        OwnerOnly,
    };

    static bool IsFile(const FilePath& path);
    static bool IsDirectory(const FilePath& path);

    /// The file's bytes; nothing, quietly, when it cannot be read.
    static std::optional<String> ReadFile(const FilePath& path);
    /// Replaces the file atomically: whatever happens, it is the old one or the new one, whole.
    /// Its folder must exist.
    static bool WriteFile(const FilePath& path, std::string_view bytes, Access access = Access::Default);

    static CreateDirectoryResult CreateDirectory(const FilePath& path, bool withParents = false);

    /// For these three, something that is already missing is a success.
    static bool DeleteFile(const FilePath& path);
    /// Deletes the files and keeps the folders.
    static bool DeleteDirectoryFiles(const FilePath& path, bool recursive = true);
    /// Deletes the folder with all that is in it.
    static bool DeleteDirectory(const FilePath& path);
};
} // namespace Pelma
