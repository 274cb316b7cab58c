#pragma once

#include <map>
#include <mutex>
#include <string>

namespace DevServer
{
class CommandRegistry;
class HttpServer;

/// Serves captcha pictures, and remembers the answer to the latest one of each session key.
class Captchas
{
public:
    Captchas(HttpServer& web, CommandRegistry& commands);

    /// A picture is good for one try.
    bool Solve(const std::string& sessionKey, const std::string& answer);

private:
    std::string NewAnswer(const std::string& sessionKey);

    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::string latestAnswer;
    int picturesServed = 0;
};
} // namespace DevServer
