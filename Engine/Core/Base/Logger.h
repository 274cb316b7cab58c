#pragma once

#include "Engine/Core/Strings/Format.h"

namespace Pelma
{
class LoggerOutput;

/// The log: standard error plus any number of outputs. Takes the formats and arguments of `Format`. Thread-safe.
class Logger
{
public:
    enum eLogLevel : int32
    {
        LEVEL_FRAMEWORK = 0,
        LEVEL_DEBUG = 1,
        LEVEL_INFO = 2,
        LEVEL_WARNING = 3,
        LEVEL_ERROR = 4,
    };

    /// Lines below the level are dropped. It starts at `LEVEL_INFO`.
    static eLogLevel GetLogLevel();
    static void SetLogLevel(eLogLevel level);
    /// "framework", "debug", "info", "warning" or "error".
    static const char* GetLogLevelString(eLogLevel level);

    /// The output is borrowed; remove it before it dies.
    static void AddCustomOutput(LoggerOutput* output);
    static void RemoveCustomOutput(LoggerOutput* output);
    static void SetConsoleEnabled(bool enabled);

    template <class... Args>
    static void Log(eLogLevel level, std::string_view format, const Args&... args)
    {
        Write(level, format, {FormatArgument(args)...});
    }

    template <class... Args>
    static void FrameworkDebug(std::string_view format, const Args&... args)
    {
        Write(LEVEL_FRAMEWORK, format, {FormatArgument(args)...});
    }

    template <class... Args>
    static void Debug(std::string_view format, const Args&... args)
    {
        Write(LEVEL_DEBUG, format, {FormatArgument(args)...});
    }

    template <class... Args>
    static void Info(std::string_view format, const Args&... args)
    {
        Write(LEVEL_INFO, format, {FormatArgument(args)...});
    }

    template <class... Args>
    static void Warning(std::string_view format, const Args&... args)
    {
        Write(LEVEL_WARNING, format, {FormatArgument(args)...});
    }

    template <class... Args>
    static void Error(std::string_view format, const Args&... args)
    {
        Write(LEVEL_ERROR, format, {FormatArgument(args)...});
    }

    /// The platform's own log: standard error only, whatever the level.
    static void PlatformLog(std::string_view text);

private:
    static void Write(eLogLevel level, std::string_view format, FormatArguments arguments);
};

/// Receives every line that passes the log level, without a line end, on the thread that logged it.
/// Calls never overlap. What an output logs itself reaches only the console.
class LoggerOutput
{
public:
    virtual ~LoggerOutput() = default;
    virtual void Output(Logger::eLogLevel level, const char* text) = 0;
};
} // namespace Pelma
