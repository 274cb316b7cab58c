#pragma once

#include "Libs/cstdzr/DebugFilter.h"

#include <cstdarg>
#include <string>

#define ZR_PRINTF(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))

/// Formats diagnostics and passes them through the DebugFilter. Nothing here stops the program.
class DebugMessageHelper
{
public:
    DebugMessageHelper() = default;
    DebugMessageHelper(int componentPriority, int messagePriority);

    void message(const char* format, ...) const ZR_PRINTF(2, 3);
    void criticalMessage(const char* format, ...) const ZR_PRINTF(2, 3);
    void devCriticalMessage(const char* format, ...) const ZR_PRINTF(2, 3);

private:
    void criticalMessageHelper(bool isDevelopment, const char* format, va_list args) const;

    int componentPriority_ = 0;
    int messagePriority_ = MESSAGE_PRIORITY_CRITICAL;
};

/// printf into a string of whatever length it takes.
std::string zr_format(const char* format, ...) ZR_PRINTF(1, 2);
std::string zr_vformat(const char* format, va_list args);

/// Report the failed expression and return false.
[[gnu::cold]] bool zr_assertionFailed(const char* expression, const char* file, int line);
[[gnu::cold]] bool zr_devAssertionFailed(const char* expression, const char* file, int line);

/// Execution goes on after a failed assertion, so each needs a safe path behind it. ZR_VERIFY yields the
/// expression's truth for that purpose: `if (!ZR_VERIFY(handler)) { return; }`
#define ZR_VERIFY(expression) (static_cast<bool>(expression) || zr_assertionFailed(#expression, __FILE__, __LINE__))
#define ZR_VERIFY_DEV(expression)                                                                                      \
    (static_cast<bool>(expression) || zr_devAssertionFailed(#expression, __FILE__, __LINE__))
#define ZR_ASSERT(expression)                                                                                          \
    static_cast<void>(static_cast<bool>(expression) || zr_assertionFailed(#expression, __FILE__, __LINE__))
#define ZR_ASSERT_DEV(expression)                                                                                      \
    static_cast<void>(static_cast<bool>(expression) || zr_devAssertionFailed(#expression, __FILE__, __LINE__))

#define ZR_CRITICAL(...) DebugMessageHelper().criticalMessage(__VA_ARGS__)
#define ZR_ERROR(...) DebugMessageHelper(0, MESSAGE_PRIORITY_ERROR).message(__VA_ARGS__)
#define ZR_WARNING(...) DebugMessageHelper(0, MESSAGE_PRIORITY_WARNING).message(__VA_ARGS__)
#define ZR_INFO(...) DebugMessageHelper(0, MESSAGE_PRIORITY_INFO).message(__VA_ARGS__)
