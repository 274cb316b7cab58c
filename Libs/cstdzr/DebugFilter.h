#pragma once

#include <functional>
#include <string_view>

enum DebugMessagePriority
{
    MESSAGE_PRIORITY_TRACE,
    MESSAGE_PRIORITY_DEBUG,
    MESSAGE_PRIORITY_INFO,
    MESSAGE_PRIORITY_NOTICE,
    MESSAGE_PRIORITY_WARNING,
    MESSAGE_PRIORITY_ERROR,
    MESSAGE_PRIORITY_CRITICAL,
    MESSAGE_PRIORITY_HACK,
    MESSAGE_PRIORITY_SCRIPT
};

/// "WARNING: " and so on; empty for a priority that has no prefix.
const char* messagePrefix(int priority);

/// Decides which diagnostics of the network libraries are kept, and where they go.
class DebugFilter
{
public:
    /// Receives the priority and the prefixed text of a message.
    using Output = std::function<void(int priority, std::string_view text)>;

    static DebugFilter& instance();
    static bool shouldAccept(int componentPriority, int messagePriority);

    int filterThreshold() const { return filterThreshold_; }
    bool hasDevelopmentAssertions() const { return hasDevelopmentAssertions_; }

    /// Without an output, which is how a process starts, all messages are discarded.
    const Output& output() const { return output_; }
    void output(Output output) { output_ = std::move(output); }

private:
    DebugFilter() = default;

    int filterThreshold_ = MESSAGE_PRIORITY_TRACE;
    bool hasDevelopmentAssertions_ = true;
    Output output_;
};
