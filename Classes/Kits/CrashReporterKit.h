#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <string>

/// Collects what a crash report would carry. The game reaches it through `CrashReportHelper`.
class CrashReporterKit : public Pelma::Singleton<CrashReporterKit>
{
public:
    virtual void Start(const std::string& apiKey) = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInteger(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;

    virtual void SetUserName(const std::string& name) = 0;
    virtual void SetUserIdentifier(const std::string& identifier) = 0;
    virtual void SetUserEmail(const std::string& email) = 0;

    /// Any thread. It is called by the logger, so it must not log.
    virtual void Log(const std::string& line) = 0;
};
