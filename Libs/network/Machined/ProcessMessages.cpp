/*
 * Streams and describes the messages about processes, which share the body of ProcessMessage. A
 * derived message calls its parent's readImpl() or writeImpl() first and then adds its own fields,
 * so the common part keeps its place at the front. After the whole body, the base class calls
 * readExtra() or writeExtra() for a block with its own length, which holds the versions and the
 * user's name. A new message starts out describing the current process and user, and reading one
 * overwrites that.
 */
#include "Libs/network/Machined/ProcessMessages.h"

#include "Libs/cstdzr/Debug.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace
{
uint16_t currentUserID()
{
    const char* const pText = std::getenv("UID");
    // UID from the environment takes precedence over the real user. Either is cut to the 16 bits
    // of the field, so 70000 becomes 4464.
    return static_cast<uint16_t>(pText ? std::strtol(pText, nullptr, 10) : getuid());
}

std::string effectiveUserName()
{
    passwd entry{};
    passwd* pFound = nullptr;
    char buffer[4096];
    getpwuid_r(geteuid(), &entry, buffer, sizeof(buffer), &pFound);
    // The name lies in the local buffer and is copied into the returned string before the buffer
    // goes. pFound stays null if the lookup fails or finds no entry, which gives an empty name.
    return pFound ? pFound->pw_name : "";
}

int streamedSize(const std::string& text)
{
    return BinaryOStream::calculateStreamedSizeOfString(static_cast<int>(text.size()));
}
} // namespace

ProcessMessage::ProcessMessage(uint8_t type)
    : MachineGuardMessage(type)
    , uid(currentUserID())
    , pid(static_cast<uint16_t>(getpid()))
    , userName(effectiveUserName())
{
}

const char* ProcessMessage::categoryToString(uint8_t category)
{
    return category == SERVER_COMPONENT ? "SERVER_COMPONENT" : category == WATCHER_NUB ? "WATCHER_NUB" : "UNKNOWN";
}

std::string ProcessMessage::describe() const
{
    return zr_format("%s (%s) (pid:%d)", name.c_str(), categoryToString(category), pid);
}

void ProcessMessage::readImpl(BinaryIStream& stream)
{
    stream >> param >> category >> uid >> pid >> port >> id >> name;
}

void ProcessMessage::writeImpl(BinaryOStream& stream) const
{
    stream << param << category << uid << pid << port << id << name;
}

void ProcessMessage::readExtra(BinaryIStream& stream)
{
    // The block is optional: a message that ends with its body is valid, and these fields keep the
    // values they had.
    if (stream.remainingLength() == 0)
    {
        return;
    }

    int32_t length = 0;
    stream >> length;
    // Taken after the length has been read, because the length does not count itself.
    const int before = stream.remainingLength();
    stream >> majorVersion >> minorVersion >> patchVersion >> extraVersion >> userName >> extraText;

    // A newer writer may have added to the block.
    const int numRead = before - stream.remainingLength();
    // The fields ran past the end of their block, as with a length of 20 when they took 24 bytes.
    // The error makes create() return an UnknownMessage instead.
    if (length < numRead)
    {
        stream.error(true);
        return;
    }
    // With a length of 30 and 24 bytes read, this skips the 6 bytes of fields that are not known
    // here.
    stream.retrieve(length - numRead);
}

void ProcessMessage::writeExtra(BinaryOStream& stream) const
{
    // Has to match the fields streamed below: 8 bytes for the four version numbers, and both
    // strings at their full streamed size, not just their characters. A new field must be added to
    // both lines, and at the end, where older readers skip it.
    const auto length = static_cast<int32_t>(4 * sizeof(uint16_t) + streamedSize(userName) + streamedSize(extraText));
    stream << length << majorVersion << minorVersion << patchVersion << extraVersion << userName << extraText;
}

std::string ProcessStatsMessage::describe() const
{
    return zr_format("%s (%d)", name.c_str(), pid);
}

void ProcessStatsMessage::readImpl(BinaryIStream& stream)
{
    ProcessMessage::readImpl(stream);
    stream >> stats;
}

void ProcessStatsMessage::writeImpl(BinaryOStream& stream) const
{
    ProcessMessage::writeImpl(stream);
    stream << stats;
}

std::string ListenerMessage::describe() const
{
    // Any param other than ADD_BIRTH_LISTENER is described as a death listener.
    return zr_format(param == ADD_BIRTH_LISTENER ? "RegBirthL:%s" : "RegDeathL:%s", name.c_str());
}

void ListenerMessage::readImpl(BinaryIStream& stream)
{
    ProcessMessage::readImpl(stream);
    stream >> texts[0] >> texts[1];
}

void ListenerMessage::writeImpl(BinaryOStream& stream) const
{
    ProcessMessage::writeImpl(stream);
    stream << texts[0] << texts[1];
}

std::string SignalMessage::describe() const
{
    return zr_format("SignalMessage: %d", signal);
}

void SignalMessage::readImpl(BinaryIStream& stream)
{
    ProcessMessage::readImpl(stream);
    stream >> signal;
}

void SignalMessage::writeImpl(BinaryOStream& stream) const
{
    ProcessMessage::writeImpl(stream);
    stream << signal;
}

std::string CreateMessage::describeAs(const char* className) const
{
    // The caller gives the class name, so that derived messages can share this wording.
    return zr_format("%s: %s/%s (uid:%d)", className, directory.c_str(), name.c_str(), uid);
}

std::string CreateWithArgsMessage::describe() const
{
    std::string text = describeAs("CreateWithArgsMessage") + " args=[";
    for (const std::string& arg : args)
    {
        // Compares addresses and not texts to find the first entry, so two equal arguments "a"
        // still come out as "a,a". This needs the loop variable to be a reference.
        text += &arg == &args.front() ? arg : "," + arg;
    }
    return text + "]";
}

void CreateWithArgsMessage::readImpl(BinaryIStream& stream)
{
    CreateMessage::readImpl(stream);
    stream >> args;
}

void CreateWithArgsMessage::writeImpl(BinaryOStream& stream) const
{
    CreateMessage::writeImpl(stream);
    stream << args;
}

std::string PidMessage::describe() const
{
    return zr_format("PidMessage: %d %d", pid, status);
}
