#pragma once

#include <stdexcept>

namespace DevServer
{
/// Thrown by a command that may not be carried out. The client gets the text, and nothing has changed.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* otherwise)
{
    if (!holds)
    {
        throw Refusal(otherwise);
    }
}
} // namespace DevServer
