/*
 * Declares the forwarding implementation of the report interface nested in the helper. The helper
 * owns it through a pointer to that interface, so only the helper's source file has to know this
 * class.
 */
#pragma once

#include "Classes/CrashReports/CrashReportHelper.h"

/// The side of `CrashReportHelper` that talks to the crash reporter.
class CrashReportImpl final : public CrashReportHelper::ICrashReport
{
public:
    void SetString(const std::wstring& key, const std::wstring& value) override;
    void SetInteger(const std::wstring& key, std::int32_t value) override;
    void SetFloat(const std::wstring& key, float value) override;
    void SetBool(const std::wstring& key, bool value) override;
    void SetUserName(const std::wstring& name) override;
    void SetUserIdentifier(const std::wstring& identifier) override;
    void SetUserEmail(const std::wstring& email) override;
};
