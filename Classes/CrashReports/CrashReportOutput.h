#pragma once

#include "Engine/Core/Base/Logger.h"

#include <string>

/// Copies log lines into the crash reporter's log. Any thread.
class CrashReportOutput final : public Pelma::LoggerOutput
{
public:
    explicit CrashReportOutput(Pelma::Logger::eLogLevel minimumLevel);

    void Output(Pelma::Logger::eLogLevel level, const char* text) override;

private:
    static void CrashReportLog(const std::string& text);

    const Pelma::Logger::eLogLevel minimumLevel;
};
