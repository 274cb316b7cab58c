#pragma once

#include "DevServer/Web/HttpMessages.h"

#include <mutex>
#include <vector>

namespace DevServer
{
class CommandRegistry;
class HttpServer;

/// Tells clients which login hosts they should prefer. Until it is scripted otherwise, it recommends all.
class AvailabilityService
{
public:
    static constexpr char kPath[] = "/csis";

    AvailabilityService(HttpServer& web, CommandRegistry& commands);

private:
    HttpResponse Answer(const HttpRequest& request) const;

    mutable std::mutex mutex;
    std::vector<int> scripted; // by periphery id, less one
};
} // namespace DevServer
