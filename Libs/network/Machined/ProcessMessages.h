/*
 * Defines the messages traded with the machine daemon about processes. Each class hands its type
 * code to the MachineGuardMessage base and overrides describe, readImpl and writeImpl, so code
 * that holds only the base can print, decode or encode it. The stats, listener and signal messages
 * extend ProcessMessage and so have its process description beside their own fields, just as
 * CreateWithArgsMessage builds on CreateMessage.
 */
#pragma once

// The machine daemon's messages about one process. Fields that nothing here interprets are kept as they come.

#include "Libs/network/Machined/MachineGuardMessage.h"

#include <array>
#include <vector>

/// Registers or describes a process; a new one describes this process.
class ProcessMessage : public MachineGuardMessage
{
public:
    enum Category : uint8_t
    {
        SERVER_COMPONENT = 0,
        WATCHER_NUB = 1
    };

    static constexpr uint8_t REGISTER = 129;
    static constexpr uint8_t DEREGISTER = 130;

    // The parameter lets a derived message reuse these fields under its own type code.
    explicit ProcessMessage(uint8_t type = PROCESS_MESSAGE);

    // Takes the raw byte, not a Category, so a received value outside the enum can be passed.
    static const char* categoryToString(uint8_t category);

    uint8_t param = 0;
    uint8_t category = SERVER_COMPONENT;
    // Has no initializer here, and neither has `pid`, so the constructor must set both before
    // anything reads them.
    uint16_t uid;
    uint16_t pid;
    uint16_t port = 0; ///< Network byte order.
    uint16_t id = 0;
    std::string name;

    // The extra block.
    uint16_t majorVersion = 0;
    uint16_t minorVersion = 0;
    uint16_t patchVersion = 0;
    uint16_t extraVersion = 1;
    std::string userName;
    std::string extraText;

protected:
    // Protected, so that a derived message can call these from its own overrides and add its
    // fields.
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
    void readExtra(BinaryIStream& stream) override;
    void writeExtra(BinaryOStream& stream) const override;
};

class ProcessStatsMessage final : public ProcessMessage
{
public:
    ProcessStatsMessage()
        : ProcessMessage(PROCESS_STATS_MESSAGE)
    {
    }

    // The braces zero both bytes; without them the array would start out indeterminate.
    std::array<uint8_t, 2> stats{};

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

/// Asks to hear of the birth of such processes or, with another `param`, of their death.
class ListenerMessage final : public ProcessMessage
{
public:
    static constexpr uint8_t ADD_BIRTH_LISTENER = 128;

    ListenerMessage()
        : ProcessMessage(LISTENER_MESSAGE)
    {
    }

    std::array<std::string, 2> texts;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

class SignalMessage final : public ProcessMessage
{
public:
    SignalMessage()
        : ProcessMessage(SIGNAL_MESSAGE)
    {
    }

    uint8_t signal = 0;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

/// Asks the daemon to start the program "directory/name".
class CreateMessage : public MachineGuardMessage
{
public:
    explicit CreateMessage(uint8_t type = CREATE_MESSAGE)
        : MachineGuardMessage(type)
    {
    }

    std::string name;
    std::string directory;
    uint16_t uid = 0;
    uint8_t param = 0;
    uint32_t address = 0;
    uint16_t port = 0;

protected:
    // Takes the class name so that a derived message can share the text and still appear under its
    // own name.
    std::string describeAs(const char* className) const;
    std::string describe() const override { return describeAs("CreateMessage"); }
    // Must mirror writeImpl field by field: a field added on one side only would shift all that
    // follow it.
    void readImpl(BinaryIStream& stream) override { stream >> name >> directory >> uid >> param >> address >> port; }
    void writeImpl(BinaryOStream& stream) const override
    {
        stream << name << directory << uid << param << address << port;
    }
};

class CreateWithArgsMessage final : public CreateMessage
{
public:
    CreateWithArgsMessage()
        : CreateMessage(CREATE_WITH_ARGS_MESSAGE)
    {
    }

    std::vector<std::string> args;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

class PidMessage final : public MachineGuardMessage
{
public:
    PidMessage()
        : MachineGuardMessage(PID_MESSAGE)
    {
    }

    uint16_t pid = 0;
    uint8_t status = 0;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override { stream >> pid >> status; }
    void writeImpl(BinaryOStream& stream) const override { stream << pid << status; }
};
