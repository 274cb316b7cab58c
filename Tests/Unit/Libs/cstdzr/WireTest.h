#pragma once

#include "Libs/cstdzr/DebugFilter.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

/// "0A ff" becomes two bytes; spaces are for the reader.
inline std::string hex(std::string_view digits)
{
    std::string compact(digits);
    std::erase(compact, ' ');
    std::string bytes;
    for (size_t i = 0; i < compact.size(); i += 2)
    {
        bytes += static_cast<char>(std::stoi(compact.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

/// Fails a test on any assertion or critical message that it has not taken.
class WireTest : public testing::Test
{
protected:
    WireTest()
    {
        DebugFilter::instance().output([this](int priority, std::string_view text) {
            (priority >= MESSAGE_PRIORITY_CRITICAL ? criticals_ : warnings) += text;
        });
    }

    ~WireTest() override
    {
        DebugFilter::instance().output(nullptr);
        EXPECT_EQ(criticals_, "");
    }

    std::string takeCriticals() { return std::exchange(criticals_, {}); }

    std::string warnings;

private:
    std::string criticals_;
};
