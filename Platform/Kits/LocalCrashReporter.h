/*
 * Collects what a crash report would say: named values, the user's details and a log of recent
 * lines. The setters write into two text maps and leave no call behind, unlike Start, and the
 * driver is shown both maps and the log.
 */
#pragma once

#include "Classes/Kits/CrashReporterKit.h"
#include "Platform/Kits/LocalKit.h"

#include <mutex>

/// Keeps the context that a report would carry, and writes no report.
class LocalCrashReporter final : public CrashReporterKit, public LocalKit
{
public:
    LocalCrashReporter();

    void Start(const std::string& /*apiKey*/) override { Record("Start"); }

    // The four value setters share one map, so a later value replaces an earlier one of the same
    // key, whatever its type.
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void SetInteger(const std::string& key, std::int32_t value) override { values[key] = std::to_string(value); }
    // std::to_string writes six decimals, so 0.5 is kept as "0.500000".
    void SetFloat(const std::string& key, float value) override { values[key] = std::to_string(value); }
    void SetBool(const std::string& key, bool value) override { values[key] = value ? "true" : "false"; }
    void SetUserName(const std::string& name) override { user["name"] = name; }
    void SetUserIdentifier(const std::string& identifier) override { user["identifier"] = identifier; }
    void SetUserEmail(const std::string& email) override { user["email"] = email; }
    void Log(const std::string& line) override;

    const Arguments& GetValues() const { return values; }
    const Arguments& GetUser() const { return user; }
    /// The latest lines, oldest first.
    std::vector<std::string> GetLog() const;

private:
    Pelma::Json::Members DescribeState() const override;

    Arguments values;
    Arguments user;
    // Mutable so that GetLog can lock it while const. It is not recursive: code that holds it must
    // not call GetLog.
    mutable std::mutex logMutex;
    std::deque<std::string> log;
};
