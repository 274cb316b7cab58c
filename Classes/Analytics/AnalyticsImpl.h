#pragma once

#include <string>

/// The side of `AnalyticsBridge` that talks to the analytics kit, the attribution tracker and the device.
class AnalyticsImpl
{
public:
    void StartSession(const std::string& apiKey, bool testMode);
    void StopSession();
    void LogCustomAnalyticsEvent(const std::string& name, int level, int value, const char* st1, const char* st2,
                                 const char* st3);
    void SendAttributionEvent(const std::string& name);

    /// 32 hexadecimal digits.
    std::string GenerateGUID() const;
    /// The advertising identifier and the identifier for vendor.
    std::string GetIfa() const;
    std::string GetIfv() const;
};
