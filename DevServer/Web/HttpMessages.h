#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace DevServer
{
/// Names may repeat.
using HttpValues = std::multimap<std::string, std::string>;

/// Whatever a request lacks reads as empty.
struct HttpRequest
{
    std::string Query(const std::string& name) const;
    std::string Field(const std::string& name) const;
    /// The name is in lower case.
    std::string Header(const std::string& name) const;
    std::string Cookie(const std::string& name) const;

    std::string method;
    /// Unescaped, without the query.
    std::string path;
    HttpValues query;
    HttpValues headers;
    /// The fields of a multipart form; any other body is in `body`.
    HttpValues form;
    std::string body;
    /// The region whose address the request was sent to; empty for one sent to the server's own paths.
    std::string realm;
};

struct HttpResponse
{
    static constexpr int kOk = 200;
    static constexpr int kFound = 302;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;

    static HttpResponse Content(std::string body, std::string contentType = "text/plain");
    static HttpResponse Json(const nlohmann::json& document);
    static HttpResponse Status(int status);
    static HttpResponse Redirect(const std::string& location);

    HttpResponse& SetCookie(const std::string& name, const std::string& value);

    int status = kOk;
    std::string body = {};
    std::string contentType = "text/plain";
    HttpValues headers = {};
};
} // namespace DevServer
