#include "Libs/network/Events/ErrorReporter.h"

#include "Libs/network/EventDispatcher.h"

namespace Ostrel
{

namespace
{
constexpr TimeStamp REPORT_PERIOD = 2 * stampsPerSecond();
constexpr TimeStamp STALE_AGE = 10 * stampsPerSecond();
} // namespace

ErrorReporter::ErrorReporter(EventDispatcher& dispatcher)
    : reportLimitTimerHandle_(dispatcher.addTimer(REPORT_PERIOD, this))
{
}

ErrorReporter::~ErrorReporter()
{
    reportLimitTimerHandle_.cancel();
}

void ErrorReporter::reportError(const Address& address, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = zr_vformat(format, args);
    va_end(args);
    addReport(address, std::move(text));
}

void ErrorReporter::reportException(Reason reason, const Address& address, const char* prefix)
{
    reportException(NubException(reason, address), prefix);
}

void ErrorReporter::reportException(const NubException& exception, const char* prefix)
{
    Address address;
    exception.getAddress(address);
    if (prefix)
    {
        reportError(address, "%s: Exception occurred: %s", prefix, reasonToString(exception.reason()));
    }
    else
    {
        reportError(address, "Exception occurred: %s", reasonToString(exception.reason()));
    }
}

void ErrorReporter::reportPendingExceptions(bool reportAll)
{
    const TimeStamp now = timestamp();
    for (auto& [error, record] : errors_)
    {
        if (record.count > 0 && (reportAll || now - record.lastReportTime >= REPORT_PERIOD))
        {
            summarise(error, record, now);
        }
    }
    std::erase_if(errors_, [now](const auto& entry) { return now - entry.second.lastRaisedTime > STALE_AGE; });
}

void ErrorReporter::addReport(const Address& address, std::string text)
{
    const TimeStamp now = timestamp();
    const auto [entry, isNew] = errors_.try_emplace({address, std::move(text)}, ErrorReportAndCount{now, now, 0});
    auto& [error, record] = *entry;
    if (isNew)
    {
        ZR_WARNING("%s: %s\n", address.c_str(), error.second.c_str());
        return;
    }

    ++record.count;
    record.lastRaisedTime = now;
    if (now - record.lastReportTime >= REPORT_PERIOD)
    {
        summarise(error, record, now);
    }
}

void ErrorReporter::summarise(const AddressAndText& error, ErrorReportAndCount& record, TimeStamp now)
{
    ZR_WARNING("%s: %s (%u more)\n", error.first.c_str(), error.second.c_str(), record.count);
    record.count = 0;
    record.lastReportTime = now;
}

void ErrorReporter::handleTimeout(TimerHandle handle, void* /*arg*/)
{
    ZR_ASSERT(handle == reportLimitTimerHandle_);
    reportPendingExceptions(false);
}

} // namespace Ostrel
