#pragma once

#include "DevServer/Web/HttpMessages.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace DevServer
{
/// Serves HTTP on a free port that only this machine can reach. May be used from any thread.
class HttpServer
{
public:
    /// Runs on one of the server's threads, possibly on several at once.
    using Handler = std::function<HttpResponse(const HttpRequest& request)>;

    /// Disturbs the requests whose path begins with `pathPrefix`.
    struct Fault
    {
        enum class Kind
        {
            Answer, ///< with `response`, in place of the handler
            Cut,    ///< the connection breaks in the middle of the body
            Stall,  ///< no answer until the faults are cleared
        };

        static constexpr int kForever = -1;

        std::string pathPrefix;
        Kind kind = Kind::Answer;
        HttpResponse response = {};
        int times = kForever;
    };

    /// Throws when there is no port to be had. Speaks https when given the files of a certificate and its key.
    explicit HttpServer(const std::string& certificateFile = {}, const std::string& keyFile = {});
    ~HttpServer();

    /// Waits for the running handlers. Call it before destroying what they use.
    void Stop();

    // A path that ends in "*" takes all that begin so. Of several routes that fit, the latest wins.
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    /// "http://127.0.0.1:port" and the path.
    std::string Url(const std::string& path = {}) const { return origin + path; }

    /// Paths below "/realm" are served, recorded and disturbed as the same paths without it, with `realm` set: each
    /// region has an address of its own, and the routes serve them all.
    void ServeRealms(std::vector<std::string> names);
    std::string RealmUrl(const std::string& realm, const std::string& path = {}) const
    {
        return origin + "/" + realm + path;
    }

    void AddFault(Fault fault);
    void ClearFaults();

    /// The latest requests, oldest first.
    std::vector<HttpRequest> Requests() const;

private:
    struct Route
    {
        std::string method;
        std::string path;
        Handler handler;
    };

    struct Outcome
    {
        HttpResponse response;
        bool isCut = false;
    };

    Outcome Serve(HttpRequest request);
    Handler FindHandler(const HttpRequest& request) const;

    mutable std::mutex mutex;
    std::vector<Route> routes;
    std::vector<std::string> realms;
    std::vector<Fault> faults;
    std::condition_variable faultsCleared;
    int timesCleared = 0;
    std::deque<HttpRequest> history;

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;
};
} // namespace DevServer
