/*
 * Runs the server as a member and lays its resources over the client's own, so that a test can
 * give it commands and then look at the requests it received. The member is built before the
 * constructor's body, which needs its resources folder.
 */
#pragma once

#include "Classes/Utils/Url/Url.h"
#include "DevServer/Server.h"
#include "Tests/Support/EngineTest.h"

#include <nlohmann/json.hpp>

/// A fresh device whose resources lead to a development server in this process.
class DevServerFixture : public Testing::EngineTest
{
protected:
    DevServerFixture()
    {
        Url::Initialize();
        Pelma::FilePath::AddResourcesOverlay(server.ResourcesFolder() + "/");
    }

    // A destructor's body runs before members are destroyed, so background requests are aborted
    // while the server still exists.
    ~DevServerFixture() override { Url::AbortBackgroundWork(); }

    /// Runs one of the server's commands.
    nlohmann::json Command(const std::string& name, nlohmann::json arguments = nlohmann::json::object())
    {
        arguments["command"] = name;
        const nlohmann::json answer = nlohmann::json::parse(server.Commands().Run(arguments.dump()));
        EXPECT_EQ(answer["ok"], true) << answer;
        return answer;
    }

    std::ptrdiff_t CountRequests(std::string_view pathPrefix)
    {
        return std::ranges::count_if(server.Web().Requests(), [=](const DevServer::HttpRequest& request) {
            return request.path.starts_with(pathPrefix);
        });
    }

    // Needs at least one request to have arrived, as back() on an empty list is undefined.
    DevServer::HttpRequest LastRequest() { return server.Web().Requests().back(); }

    DevServer::Server server{(GetScratchFolder() + "server").GetAbsolutePathname(), ThreeHosts()};

private:
    static DevServer::Settings ThreeHosts()
    {
        DevServer::Settings settings;
        settings.loginHosts = 3;
        return settings;
    }
};
