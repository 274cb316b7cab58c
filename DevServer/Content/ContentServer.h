#pragma once

#include "DevServer/Web/HttpMessages.h"

#include <map>
#include <mutex>
#include <string>

namespace DevServer
{
class CommandRegistry;
class HttpServer;

/// Offers downloadable resources. It has none until the command "publish" makes a release; see Docs/Downloads.md.
class ContentServer
{
public:
    static constexpr char kPath[] = "/content";

    ContentServer(HttpServer& web, CommandRegistry& commands);

private:
    /// By path.
    using Files = std::map<std::string, std::string>;

    void Publish(const nlohmann::json& request);
    HttpResponse Answer(const HttpRequest& request) const;

    mutable std::mutex mutex;
    std::vector<Files> releases = {{}}; // by version; 0 is the game without downloads
    Files served;                       // for any version of the game
};
} // namespace DevServer
