/*
 * Hands each value on to the crash reporter's singleton, turning wide text into UTF-8 on the way;
 * numbers and flags pass unchanged. Nothing is kept here, so a call takes effect in the reporter
 * alone.
 */
#include "Classes/CrashReports/CrashReportImpl.h"

#include "Classes/Kits/CrashReporterKit.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using Pelma::UTF8Utils::EncodeToUTF8;

// The singleton is used without a check, as in the other methods here, so the reporter must exist
// before the first value is set and outlive the last.
void CrashReportImpl::SetString(const std::wstring& key, const std::wstring& value)
{
    CrashReporterKit::Instance()->SetString(EncodeToUTF8(key), EncodeToUTF8(value));
}

void CrashReportImpl::SetInteger(const std::wstring& key, std::int32_t value)
{
    CrashReporterKit::Instance()->SetInteger(EncodeToUTF8(key), value);
}

void CrashReportImpl::SetFloat(const std::wstring& key, float value)
{
    CrashReporterKit::Instance()->SetFloat(EncodeToUTF8(key), value);
}

void CrashReportImpl::SetBool(const std::wstring& key, bool value)
{
    CrashReporterKit::Instance()->SetBool(EncodeToUTF8(key), value);
}

void CrashReportImpl::SetUserName(const std::wstring& name)
{
    CrashReporterKit::Instance()->SetUserName(EncodeToUTF8(name));
}

void CrashReportImpl::SetUserIdentifier(const std::wstring& identifier)
{
    CrashReporterKit::Instance()->SetUserIdentifier(EncodeToUTF8(identifier));
}

void CrashReportImpl::SetUserEmail(const std::wstring& email)
{
    CrashReporterKit::Instance()->SetUserEmail(EncodeToUTF8(email));
}
