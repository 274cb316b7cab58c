/*
 * Gives handlers lenient lookups into a request and short ways to build a response. The request
 * lookups share one search that turns a missing name into an empty string, so absent and empty
 * values look alike.
 */
#include "DevServer/Web/HttpMessages.h"

#include <nlohmann/json.hpp>

namespace DevServer
{
namespace
{
// When a name repeats, which of its values comes back is unspecified.
std::string Find(const HttpValues& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}
} // namespace

std::string HttpRequest::Query(const std::string& name) const
{
    return Find(query, name);
}

std::string HttpRequest::Field(const std::string& name) const
{
    return Find(form, name);
}

std::string HttpRequest::Header(const std::string& name) const
{
    return Find(headers, name);
}

std::string HttpRequest::Cookie(const std::string& name) const
{
    // The added "; " lets the first cookie match like the others, and ties the name to its start:
    // in "sid=1; id=2", looking for "id" skips "sid" and finds 2.
    const std::string cookies = "; " + Header("cookie");
    const std::string opening = "; " + name + "=";
    const std::size_t found = cookies.find(opening);
    if (found == std::string::npos)
    {
        return {};
    }
    const std::size_t start = found + opening.size();
    // For the last cookie there is no ';', and the huge length that results is cut to the end of
    // the string.
    return cookies.substr(start, cookies.find(';', start) - start);
}

HttpResponse HttpResponse::Content(std::string body, std::string contentType)
{
    return {kOk, std::move(body), std::move(contentType)};
}

HttpResponse HttpResponse::Json(const nlohmann::json& document)
{
    return Content(document.dump(), "application/json");
}

HttpResponse HttpResponse::Status(int status)
{
    return {status};
}

HttpResponse HttpResponse::Redirect(const std::string& location)
{
    return {.status = kFound, .headers = {{"Location", location}}};
}

HttpResponse& HttpResponse::SetCookie(const std::string& name, const std::string& value)
{
    // Added rather than replaced, so each cookie gets a header line of its own.
    headers.emplace("Set-Cookie", name + "=" + value + "; Path=/");
    return *this;
}
} // namespace DevServer
