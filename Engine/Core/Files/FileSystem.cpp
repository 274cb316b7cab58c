/*
 * Reads, replaces and deletes whole files through POSIX calls and `std::filesystem`, after
 * resolving each path to a native one. Reading collects chunks until the end. Writing fills a
 * temporary file next to the target and renames it over the target as the last step. Errors come
 * back as results, through error codes instead of exceptions.
 */
#include "Engine/Core/Files/FileSystem.h"

#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Threads/GameLock.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Pelma
{
namespace
{
// The process's umask still takes bits away from this.
constexpr mode_t kDefaultMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr std::size_t kReadChunk = 64 * 1024;

/// Reads to the end rather than by the size: the files under /proc report none.
std::optional<String> ReadAll(int descriptor)
{
    struct stat status{};
    // Folders, pipes and devices are refused, as a pipe or a device might never come to an end.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        return std::nullopt;
    }

    String bytes;
    bytes.reserve(status.st_size);
    char chunk[kReadChunk];
    // Zero means the end. A negative count also enters the loop, where it discards what was read
    // so far. The macro repeats calls that a signal interrupted.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, chunk, sizeof(chunk))))
    {
        if (count < 0)
        {
            return std::nullopt;
        }
        bytes.append(chunk, count);
    }
    return bytes;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty())
    {
        // The system may take fewer bytes than offered, so the loop goes on with the rest.
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count <= 0)
        {
            return false;
        }
        bytes.remove_prefix(count);
    }
    return true;
}
} // namespace

bool FileSystem::IsFile(const FilePath& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path.GetAbsolutePathname(), error);
}

bool FileSystem::IsDirectory(const FilePath& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path.GetAbsolutePathname(), error);
}

std::optional<String> FileSystem::ReadFile(const FilePath& path)
{
    const String native = path.GetAbsolutePathname();
    const GameLock::LoaderPause pause;
    // `O_NONBLOCK` keeps the opening of a pipe without a writer from hanging before `ReadAll` can
    // refuse it.
    const int descriptor = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
    {
        return std::nullopt;
    }
    std::optional<String> bytes = ReadAll(descriptor);
    close(descriptor);
    return bytes;
}

bool FileSystem::WriteFile(const FilePath& path, std::string_view bytes, Access access)
{
    static std::atomic<uint32> serial = 0;
    if (path.GetFilename().empty())
    {
        return false;
    }
    const String native = path.GetAbsolutePathname();
    // The process id and the serial keep concurrent writers apart. The file lies beside the target
    // because a rename is atomic only within one file system.
    const String temporary = Format("%s.%d-%u.tmp", native, getpid(), ++serial);

    unlink(temporary.c_str()); // a killed process may have had our id
    const mode_t mode = access == Access::OwnerOnly ? kOwnerOnlyMode : kDefaultMode;
    // `O_EXCL` guarantees a new file, so `mode` applies even when the target already exists with
    // wider permissions.
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
    {
        return false;
    }

    // The data must reach the disk before the rename. Otherwise a power loss could leave the new
    // name on an incomplete file.
    const bool written = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    // A separate statement, so that the descriptor is closed even when writing failed. Closing can
    // also report a late write error.
    const bool closed = close(descriptor) == 0;
    if (written && closed && std::rename(temporary.c_str(), native.c_str()) == 0)
    {
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

FileSystem::CreateDirectoryResult FileSystem::CreateDirectory(const FilePath& path, bool withParents)
{
    const String native = path.GetAbsolutePathname();
    std::error_code error;
    if (withParents ? std::filesystem::create_directories(native, error)
                    : std::filesystem::create_directory(native, error))
    {
        return CreateDirectoryResult::Created;
    }
    // The calls above return false both for an existing folder and for an error, so this looks
    // again to tell them apart.
    return IsDirectory(path) ? CreateDirectoryResult::Existed : CreateDirectoryResult::Failed;
}

bool FileSystem::DeleteFile(const FilePath& path)
{
    return unlink(path.GetAbsolutePathname().c_str()) == 0 || errno == ENOENT;
}

bool FileSystem::DeleteDirectoryFiles(const FilePath& path, bool recursive)
{
    bool succeeded = true;
    // The list is complete before the first deletion. One failure does not stop the rest, but
    // makes the result false.
    for (const FileList::Entry& entry : FileList(path))
    {
        // A link to a folder is deleted as a file: what it points to is not ours.
        const FilePath plain = path.AsDirectory() + entry.name;
        std::error_code error;
        // Tested without the final slash of `entry.path`, which would make the system follow the
        // link.
        if (!entry.isDirectory || std::filesystem::is_symlink(plain.GetAbsolutePathname(), error))
        {
            succeeded &= DeleteFile(plain);
        }
        else if (recursive)
        {
            succeeded &= DeleteDirectoryFiles(entry.path, true);
        }
    }
    return succeeded;
}

bool FileSystem::DeleteDirectory(const FilePath& path)
{
    std::error_code error;
    // A missing folder is no error here, and links inside are removed without being followed.
    std::filesystem::remove_all(path.GetAbsolutePathname(), error);
    return !error;
}
} // namespace Pelma
