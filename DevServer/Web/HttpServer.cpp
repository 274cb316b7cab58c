/*
 * Wraps the HTTP library in a server that tests can disturb. Every GET and POST reaches Serve on a
 * library thread, which strips the realm, records the request, applies at most one fault and then
 * runs the matching handler. One mutex guards routes, realms, faults and history, and is released
 * before a handler runs. The constructor returns only once the server is listening; Stop must
 * release stalled requests before it can join the listener.
 */
#include "DevServer/Web/HttpServer.h"

#include "Engine/Core/Strings/StringUtils.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

namespace DevServer
{
namespace
{
constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kHistoryLength = 256;
constexpr std::size_t kMaxBodyBytes = 1 << 20;

HttpRequest Convert(const httplib::Request& source)
{
    HttpRequest request{source.method, source.path, source.params, {}, {}, source.body, {}};
    for (const auto& [name, value] : source.headers)
    {
        // Header names arrive in any case; lowering them here is what lets HttpRequest::Header
        // compare exactly.
        request.headers.emplace(Pelma::ToLower(name), value);
    }
    for (const auto& [name, part] : source.files)
    {
        request.form.emplace(name, part.content);
    }
    return request;
}

void Send(const HttpResponse& response, bool isCut, httplib::Response& target)
{
    target.status = response.status;
    target.headers.insert(response.headers.begin(), response.headers.end());
    if (!isCut)
    {
        target.set_content(response.body, response.contentType);
        return;
    }
    // Holds its own copy of the body, since the library calls this after the response it came from
    // is gone.
    const auto sendHalf = [body = response.body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    // Announces one byte more than the body and then fails halfway: for 5 bytes, the client is
    // promised 6 and gets 2. The extra byte makes even an empty body end too early.
    target.set_content_provider(response.body.size() + 1, response.contentType, sendHalf);
}

bool Fits(std::string_view pattern, std::string_view path)
{
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}
} // namespace

HttpServer::HttpServer(const std::string& certificateFile, const std::string& keyFile)
    : server(certificateFile.empty() ? std::make_unique<httplib::Server>()
                                     : std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str()))
{
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Outcome outcome = Serve(Convert(request));
        Send(outcome.response, outcome.isCut, response);
    };
    server->Get(".*", serve).Post(".*", serve);
    server->set_payload_max_length(kMaxBodyBytes).set_tcp_nodelay(true);
    server->set_keep_alive_max_count(1);         // an idle connection would hold up Stop
    server->set_socket_options([](socket_t) {}); // by default the port would be shared with other servers

    const int port = server->bind_to_any_port(kLoopback);
    if (port < 0)
    {
        throw std::runtime_error("cannot listen for HTTP");
    }
    // The port is known once bound, so the address is complete before the listener thread starts.
    origin = (certificateFile.empty() ? "http://" : "https://") + std::string(kLoopback) + ":" + std::to_string(port);
    listener = std::thread([this] { server->listen_after_bind(); });

    // The library ignores a stop that comes before this.
    while (!server->is_running())
    {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer()
{
    Stop();
}

// Does nothing when called again, as the destructor does after an explicit Stop, because the
// thread is no longer joinable.
void HttpServer::Stop()
{
    if (listener.joinable())
    {
        // A stalled request would otherwise keep its thread waiting, and the join with it.
        ClearFaults();
        server->stop();
        listener.join();
    }
}

void HttpServer::Get(const std::string& path, Handler handler)
{
    const std::lock_guard lock(mutex);
    routes.push_back({"GET", path, std::move(handler)});
}

void HttpServer::Post(const std::string& path, Handler handler)
{
    const std::lock_guard lock(mutex);
    routes.push_back({"POST", path, std::move(handler)});
}

void HttpServer::AddFault(Fault fault)
{
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void HttpServer::ClearFaults()
{
    const std::lock_guard lock(mutex);
    faults.clear();
    // Stalled requests wait for this count to change rather than for an empty list, so a fault
    // added right after the clearing cannot hold them again.
    ++timesCleared;
    faultsCleared.notify_all();
}

std::vector<HttpRequest> HttpServer::Requests() const
{
    const std::lock_guard lock(mutex);
    return {history.begin(), history.end()};
}

void HttpServer::ServeRealms(std::vector<std::string> names)
{
    const std::lock_guard lock(mutex);
    realms = std::move(names);
}

HttpServer::Outcome HttpServer::Serve(HttpRequest request)
{
    std::unique_lock lock(mutex);
    for (const std::string& realm : realms)
    {
        const std::string prefix = "/" + realm;
        // With realm "eu", "/eu" becomes "/" and "/eu/x" becomes "/x", but "/europe" is left
        // alone.
        if (request.path == prefix || request.path.starts_with(prefix + "/"))
        {
            request.path.erase(0, prefix.size());
            request.path = request.path.empty() ? "/" : request.path;
            request.realm = realm;
            break;
        }
    }
    // Recorded before any fault applies, so answered, cut and stalled requests are listed too.
    history.push_back(request);
    if (history.size() > kHistoryLength)
    {
        history.pop_front();
    }

    bool isCut = false;
    // The earliest added fault that fits and is not used up wins.
    const auto fault = std::ranges::find_if(
        faults, [&](const Fault& known) { return known.times != 0 && request.path.starts_with(known.pathPrefix); });
    if (fault != faults.end())
    {
        // Counts down 2, 1, 0 and is then passed over; a negative count stays as it is and never
        // runs out.
        fault->times -= fault->times > 0 ? 1 : 0;
        switch (fault->kind)
        {
        case Fault::Kind::Answer:
            return {fault->response};
        case Fault::Kind::Cut:
            isCut = true;
            break;
        case Fault::Kind::Stall:
            // Waiting releases the mutex, so other requests and ClearFaults can go on. The
            // clearing empties the list, so `fault` must not be used after this. The request then
            // goes on to its handler.
            faultsCleared.wait(lock, [this, before = timesCleared] { return timesCleared != before; });
            break;
        }
    }

    // Copied under the lock, because a route added meanwhile could move the stored ones. Running
    // it unlocked lets handlers overlap and call this server's own methods.
    const Handler handler = FindHandler(request);
    lock.unlock();
    return {handler ? handler(request) : HttpResponse::Status(HttpResponse::kNotFound), isCut};
}

HttpServer::Handler HttpServer::FindHandler(const HttpRequest& request) const
{
    // Searches from the back, so a later route overrides an earlier one.
    const auto found = std::find_if(routes.rbegin(), routes.rend(), [&](const Route& route) {
        return route.method == request.method && Fits(route.path, request.path);
    });
    return found == routes.rend() ? nullptr : found->handler;
}
} // namespace DevServer
