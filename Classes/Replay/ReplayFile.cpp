/*
 * Loads a replay into memory and indexes it once, noting each record's header and where its
 * payload starts. Indexing and later reading share one cursor and both go through take(), which
 * never passes the end of the body. Records can then be sought by index and read field by field.
 */
#include "Classes/Replay/ReplayFile.h"

#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "Engine/Core/Files/FileSystem.h"

namespace
{

struct FileHeader
{
    uint32_t magic;
    uint32_t bodyLength;
};

} // namespace

ReplayFile::ReplayFile(const Pelma::FilePath& path)
{
    open(path);
}

bool ReplayFile::open(const Pelma::FilePath& path)
{
    return openFromMemory(Pelma::FileSystem::ReadFile(path).value_or(""));
}

bool ReplayFile::openFromMemory(std::string_view contents)
{
    close();
    if (contents.size() < sizeof(FileHeader))
    {
        return false;
    }

    const auto header = loadUnaligned<FileHeader>(contents.data());
    if (header.magic != REPLAY_FILE_MAGIC)
    {
        return false;
    }

    // A length beyond the data is cut to what is there: 100 claimed with 60 left keeps 60. Bytes
    // after the stated length are ignored.
    body = contents.substr(sizeof(FileHeader), header.bodyLength);
    readMessageHeaders();
    return isOpen();
}

void ReplayFile::close()
{
    clientVersion.clear();
    // Swapping with an empty object gives the memory back, which clear() need not do.
    std::string().swap(body);
    std::vector<Message>().swap(messages);
    cursor = 0;
}

void ReplayFile::readMessageHeaders()
{
    while (cursor < body.size())
    {
        // Each pass consumes header bytes, so even records of size 0 cannot stall the loop. A
        // header cut off before its id keeps the default NO_MESSAGE and ends the list too.
        const auto header = read<MsgHeader>();
        if (header.id == NO_MESSAGE)
        {
            break;
        }

        messages.push_back({header, cursor});
        if (header.id == CLIENT_VERSION)
        {
            // The string's own length prefix, not header.size, decides where the next header is
            // looked for.
            clientVersion = readString();
        }
        else
        {
            take(header.size);
        }
    }
    cursor = 0;
}

ReplayFile::MsgHeader ReplayFile::getHeader(uint32_t index) const
{
    return index < messages.size() ? messages[index].header : MsgHeader();
}

uint32_t ReplayFile::findMessage(uint32_t id, uint32_t after) const
{
    for (uint32_t index = after == NO_MESSAGE ? 0 : after + 1; index < messages.size(); ++index)
    {
        if (messages[index].header.id == id)
        {
            return index;
        }
    }
    return NO_MESSAGE;
}

bool ReplayFile::seekToMessage(uint32_t index)
{
    if (index >= messages.size())
    {
        return false;
    }
    cursor = messages[index].payloadOffset;
    // A record whose payload starts at the end of the body is in the index, yet cannot be sought.
    return cursor < body.size();
}

void ReplayFile::readBytes(void* destination, std::size_t count)
{
    if (destination)
    {
        take(count).copy(static_cast<char*>(destination), count);
    }
}

std::string ReplayFile::readString()
{
    return std::string(take(read<uint32_t>()));
}

std::string_view ReplayFile::take(std::size_t count)
{
    const std::string_view bytes = std::string_view(body).substr(cursor, count);
    // Advances by what was really taken, so the cursor stays within the body and substr() cannot
    // throw. With 2 bytes left, asking for 4 yields 2. The view points into the body and dies with
    // it.
    cursor += bytes.size();
    return bytes;
}
