#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/NubException.h"

#include <map>
#include <string>

namespace Ostrel
{

class EventDispatcher;

/// Logs an error at once, and its repeats from the same address as one summary every two seconds.
class ErrorReporter final : public TimerHandler
{
public:
    explicit ErrorReporter(EventDispatcher& dispatcher);
    ~ErrorReporter() override;

    void reportError(const Address& address, const char* format, ...) ZR_PRINTF(3, 4);
    void reportException(Reason reason, const Address& address = Address::NONE, const char* prefix = nullptr);
    void reportException(const NubException& exception, const char* prefix = nullptr);

    /// Writes the summaries that are due, or all of them, and forgets errors that have stopped.
    void reportPendingExceptions(bool reportAll = false);

private:
    using AddressAndText = std::pair<Address, std::string>;

    struct ErrorReportAndCount
    {
        TimeStamp lastReportTime;
        TimeStamp lastRaisedTime;
        uint32_t count; ///< Repeats since the last report.
    };

    void addReport(const Address& address, std::string text);
    static void summarise(const AddressAndText& error, ErrorReportAndCount& record, TimeStamp now);
    void handleTimeout(TimerHandle handle, void* arg) override;

    TimerHandle reportLimitTimerHandle_;
    std::map<AddressAndText, ErrorReportAndCount> errors_;
};

} // namespace Ostrel
