#include "DevServer/Regions/AvailabilityService.h"

#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Web/HttpServer.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr int kRecommended = 1;
}

AvailabilityService::AvailabilityService(HttpServer& web, CommandRegistry& commands)
{
    web.Get(kPath, [this](const HttpRequest& request) { return Answer(request); });
    commands.Add("availability", "hosts: a number for each login host; 1 recommended, 0 usable, -1 down.",
                 [this](const json& request, json&) {
                     const std::lock_guard lock(mutex);
                     scripted = request.at("hosts").get<std::vector<int>>();
                 });
}

HttpResponse AvailabilityService::Answer(const HttpRequest& request) const
{
    const std::lock_guard lock(mutex);
    std::string xml = "<root>\n";
    for (auto [parameter, end] = request.query.equal_range("periphery"); parameter != end; ++parameter)
    {
        const int id = Pelma::LeadingInt(parameter->second);
        const int availability = id >= 1 && id <= std::ssize(scripted) ? scripted[id - 1] : kRecommended;
        xml += "  <item><type>periphery</type><name>" + std::to_string(id) + "</name><availability>" +
               std::to_string(availability) + "</availability></item>\n";
    }
    return HttpResponse::Content(xml + "</root>\n", "application/xml");
}
} // namespace DevServer
