/*
 * Holds the whole file in `contents` and moves `position` through it, so reading, seeking and
 * writing touch memory only. `Create` either loads everything at once or, with `CREATE`, merely
 * checks that the file could be made. The disk changes in `Flush`, which the destructor calls for
 * the last time.
 */
#include "Engine/Core/Files/File.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"

#include <algorithm>
#include <unistd.h>

namespace Pelma
{
namespace
{
bool CanCreate(const FilePath& path)
{
    // Made absolute first, because the directory of a bare `a.txt` would be empty and fail the
    // access test.
    const FilePath directory = FilePath(path.GetAbsolutePathname()).GetDirectory();
    return !path.GetFilename().empty() && !FileSystem::IsDirectory(path) && access(directory.c_str(), W_OK) == 0;
}
} // namespace

// A created file starts unsaved, so it appears on disk even when nothing is ever written to it.
File::File(const FilePath& path, uint32 attributes, String contents)
    : path(path)
    , attributes(attributes)
    , contents(std::move(contents))
    , unsaved((attributes & CREATE) != 0)
{
}

File::~File()
{
    if (!Flush())
    {
        Logger::Error("Cannot write %s", path);
    }
}

RefPtr<File> File::Create(const FilePath& path, uint32 attributes)
{
    // `CREATE` takes precedence over `OPEN`. Existing contents are not loaded, and the next flush
    // replaces them.
    if (attributes & CREATE)
    {
        return CanCreate(path) ? RefPtr<File>::Adopt(new File(path, attributes, {})) : nullptr;
    }
    std::optional<String> contents = FileSystem::ReadFile(path);
    return contents ? RefPtr<File>::Adopt(new File(path, attributes, std::move(*contents))) : nullptr;
}

RefPtr<File> File::CreateInMemory(String bytes)
{
    return RefPtr<File>::Adopt(new File({}, READ | WRITE, std::move(bytes)));
}

bool File::Seek(std::size_t newPosition)
{
    // The end itself is allowed. `position` must never pass it, or the string calls below would
    // throw and `GetRemaining` would wrap.
    if (newPosition > contents.size())
    {
        return false;
    }
    position = newPosition;
    return true;
}

std::size_t File::Read(void* destination, std::size_t size)
{
    const std::size_t count = contents.copy(static_cast<char*>(destination), size, position);
    position += count;
    return count;
}

std::size_t File::Write(const void* source, std::size_t size)
{
    if (!(attributes & WRITE) || size == 0)
    {
        return 0;
    }
    // Overwrites what is there and appends the rest: `XYZ` at position 4 of `abcdef` gives
    // `abcdXYZ`.
    contents.replace(position, size, static_cast<const char*>(source), size);
    position += size;
    unsaved = true;
    return size;
}

String File::ReadLine()
{
    const std::size_t end = std::min(contents.find('\n', position), contents.size());
    String line = contents.substr(position, end - position);
    // Steps over the newline, but not past the end when the last line has none. At the end an
    // empty line is returned, so `IsEof` is what tells it from a blank one.
    position = std::min(end + 1, contents.size());
    std::erase(line, '\r');
    return line;
}

std::size_t File::ReadLine(char* buffer, std::size_t bufferSize)
{
    if (bufferSize == 0)
    {
        return 0;
    }
    // The whole line is consumed, so the part that does not fit is lost to the next call.
    const std::size_t length = ReadLine().copy(buffer, bufferSize - 1);
    buffer[length] = '\0';
    return length;
}

bool File::Flush()
{
    // A file without a path counts as saved. A failed write keeps the flag, and a later flush
    // tries again.
    if (unsaved && (path.IsEmpty() || FileSystem::WriteFile(path, contents)))
    {
        unsaved = false;
    }
    return !unsaved;
}
} // namespace Pelma
