/*
 * Passes log lines of at least a chosen level to the crash reporter, each with its level's name in
 * front.
 */
#include "Classes/CrashReports/CrashReportOutput.h"

#include "Classes/Kits/CrashReporterKit.h"

using namespace Pelma;

CrashReportOutput::CrashReportOutput(Logger::eLogLevel minimumLevel)
    : minimumLevel(minimumLevel)
{
}

void CrashReportOutput::Output(Logger::eLogLevel level, const char* text)
{
    // The comparison relies on the levels being numbered in rising order; the minimum itself is
    // let through.
    if (level >= minimumLevel)
    {
        CrashReportLog(Format("[%s] %s", Logger::GetLogLevelString(level), text));
    }
}

void CrashReportOutput::CrashReportLog(const std::string& text)
{
    // Lines are still logged while the program is taken down.
    if (CrashReporterKit* reporter = CrashReporterKit::Instance())
    {
        reporter->Log(text);
    }
}
