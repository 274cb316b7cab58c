#pragma once

#include <nlohmann/json_fwd.hpp>

#include <mutex>
#include <string>

namespace DevServer
{
class Server;

/// The two configuration servers, "/config/a" and "/config/b". Both offer two regions, each with login hosts and a
/// portal address of its own: "North America", with one host, and "Europe", with as many as the settings ask for and
/// an availability service.
class RegionDirectory
{
public:
    /// Also tells the client, through the server's resources, where to ask.
    explicit RegionDirectory(Server& server);

    /// Merges keys into the regions file, as a JSON merge patch: how another service publishes its address.
    void Patch(const nlohmann::json& patch);

    /// The regions file. JSON is YAML too.
    std::string Text() const;

private:
    mutable std::mutex mutex;
    std::string text;
};
} // namespace DevServer
