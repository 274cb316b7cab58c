#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Files/FilePath.h"

namespace Pelma
{
/// Sequential access to a file, which is held in memory while it is open. What is written replaces the file on disk
/// atomically, at `Flush` and when the object dies. For a whole file at once, see `FileSystem`.
class File final : public BaseObject
{
public:
    enum eFileAttributes : uint32
    {
        CREATE = 1,
        OPEN = 2,
        READ = 4,
        WRITE = 8,
    };

    /// `OPEN | READ` or `CREATE | WRITE`. Null, quietly, when the file is absent or cannot be created.
    static RefPtr<File> Create(const FilePath& path, uint32 attributes);
    /// A readable and writable file that has no path and never reaches the disk.
    static RefPtr<File> CreateInMemory(String bytes = {});

    const FilePath& GetFilename() const { return path; }
    const String& GetContents() const { return contents; }
    std::size_t GetSize() const { return contents.size(); }
    std::size_t GetPos() const { return position; }
    std::size_t GetRemaining() const { return contents.size() - position; }
    bool IsEof() const { return GetRemaining() == 0; }
    /// False when the position is past the end.
    bool Seek(std::size_t newPosition);

    /// Both return the number of bytes moved.
    std::size_t Read(void* destination, std::size_t size);
    std::size_t Write(const void* source, std::size_t size);

    /// The next line, without its end and without carriage returns.
    String ReadLine();
    /// The same into a buffer, terminated, and cut when too long. Returns the length stored.
    std::size_t ReadLine(char* buffer, std::size_t bufferSize);

    bool Flush();

private:
    File(const FilePath& path, uint32 attributes, String contents);
    ~File() override;

    FilePath path;
    uint32 attributes;
    String contents;
    std::size_t position = 0;
    bool unsaved;
};
} // namespace Pelma
