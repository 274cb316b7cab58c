/*
 * Turns printf-style diagnostics into text and hands them to the output of the DebugFilter. A
 * failed assertion goes through criticalMessage or devCriticalMessage to criticalMessageHelper,
 * which formats the text and passes it to message. There the filter decides, the prefix is added
 * and the output is called. With no output set, the text is dropped.
 */
#include "Libs/cstdzr/Debug.h"

#include <cstdio>

namespace
{
constexpr size_t CRITICAL_TEXT_SIZE = 4096;

constexpr const char* DEVELOPMENT_NOTICE =
    "Development assertions may indicate failures caused by incorrect engine usage.\n"
    "In Release builds, they do not cause the application to exit.\n"
    "Please investigate potential misuses of the engine at the time of the failure.\n";
} // namespace

DebugMessageHelper::DebugMessageHelper(int componentPriority, int messagePriority)
    : componentPriority_(componentPriority)
    , messagePriority_(messagePriority)
{
}

void DebugMessageHelper::message(const char* format, ...) const
{
    const DebugFilter::Output& output = DebugFilter::instance().output();
    // Checked before formatting, so a message that is not wanted costs no string here.
    if (!output || !DebugFilter::shouldAccept(componentPriority_, messagePriority_))
    {
        return;
    }

    va_list args;
    va_start(args, format);
    const std::string text = messagePrefix(messagePriority_) + zr_vformat(format, args);
    va_end(args);
    output(messagePriority_, text);
}

void DebugMessageHelper::criticalMessage(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    criticalMessageHelper(false, format, args);
    va_end(args);
}

void DebugMessageHelper::devCriticalMessage(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    criticalMessageHelper(true, format, args);
    va_end(args);
}

void DebugMessageHelper::criticalMessageHelper(bool isDevelopment, const char* format, va_list args) const
{
    char text[CRITICAL_TEXT_SIZE];
    // Text beyond 4095 characters is cut; vsnprintf keeps the last place for the terminator.
    std::vsnprintf(text, sizeof(text), format, args);
    // The text is already formatted. Passing it through "%s" keeps a percent sign in it from being
    // read as a conversion.
    message("%s", text);
    if (isDevelopment)
    {
        message("%s", DEVELOPMENT_NOTICE);
    }
}

std::string zr_format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = zr_vformat(format, args);
    va_end(args);
    return text;
}

std::string zr_vformat(const char* format, va_list args)
{
    va_list measured;
    // A va_list can be walked once only. The copy is used up by measuring, which leaves args for
    // the real formatting below.
    va_copy(measured, args);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // vsnprintf returns a negative length when formatting fails, and the result is then an empty
    // string.
    std::string text(length > 0 ? length : 0, '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

bool zr_assertionFailed(const char* expression, const char* file, int line)
{
    DebugMessageHelper().criticalMessage("ASSERTION FAILED: %s\n%s(%d)\n", expression, file, line);
    // The false becomes the value of ZR_VERIFY, so the caller can branch on it.
    return false;
}

bool zr_devAssertionFailed(const char* expression, const char* file, int line)
{
    DebugMessageHelper().devCriticalMessage("ZR_ASSERT_DEV FAILED: %s\n%s(%d)\n", expression, file, line);
    return false;
}
