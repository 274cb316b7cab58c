#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Testing
{
/// Puts the device into a time zone, such as "Asia/Tokyo", for as long as it lives.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* current = std::getenv("TZ"))
        {
            before = current;
        }
        setenv("TZ", zone, 1);
        tzset();
    }

    ~ScopedTimeZone()
    {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> before;
};
} // namespace Testing
