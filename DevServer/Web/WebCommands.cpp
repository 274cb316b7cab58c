/*
 * Exposes the HTTP server's faults and request history as script commands. Three of them turn
 * their JSON arguments into a fault through one shared reader and differ only in its kind; the
 * others clear the faults or list the history. The commands keep a reference to the server, so it
 * must outlive any call to them.
 */
#include "DevServer/Web/WebCommands.h"

#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Web/HttpServer.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
namespace
{
using Fault = HttpServer::Fault;

// "path" is required and throws when absent. Status and body matter only to the Answer kind; the
// others leave them unread.
Fault ReadFault(const json& request, Fault::Kind kind)
{
    // A JSON string is sent as its bare text, anything else as serialized JSON, so "hi" goes out
    // without quotes. The content type stays text/plain either way.
    const json body = request.value("body", json(""));
    return {request.at("path"),
            kind,
            {request.value("status", HttpResponse::kOk), body.is_string() ? body.get<std::string>() : body.dump()},
            request.value("times", Fault::kForever)};
}
} // namespace

void AddWebCommands(CommandRegistry& commands, HttpServer& web)
{
    // Makes one command handler per kind; `kind` is captured by value because the handler outlives
    // this call.
    const auto addFault = [&web](Fault::Kind kind) {
        return [&web, kind](const json& request, json&) { web.AddFault(ReadFault(request, kind)); };
    };
    commands.Add("web_answer",
                 "path (its beginning), [status: 200], [body: text or JSON], [times]. Answers so instead.",
                 addFault(Fault::Kind::Answer));
    commands.Add("web_cut", "path, [times]. Breaks the connection in the middle of the answer.",
                 addFault(Fault::Kind::Cut));
    commands.Add("web_stall", "path, [times]. Holds the answer until web_restore.", addFault(Fault::Kind::Stall));
    commands.Add("web_restore", "Ends all HTTP faults.", [&web](const json&, json&) { web.ClearFaults(); });

    // Queries and forms stay out of the list: they hold passwords and tokens.
    commands.Add("web_requests", "Lists the latest HTTP requests as \"METHOD path\".",
                 [&web](const json&, json& answer) {
                     // Set first, so that an empty history still answers with an empty list.
                     answer["requests"] = json::array();
                     for (const HttpRequest& request : web.Requests())
                     {
                         answer["requests"].push_back(request.method + " " + request.path);
                     }
                 });
}
} // namespace DevServer
