#include "DevServer/Portal/SupportDesk.h"

#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Web/HttpServer.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
SupportDesk::SupportDesk(HttpServer& web, CommandRegistry& commands)
{
    web.Get("/support/api/Tarvo/status/*", [this](const HttpRequest&) {
        const json status = {{"status", "ok"}, {"tickets", tickets.load()}};
        ++timesAsked;
        return HttpResponse::Content(status.dump(), "application/json");
    });
    commands.Add("support", "[tickets]. Sets every player's answered tickets, and tells how often clients have asked.",
                 [this](const json& request, json& answer) {
                     tickets = request.value("tickets", tickets.load());
                     answer["asked"] = timesAsked.load();
                 });
}
} // namespace DevServer
